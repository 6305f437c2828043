/*
 * Walks each outermost canvas and lists its enabled widgets with the state they inherit, parents
 * before children. State is passed down by value, so a widget influences its own object and what
 * lies below, but not its siblings. The list is then sorted by order.
 */
#include "engine/ui/canvas.h"

#include "engine/content/schema.h"
#include "engine/scene/find.h"
#include "engine/ui/pointer.h"

namespace ember {
namespace {

Box WholeCanvasBox() { return {Vec2{0}, CanvasSize()}; }

void Collect(const Object& object, WidgetState state, std::vector<PlacedWidget>& placed) {
  const size_t first = placed.size();
  for (Component* component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component);
    if (!widget) continue;
    if (widget->IsEnabled()) {
      widget->Influence(state);
      placed.push_back({widget, {}});
    } else if (typeid(*widget) == typeid(Canvas)) {
      // A canvas that is off hides its whole subtree, including widgets already collected from its
      // own object.
      placed.resize(first);
      return;
    }
  }
  // Assigned only after all components have had their influence, so a picture listed before a
  // group on the same object still fades with it.
  for (size_t i = first; i < placed.size(); ++i) placed[i].state = state;
  if (object.Children().empty()) return;

  const ChildFrames frames(&object, state.frame);
  state.standIn = nullptr;
  for (const Object* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    state.frame = frames.Of(*child);
    Collect(*child, state, placed);
  }
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("order", &Canvas::order); }

void Canvas::OnEnable() { ListenToFinger(); }

void Canvas::Influence(WidgetState& state) {
  if (!order) return;
  state.order = *order;
  state.clip = WholeCanvasBox();
}

bool Canvas::IsOutermost() const {
  const Object* parent = object().Parent();
  return !parent || !parent->InParents<Canvas>();
}

std::vector<PlacedWidget> PlaceWidgets() {
  std::vector<PlacedWidget> placed;
  for (const Ref<Canvas>& canvas : FindAllOfType<Canvas>()) {
    if (!canvas->IsOutermost()) continue;
    WidgetState state;
    state.frame = UiFrame::Of(canvas->object());
    state.clip = WholeCanvasBox();
    Collect(canvas->object(), state, placed);
  }
  const auto orderOf = [](const PlacedWidget& entry) { return entry.state.order; };
  // The sort must be stable to keep tree order among equals: orders 0, 5, 0 become first, third,
  // second.
  if (!std::ranges::is_sorted(placed, {}, orderOf)) std::ranges::stable_sort(placed, {}, orderOf);
  return placed;
}

}  // namespace ember

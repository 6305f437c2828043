#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"

namespace ember {
namespace {

/// How far the finger may wander, in canvas pixels, before a press in a scroll view becomes a drag.
constexpr float kDragThreshold = 24;
/// Ahead of the systems that hand the finger to the world.
constexpr int kPointerOrder = -100;

/// What lies under the finger.
struct Target {
  Ref<Control> control;
  /// False inside a group that is not interactable.
  bool armed = false;
};

Target TargetAt(Vec2 point) {
  const std::vector<PlacedWidget> widgets = PlaceWidgets();
  const PlacedWidget* hit = ControlAt(widgets, point);
  return hit ? Target{static_cast<Control*>(hit->widget), hit->state.interactable} : Target{};
}

/// Innermost first. A subtree that a canvas lifts out of its place does not scroll what is around it.
std::vector<Ref<ScrollView>> ScrollViewsAround(const Object& start) {
  std::vector<Ref<ScrollView>> views;
  for (const Object* object = &start; object; object = object->Parent()) {
    ScrollView* view = object->TryGet<ScrollView>();
    if (view && view->IsLive() && view->interactable) views.emplace_back(view);
    const Canvas* canvas = object->TryGet<Canvas>();
    if (canvas && canvas->order) break;
  }
  return views;
}

/// Follows one touch from press to release. It belongs to the control first pressed, unless a scroll view takes it.
class UiPointer : public System {
 public:
  int Order() const override { return kPointerOrder; }

  void BeginFrame() override {
    const Finger& finger = Input::GetFinger();
    const Vec2 point = ScreenToCanvas(finger.position);
    Guarded(nullptr, [&] {
      if (finger.pressed) {
        Press(point);
      } else if (finger.held) {
        Hold(point);
      } else if (finger.released) {
        Release(point);
      }
    });
  }

  bool HasFinger() const { return hasFinger_; }

  double suspendedUntil = -1;

 private:
  void Press(Vec2 point) {
    Cancel();
    const Target target = TargetAt(point);
    hasFinger_ = static_cast<bool>(target.control);
    start_ = point;
    TextField::EndEditUnless(target.control.get());
    if (!target.control || !target.armed) return;

    if (!target.control->KeepsDrags()) views_ = ScrollViewsAround(target.control->object());
    bool caughtFling = false;
    for (const Ref<ScrollView>& view : views_) caughtFling |= view->Catch();
    if (caughtFling) return;
    if (!target.control->interactable) {
      refused_ = target.control;
      return;
    }
    owner_ = target.control;
    owner_->Press(point);
  }

  void Hold(Vec2 point) {
    if (glm::distance(point, start_) > kDragThreshold) refused_ = nullptr;
    if (!views_.empty() && glm::distance(point, start_) > kDragThreshold) HandToScrollView(point - start_);
    if (owner_ && owner_->IsLive()) owner_->Hold(point);
  }

  void HandToScrollView(Vec2 travel) {
    std::erase_if(views_, [](const Ref<ScrollView>& view) { return !view || !view->IsLive(); });
    if (views_.empty()) return;
    const auto along = std::ranges::find_if(views_, [&](const Ref<ScrollView>& view) { return view->Follows(travel); });
    const Ref<ScrollView> view = along != views_.end() ? *along : views_.front();
    Cancel();
    owner_ = view;
    view->BeginDrag(start_);
  }

  void Release(Vec2 point) {
    // The last movement can arrive together with the release.
    if (!views_.empty() && glm::distance(point, start_) > kDragThreshold) Hold(point);
    views_.clear();
    const Ref<Control> refused = std::exchange(refused_, nullptr);
    const Ref<Control> owner = std::exchange(owner_, nullptr);
    const Target target = TargetAt(point);
    if (refused && target.control == refused && target.armed && !refused->interactable) refused->Refuse();
    if (!owner) return;
    owner->Release(target.control == owner && target.armed && owner->interactable);
  }

  void Cancel() {
    views_.clear();
    refused_ = nullptr;
    if (const Ref<Control> owner = std::exchange(owner_, nullptr)) owner->Release(false);
  }

  bool hasFinger_ = false;
  Vec2 start_{};
  Ref<Control> owner_;
  /// Pressed while it was off: a release on it refuses the tap.
  Ref<Control> refused_;
  /// Those that may still take this touch over.
  std::vector<Ref<ScrollView>> views_;
};

}  // namespace

bool UiHasFinger() { return Use<UiPointer>().HasFinger(); }

bool UiCovers(Vec2 screenPoint) { return static_cast<bool>(TargetAt(ScreenToCanvas(screenPoint)).control); }

void SuspendControls(float seconds) {
  double& until = Use<UiPointer>().suspendedUntil;
  until = std::max(until, Time::realNow + seconds);
}

// The frame in which the time is up counts too, since the finger is heard before that frame's delayed calls run.
bool ControlsAreSuspended() {
  return Scenes::IsChanging() || Time::HasReached(Use<UiPointer>().suspendedUntil, Time::realNow);
}

const PlacedWidget* ControlAt(const std::vector<PlacedWidget>& widgets, Vec2 canvasPoint) {
  if (ControlsAreSuspended()) return nullptr;
  for (size_t i = widgets.size(); i-- > 0;) {
    const auto& [widget, state] = widgets[i];
    if (!state.blocksTaps || !state.clip.Contains(canvasPoint)) continue;
    const auto* control = dynamic_cast<const Control*>(widget);
    if (control && control->TakesTaps() && control->Contains(state.frame, canvasPoint)) return &widgets[i];
  }
  return nullptr;
}

void ListenToFinger() { Use<UiPointer>(); }

}  // namespace ember

/*
 * Works out where an object lies by recursion from the outermost canvas down: each parent's frame
 * yields a `ChildFrames`, which places the child by its layout slot or, without one, by its
 * anchor. No result is kept, so each `UiFrame::Of` walks the ancestors and arranges their layouts
 * again. To place many siblings, one `ChildFrames` can serve them all.
 */
#include "engine/ui/layout/ui_frame.h"

#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect.h"

namespace ember {
namespace {

constexpr Vec2 kSmallestCanvas{1080, 1920};

float CanvasPixelsPerScreenPixel() {
  // The larger ratio keeps the canvas from falling below 1080 by 1920: a 540 by 1200 screen gives
  // max(2, 1.6) = 2, so a canvas of 1080 by 2400. The floor of 1 prevents a division by zero.
  const Vec2 ratio = kSmallestCanvas / glm::max(Screen::Size(), 1.0F);
  return std::max(ratio.x, ratio.y);
}

}  // namespace

Vec2 CanvasSize() { return ScreenToCanvas(Screen::Size()); }
Vec2 ScreenToCanvas(Vec2 screenPixels) { return screenPixels * CanvasPixelsPerScreenPixel(); }
Vec2 CanvasToScreen(Vec2 canvasPoint) { return canvasPoint / CanvasPixelsPerScreenPixel(); }

Box BoundsOf(const Box& box, const Affine& map) {
  const Vec2 size = box.Size();
  // Absolute values, since a turned axis may point backwards: a quarter turn makes a 4 by 2 box 2
  // by 4.
  return Box::Around(map.MapPoint(box.Centre()), glm::abs(map.xAxis * size.x) + glm::abs(map.yAxis * size.y));
}

Box Intersection(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

UiFrame UiFrame::WholeCanvas() {
  const Vec2 size = CanvasSize();
  return {Affine{.origin = size / 2.0F}, Box::Around(Vec2{0}, size)};
}

UiFrame UiFrame::Of(const Object& object) {
  const Object* parent = object.Parent();
  const Canvas* canvas = object.TryGet<Canvas>();
  if (!parent || (canvas && canvas->IsOutermost())) return ChildFrames(nullptr, WholeCanvas()).Of(object);
  return ChildFrames(parent, Of(*parent)).Of(object);
}

ChildFrames::ChildFrames(const Object* parent, const UiFrame& frame) : parent_(frame) {
  const Layout* layout = parent ? parent->TryGet<Layout>() : nullptr;
  if (layout && layout->IsEnabled()) slots_ = layout->Arrange(frame.box);
}

UiFrame ChildFrames::Of(const Object& child) const {
  const Rect* rect = child.TryGet<Rect>();
  if (!rect) return {parent_.toCanvas * child.Local(), parent_.box};

  const auto slot = std::ranges::find(slots_, &child, &LayoutSlot::child);
  const Box box = slot != slots_.end() ? slot->box : rect->AnchoredIn(parent_.box);
  const Vec2 pivot = box.min + box.Size() * rect->pivot;
  // A slot replaces only the anchored box; `at` still shifts it. The box is then measured from the
  // pivot, so that the local pose turns and scales about that point.
  return {parent_.toCanvas * Affine{.origin = pivot + rect->at} * child.Local(), {box.min - pivot, box.max - pivot}};
}

}  // namespace ember

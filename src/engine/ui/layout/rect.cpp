#include "engine/ui/layout/rect.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_frame.h"
#include "engine/ui/text.h"

namespace ember {

REGISTER_COMPONENT(Rect);

void Rect::Describe(Schema<Rect>& schema) {
  schema.Field("anchor", &Rect::anchor)
      .Field("anchorAt", &Rect::anchorAt)
      .Field("at", &Rect::at)
      .Field("size", &Rect::size)
      .Field("pivot", &Rect::pivot)
      .Field("margin", &Rect::margin)
      .Field("fit", &Rect::fit);
}

Vec2 Rect::Size() const { return UiFrame::Of(object()).box.Size(); }

Box Rect::ScreenBox() const {
  const Box bounds = UiFrame::Of(object()).Bounds();
  return {CanvasToScreen(bounds.min), CanvasToScreen(bounds.max)};
}

Vec2 Rect::ScreenPosition() const { return CanvasToScreen(UiFrame::Of(object()).toCanvas.origin); }

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const { return UiFrame::Of(object()).ToLocal(ScreenToCanvas(screenPoint)); }

void Rect::MoveToScreen(Vec2 screenPoint) {
  const Object* parent = object().Parent();
  const UiFrame space = parent ? UiFrame::Of(*parent) : UiFrame::WholeCanvas();
  at += space.toCanvas.Inverse().MapVector(ScreenToCanvas(screenPoint - ScreenPosition()));
}

void Rect::MoveToWorld(Vec2 worldPoint) { MoveToScreen(Camera::Main()->WorldToScreen(worldPoint)); }

Vec2 Rect::SizeIn(Vec2 parentSize) const {
  // A span is 0 or 1 long on each axis, so mixing by it selects.
  Vec2 result = glm::mix(size, glm::max(parentSize - margin.Total(), 0.0F), SpanOf(anchor).Size());
  if (fit == Fit::None) return result;
  const Vec2 content = ContentSize(result);
  if (fit != Fit::Height) result.x = content.x;
  if (fit != Fit::Width) result.y = content.y;
  return result;
}

Box Rect::AnchoredIn(const Box& parent) const {
  Box span = SpanOf(anchor);
  if (anchorAt) {
    const Vec2 point = glm::mix(*anchorAt, span.min, span.Size());
    span = {point, point + span.Size()};
  }
  const Vec2 ownSize = SizeIn(parent.Size());
  const Box inside = margin.Inset(parent);
  // Along a point axis the margin keeps a part of the parent clear, so that the anchor is a point of what is left:
  // the centre between a header and a row of buttons stays the centre on any height of screen.
  const Vec2 pivotPlace = inside.min + inside.Size() * glm::mix(span.min, pivot, span.Size());
  const Vec2 corner = pivotPlace - ownSize * pivot;
  return {corner, corner + ownSize};
}

Vec2 Rect::ContentSize(Vec2 room) const {
  if (const Layout* layout = TryGet<Layout>()) return layout->ContentSize(room);
  if (const Text* text = TryGet<Text>()) return text->NaturalSize(room.x);
  return room;
}

}  // namespace ember

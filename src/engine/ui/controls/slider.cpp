/*
 * Turns a finger's place along a track into a value, and the value into the fill and the handle's
 * place. Press and Hold both end in SetValue, while Influence reads the value back, so a direct
 * write to it is displayed too.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rect.h"

namespace ember {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Extends<Control>()
      .Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onChange", &Slider::onChange)
      .Action("SetValue", &Slider::SetValue);
}

void Slider::Influence(WidgetState& /*state*/) {
  if (fill) fill->fill = Share();
  // The handle is placed from the track's centre: a share of 0.25 on a track 200 wide gives -50.
  if (handle) handle->at.x = (Share() - 0.5F) * Track().box.Size().x;
}

void Slider::Hold(Vec2 point) {
  const UiFrame track = Track();
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.box.min.x, track.box.max.x, track.ToLocal(point).x)));
}

void Slider::SetValue(float wanted) {
  // Rounding comes before the limits, so an end that is not whole can still be reached: with a
  // maximum of 2.5, a wanted 2.6 becomes 3 and then 2.5.
  wanted = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(wanted) : wanted));
  if (std::exchange(value, wanted) != wanted) onChange.Announce(*this, wanted);
}

UiFrame Slider::Track() const {
  const Object* rail = handle ? handle->object().Parent() : nullptr;
  return UiFrame::Of(rail ? *rail : object());
}

}  // namespace ember

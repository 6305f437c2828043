/*
 * Scrolls sprite pictures by an offset that is wrapped to one picture. bgScroll follows real time
 * and clears the scroll when disabled; scrollingUV follows game time on both axes.
 */
#include "menu/effects/scrolling.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(bgScroll);
REGISTER_COMPONENT(scrollingUV);

void bgScroll::Describe(Schema<bgScroll>& schema) {
  schema.Required("myMat", &bgScroll::myMat)
      .Field("scrollSpeed", &bgScroll::scrollSpeed)
      .Field("yScroll", &bgScroll::yScroll)
      .Field("xScroll", &bgScroll::xScroll);
}

// Starts from the clock, not from zero: at speed 0.5 and 10.6 seconds, wound is 5.3 and the offset
// 0.3.
void bgScroll::OnEnable() { wound = Time::realNow * scrollSpeed; }

void bgScroll::OnFrame() {
  // A negative speed works too, as floor rounds down: -0.25 gives an offset of 0.75.
  wound += Time::realDelta * scrollSpeed;
  // Whole pictures are dropped, or a float would be too coarse after some hours.
  const auto offset = static_cast<float>(wound - std::floor(wound));
  if (xScroll) {
    myMat->scroll = {offset, 0};
  } else if (yScroll) {
    myMat->scroll = {0, offset};
  }
}

void bgScroll::OnDisable() {
  if (myMat) myMat->scroll = {};
}

void scrollingUV::Describe(Schema<scrollingUV>& schema) {
  schema.Required("getMaterial", &scrollingUV::getMaterial).Field("uvAnimationRate", &scrollingUV::uvAnimationRate);
}

void scrollingUV::OnLateFrame() {
  offset += uvAnimationRate * Time::delta;
  offset = {Repeat(offset.x, 1), Repeat(offset.y, 1)};
  getMaterial->scroll = offset;
}

}  // namespace ember

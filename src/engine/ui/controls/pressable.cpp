/*
 * Tracks whether the finger is on the control and when that last changed; the sunken look is
 * computed from these two whenever widgets are placed, so no update per frame is needed. A
 * completed release ends in Click.
 */
#include "engine/ui/controls/pressable.h"

#include "engine/content/schema.h"
#include "engine/time/time.h"

namespace ember {
namespace {

constexpr float kSinkSeconds = 0.04F;
constexpr float kRiseSeconds = 0.1F;
constexpr Color kHeldTint{0.85F, 0.85F, 0.88F, 1};

}  // namespace

void Pressable::Describe(Schema<Pressable>& schema) {
  schema.Extends<Control>()
      .Field("sink", &Pressable::sink, Positive)
      .Field("disabledPicture", &Pressable::disabledPicture)
      .Field("disabledTint", &Pressable::disabledTint)
      .Field("onRefused", &Pressable::onRefused)
      .Action("Click", &Pressable::Click);
}

void Pressable::Influence(WidgetState& state) {
  if (!interactable) {
    state.tint = state.tint * disabledTint;
    if (disabledPicture) state.standIn = &disabledPicture;
  }
  const float depth = Depth();
  if (depth == 0 || sink == 1) return;
  const float scale = Lerp(1.0F, sink, depth);
  const Vec2 centre = state.frame.Bounds().Centre();
  // The shift keeps the centre in place: at scale 0.94 a centre of 100 maps to 94, plus 6.
  state.displacement = state.displacement * Affine{{scale, 0}, {0, scale}, centre * (1 - scale)};
  state.tint = state.tint * Lerp(Color{}, kHeldTint, depth);
}

void Pressable::Press(Vec2 /*point*/) { SetDown(true); }

void Pressable::Hold(Vec2 point) { SetDown(Contains(UiFrame::Of(object()), point)); }

void Pressable::Release(bool completed) {
  SetDown(false);
  if (completed) Click();
}

void Pressable::SetDown(bool down) {
  // Hold calls this every frame, so the time is set only on a real change; otherwise the sinking
  // would start over each time.
  if (std::exchange(down_, down) != down) changedAt_ = Time::realNow;
}

// Half sunk 0.02 seconds after going down, and half risen 0.05 seconds after going up. Real time
// keeps this moving while the game stands still.
float Pressable::Depth() const {
  const auto since = static_cast<float>(Time::realNow - changedAt_);
  return down_ ? Clamp01(since / kSinkSeconds) : 1 - Clamp01(since / kRiseSeconds);
}

}  // namespace ember

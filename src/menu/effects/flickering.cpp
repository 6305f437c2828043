/*
 * Four independent ways to make things blink or jitter: a coroutine toggles a component, a
 * repeating timer steps through pictures, and two frame hooks rewrite a sprite's alpha or its
 * place and colour. They share no state.
 */
#include "menu/effects/flickering.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(FlashObject);
REGISTER_COMPONENT(SpriteAnimation);
REGISTER_COMPONENT(SimpleAlphaAnimation);
REGISTER_COMPONENT(randomPos);

void FlashObject::Describe(Schema<FlashObject>& schema) {
  schema.Required("target", &FlashObject::target).Field("rate", &FlashObject::rate, NonNegative);
}

Routine FlashObject::Flash() {
  target->SetEnabled(true);
  while (true) {
    co_await Seconds(rate);
    target->SetEnabled(!target->IsEnabled());
  }
}

void SpriteAnimation::Describe(Schema<SpriteAnimation>& schema) {
  schema.Required("frames", &SpriteAnimation::frames)
      .Field("fps", &SpriteAnimation::fps, Positive)
      .Action("NextFrame", &SpriteAnimation::NextFrame);
}

void SpriteAnimation::OnStart() {
  sprite = Get<Sprite>();
  // Shows the first picture at once, since the timer waits a full 1 / fps before its first call.
  NextFrame();
  CallRepeating("NextFrame", 1 / fps, 1 / fps);
}

void SpriteAnimation::NextFrame() {
  // The index only grows and the modulo wraps it: with 3 frames, 0, 1, 2, 3 show pictures 0, 1, 2,
  // 0. The check for an empty list also prevents a modulo by zero.
  if (!frames.empty()) sprite->picture = frames[index++ % frames.size()];
}

void SimpleAlphaAnimation::Describe(Schema<SimpleAlphaAnimation>& schema) {
  schema.Required("spriteRenderer", &SimpleAlphaAnimation::spriteRenderer)
      .Field("animCurve", &SimpleAlphaAnimation::animCurve)
      .Field("period", &SimpleAlphaAnimation::period, Positive);
}

void SimpleAlphaAnimation::OnFrame() {
  // Wrapping keeps the curve's input between 0 and 1: with a period of 2, an age of 1.9 plus 0.2
  // becomes 0.1, read at 0.05.
  age = Repeat(age + Time::delta, period);
  spriteRenderer->color.a = animCurve.Evaluate(age / period);
}

void randomPos::Describe(Schema<randomPos>& schema) {
  schema.Field("updateStep", &randomPos::updateStep, Positive)
      .Field("xOffset", &randomPos::xOffset)
      .Field("yOffset", &randomPos::yOffset)
      .Field("alphaOffset", &randomPos::alphaOffset);
}

void randomPos::OnStart() {
  sprite = Get<Sprite>();
  restColor = sprite->color;
  restPosition = object().LocalPosition();
}

void randomPos::OnLateFrame() {
  if (Time::frame % updateStep != 0) return;
  const auto upTo = [](float reach) { return Random::Float(-reach, reach); };
  // Offsets are added to the stored rest position, so the object cannot drift away.
  object().SetLocalPosition(restPosition + Vec3{upTo(xOffset), upTo(yOffset), 0});
  const float shift = upTo(alphaOffset);
  sprite->color = restColor + Color{shift, shift, shift, shift};
}

}  // namespace ember

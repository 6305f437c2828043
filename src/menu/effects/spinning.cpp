/*
 * Turns objects a little on every frame. Three of the components scale their step by elapsed time;
 * levelSelectorRot adds a fixed angle per late frame, so its speed follows the frame rate.
 */
#include "menu/effects/spinning.h"

#include "engine/core.h"

namespace ember {
namespace {

constexpr float kRotateDegreesPerSecond = 100;
constexpr float kRotaterDegreesPerSpeed = 10;
constexpr float kHighlightDegreesPerFrame = 1.5F;

}  // namespace

REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(RotateFlexible);
REGISTER_COMPONENT(GameobjectRotater);
REGISTER_COMPONENT(levelSelectorRot);

void Rotate::OnFrame() { object().Turn(kRotateDegreesPerSecond * Time::delta); }

void RotateFlexible::Describe(Schema<RotateFlexible>& schema) {
  schema.Field("unscaledTime", &RotateFlexible::unscaledTime)
      .Field("randomStart", &RotateFlexible::randomStart)
      .Field("anglesPerSecond", &RotateFlexible::anglesPerSecond);
}

void RotateFlexible::OnStart() {
  if (!randomStart) return;
  // An axis that does not turn gets 0, because a random angle there would leave the object askew
  // for good.
  const auto draw = [](float speed) { return speed != 0 ? Random::Float(0, 360) : 0; };
  object().SetTilt({draw(anglesPerSecond.x), draw(anglesPerSecond.y)});
  object().SetLocalAngle(draw(anglesPerSecond.z));
}

void RotateFlexible::OnFrame() {
  // One clock is chosen for all three axes; x and y then go into the tilt and z into the turn.
  const Vec3 turn = anglesPerSecond * (unscaledTime ? Time::realDelta : Time::delta);
  object().SetTilt(object().Tilt() + Vec2(turn));
  object().Turn(turn.z);
}

void GameobjectRotater::Describe(Schema<GameobjectRotater>& schema) {
  schema.Field("leftDir", &GameobjectRotater::leftDir)
      .Field("rightDir", &GameobjectRotater::rightDir)
      .Field("speed", &GameobjectRotater::speed);
}

void GameobjectRotater::OnFrame() {
  // Equal flags mean no turn. With leftDir alone and a speed of 3, the rate is 30 degrees a
  // second; with rightDir alone it is -30.
  if (leftDir != rightDir) object().Turn((leftDir ? speed : -speed) * kRotaterDegreesPerSpeed * Time::delta);
}

// Needs a parent. The child is looked up on enabling only, so reordering the siblings later does
// not change which one turns.
void levelSelectorRot::OnEnable() { turned = Ref<Object>(object().Parent())->Child(0); }

void levelSelectorRot::OnLateFrame() { turned->Turn(kHighlightDegreesPerFrame); }

}  // namespace ember

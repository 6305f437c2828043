/*
 * Flies a thrown blade through three legs in sequence: straight to the pivot, round until it heads
 * down, then after its owner until it is caught. Each leg is a routine that the next one waits
 * for. If the owner disappears, the current leg returns early and the later ones soon do too, so
 * the recycling at the end is still reached.
 */
#include "arsenal/shots/boomerang.h"

#include "arsenal/shots/projectile.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kBladeDegreesPerSecond = 720;
constexpr float kDownHeading = 180;
constexpr float kDownTolerance = 3;
constexpr float kCatchDistance = 0.5F;
// On the way home, as multiples of the first values.
constexpr float kGrowthPerSecond = 0.5F;
constexpr float kTopTurnRate = 4;
constexpr float kTopSpeed = 3;

}  // namespace

REGISTER_COMPONENT(Boomerang);

void Boomerang::OnFrame() {
  if (object().ChildCount() > 0) object().Child(0).Turn(kBladeDegreesPerSecond * Time::delta);
}

void Boomerang::Look(Vec2 direction) { object().SetAngle(Projectile::HeadingOf(direction)); }

void Boomerang::Advance(float speed) { object().Move(object().Up() * (speed * Time::delta)); }

void Boomerang::TravelCurve(Ref<Object> owner, Vec3 pivot, float speed, float turnRate, float turnDirection) {
  Run(Travel(owner, pivot, speed, turnRate, turnDirection));
}

Routine Boomerang::Travel(Ref<Object> owner, Vec3 pivot, float speed, float turnRate, float turnDirection) {
  co_await FlyOut(owner, pivot, speed);
  co_await TurnBack(owner, speed, turnRate * turnDirection);
  co_await FlyHome(owner, speed, turnRate);
  Recycle(object());
}

Routine Boomerang::FlyOut(Ref<Object> owner, Vec3 pivot, float speed) {
  LookAt(pivot);
  // Only height is compared, so a pivot level with the start or below it skips this leg.
  while (object().Position().y < pivot.y) {
    co_await NextFrame();
    if (!owner) co_return;
    object().SetPosition(MoveTowards(object().Position(), pivot, speed * Time::delta));
  }
}

Routine Boomerang::TurnBack(Ref<Object> owner, float speed, float signedTurnRate) {
  while (std::abs(DeltaAngle(object().Angle(), kDownHeading)) > kDownTolerance) {
    co_await NextFrame();
    if (!owner) co_return;
    // A fast turn must not step over the way down, and circle for ever.
    const float left = Repeat(std::copysign(1.0F, signedTurnRate) * (kDownHeading - object().Angle()), 360);
    // Here `left` is what remains in the direction of turn. From heading 90 at +360 degrees a
    // second, a frame of 0.5 seconds would turn 180, but is held to 90 and ends exactly at 180.
    object().Turn(std::clamp(signedTurnRate * Time::delta, -left, left));
    Advance(speed);
  }
}

Routine Boomerang::FlyHome(Ref<Object> owner, float speed, float turnRate) {
  float currentSpeed = speed;
  float currentTurnRate = turnRate;
  // Depth is dropped, so an owner on another layer can still catch it.
  while (owner && glm::length(Vec2(owner->Position() - object().Position())) > kCatchDistance) {
    co_await NextFrame();
    if (!owner) co_return;
    Projectile::TurnTowards(object(), owner->Position(), currentTurnRate * Time::delta);
    Advance(currentSpeed);
    // Both rates grow in step for 4 seconds, until speed has tripled. The turn rate then climbs
    // for 2 more, to four times its start, which tightens the turning circle to about three
    // quarters and helps a circling blade close in.
    if (currentTurnRate < kTopTurnRate * turnRate) currentTurnRate += turnRate * kGrowthPerSecond * Time::delta;
    if (currentSpeed < kTopSpeed * speed) currentSpeed += speed * kGrowthPerSecond * Time::delta;
  }
}

}  // namespace ember

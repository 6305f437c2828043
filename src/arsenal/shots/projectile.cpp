/*
 * Gives shots their shared movement record, turning and freezing. `OnLateFrame` derives `Movement`
 * from two successive positions. A timed freeze raises `IsFrozen`, adds an effect and starts a
 * routine that ends in `Unfreeze`; a shot carried by a sprite bullet is first taken over from its
 * carrier.
 */
#include "arsenal/shots/projectile.h"

#include "enemies/bosses/emitter/volx_bullet.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace ember {

void Projectile::OnLateFrame() {
  const Vec3 position = object().Position();
  Movement = position - LastPosition;
  LastPosition = position;
}

void Projectile::Align(Vec3 eulerAngles) {
  object().SetTilt(Vec2(eulerAngles));
  Align(eulerAngles.z);
}

void Projectile::TurnTowards(Object& object, Vec2 point, float maxDegrees) {
  const Vec2 way = point - Vec2(object.Position());
  if (way == Vec2{}) return;
  // The clamp limits the turn in both directions: a shot at angle 0 with its target to the right
  // needs -90 degrees, and a limit of 3 turns it by -3. A target on the shot's own position has no
  // heading, hence the return above.
  object.Turn(std::clamp(DeltaAngle(object.Angle(), HeadingOf(way)), -maxDegrees, maxDegrees));
}

void Projectile::TurnTowardsWithTime(Vec2 targetPosition, float turnAngle) {
  TurnTowards(object(), targetPosition, turnAngle * Time::delta);
}

void Projectile::Freeze() {
  IsFrozen = true;
  OnFreeze();
}

void Projectile::Freeze(float freezeTime, const Object& effectTemplate) {
  const Object* carrier = object().Parent();
  volxComponent = carrier ? carrier->TryGet<VolxBulletSimpleSprite2d>() : nullptr;
  if (volxComponent) {
    // Both tests of `IsFrozen` must run before `Freeze` sets it, so that a second freeze neither
    // pins the shot again nor adds another effect.
    if (!IsFrozen) PinUnderSpriteBullet();
    EMBER_LOG_DEBUG("*** Position: ({}, {}, {}) Rot: {}", bulletPos.x, bulletPos.y, bulletPos.z, bulletRot);
  }
  if (!IsFrozen) freezeffect = Spawn(effectTemplate, {.parent = &object()});
  Freeze();
  Run(UnfreezeInTimeRoutine(freezeTime));
}

void Projectile::PinUnderSpriteBullet() {
  // Place and angle are read before the carrier's component is switched off and written back
  // afterwards, so the shot stays where it was.
  bulletPos = object().Position();
  bulletRot = object().Angle();
  volxComponent->SetEnabled(false);
  object().SetPosition(bulletPos);
  Align(bulletRot);
  SwitchOnSpriteAndCollider();
  if (Body* body = TryGet<Body>()) body->simulated = true;
}

void Projectile::SwitchOnSpriteAndCollider() {
  if (Sprite* sprite = TryGet<Sprite>()) sprite->SetEnabled(true);
  if (CircleCollider* collider = TryGet<CircleCollider>()) collider->SetEnabled(true);
}

void Projectile::Unfreeze() {
  IsFrozen = false;
  if (TryGet<Sprite>()) {
    EMBER_LOG_DEBUG("*** UnFreeze..");
    SwitchOnSpriteAndCollider();
    object().SendMessage("destroyFx");
    if (volxComponent) Destroy(volxComponent->object());
  }
  // Empties the member as it hands the effect back, so a later `Unfreeze` cannot recycle the same
  // effect again.
  Recycle(std::exchange(freezeffect, nullptr));
  OnUnfreeze();
}

Routine Projectile::UnfreezeInTimeRoutine(float freezeTime) {
  co_await Seconds(freezeTime);
  Unfreeze();
}

}  // namespace ember

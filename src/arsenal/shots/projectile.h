#pragma once

#include "engine/scene/component.h"

namespace ember {

/// What every shot of either side carries: it knows how it last moved, can be pointed, and can be frozen.
/// A kind that has its own `OnLateFrame` calls this one.
class Projectile : public Component {
 public:
  void OnLateFrame() override;

  /// Units a second.
  virtual float Speed() const = 0;
  virtual bool IsEnemy() const = 0;
  bool IsPlayer() const { return !IsEnemy(); }

  /// The angle at which an object's up axis points along the direction.
  static float HeadingOf(Vec2 direction) { return AngleOf(direction) - 90; }
  /// Turns the object's up axis towards the point, by `maxDegrees` at most.
  static void TurnTowards(Object& object, Vec2 point, float maxDegrees);

  void Align(float zAngle) { object().SetAngle(zAngle); }
  void Align(Vec3 eulerAngles);
  void AlignToDirection(Vec2 direction) { Align(HeadingOf(direction)); }
  void AlignToDirection(Vec2 start, Vec2 end) { AlignToDirection(end - start); }
  /// One frame's worth of a turn of `turnAngle` degrees a second.
  void TurnTowardsWithTime(Vec2 targetPosition, float turnAngle);

  /// Until somebody calls `Unfreeze`, and with nothing to see.
  void Freeze();
  void Freeze(float /*freezeTime*/) { Freeze(); }
  /// The first of several freezes to run out frees the shot.
  void Freeze(float freezeTime, const Object& effectTemplate);
  void Unfreeze();
  void Unfreeze(float freezeTime, const Object& /*effectTemplate*/) { Run(UnfreezeInTimeRoutine(freezeTime)); }

  /// In the world, as of the end of the last frame.
  Vec3 LastPosition{};
  Vec3 Movement{};
  /// A kind that moves itself stands still while this is set.
  bool IsFrozen = false;

 protected:
  virtual void OnFreeze() {}
  virtual void OnUnfreeze() {}

 private:
  void PinUnderSpriteBullet();
  void SwitchOnSpriteAndCollider();
  Routine UnfreezeInTimeRoutine(float freezeTime);

  Ref<Object> freezeffect;
  /// The sprite bullet of a boss pattern that carries this shot.
  Ref<Component> volxComponent;
  Vec3 bulletPos{};
  float bulletRot = 0;
};

/// A shot of the player's side.
class PlayerProjectile : public Projectile {
 public:
  bool IsEnemy() const override { return false; }
};

}  // namespace ember

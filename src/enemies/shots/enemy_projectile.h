#pragma once

#include "arsenal/shots/projectile.h"

namespace ember {

/// A shot of the enemy side.
class EnemyProjectile : public Projectile {
 public:
  bool IsEnemy() const override { return true; }

  /// Mirrors the shot on a plane with that unit normal, and makes it a player's shot on that layer for good.
  virtual void Reflect(float damage, Vec3 plane, int layer, float speedMultiplier);
  void Reflect(float damage, Vec3 plane, int layer) { Reflect(damage, plane, layer, 1); }
};

/// The common straight shot. Its spawner gives it a line and a speed.
class BulletEnemy : public EnemyProjectile {
 public:
  static void Describe(Schema<BulletEnemy>& schema);
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnContactEnter(Collider& other) override;
  float Speed() const override { return speed; }

  /// Spawns a template that carries this component, with its nose towards the target.
  static BulletEnemy& Fire(const Object& shot, Vec3 start, Vec3 target, float speed);

  using Projectile::AlignToDirection;
  void AlignToDirection() { AlignToDirection(targetPosition - startPosition); }
  /// Leaves a `bombObject` in the shot's place.
  void Boom();
  /// Shows a frozen shot breaking.
  void destroyFx();
  void PlayParticle();

  /// For a shot that something else moves.
  bool dontMove = false;
  float speed = 5;
  int damage = 0;
  Vec3 startPosition{};
  Vec3 targetPosition{};
  Ref<Object> Prefab_BulletDestroy, Prefab_EnemyDestroy, EF_PlayerDie;
  Ref<Object> bombObject;
  float bombRadius = 1;
  Ref<Object> PlayerDetector;

 private:
  float distance = 0;
  double startTime = 0;
};

class Trail;

/// The homing shot: turns towards the ship at a limited rate until it burns out.
class BulletDuoiPlayer : public EnemyProjectile {
 public:
  static void Describe(Schema<BulletDuoiPlayer>& schema);
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  float Speed() const override { return speed; }

  /// Arms the shot and aims it at the ship. It turns `turnRate` degrees a second.
  void Initialize(float flightSpeed, float turnRate, float timeDieBullet);

  Ref<Object> EF_PlayerDie, TimeoutDie;
  Ref<Trail> trail;

 private:
  float lifeTimeLeft = 0;
  float speed = 0.1F;
  float turnAngle = 1;
};

/// The chasing shot: heads straight for the ship for a fixed time. No shield stops it.
class BulletDuoiPlayer1 : public EnemyProjectile {
 public:
  static void Describe(Schema<BulletDuoiPlayer1>& schema);
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  float Speed() const override { return speed; }

  Vec3 endPosition{};
  float speed = 3;
  float timeDieBullet = 0;
  Ref<Object> EF_PlayerDie;

 private:
  float timeCount = 0;
};

}  // namespace ember

#pragma once

#include "arsenal/shots/projectile.h"
#include "engine/scene/per_run.h"

namespace ember {

class Body;
class GameManagerBehavior;
class MoveEnemy;

/// A shot of the player's side that flies straight and hurts the enemy it touches.
class BulletBehavior : public PlayerProjectile {
 public:
  /// Where a laser bolt last hit.
  static inline PerRun<Vec3> collidPos;

  static void Describe(Schema<BulletBehavior>& schema);
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnContactEnter(Collider& other) override;

  float Speed() const override { return speed; }
  void Initialize(Vec3 start, Vec3 target, float enemyDamage, float damageToBoss, float unitsPerSecond);
  void DieTimer() { dieTimer = false; }

  /// Keeps `rotatedObject` pointed at the target.
  bool enableDirection = false;
  /// A laser bolt never accelerates, and leaves `laserBurn` where it hits: without `movedLaser`, above the ship.
  bool is_Laser = false;
  bool movedLaser = false;
  /// Something else moves it.
  bool isEmitedStart = false;
  /// A hit leaves `bombBullet` instead of doing damage.
  bool isInstantiateBomb = false;
  /// A hit sets off the object's `AreaDamage` instead of doing damage.
  bool isBomb = false;
  /// The object's `Boomerang` moves and removes it.
  bool isBoomerang = false;
  /// It passes through enemies, but not through a boss.
  bool penetrate = false;
  bool dieTimer = false;
  float speed = 5;
  float acceleration = 0;
  float damage = 0;
  float bossDamage = 0;
  /// Seconds of accelerated flight.
  float d_Time = 0;
  Vec2 direction{};
  Vec3 startPosition{};
  Vec3 targetPosition{};
  /// Optional: it lets the colliders of children hit for the bullet.
  Ref<Body> body;
  Ref<Object> rotatedObject, BossDie_EF, laserBurn, bombBullet;
  Ref<GameManagerBehavior> gameManager;

 private:
  bool IsBattleOn() const;
  void Strike(MoveEnemy& enemy, bool isBoss);
  void ShowBurn(Vec3 enemyPosition);
  void SettleBossHit(MoveEnemy& boss);
  void RemoveAfter(float seconds);
};

}  // namespace ember

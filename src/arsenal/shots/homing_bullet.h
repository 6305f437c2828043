#pragma once

#include "arsenal/shots/projectile.h"

namespace ember {

/// A short-lived bullet that curves towards its target, and takes the nearest enemy when it has none.
class HomingBullet : public PlayerProjectile {
 public:
  static void Describe(Schema<HomingBullet>& schema);
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  float Speed() const override { return speed; }
  void InitializeWithLifeTime(Ref<Object> prey, float seconds, float degreesPerSecond, float enemyDamage,
                              float unitsPerSecond);
  void InitializeWithMaxDistance(Ref<Object> prey, float maxDistance, float degreesPerSecond, float enemyDamage,
                                 float damageToBoss, float unitsPerSecond);

  /// Seconds left.
  float lifeTime = 5;
  float turnRate = 180;
  float damage = 1;
  float bossdamage = 1;
  float speed = 1;
  bool penetrate = false;
  Ref<Object> target;
};

}  // namespace ember

#pragma once

#include "arsenal/shots/projectile.h"

namespace ember {

class GameManagerBehavior;

/// The tracker weapon's bullet. It follows the one target that it was given, and flies on once that is gone.
class TargetBullet : public PlayerProjectile {
 public:
  static void Describe(Schema<TargetBullet>& schema);
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  float Speed() const override { return speed; }
  /// Also faces the target, if there is one. Its life is then five seconds, whatever is asked for.
  void Initialize(float unitsPerSecond, float degreesPerSecond, float timeDieBullet, Ref<Object> prey);

  float lifeTimeLeft = 0;
  float speed = 0.1F;
  /// Degrees a second.
  float turnAngle = 1;
  float damage = 0;
  float bossDamage = 0;
  bool Penetrate = false;
  Ref<Object> target, EF_PlayerDie, BossDie_EF;
  Ref<GameManagerBehavior> gameManager;
};

}  // namespace ember

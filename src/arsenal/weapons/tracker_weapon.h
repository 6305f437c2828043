#pragma once

#include "arsenal/shots/target_bullet.h"
#include "arsenal/weapons/reloading_weapon.h"

namespace ember {

/// Sends a bullet from each caster after the enemy nearest to its sensor.
class PlayerTrackerWeapon : public ReloadingWeapon {
 public:
  struct Level : BaseLevel {
    static void Describe(Schema<Level>& schema);

    float bulletSpeedMultiplier = 1;
    /// Without effect: the weapon's `turnAngle` holds at every level.
    float bulletTurnRate = 1;
  };

  static void Describe(Schema<PlayerTrackerWeapon>& schema);
  Ref<Projectile> ProjectilePrefab() const override { return bulletPrefab; }

  Ref<TargetBullet> bulletPrefab;
  BulletAlignMethod bulletAlignment = BulletAlignMethod::CasterForward;
  /// The target while there is no enemy. Without it the bullets then fly straight.
  Ref<Object> defaultTarget;
  Ref<Object> sensor;
  std::vector<Level> levels;
  float bulletSpeed = 0;
  float turnRate = 0;
  /// Degrees a second.
  float turnAngle = 380;
  float bulletLife = 0.9F;

 private:
  void OnWeaponLevelChanged(int level) override;
  void Shoot() override;
};

}  // namespace ember

#pragma once

#include "arsenal/shots/bullet_behavior.h"
#include "arsenal/weapons/reloading_weapon.h"

namespace ember {

/// Fires a straight bullet from each caster.
class PlayerCannonWeapon : public ReloadingWeapon {
 public:
  struct Level : BaseLevel {
    static void Describe(Schema<Level>& schema);

    float bulletSpeedMultiplier = 1;
    /// The radius itself, for a bullet with an `AreaDamage`.
    float bulletRadiusMultiplier = 0;
  };

  static void Describe(Schema<PlayerCannonWeapon>& schema);
  Ref<Projectile> ProjectilePrefab() const override { return bulletPrefab; }
  Ref<BulletBehavior> BulletPrefab() const { return bulletPrefab; }

  Ref<BulletBehavior> bulletPrefab;
  BulletAlignMethod bulletAlignment = BulletAlignMethod::CasterForward;
  std::vector<Level> levels;
  float bulletSpeed = 0;
  float bulletRadius = 0;

 private:
  void OnWeaponLevelChanged(int level) override;
  void Shoot() override;
  bool StopsAtVictory() const override { return true; }
};

}  // namespace ember

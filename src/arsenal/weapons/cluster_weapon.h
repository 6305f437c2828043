#pragma once

#include "arsenal/shots/cluster_bomb.h"
#include "arsenal/weapons/reloading_weapon.h"

namespace ember {

/// Fires a cluster bomb from each caster. Its bullet damage is that of each bullet of the burst.
class PlayerClusterWeapon : public ReloadingWeapon {
 public:
  struct Level : BaseLevel {
    static void Describe(Schema<Level>& schema);
    float BombDamageMultiply() const { return bombDamageMultiplier; }

    float bombSpeedMultiplier = 1;
    float bulletSpeedMultiplier = 1;
    int bulletCount = 5;
    /// For the bomb's own impact: on `BombBaseDamage`, and on the weapon's boss damage.
    float bombDamageMultiplier = 0;
  };

  static void Describe(Schema<PlayerClusterWeapon>& schema);
  Ref<Projectile> ProjectilePrefab() const override { return bombPrefab; }
  Ref<ClusterBomb> BulletPrefab() const { return bombPrefab; }

  Ref<ClusterBomb> bombPrefab;
  bool bombCollide = false;
  float bombMaxDistance = 4;
  float bulletMaxDistance = 1.5F;
  float bulletTurnRate = 90;
  float bulletAngularRange = 180;
  float bulletAngleOffset = 0;
  BulletAlignMethod bulletAlignment = BulletAlignMethod::CasterForward;
  CastingSpace bulletCastingSpace = CastingSpace::Local;
  float BombBaseDamage = 0;
  std::vector<Level> levels;

  int bulletCount = 0;
  float bulletSpeed = 0;
  float bombSpeed = 0;
  float bombdamage = 0;
  float bombbossdamage = 0;

 private:
  void OnWeaponLevelChanged(int level) override;
  void Shoot() override;
  ClusterCharge Charge() const;
};

}  // namespace ember

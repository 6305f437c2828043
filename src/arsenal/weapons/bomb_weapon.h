#pragma once

#include "arsenal/shots/bullet_behavior.h"
#include "arsenal/weapons/reloading_weapon.h"

namespace ember {

/// Hurts every enemy round the ship at each shot. It has no use for casters.
class PlayerBombWeapon : public ReloadingWeapon {
 public:
  struct Level : BaseLevel {
    static void Describe(Schema<Level>& schema);

    float bulletRadius = 0;
    /// Without effect: the weapon's own range holds at every level.
    float damageRange = 0;
  };

  static void Describe(Schema<PlayerBombWeapon>& schema);
  Ref<Projectile> ProjectilePrefab() const override { return bulletPrefab; }

  std::vector<Level> levels;
  /// Drawn for a radius of 1. It removes itself.
  Ref<Object> visualPrefab;
  /// The share by which a shot's damage may stray either way.
  float damageRange = 0.25F;
  float bulletRadius = 0;
  /// Never fired.
  Ref<BulletBehavior> bulletPrefab;

 private:
  void OnWeaponLevelChanged(int level) override;
  void Shoot() override;
  bool StopsAtVictory() const override { return true; }
  void ShowBlast();

  /// A copy, since a kill changes the list of all enemies.
  std::vector<Ref<MoveEnemy>> candidates;
};

}  // namespace ember

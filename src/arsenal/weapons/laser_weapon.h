#pragma once

#include "arsenal/shots/player_laser.h"
#include "arsenal/weapons/weapon.h"

namespace ember {

/// Holds a beam on each caster during its firing phase. A beam keeps the values that it was made with, so a new level
/// shows only with the next phase, unless it changes the number of casters.
class PlayerLaserWeapon : public Weapon {
 public:
  struct Level {
    static void Describe(Schema<Level>& schema);

    float damageMultiplier = 1;
    /// The width itself.
    float beamWidthMultiplier = 1;
  };

  static void Describe(Schema<PlayerLaserWeapon>& schema);
  void OnDisable() override;

  Ref<Projectile> ProjectilePrefab() const override { return laserPrefab; }
  void DestroyLasers();

  Ref<PlayerLaser> laserPrefab;
  std::vector<Level> levels;
  float bulletDamage = 0;
  float bulletBossDamage = 0;
  float beamWidth = 0;
  std::vector<Ref<PlayerLaser>> lasers;

 private:
  void OnUpdate() override;
  void OnWeaponLevelChanged(int level) override;
  void OnStateChanged(WeaponState newState) override;
  void HoldLasers();
  void CreateLasers(size_t count);
};

}  // namespace ember

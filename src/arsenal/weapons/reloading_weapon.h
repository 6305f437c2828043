#pragma once

#include "arsenal/weapons/weapon.h"

namespace ember {

/// The base of the weapons that shoot, reload and shoot again.
class ReloadingWeapon : public Weapon {
 public:
  /// What every kind's level has: factors on the values that the weapon was mounted with.
  struct BaseLevel {
    static void Describe(Schema<BaseLevel>& schema);

    float damageMultiplier = 1;
    float reloadMultiplier = 1;
  };

  float bulletDamage = 0;
  float bulletBossDamage = 0;
  float reloadTime = 0;
  float reloadTimeLeft = 0;

 protected:
  virtual void Shoot() = 0;
  /// Whether it falls silent with the last wave, rather than when the victory disarms the ship.
  virtual bool StopsAtVictory() const { return false; }

  void TakeLevel(const BaseLevel& level);
  /// A caster points where its shot flies, so both kinds of alignment come to the same turn.
  static void AlignShot(Projectile& shot, const Caster& caster, BulletAlignMethod method);

 private:
  void OnUpdate() final;
  void OnStateChanged(WeaponState /*newState*/) final { reloadTimeLeft = 0; }
};

}  // namespace ember

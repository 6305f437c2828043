/*
 * Fires homing bullets from the casters, all of one shot after the same target. The target is
 * chosen at the moment of the shot, and the speed and damage are those of the current level.
 * Turning angle and lifetime are the weapon's own, whatever the level. The base class decides when
 * to shoot.
 */
#include "arsenal/weapons/tracker_weapon.h"

#include "arsenal/records/clamped_entry.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(PlayerTrackerWeapon);

void PlayerTrackerWeapon::Level::Describe(Schema<Level>& schema) {
  schema.Extends<BaseLevel>()
      .Field("bulletSpeedMultiplier", &Level::bulletSpeedMultiplier, Positive)
      .Field("bulletTurnRate", &Level::bulletTurnRate, NonNegative);
}

void PlayerTrackerWeapon::Describe(Schema<PlayerTrackerWeapon>& schema) {
  schema.Extends<Weapon>()
      .Required("bulletPrefab", &PlayerTrackerWeapon::bulletPrefab)
      .Field("bulletAlignment", &PlayerTrackerWeapon::bulletAlignment)
      .Field("defaultTarget", &PlayerTrackerWeapon::defaultTarget)
      .Required("sensor", &PlayerTrackerWeapon::sensor)
      .Field("levels", &PlayerTrackerWeapon::levels)
      .Field("turnAngle", &PlayerTrackerWeapon::turnAngle, NonNegative)
      .Field("bulletLife", &PlayerTrackerWeapon::bulletLife, Positive);
}

void PlayerTrackerWeapon::OnWeaponLevelChanged(int level) {
  const Level* values = ClampedEntry(levels, level - 1);
  // Without levels nothing is set, and a reload time of 0 keeps the weapon from shooting.
  if (!values) return;
  TakeLevel(*values);
  bulletSpeed = virtualBulletSpeed * values->bulletSpeedMultiplier;
  turnRate = values->bulletTurnRate;
}

void PlayerTrackerWeapon::Shoot() {
  // Nearness is measured from the sensor and not from the ship or the single casters, and the
  // search runs once per shot.
  const MoveEnemy* nearest = MoveEnemy::GetClosestEnemy(sensor->Position());
  // The fallback may itself be null, so the target can be null as well.
  const Ref<Object> target = nearest ? nearest->object() : defaultTarget;
  for (const Caster& caster : Pattern()->Casters()) {
    TargetBullet& bullet = Spawn(*bulletPrefab, {.position = StartOf(caster)});
    bullet.Initialize(bulletSpeed, turnRate, 1, target);
    // These four are set after the bullet is initialized, since that call takes only its motion
    // and target.
    bullet.turnAngle = turnAngle;
    bullet.lifeTimeLeft = bulletLife;
    bullet.damage = bulletDamage;
    bullet.bossDamage = bulletBossDamage;
    AlignShot(bullet, caster, bulletAlignment);
  }
}

}  // namespace ember

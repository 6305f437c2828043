/*
 * Spawns one bullet per caster at each shot, aims it along the caster and gives it the damage and
 * speed of the current level. Bullets whose template carries an area damage are given a blast
 * radius as well. The base class decides when to shoot.
 */
#include "arsenal/weapons/cannon_weapon.h"

#include "arsenal/records/clamped_entry.h"
#include "arsenal/shots/area_damage.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(PlayerCannonWeapon);

void PlayerCannonWeapon::Level::Describe(Schema<Level>& schema) {
  schema.Extends<BaseLevel>()
      .Field("bulletSpeedMultiplier", &Level::bulletSpeedMultiplier, Positive)
      .Field("bulletRadiusMultiplier", &Level::bulletRadiusMultiplier, NonNegative);
}

void PlayerCannonWeapon::Describe(Schema<PlayerCannonWeapon>& schema) {
  schema.Extends<Weapon>()
      .Required("bulletPrefab", &PlayerCannonWeapon::bulletPrefab)
      .Field("bulletAlignment", &PlayerCannonWeapon::bulletAlignment)
      .Field("levels", &PlayerCannonWeapon::levels);
}

void PlayerCannonWeapon::OnWeaponLevelChanged(int level) {
  const Level* values = ClampedEntry(levels, level - 1);
  if (!values) return;
  TakeLevel(*values);
  // The speed is a factor on the mounted value, so 10 with a multiplier of 1.5 gives 15, while the
  // radius is taken over as it stands.
  bulletSpeed = virtualBulletSpeed * values->bulletSpeedMultiplier;
  bulletRadius = values->bulletRadiusMultiplier;
}

void PlayerCannonWeapon::Shoot() {
  // The template answers for all its copies, so one look before the loop is enough.
  const bool explosive = bulletPrefab->TryGet<AreaDamage>() != nullptr;
  for (const Caster& caster : Pattern()->Casters()) {
    BulletBehavior& bullet = Spawn(*bulletPrefab, {.position = StartOf(caster)});
    bullet.Initialize(StartOf(caster), AimOf(caster), bulletDamage, bulletBossDamage, bulletSpeed);
    if (explosive) bullet.Get<AreaDamage>().Initialize(bulletDamage, bulletRadius);
    AlignShot(bullet, caster, bulletAlignment);
  }
}

}  // namespace ember

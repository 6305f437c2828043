/*
 * Launches a cluster bomb from each caster and hands it everything it needs for its flight and its
 * later burst. A level change works out the speeds, damages and bullet count; each shot then packs
 * them, with the fixed settings, into a charge. The base class times the shots, and since this
 * kind does not ask to stop at victory, its reload keeps running after the win.
 */
#include "arsenal/weapons/cluster_weapon.h"

#include "arsenal/records/clamped_entry.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(PlayerClusterWeapon);

void PlayerClusterWeapon::Level::Describe(Schema<Level>& schema) {
  schema.Extends<BaseLevel>()
      .Field("bombSpeedMultiplier", &Level::bombSpeedMultiplier, Positive)
      .Field("bulletSpeedMultiplier", &Level::bulletSpeedMultiplier, Positive)
      .Field("bulletCount", &Level::bulletCount)
      .Field("bombDamageMultiplier", &Level::bombDamageMultiplier, NonNegative);
}

void PlayerClusterWeapon::Describe(Schema<PlayerClusterWeapon>& schema) {
  // The bullet count, speeds and bomb damages are not read from data, since each level change
  // works them out from the fields below.
  schema.Extends<Weapon>()
      .Required("bombPrefab", &PlayerClusterWeapon::bombPrefab)
      .Field("bombCollide", &PlayerClusterWeapon::bombCollide)
      .Field("bombMaxDistance", &PlayerClusterWeapon::bombMaxDistance, Positive)
      .Field("bulletMaxDistance", &PlayerClusterWeapon::bulletMaxDistance, Positive)
      .Field("bulletTurnRate", &PlayerClusterWeapon::bulletTurnRate, NonNegative)
      .Field("bulletAngularRange", &PlayerClusterWeapon::bulletAngularRange)
      .Field("bulletAngleOffset", &PlayerClusterWeapon::bulletAngleOffset)
      .Field("bulletAlignment", &PlayerClusterWeapon::bulletAlignment)
      .Field("bulletCastingSpace", &PlayerClusterWeapon::bulletCastingSpace)
      .Field("BombBaseDamage", &PlayerClusterWeapon::BombBaseDamage, NonNegative)
      .Field("levels", &PlayerClusterWeapon::levels);
}

void PlayerClusterWeapon::OnWeaponLevelChanged(int level) {
  const Level* values = ClampedEntry(levels, level - 1);
  if (!values) return;
  TakeLevel(*values);
  // At least one bullet is asked for, even where a level's data says 0 or less.
  bulletCount = std::max(values->bulletCount, 1);
  bulletSpeed = virtualBulletSpeed * values->bulletSpeedMultiplier;
  bombSpeed = virtualBulletSpeed * values->bombSpeedMultiplier;
  // A base of 20 and a multiplier of 0.5 give the bomb 10 on impact. The multiplier is 0 unless a
  // level sets it, and the bomb then has no impact damage of its own.
  bombdamage = BombBaseDamage * values->BombDamageMultiply();
  bombbossdamage = virtualBossDamage * values->BombDamageMultiply();
}

// Filled from the present values on each call, so a bomb launched after a level change gets the
// new ones. The plain damages are for the burst's bullets, the others for the bomb.
ClusterCharge PlayerClusterWeapon::Charge() const {
  return {.damage = bulletDamage,
          .bombdamage = bombdamage,
          .bulletbossdamage = bulletBossDamage,
          .bombbossdamage = bombbossdamage,
          .bombSpeed = bombSpeed,
          .bulletSpeed = bulletSpeed,
          .bombMaxDistance = bombMaxDistance,
          .bulletMaxDistance = bulletMaxDistance,
          .bulletCount = bulletCount,
          .bulletAngularRange = bulletAngularRange,
          .bulletAngleOffset = bulletAngleOffset,
          .bulletTurnRate = bulletTurnRate,
          .collide = bombCollide,
          .bulletCastingSpace = bulletCastingSpace};
}

void PlayerClusterWeapon::Shoot() {
  for (const Caster& caster : Pattern()->Casters()) {
    ClusterBomb& bomb = Spawn(*bombPrefab, {.position = StartOf(caster)});
    // The bomb takes a direction and not an aim point, since its reach comes from the charge.
    bomb.Initialize(caster.Direction, Charge());
    AlignShot(bomb, caster, bulletAlignment);
  }
}

}  // namespace ember

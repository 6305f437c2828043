/*
 * Fires cluster bombs whose strength depends on ship data, settings and level. ApplyLevel first
 * turns the settings into the drone's final figures; each Shoot then packs them into a charge
 * through Charge, and Launch spawns a bomb with it. The two kinds differ in where they aim, how
 * far the bomb flies and how the boss damage of the burst is worked out.
 */
#include "arsenal/drones/bomb_drones.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(Drone7);
REGISTER_COMPONENT(Drone10);

void BombDrone::Describe(Schema<BombDrone>& schema) {
  schema.Extends<RhythmDrone>()
      .Required("bulletPrefab", &BombDrone::bulletPrefab)
      .Required("caster", &BombDrone::caster)
      .Field("maxBombDistance", &BombDrone::maxBombDistance, Positive)
      .Field("bulletCastingSpace", &BombDrone::bulletCastingSpace)
      .Field("ExplosionDamage", &BombDrone::ExplosionDamage, NonNegative)
      .Field("BossDamageMultiplier", &BombDrone::BossDamageMultiplier, NonNegative)
      .Field("ExplosionBulletSpeed", &BombDrone::ExplosionBulletSpeed, Positive)
      .Field("defaultExplosionRadius", &BombDrone::defaultExplosionRadius, Positive)
      .Field("ExplosionBulletCount", &BombDrone::ExplosionBulletCount, NonNegative)
      .Field("BulletAngle", &BombDrone::BulletAngle)
      .Field("ExplosionDamageIncreaseByLevel", &BombDrone::ExplosionDamageIncreaseByLevel)
      .Field("powerExplosionRadiusIncrease", &BombDrone::powerExplosionRadiusIncrease);
}

void BombDrone::ApplyLevel(int level) {
  explosionRadius = AtLevel(level, defaultExplosionRadius, powerExplosionRadiusIncrease);
  // Writes the result back over the setting, so a second call on the same drone would apply the
  // level twice. The radius has a field of its own and can be worked out again.
  ExplosionDamage = AtLevel(level, ExplosionDamage, ExplosionDamageIncreaseByLevel);
}

ClusterCharge BombDrone::Charge(float travel) const {
  return {.damage = ExplosionDamage,
          .bombdamage = Data->sumDamage,
          .bulletbossdamage = ExplosionBossDamage,
          .bombbossdamage = Data->sumDamage * BossDamageMultiplier,
          .bombSpeed = Data->sumSpeed,
          .bulletSpeed = ExplosionBulletSpeed,
          .bombMaxDistance = travel,
          .bulletMaxDistance = explosionRadius,
          .bulletCount = ExplosionBulletCount,
          .bulletAngularRange = BulletAngle,
          .bulletTurnRate = 0,
          .bulletCastingSpace = bulletCastingSpace};
}

void BombDrone::Launch(Vec2 direction, const ClusterCharge& charge) const {
  Spawn(*bulletPrefab, {caster->Position()}).Initialize(direction, charge);
}

void Drone7::ApplyLevel(int level) {
  BombDrone::ApplyLevel(level);
  // Needs the levelled ExplosionDamage, so the base runs first: 10 damage and a multiplier of 1.5
  // give 15.
  ExplosionBossDamage = ExplosionDamage * BossDamageMultiplier;
}

void Drone10::Describe(Schema<Drone10>& schema) {
  schema.Extends<BombDrone>()
      .Field("RandomAngleSwitch", &Drone10::RandomAngleSwitch)
      .Field("angle", &Drone10::angle, NonNegative)
      .Field("minBombDistance", &Drone10::minBombDistance, NonNegative)
      .Field("ExplosionBossDamage", &Drone10::ExplosionBossDamage, NonNegative);
}

void Drone10::ApplyLevel(int level) {
  BombDrone::ApplyLevel(level);
  // Comes in as a factor and leaves as damage: 2 with a levelled ExplosionDamage of 30 becomes 60.
  ExplosionBossDamage *= ExplosionDamage;
}

void Drone10::Shoot() {
  ClusterCharge charge = Charge(Random::Float(minBombDistance, maxBombDistance));
  if (RandomAngleSwitch) {
    // Turned before Launch reads the caster's up axis below; an angle of 15 gives a shot between
    // -15 and 15 degrees.
    caster->SetLocalAngle(Random::Float(-angle, angle));
    charge.bulletbossdamage = charge.damage;
    charge.bombbossdamage = charge.bombdamage;
    charge.collide = false;
  }
  Launch(caster->Up(), charge);
}

}  // namespace ember

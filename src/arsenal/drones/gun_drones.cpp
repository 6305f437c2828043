/*
 * Fires the shots of four kinds of gun. Where damage grows with the level, ApplyLevel stores it
 * ahead of time, and for the fan it also sets up the barrels, so that Shoot only has to pick a
 * muzzle and spawn. FireBullet serves the guns that give a bullet a point ahead to fly to; the
 * shuriken gun spawns its own, since a Boomerang steers it.
 */
#include "arsenal/drones/gun_drones.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shots/boomerang.h"
#include "arsenal/shots/bullet_behavior.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kBulletReach = 10.5F;
constexpr float kCounterClockwise = 1;

}  // namespace

REGISTER_COMPONENT(Drone1);
REGISTER_COMPONENT(Drone2);
REGISTER_COMPONENT(Drone6);
REGISTER_COMPONENT(Drone8);

void GunDrone::Describe(Schema<GunDrone>& schema) {
  schema.Extends<RhythmDrone>().Required("bulletPrefab", &GunDrone::bulletPrefab);
}

void GunDrone::FireBullet(Vec3 from, float heading, float bulletDamage) const {
  BulletBehavior& bullet = Spawn(*bulletPrefab, {from, heading});
  // The bullet was spawned at its heading, so its own up axis gives the way: from (1, 2) with
  // heading 0 the target is (1, 12.5).
  const Vec3 target = from + WithZ(bullet.object().Up() * kBulletReach);
  // Hands the bullet its own bossDamage back, so the prefab's value stays while the damage to
  // others is replaced.
  bullet.Initialize(from, target, bulletDamage, bullet.bossDamage, Data->sumSpeed);
}

void Drone1::Describe(Schema<Drone1>& schema) {
  schema.Extends<GunDrone>()
      .Field("PowerBulletDamageIncrease", &Drone1::PowerBulletDamageIncrease)
      .Required("caster", &Drone1::caster);
}

// Adds the increase once, whatever the level, and shoots at heading 0 even if the caster is
// tilted.
void Drone1::Shoot() { FireBullet(caster->Position(), 0, Data->sumDamage + PowerBulletDamageIncrease); }

void Drone2::Describe(Schema<Drone2>& schema) {
  schema.Extends<GunDrone>()
      .Field("angle", &Drone2::angle)
      .Required("caster0", &Drone2::caster0)
      .Required("caster1", &Drone2::caster1)
      .Field("BulletDamageIncrease", &Drone2::BulletDamageIncrease);
}

void Drone2::ApplyLevel(int level) { damage = AtLevel(level, Data->sumDamage, BulletDamageIncrease); }

void Drone2::AfterEnabled() {
  GunDrone::AfterEnabled();
  // The barrels lean apart by the same angle, caster0 to the left when it is positive, as positive
  // angles turn counterclockwise.
  caster0->SetLocalAngle(angle);
  caster1->SetLocalAngle(-angle);
  caster = caster0;
}

void Drone2::Shoot() {
  FireBullet(caster->Position(), caster->Angle(), damage);
  caster = caster == caster0 ? caster1 : caster0;
}

void Drone6::Describe(Schema<Drone6>& schema) {
  schema.Extends<GunDrone>()
      .Field("defaultCasters", &Drone6::defaultCasters, Positive)
      .Field("defaultAngle", &Drone6::defaultAngle)
      .Required("casters", &Drone6::casters)
      .Field("powerAngleIncrease", &Drone6::powerAngleIncrease)
      .Field("powerDamageIncrease", &Drone6::powerDamageIncrease);
}

void Drone6::ApplyLevel(int level) {
  Damage = AtLevel(level, Data->sumDamage, powerDamageIncrease);
  activeCasters = defaultCasters + level - 1;
  const float spread = AtLevel(level, defaultAngle, powerAngleIncrease);
  // Spreads the barrels evenly from +spread to -spread: 5 barrels at 20 are 10 apart, at 20, 10,
  // 0, -10 and -20. A single barrel has no gaps, and the check avoids dividing by zero.
  const float gap = activeCasters > 1 ? 2 * spread / static_cast<float>(activeCasters - 1) : 0;
  for (int i = 0; i < std::ssize(casters); ++i) {
    casters[i]->SetActive(i < activeCasters);
    casters[i]->SetLocalAngle(spread - gap * static_cast<float>(i));
  }
}

void Drone6::Shoot() {
  for (const Ref<Object>& muzzle : casters) {
    if (muzzle->IsActiveSelf()) FireBullet(muzzle->Position(), muzzle->Angle(), Damage);
  }
}

void Drone8::Describe(Schema<Drone8>& schema) {
  schema.Extends<GunDrone>()
      .Field("ShurikenSpeed", &Drone8::ShurikenSpeed, Positive)
      .Field("ShurikenTurnRate", &Drone8::ShurikenTurnRate, Positive)
      .Field("minAngle", &Drone8::minAngle)
      .Field("maxAngle", &Drone8::maxAngle)
      .Field("pivotDistance", &Drone8::pivotDistance, Positive)
      .Required("caster", &Drone8::caster)
      .Field("powerDamageIncrease", &Drone8::powerDamageIncrease);
}

void Drone8::ApplyLevel(int level) { Damage = AtLevel(level, Data->sumDamage, powerDamageIncrease); }

void Drone8::Shoot() {
  // Right is negative, so 20 and 40 give a local angle between -40 and -20. It is set first
  // because the pivot below lies along the turned up axis.
  caster->SetLocalAngle(Random::Float(-maxAngle, -minAngle));
  BulletBehavior& shuriken = Spawn(*bulletPrefab, {caster->Position()});
  shuriken.damage = Damage;
  const Vec3 pivot = caster->Position() + WithZ(caster->Up() * pivotDistance);
  shuriken.Get<Boomerang>().TravelCurve(object(), pivot, ShurikenSpeed, ShurikenTurnRate, kCounterClockwise);
}

}  // namespace ember

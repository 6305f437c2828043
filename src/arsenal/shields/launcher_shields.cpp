/*
 * Launches projectiles from a caster at a steady interval. LauncherShield owns the timer and sound
 * and leaves Shoot to its subclasses: one sends a wave along the caster's heading and shows a glow
 * while loaded, the other throws a bomb at a random angle. Their SetUpgrade calls the base first
 * for interval and speed, then adds sizes of its own. Values are handed over at launch, so a later
 * upgrade touches only later shots.
 */
#include "arsenal/shields/launcher_shields.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shield_projectile.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kTravel = 10;
constexpr Vec3 kSmallGlowPlace{0, 0.3F, 0};
constexpr Vec3 kWaveAboveGlow{0, 0.05F, 0};

}  // namespace

REGISTER_COMPONENT(Shield5);
REGISTER_COMPONENT(Shield6);

void LauncherShield::Describe(Schema<LauncherShield>& schema) {
  schema.Extends<Shield>()
      .Field("powerFireRateDecrease", &LauncherShield::powerFireRateDecrease)
      .Field("powerBulletSpeedIncrease", &LauncherShield::powerBulletSpeedIncrease)
      .Field("bulletSound", &LauncherShield::bulletSound)
      .Required("caster", &LauncherShield::caster);
}

void LauncherShield::SetUpgrade(int /*min*/, int /*max*/, int level) {
  fireRate = IntervalAt(level, powerFireRateDecrease);
  // The starting speed comes from the ship's record, not from a field of the shield.
  bulletSpeed = AtLevel(level, Data().bulletSpeed, powerBulletSpeedIncrease);
}

void LauncherShield::AfterUpdate() {
  if (reloadTimeLeft <= 0) {
    // Adding, not assigning, carries the overshoot on: at -0.1 with an interval of 0.5 the next
    // wait is 0.4, so the average rate holds. At most one shot leaves per update.
    reloadTimeLeft += fireRate;
    if (bulletSound) Spawn(*bulletSound);
    Shoot();
  }
  reloadTimeLeft -= Time::delta;
}

void Shield5::Describe(Schema<Shield5>& schema) {
  schema.Extends<LauncherShield>()
      .Required("bulletPrefab", &Shield5::bulletPrefab)
      .Field("pfxDefaultScale", &Shield5::pfxDefaultScale, Positive)
      .Field("increaseScale", &Shield5::increaseScale)
      .Required("shieldFx", &Shield5::shieldFx);
}

void Shield5::SetUpgrade(int min, int max, int level) {
  LauncherShield::SetUpgrade(min, max, level);
  actualScale = AtLevel(level, pfxDefaultScale, increaseScale);
}

// Uses actualScale, so the upgrade must have been applied before the shield is enabled.
void Shield5::OnEnable() {
  shieldFx->SetLocalScale(actualScale);
  // A glow below full size moves to a fixed place; a larger one stays where the prefab has it.
  if (actualScale < 1) shieldFx->SetLocalPosition(kSmallGlowPlace);
  shieldFx->SetActive(true);
}

void Shield5::AfterUpdate() {
  // The glow returns for the second half of the reload: with an interval of 1, once 0.5 is left.
  // This comes before the base update, so that a shot fired there has the last word and hides it.
  if (reloadTimeLeft >= 0 && reloadTimeLeft <= fireRate / 2) shieldFx->SetActive(true);
  LauncherShield::AfterUpdate();
}

void Shield5::Shoot() {
  ShieldShockWave& wave = Spawn(*bulletPrefab, {shieldFx->Position() + kWaveAboveGlow});
  // The wave starts at the glow but takes its heading from the caster.
  wave.Initialize(caster->Angle(), bulletSpeed, kTravel);
  wave.object().SetLocalScale(actualScale);
  shieldFx->SetActive(false);
}

void Shield6::Describe(Schema<Shield6>& schema) {
  schema.Extends<LauncherShield>()
      .Field("bombColliderRadius", &Shield6::bombColliderRadius, Positive)
      .Field("bombColliderRadiusIncrease", &Shield6::bombColliderRadiusIncrease)
      .Field("bombColliderLifeTime", &Shield6::bombColliderLifeTime, Positive)
      .Field("bombColliderLifeTimeIncrease", &Shield6::bombColliderLifeTimeIncrease)
      .Field("defaultExplosionRadius", &Shield6::defaultExplosionRadius, Positive)
      .Field("powerExplosionRadiusIncrease", &Shield6::powerExplosionRadiusIncrease)
      .Field("powerTimeIncrease", &Shield6::powerTimeIncrease)
      .Field("angle", &Shield6::angle, NonNegative)
      .Required("bulletPrefab", &Shield6::bulletPrefab);
}

void Shield6::SetUpgrade(int min, int max, int level) {
  LauncherShield::SetUpgrade(min, max, level);
  explosionRadius = AtLevel(level, defaultExplosionRadius, powerExplosionRadiusIncrease);
  actualBombColliderRadius = AtLevel(level, bombColliderRadius, bombColliderRadiusIncrease);
  actualBombColliderLifeTime = AtLevel(level, bombColliderLifeTime, bombColliderLifeTimeIncrease);
  // Builds on the life time already there, so it counts on being called once per plain value.
  LifeTimeLeft = AtLevel(level, LifeTimeLeft, powerTimeIncrease);
}

void Shield6::Shoot() {
  // The angle is set outright, so throws do not add up: with 30, each lies between -30 and 30. The
  // caster itself turns, and the bomb then reads its heading from it.
  caster->SetAngle(Random::Float(-angle, angle));
  Spawn(*bulletPrefab, {caster->Position()})
      .Initialize(caster->Angle(), bulletSpeed, kTravel, explosionRadius, actualBombColliderRadius,
                  actualBombColliderLifeTime);
}

}  // namespace ember

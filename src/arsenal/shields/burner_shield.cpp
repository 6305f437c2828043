/*
 * Lists the enemy shots in range and, whenever the reload runs out, breaks them all and draws a
 * beam to the place of each. The range callbacks add and remove entries, and AfterUpdate drops
 * stale ones before Burn empties the list. A beam then follows the ship with its near end, keeps
 * its far end fixed, and is recycled when its life runs out.
 */
#include "arsenal/shields/burner_shield.h"

#include "arsenal/records/level_rule.h"
#include "arsenal/shields/shot_clearing.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(ShieldBeam);
REGISTER_COMPONENT(Shield9);

void ShieldBeam::Describe(Schema<ShieldBeam>& schema) { schema.Required("scaledObject", &ShieldBeam::scaledObject); }

void ShieldBeam::Initialize(Ref<Object> source, Vec3 point, float lifeTime) {
  caster = source;
  end = point;
  lifeTimeLeft = lifeTime;
  isInitialized = true;
  // Places the beam at once instead of on its next frame; this also takes one frame off its life.
  OnFrame();
}

void ShieldBeam::OnFrame() {
  if (!isInitialized) return;
  lifeTimeLeft -= Time::delta;
  if (lifeTimeLeft <= 0) Recycle(object());
  if (!caster) return;
  const Vec2 start(caster->Position());
  const Vec2 way = Vec2(end) - start;
  object().SetPosition(WithZ(start));
  object().SetAngle(Projectile::HeadingOf(way));
  // The art is one unit long, so a way of (3, 4) needs a scale of 5.
  scaledObject->SetLocalScale({1, glm::length(way)});
}

void Shield9::Describe(Schema<Shield9>& schema) {
  schema.Extends<Shield>()
      .Field("defaultRadius", &Shield9::defaultRadius, Positive)
      .Field("powerRadiusIncrease", &Shield9::powerRadiusIncrease)
      .Field("powerFireRateDecrease", &Shield9::powerFireRateDecrease)
      .Field("burnTime", &Shield9::burnTime, Positive)
      .Required("scaledObject", &Shield9::scaledObject)
      .Required("beamPrefab", &Shield9::beamPrefab)
      .Field("BulletExplosion", &Shield9::BulletExplosion);
}

void Shield9::SetUpgrade(int /*min*/, int /*max*/, int level) {
  radius = AtLevel(level, defaultRadius, powerRadiusIncrease);
  scaledObject->SetLocalScale(radius);
  // Large upgrades could push the interval below zero; at 0 the shield burns on every update.
  fireRate = std::max(0.0F, IntervalAt(level, powerFireRateDecrease));
}

void Shield9::OnEnemyBulletEnter(EnemyProjectile& bullet) { projectilesInRange.push_back({bullet, bullet.Life()}); }

void Shield9::OnEnemyBulletExit(EnemyProjectile& bullet) {
  const auto listed = std::ranges::find(projectilesInRange, Ref(bullet), &Sighting::shot);
  if (listed != projectilesInRange.end()) projectilesInRange.erase(listed);
}

void Shield9::AfterUpdate() {
  // Burn uses each shot without a check, so dead and reused ones must go first.
  std::erase_if(projectilesInRange, [](const Sighting& seen) {
    return !seen.shot || !seen.shot->IsLive() || seen.shot->Life() != seen.life;
  });
  if (reloadTimeLeft <= 0) {
    reloadTimeLeft = fireRate;
    Burn();
  }
  reloadTimeLeft -= Time::delta;
  projectilesInRangeCount = static_cast<int>(projectilesInRange.size());
}

void Shield9::Burn() {
  // The list is emptied before the loop, so an exit callback during BreakShot cannot erase from
  // what is being walked.
  for (const Sighting& seen : std::exchange(projectilesInRange, {})) {
    // Read before the shot is broken, while its position still counts.
    const Vec3 place = seen.shot->object().Position();
    BreakShot(*seen.shot, BulletExplosion);
    Spawn(*beamPrefab, {object().Position()}).Initialize(object(), place, burnTime);
  }
}

}  // namespace ember

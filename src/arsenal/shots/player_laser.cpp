/*
 * Burns enemies along a beam on every physics step, either the first one in the way or, when
 * `penetrate` is set, all that its box overlaps. `Aim` sets the two ends, and the physics step
 * then finds the enemies, draws the beam and deals the damage through `Burn`. The hit effect is
 * cloned on enable, destroyed on disable and moved about only by the beam that stops at its first
 * enemy.
 */
#include "arsenal/shots/player_laser.h"

#include "arsenal/shots/targets.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kEffectRise = 0.25F;
constexpr float kEffectLingerSeconds = 0.1F;

}  // namespace

REGISTER_COMPONENT(PlayerLaser);

void PlayerLaser::Describe(Schema<PlayerLaser>& schema) {
  schema.Field("damage", &PlayerLaser::damage)
      .Field("bossdamage", &PlayerLaser::bossdamage)
      .Field("penetrate", &PlayerLaser::penetrate)
      .Field("flamethrower", &PlayerLaser::flamethrower)
      .Field("FlameThrowerMaxRange", &PlayerLaser::FlameThrowerMaxRange, NonNegative)
      .Field("beamWidth", &PlayerLaser::beamWidth, Positive)
      .Field("beamColliderRatio", &PlayerLaser::beamColliderRatio, Positive)
      .Field("affectedLayers", &PlayerLaser::affectedLayers)
      .Required("beam", &PlayerLaser::beam)
      .Field("hitParticle", &PlayerLaser::hitParticle)
      .Action("DieTimer", &PlayerLaser::DieTimer);
}

void PlayerLaser::OnEnable() {
  if (!hitParticle) return;
  hitParticleClone = Instantiate(*hitParticle);
  hitParticleClone->SetActive(false);
}

void PlayerLaser::OnDisable() { Destroy(hitParticleClone, kEffectLingerSeconds); }

void PlayerLaser::Aim(Vec3 start, Vec3 end) {
  Start = start;
  End = end;
  // Turns the whole laser before the picture is placed, so that the picture's foot ends up on
  // `Start`.
  AlignToDirection(Start, End);
  beam->SetPosition(Start);
}

void PlayerLaser::OnPhysicsStep() {
  if (penetrate) {
    BurnAllEnemies();
  } else {
    BurnFirstEnemy();
  }
}

void PlayerLaser::BurnFirstEnemy() {
  const Hit hit = FindFirstEnemy();
  if (hitParticleClone) {
    // Without an enemy the point is `End`, and the effect is hidden there.
    hitParticleClone->SetPosition(hit.hitPoint + Vec3(0, kEffectRise, 0));
    hitParticleClone->SetActive(static_cast<bool>(hit.enemy));
  }
  DrawBeam(hit.hitPoint);
  if (hit.enemy) Burn(*hit.enemy);
}

PlayerLaser::Hit PlayerLaser::FindFirstEnemy() {
  const Vec2 way(End - Start);
  // A beam of width 1 with a ratio of 0.2 hits within 0.1 of its centre line, much narrower than
  // it looks.
  const float radius = beamWidth * beamColliderRatio / 2;
  Physics::CircleCast(Start, radius, Normalized(way), glm::length(way), affectedLayers, inTheWay);
  for (const CastHit& hit : inTheWay) {
    MoveEnemy* enemy = hit.collider->object().InParents<MoveEnemy>();
    // Skips colliders without a living enemy, so the beam passes through the dead. The point
    // returned lies on the centre line at the hit's distance, not on the enemy's outline.
    if (CanBeHurt(enemy)) return {enemy, MoveTowards(Start, End, hit.distance)};
  }
  return {nullptr, End};
}

void PlayerLaser::BurnAllEnemies() {
  DrawBeam(End);
  burntThisStep.clear();
  const Vec2 size(beamWidth * beamColliderRatio, glm::length(End - Start));
  Physics::Overlap(Shape::Rectangle((Start + End) / 2.0F, size, 0), affectedLayers, inTheBox);
  for (const Ref<Collider>& collider : inTheBox) {
    MoveEnemy* enemy = collider ? collider->TryGet<MoveEnemy>() : nullptr;
    if (!CanBeHurt(enemy)) continue;
    if (flamethrower) {
      // Only height counts: with a range of 3 and `Start` at height 0, an enemy at height 4 is
      // spared. An enemy with several colliders turns up several times in the box, and the list
      // lets the flame burn it once a step.
      const bool outOfReach = std::abs(Start.y - enemy->Position().y) > FlameThrowerMaxRange;
      if (outOfReach || std::count(burntThisStep.begin(), burntThisStep.end(), enemy) > 0) continue;
      burntThisStep.push_back(enemy);
    }
    Burn(*enemy);
    if (IsTaggedBoss(enemy->object())) EMBER_LOG_DEBUG("damage: {}", flamethrower ? bossdamage : damage);
  }
}

void PlayerLaser::Burn(MoveEnemy& enemy) const { HurtByTag(enemy, damage * Time::delta, bossdamage * Time::delta); }

void PlayerLaser::DrawBeam(Vec3 end) {
  // Aims with the full `End` but stretches the picture only to `end`, so a beam cut short by an
  // enemy keeps its direction.
  Aim(Start, End);
  beam->SetLocalScale(Vec2(beamWidth, glm::length(end - Start)));
  beam->SetActive(true);
}

}  // namespace ember

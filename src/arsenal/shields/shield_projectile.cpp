/*
 * Moves what the shields launch, and removes the shots it meets. The shared base flies an object
 * along its own up axis and reports contacts and the end of the distance to the derived type. A
 * shock wave recycles shots and flies on, while a bomb ends at its first one and leaves an
 * explosion. That explosion is never given a flight, so it stays put and searches its surroundings
 * until its timer recycles it.
 */
#include "arsenal/shields/shield_projectile.h"

#include "arsenal/shots/projectile.h"
#include "engine/core.h"
#include "engine/physics/physics.h"

namespace ember {
namespace {

constexpr int kFramesBetweenClearings = 4;
constexpr float kTriggerGrowthPerFrame = 0.2F;

}  // namespace

REGISTER_COMPONENT(ShieldShockWave);
REGISTER_COMPONENT(ShieldExplosion);
REGISTER_COMPONENT(ShieldBomb);

void ShieldProjectile::InitializeBase(float angle, float unitsPerSecond, float distance) {
  object().SetAngle(angle);
  speed = unitsPerSecond;
  maxTravel = distance;
  // Starts from zero again, because a recycled object may still hold the distance of its last
  // flight.
  totalTravel = 0;
  isInitialized = true;
}

void ShieldProjectile::OnFrame() {
  if (!isInitialized) return;
  const float step = speed * Time::delta;
  totalTravel += step;
  object().MoveLocally({0, step});
  // The last step is not shortened. At speed 8 and 0.125 seconds a frame, each step is 1 unit, so
  // a distance of 2.5 ends on the third frame, at 3.
  if (totalTravel >= maxTravel) OnLifeTimeEnd();
  AfterUpdate();
}

void ShieldProjectile::OnContactEnter(Collider& other) {
  const Object& touched = other.object();
  auto* shot = touched.InParents<Projectile>();
  if (shot && (shot->IsEnemy() || touched.Parent())) OnHit(*shot);
}

void ShieldProjectile::EndFlight(const Ref<Object>& remains) {
  Recycle(object());
  if (remains) Spawn(*remains, object().Position());
}

void ShieldShockWave::Describe(Schema<ShieldShockWave>& schema) {
  schema.Field("spawnOnLifeTimeEnd", &ShieldShockWave::spawnOnLifeTimeEnd);
}

void ShieldShockWave::OnHit(Projectile& bullet) { Recycle(bullet.object()); }

void ShieldExplosion::Describe(Schema<ShieldExplosion>& schema) {
  schema.Field("affectedLayers", &ShieldExplosion::affectedLayers)
      .Field("lifeTime", &ShieldExplosion::lifeTime, Positive);
}

void ShieldExplosion::Initialize(float radius) {
  // The scale doubles as the blast radius: OnLateFrame reads it back, so rescaling the object also
  // changes what it clears.
  object().SetLocalScale(radius);
  CallLater("Remove", lifeTime, [this] { Recycle(object()); });
}

void ShieldExplosion::OnLateFrame() {
  // Tests the shared frame count, so all explosions search on the same frames, such as 4, 8 and
  // 12.
  if (Time::frame % kFramesBetweenClearings != 0) return;
  const float radius = object().LocalScale().x;
  for (const Ref<Collider>& collider : Physics::OverlapCircle(object().Position(), radius, affectedLayers)) {
    const Projectile* shot = collider ? collider->object().InParents<Projectile>() : nullptr;
    if (shot && shot->object().IsActive()) Recycle(shot->object());
  }
}

void ShieldBomb::Describe(Schema<ShieldBomb>& schema) {
  schema.Field("spawnOnLifeTimeEnd", &ShieldBomb::spawnOnLifeTimeEnd)
      .Required("explosionPrefab", &ShieldBomb::explosionPrefab)
      .Required("bombCollider", &ShieldBomb::bombCollider);
}

void ShieldBomb::Initialize(float angle, float unitsPerSecond, float distance, float blastRadius, float size,
                            float blastSeconds) {
  explosionRadius = blastRadius;
  randomBombColliderRadius = size;
  explosionColliderLifeTime = blastSeconds;
  object().SetLocalScale(randomBombColliderRadius);
  InitializeBase(angle, unitsPerSecond, distance);
}

void ShieldBomb::OnLateFrame() {
  // The trigger grows from 0 by 0.2 a frame until it reaches 1, then collapses to 0 and starts
  // over.
  animatedRadius = animatedRadius < 1 ? animatedRadius + kTriggerGrowthPerFrame : 0;
  bombCollider->radius = animatedRadius;
}

void ShieldBomb::OnHit(Projectile& bullet) {
  Recycle(bullet.object());
  Recycle(object());
  ShieldExplosion& explosion = Spawn(*explosionPrefab, {object().Position()});
  // Has to be set before Initialize, which reads it to start the removal timer. The bomb skips
  // EndFlight here, so its own end effect appears only after a full flight without a hit.
  explosion.lifeTime = explosionColliderLifeTime;
  explosion.Initialize(explosionRadius);
}

}  // namespace ember

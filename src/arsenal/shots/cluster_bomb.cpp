/*
 * Flies a bomb in a straight line and ends it in a fan of homing bullets, either when it has gone
 * its distance or when it touches an enemy. The launcher's settings arrive through `Initialize`,
 * `OnStart` notes where the flight began, and `OnFrame` measures from that point. Both triggers
 * lead to `Explode`, which spawns the burst before it recycles the bomb.
 */
#include "arsenal/shots/cluster_bomb.h"

#include "arsenal/shots/homing_bullet.h"
#include "arsenal/shots/targets.h"
#include "engine/core.h"
#include "engine/physics/physics.h"

namespace ember {

REGISTER_COMPONENT(ClusterBomb);

void ClusterBomb::Describe(Schema<ClusterBomb>& schema) {
  schema.Required("clusterBulletPrefab", &ClusterBomb::clusterBulletPrefab)
      .Field("explosionEffect", &ClusterBomb::explosionEffect)
      .Field("damage", &ClusterBomb::damage)
      .Field("bulletbossdamage", &ClusterBomb::bulletbossdamage)
      .Field("bombdamage", &ClusterBomb::bombdamage)
      .Field("bombbossdamage", &ClusterBomb::bombbossdamage)
      .Field("bombSpeed", &ClusterBomb::bombSpeed)
      .Field("bulletSpeed", &ClusterBomb::bulletSpeed)
      .Field("bombMaxDistance", &ClusterBomb::bombMaxDistance)
      .Field("bulletMaxDistance", &ClusterBomb::bulletMaxDistance)
      .Field("bulletTurnRate", &ClusterBomb::bulletTurnRate, NonNegative)
      .Field("bulletCount", &ClusterBomb::bulletCount, NonNegative)
      .Field("bulletAngularRange", &ClusterBomb::bulletAngularRange)
      .Field("bulletAngleOffset", &ClusterBomb::bulletAngleOffset)
      .Field("collide", &ClusterBomb::collide)
      .Field("DamageByImpact", &ClusterBomb::DamageByImpact)
      .Field("CreateExplosion", &ClusterBomb::CreateExplosion)
      .Field("bulletAlignment", &ClusterBomb::bulletAlignment)
      .Field("bulletCastingSpace", &ClusterBomb::bulletCastingSpace)
      .Field("moveDirection", &ClusterBomb::moveDirection);
}

void ClusterBomb::Initialize(Vec2 direction, const ClusterCharge& charge) {
  // Copies all the launcher's settings at once. It has to come first, because the next two lines
  // read the new `bombSpeed` and `bombMaxDistance`.
  static_cast<ClusterCharge&>(*this) = charge;
  moveDirection = Normalized(direction) * bombSpeed;
  maxSqrDistance = bombMaxDistance * bombMaxDistance;
}

void ClusterBomb::OnStart() {
  startPosition = object().Position();
  // Covers a bomb whose distance was set without `Initialize`. A distance of 20 gives 400, which
  // `OnFrame` compares with a squared length and so needs no root.
  maxSqrDistance = bombMaxDistance * bombMaxDistance;
}

void ClusterBomb::OnFrame() {
  object().Move(moveDirection * Time::delta);
  if (SquaredLength(object().Position() - startPosition) > maxSqrDistance) Explode();
}

void ClusterBomb::OnContactEnter(Collider& other) {
  if (!collide) return;
  const Body* body = other.AttachedBody();
  // The enemy is looked for on the body's object when there is one, since the collider may sit on
  // another object than the body.
  MoveEnemy* enemy = (body ? body->object() : other.object()).TryGet<MoveEnemy>();
  if (!enemy) return;
  if (DamageByImpact) ImpactDamage(*enemy);
  if (CreateExplosion) Explode();
}

void ClusterBomb::ImpactDamage(MoveEnemy& enemy) {
  HurtByTag(enemy, bombdamage, bombbossdamage);
  Recycle(object());
}

float ClusterBomb::BurstHeading(int index) const {
  if (bulletAlignment == Weapon::BulletAlignMethod::None) return 0;
  // Spreads the burst evenly, both edges included: 5 bullets over 180 degrees with no offset get
  // -90, -45, 0, 45 and 90. The test for more than one bullet keeps the division from being by
  // zero.
  const float share = bulletCount > 1 ? static_cast<float>(index) / static_cast<float>(bulletCount - 1) : 0;
  const float heading = bulletAngleOffset + bulletAngularRange * (share - 0.5F);
  return bulletCastingSpace == CastingSpace::Local ? object().Angle() + heading : heading;
}

void ClusterBomb::Explode() {
  const Vec3 position = object().Position();
  if (explosionEffect) Spawn(*explosionEffect, position, object().Angle());
  for (int i = 0; i < bulletCount; ++i) {
    // The bullets start without a target, so each picks its own on its first frame.
    Spawn(*clusterBulletPrefab, {position, BurstHeading(i)})
        .InitializeWithMaxDistance(nullptr, bulletMaxDistance, bulletTurnRate, damage, bulletbossdamage, bulletSpeed);
  }
  Recycle(object());
}

}  // namespace ember

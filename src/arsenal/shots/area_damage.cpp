/*
 * Deals blast damage to the enemies in a circle, then recycles the shot and leaves an optional
 * effect. Damage and radius must be set before the blast, which comes from a direct call or once
 * the shot is far enough from where it started.
 */
#include "arsenal/shots/area_damage.h"

#include "arsenal/shots/targets.h"
#include "engine/core.h"
#include "engine/physics/physics.h"

namespace ember {

REGISTER_COMPONENT(AreaDamage);

void AreaDamage::Describe(Schema<AreaDamage>& schema) {
  schema.Field("affectedLayers", &AreaDamage::affectedLayers)
      .Field("spawnOnDestroy", &AreaDamage::spawnOnDestroy)
      .Field("damage", &AreaDamage::damage)
      .Field("radius", &AreaDamage::radius)
      .Action("Explode", &AreaDamage::Explode);
}

void AreaDamage::Initialize(float blastDamage, float blastRadius) {
  damage = blastDamage;
  radius = blastRadius;
}

void AreaDamage::Initialize(float blastDamage, float blastRadius, float selfDestructDistance) {
  Initialize(blastDamage, blastRadius);
  ExplodeOverDistance(selfDestructDistance);
}

Routine AreaDamage::AwaitDistance(float distance) {
  // Measures the straight line from the start, not the path flown: 3 across and 4 up meets a
  // distance of 5, since 25 is not below 25.
  const Vec3 origin = object().Position();
  while (SquaredLength(object().Position() - origin) < distance * distance) co_await NextFrame();
  co_await NextFrame();
  Explode();
}

void AreaDamage::Explode() {
  const Vec3 centre = object().Position();
  // Unset values only cost the damage: the shot is still recycled and its effect still appears.
  if (damage <= 0 || radius <= 0) {
    Log::Error("AreaDamage was not initialized correctly! ({})", object().Path());
  } else {
    Physics::Overlap(Shape::Circle(centre, radius), affectedLayers, caught);
    for (const Ref<Collider>& collider : caught) {
      MoveEnemy* enemy = collider ? collider->object().InParents<MoveEnemy>() : nullptr;
      if (CanBeHurt(enemy)) enemy->Damage(damage, true);
    }
  }
  Recycle(object());
  if (spawnOnDestroy) Spawn(*spawnOnDestroy, centre, 0);
}

}  // namespace ember

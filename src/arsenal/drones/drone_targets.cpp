/*
 * Finds and aims at enemies for the ray drones. SearchForTarget repeats a random pick among
 * enemies that can be hurt until it has one, EnemiesAmong reduces touched colliders to their
 * enemies, and AimTower points a tower.
 */
#include "arsenal/drones/drone_targets.h"

#include "arsenal/shots/projectile.h"
#include "arsenal/shots/targets.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kSecondsBetweenLooks = 0.25F;

Ref<MoveEnemy> RandomEnemy() {
  std::vector<Ref<MoveEnemy>> enemies = FindAllOfType<MoveEnemy>();
  std::erase_if(enemies, [](const Ref<MoveEnemy>& enemy) { return !CanBeHurt(enemy.get()); });
  return enemies.empty() ? nullptr : Random::Pick(enemies);
}

}  // namespace

std::vector<Ref<MoveEnemy>> EnemiesAmong(const std::vector<Ref<Collider>>& colliders) {
  std::vector<Ref<MoveEnemy>> enemies;
  for (const Ref<Collider>& collider : colliders) {
    const Ref<MoveEnemy> enemy = collider->TryGet<MoveEnemy>();
    if (CanBeHurt(enemy.get()) && std::ranges::find(enemies, enemy) == enemies.end()) enemies.push_back(enemy);
  }
  return enemies;
}

Routine SearchForTarget(Ref<MoveEnemy>& target, std::function<void()> beforeEachLook) {
  co_await NextFrame();
  while (!target) {
    if (beforeEachLook) beforeEachLook();
    target = RandomEnemy();
    // Waits only after a look that found nobody, so an empty scene isn't searched every frame.
    if (!target) co_await RealSeconds(kSecondsBetweenLooks);
  }
  co_await NextFrame();
}

float AimTower(Object& tower, Vec2 point) {
  // Drops z, so depth counts neither for the heading nor for the distance.
  const Vec2 way = point - Vec2(tower.Position());
  tower.SetAngle(Projectile::HeadingOf(way));
  return glm::length(way);
}

}  // namespace ember

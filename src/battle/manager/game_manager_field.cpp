/*
 * Halts, restarts and clears the battlefield. stopEnemy and ResumeField are counterparts that
 * share the static enemy flag, the backdrop's speed and the house's animator, and both cope with a
 * missing backdrop or house.
 */
#include "arsenal/shots/cluster_bomb.h"
#include "arsenal/shots/homing_bullet.h"
#include "battle/backdrop.h"
#include "battle/game_manager_behavior.h"
#include "battle/pickups/move_item.h"
#include "battle/player/bomb_bullet.h"
#include "enemies/bosses/emitter/volx_bullet.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/enemy_projectile.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

template <class... Kinds>
bool IsAnyOf(const Component& component) {
  // True as soon as one cast succeeds, so classes derived from a listed kind match as well.
  return (dynamic_cast<const Kinds*>(&component) || ...);
}

void MoveToOriginWithoutChildren(Object& house) {
  // Read before the move, because the children travel with the house. A house at x 3 with a child
  // at x 5 pulls the child to 2, and adding the 3 puts it back at 5.
  const Vec3 offset = house.Position();
  house.SetPosition(Vec3{});
  for (Object* child : house.Children()) child->SetPosition(child->Position() + offset);
}

}  // namespace

void GameManagerBehavior::startEnemy() { MoveEnemy::isEnemyActive = true; }

void GameManagerBehavior::stopEnemy() {
  MoveEnemy::isEnemyActive = false;
  if (Backdrop* backdrop = FindOfType<Backdrop>()) backdrop->speed = 0;
  if (!RandomBulletEnemy::instance) return;

  Object& house = RandomBulletEnemy::instance->object();
  Animator* animator = house.TryGet<Animator>();
  // Switched off before the move, as a running animation could overwrite the new position.
  if (animator) animator->SetEnabled(false);
  MoveToOriginWithoutChildren(house);
  if (animator) ResetAnimator(*animator);
}

void GameManagerBehavior::ResumeField() {
  startEnemy();
  if (Backdrop* backdrop = FindOfType<Backdrop>()) backdrop->speed = 1;
  if (!RandomBulletEnemy::instance) return;
  if (auto* animator = RandomBulletEnemy::instance->TryGet<Animator>()) animator->SetEnabled(true);
}

void GameManagerBehavior::hideBullets() {
  const auto cleared = IsAnyOf<bombBullet, MoveItem, EnemyProjectile, HomingBullet, ClusterBomb, VolxBullet>;
  // The objects are switched off and not destroyed, so references to them stay usable.
  for (Component* component : FindMatching(cleared)) component->object().SetActive(false);
}

void GameManagerBehavior::ResetAnimator(Animator& animator) { animator.ResetToDefaultPose(); }

}  // namespace ember

#include <array>

#include "battle/backdrop.h"
#include "battle/game_manager_behavior.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr std::array<std::string_view, 8> kClearedAtVictory{
    "bombBullet",   "MoveItem",    "BulletEnemy", "BulletDuoiPlayer",
    "HomingBullet", "ClusterBomb", "VolxBullet",  "VolxBulletSimpleSprite2d"};

bool IsClearedAtVictory(const Component& component) {
  return std::find(kClearedAtVictory.begin(), kClearedAtVictory.end(), component.Type().name) !=
         kClearedAtVictory.end();
}

void MoveToOriginWithoutChildren(Object& house) {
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
  if (animator) animator->SetEnabled(false);
  MoveToOriginWithoutChildren(house);
  if (animator) ResetAnimator(*animator);
}

void GameManagerBehavior::hideBullets() {
  for (Component* component : FindMatching(IsClearedAtVictory)) component->object().SetActive(false);
}

void GameManagerBehavior::ResetAnimator(Animator& animator) { animator.ResetToDefaultPose(); }

}  // namespace ember

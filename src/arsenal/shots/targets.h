#pragma once

// What the player's shots ask about the things that they meet.

#include "enemies/move_enemy.h"

namespace ember {

/// Below this an enemy is dead.
inline constexpr float kLeastHealth = 1;

inline bool IsTaggedBoss(const Object& object) { return object.HasTag("boss"); }
inline bool IsTaggedFoe(const Object& object) { return object.HasTag("enemy") || IsTaggedBoss(object); }

/// Hurting the dead would pay their score and loot again, so whatever hits several enemies at once asks first.
inline bool CanBeHurt(const MoveEnemy* enemy) {
  return enemy && enemy->object().IsActive() && enemy->Heath >= kLeastHealth;
}

/// Deals the damage that goes with the enemy's tag, with the hit animation.
inline void HurtByTag(MoveEnemy& enemy, float damage, float bossDamage) {
  enemy.Damage(IsTaggedBoss(enemy.object()) ? bossDamage : damage, true);
}

}  // namespace ember

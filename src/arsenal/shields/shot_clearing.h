#pragma once

// How shields, and what they send out, find and remove enemy shots.

#include "enemies/shots/enemy_projectile.h"
#include "engine/physics/collider.h"
#include "engine/scene/spawn.h"

namespace ember {

/// The enemy shot that a collider belongs to. Null for one that is already switched off or reflected.
inline EnemyProjectile* EnemyShotOf(const Collider& collider) {
  auto* shot = collider.object().InParents<EnemyProjectile>();
  return shot && shot->IsLive() ? shot : nullptr;
}

/// Recycles the shot and leaves the explosion, if there is one, in its place.
inline void BreakShot(EnemyProjectile& shot, const Ref<Object>& explosion) {
  if (explosion) Spawn(*explosion, shot.object().Position());
  Recycle(shot.object());
}

}  // namespace ember

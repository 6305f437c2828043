#pragma once

// How the drones that fight with rays find enemies.

#include <functional>
#include <vector>

#include "engine/physics/physics.h"

namespace ember {

class MoveEnemy;

/// The living enemies that own the colliders, each of them once.
std::vector<Ref<MoveEnemy>> EnemiesAmong(const std::vector<Ref<Collider>>& colliders);

/// Looks until `target` is some living enemy, chosen at random. `target` must belong to the routine's owner.
Routine SearchForTarget(Ref<MoveEnemy>& target, std::function<void()> beforeEachLook = {});

/// Turns the tower's up axis to the point, and answers how far away that is.
float AimTower(Object& tower, Vec2 point);

}  // namespace ember

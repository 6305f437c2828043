#pragma once

#include "battle/player/player.h"

// The steps that all things which hurt the ship by touch have in common.

namespace ember {

/// If `other` is a shield in a running battle, it swallows the shot.
bool StopAtShield(Object& shot, const Collider& other);
/// If `other` is the ship and can be hurt, hurts it and removes the shot.
bool StrikeShip(Object& shot, const Collider& other, const ShipHit& hit);
void ShakeCameraIfAny();

}  // namespace ember

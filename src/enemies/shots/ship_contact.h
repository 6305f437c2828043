#pragma once

#include "battle/player/player.h"

// The steps that all things which hurt the ship by touch have in common.

namespace ember {

/// If `other` is a shield in a running battle, it swallows the shot.
bool StopAtShield(Object& shot, const Collider& other);
/// Anything but the ship is missed.
ShipHit::Result HitShip(const Collider& other, const ShipHit& hit);
/// Like `HitShip`, and a shot that did not miss is spent.
ShipHit::Result StrikeShip(Object& shot, const Collider& other, const ShipHit& hit);
void SpendShot(Object& shot);
void ShakeCameraIfAny();

}  // namespace ember

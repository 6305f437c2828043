/*
 * Settles what happens when a shot touches the ship or its shield. StrikeShip offers the hit to
 * the ship through HitShip, and both it and StopAtShield end in SpendShot, so a shot that lands is
 * recycled and may vibrate the device.
 */
#include "enemies/shots/ship_contact.h"

#include "battle/game_manager_behavior.h"
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "menu/deco_in_main.h"
#include "menu/effects/camera_shake.h"
#include "platform/device.h"

namespace ember {

void SpendShot(Object& shot) {
  Recycle(shot);
  if (DecoInMain::CheckVibrate == 1) Device::Current().Vibrate();
}

bool StopAtShield(Object& shot, const Collider& other) {
  // After game over a shield takes no more shots, and the caller gets false as for any other
  // collider.
  if (!other.object().HasTag("Shield") || GameManagerBehavior::IsGameOver()) return false;
  FXSound::Play(&FXSound::PlayerDie1);
  SpendShot(shot);
  return true;
}

ShipHit::Result HitShip(const Collider& other, const ShipHit& hit) {
  Player* ship = Player::Of(other);
  return ship ? ship->TakeHit(hit) : ShipHit::Result::Missed;
}

ShipHit::Result StrikeShip(Object& shot, const Collider& other, const ShipHit& hit) {
  const ShipHit::Result result = HitShip(other, hit);
  if (result != ShipHit::Result::Missed) SpendShot(shot);
  return result;
}

void ShakeCameraIfAny() {
  if (cameraShake::instance) cameraShake::instance->ShakeCamera();
}

}  // namespace ember

/*
 * Fires the two guns of a ship in a menu: `Shoot` spawns a bullet at each muzzle, shows both
 * muzzles as flashes and books `fireIconDis` to hide them. The file also holds the lookups that
 * `GunShot` offers to mounted parts.
 */
#include "arsenal/shots/gun_shot.h"

#include "arsenal/records/ship_data.h"
#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kFlashSeconds = 0.1F;

}  // namespace

REGISTER_COMPONENT(GunShot_ship2_Menu);

Ref<GameManagerBehavior> GunShot::gameManager() { return GameManagerBehavior::Instance; }

Ref<Player> GunShot::player() { return Player::instance; }

Ref<shipData> GunShot::myShipData() {
  // Searches the parents only while nothing is cached, so a search that found no record is
  // repeated on the next call.
  if (!_shipData) _shipData = object().InParents<shipData>();
  return _shipData;
}

void GunShot_ship2_Menu::Describe(Schema<GunShot_ship2_Menu>& schema) {
  schema.Required("bulletPrefab", &GunShot_ship2_Menu::bulletPrefab)
      .Field("bulletSound", &GunShot_ship2_Menu::bulletSound)
      .Required("lPos", &GunShot_ship2_Menu::lPos)
      .Required("rPos", &GunShot_ship2_Menu::rPos)
      .Action("Shoot", &GunShot_ship2_Menu::Shoot)
      .Action("fireIconDis", &GunShot_ship2_Menu::fireIconDis);
}

void GunShot_ship2_Menu::Shoot() {
  if (bulletSound) Instantiate(*bulletSound);
  for (const Ref<Object>& muzzle : {lPos, rPos}) {
    Instantiate(*bulletPrefab, muzzle->Position(), muzzle->Angle());
    muzzle->SetActive(true);
  }
  // `Describe` registers this same name and `OnDisable` cancels by it, so all three must change
  // together.
  CallLater("fireIconDis", kFlashSeconds);
}

void GunShot_ship2_Menu::fireIconDis() {
  lPos->SetActive(false);
  rPos->SetActive(false);
}

}  // namespace ember

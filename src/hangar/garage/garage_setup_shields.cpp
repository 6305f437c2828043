// Fitting a shield to a ship. A kind is carried by one ship at most.

#include <algorithm>

#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "hangar/garage/garage_setup.h"
#include "platform/decimal.h"
#include "platform/prefs.h"

namespace ember {

// Stored numbers are checked against the current list, so a key left from a longer list counts as
// no shield. With three shields, a stored 2 is returned as 2, but a stored 3 gives kNoShield.
int garageSetup::FittedShield(const shipData& ship) const {
  const int kind = Prefs::GetInt(ship.ShieldKey(), shipData::kNoShield);
  return kind >= 0 && kind < std::ssize(shields) ? kind : shipData::kNoShield;
}

void garageSetup::getShield() {
  if (!shieldButtons.empty()) ShowShield(FittedShield(Item()));
}

// The old model goes before the new one is made, so a single shield hangs on the ship.
// selectShieldCnt is updated for kNoShield too, which setShield and getDuplicatedShied depend on.
void garageSetup::ShowShield(int kind) {
  destroySelectedShield();
  selectShieldCnt = kind;
  shieldSelector->SetActive(kind != shipData::kNoShield);
  if (kind == shipData::kNoShield) return;
  shieldSelector->SetParent(shieldButtons.at(kind).get(), false);
  selectedShield = Instantiate(*shields.at(kind), *parentShip);
  EMBER_LOG_DEBUG("Set shield: {}", kind);
}

void garageSetup::destroySelectedShield() { DestroyImmediate(selectedShield); }

// The object's name must be the shield's number in decimal, because it is parsed and used as the
// index.
void garageSetup::setShield(Object& selectorTransform) {
  const int kind = ParseDecimal<int>(selectorTransform.Name()).value();
  // Choosing the shield already on show takes it off, but only while the selector screen is open.
  // In other cases the same choice just mounts it again.
  if (kind == selectShieldCnt && openShieldSelectorScreen) {
    EMBER_LOG_DEBUG("már kiválasztott");
    Prefs::DeleteKey(Item().ShieldKey());
    Prefs::Save();
    ShowShield(shipData::kNoShield);
  } else {
    ShowShield(kind);
  }
  // The key is removed from the other ships before scanShields runs, so the chosen kind no longer
  // carries a "taken" mark.
  getDuplicatedShied();
  scanShields();
}

void garageSetup::saveShield() {
  EMBER_LOG_DEBUG("Save shield: {}", selectShieldCnt);
  // There is no Save here because getDuplicatedShied ends with one, which also flushes this value.
  if (selectedShield) Prefs::SetInt(Item().ShieldKey(), selectShieldCnt);
  getDuplicatedShied();
}

void garageSetup::getBuyedShield() {
  for (size_t kind = 0; kind < shieldsData.size(); ++kind) {
    shieldButtons[kind]->SetActive(shieldsData[kind]->IsOwned());
    shieldButtonsCover[kind]->SetActive(!shieldsData[kind]->IsOwned());
  }
  scanShields();
}

void garageSetup::scanShields() {
  for (int ship = 0; ship < std::ssize(shipsData); ++ship) {
    const int kind = FittedShield(*shipsData[ship]);
    if (kind != shipData::kNoShield) EMBER_LOG_DEBUG("shield: {} {}", ship, kind);
  }
  if (FittedShield(Item()) != shipData::kNoShield) EMBER_LOG_DEBUG("shield: {}", FittedShield(Item()));
  for (int kind = 0; kind < std::ssize(shieldButtons); ++kind) {
    // The ship in view is left out, so its own shield is not marked as taken.
    const auto carries = [&](const Ref<shipData>& ship) { return ship != &Item() && FittedShield(*ship) == kind; };
    SetActive(shieldButtons[kind]->FindChild("taken"), std::ranges::any_of(shipsData, carries));
  }
}

void garageSetup::getDuplicatedShied() {
  for (const Ref<shipData>& ship : shipsData) {
    // When selectShieldCnt is kNoShield this matches ships without a valid shield, so no usable
    // choice is lost.
    if (ship != &Item() && FittedShield(*ship) == selectShieldCnt) Prefs::DeleteKey(ship->ShieldKey());
  }
  Prefs::Save();
}

}  // namespace ember

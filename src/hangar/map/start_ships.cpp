/*
 * Keeps a saved counter per ship for starting in it, and picks a ship's picture by the skin number
 * saved for it.
 */
#include "hangar/map/start_ships.h"

#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {

std::string StartShipCounter(int ship) { return "Inventory_startShip" + std::to_string(ship); }

void SpendStartShip(int ship) {
  if (Prefs::GetInt(StartShipCounter(ship)) <= 0) return;
  Prefs::AddInt(StartShipCounter(ship), -1);
  Prefs::Save();
}

void ShipSkins::Describe(Schema<ShipSkins>& schema) { schema.Required("skin", &ShipSkins::skin); }

const Picture& ShipSkins::WornBy(const shipData& ship) const {
  // A negative number becomes a huge size_t, so it too falls back to picture 0.
  const auto worn = static_cast<size_t>(Prefs::GetInt(ship.SkinKey()));
  return skin.at(worn < skin.size() ? worn : 0);
}

}  // namespace ember

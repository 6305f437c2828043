#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class shipData;

/// The ship for the next battle, which takes one from that ship's counter. Saves in the field use this spelling.
inline constexpr const char* kStartShipKey = "Invedntory_selectedShip";
inline constexpr const char* kShipStockKey = "Inventory_ship";

/// The preference that counts how often the player may still start in that ship.
std::string StartShipCounter(int ship);
/// Takes one, if there is one.
void SpendStartShip(int ship);

/// The pictures of one ship, by skin.
struct ShipSkins {
  static void Describe(Schema<ShipSkins>& schema);
  /// The picture of the skin that the ship wears.
  const Picture& WornBy(const shipData& ship) const;

  std::vector<Picture> skin;
};

}  // namespace ember

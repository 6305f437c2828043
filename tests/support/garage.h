#pragma once

#include <string>

#include "support/road.h"

namespace ember {

/// A journey that also visits the garage, using only the finger. Items count from 0.
class GarageRoad : public Road {
 protected:
  enum class Tab { Ships, Drones, Shields };

  /// From home or from the map, to the ships' tab.
  void OpenGarage();
  /// Back to where the garage was opened from.
  void LeaveGarage();
  /// Changes to the tab if need be, and moves its carousel to the item.
  void Browse(Tab tab, int item);
  void BrowseTo(int panel);

  // Each of these acts on the item in view if the garage offers that, and answers whether it did.
  bool Buy() { return Take("garageSetup.buyShip"); }
  /// A ship's power, or a drone's or shield's level.
  bool Upgrade() { return Take("power/upgrade"); }
  bool UpgradeFire() { return Take("fire/upgrade"); }
  /// Buys the skin if it is not owned, puts it on, and returns to the ships' tab.
  bool WearSkin(int skin);
  /// The shield must be owned. Fitting the one that the ship carries takes it off.
  void FitShield(int kind);

 private:
  bool Take(std::string_view button);
};

}  // namespace ember

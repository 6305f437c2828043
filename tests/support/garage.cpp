/*
 * Drives the garage by taps, letting the game run on where a screen changes. Optional buttons go
 * through Take, which answers false when one is missing.
 */
#include "support/garage.h"

#include <fmt/core.h>

#include "hangar/garage/garage_setup.h"

namespace ember {

void GarageRoad::OpenGarage() {
  Tap("GARAGE");
  AwaitText("SHIELDS");
  game->Run(0.5F);
}

void GarageRoad::LeaveGarage() {
  PressBack();
  game->Run(1);
}

void GarageRoad::Browse(Tab tab, int item) {
  static constexpr const char* kTabs[] = {"tabs/Ships", "tabs/Drones", "tabs/Shields"};
  Take(kTabs[static_cast<int>(tab)]);
  BrowseTo(item);
}

void GarageRoad::BrowseTo(int panel) {
  // Read once, so the number of taps is fixed: from 1 to 4 it taps next three times.
  const int from = garageSetup::instance->selectShip;
  for (int step = 0; step < std::abs(panel - from); ++step) Tap(panel > from ? "carousel/next" : "carousel/previous");
}

bool GarageRoad::WearSkin(int skin) {
  Tap("stage/skins");
  BrowseTo(skin);
  // The answer is dropped, since a skin that is already owned need not offer a purchase; only
  // putting it on counts.
  Take("garageSetup.buySkin");
  const bool worn = Take("garageSetup.setSkin");
  PressBack();
  return worn;
}

void GarageRoad::FitShield(int kind) {
  Tap("stage/shield");
  Tap(fmt::format("window/buttons/{}", kind));
  Tap("DONE");
}

bool GarageRoad::Take(std::string_view button) { return Driver::FindButton(button) && game->TapButton(button); }

}  // namespace ember

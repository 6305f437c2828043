/*
 * Takes the player out of the menu into the adventure map, a battle or a test flight. The battle
 * and test flight buttons go through LaunchLater, which covers the menu with the loading screen,
 * cancels what the screens still had waiting and starts the scene after a delay. Test flights also
 * pass through LeaveGarageForTestFlight, which dismantles the garage. Whatever is read from a
 * garage window has to be read before that.
 */
#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "battle/timer.h"
#include "engine/core.h"
#include "hangar/garage/garage_setup.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {

using enum GameState;

namespace {

constexpr float kTestFlightDelay = 0.01F;

garageSetup* TabOf(const Ref<Object>& window) { return window ? window->InChildren<garageSetup>(true) : nullptr; }

}  // namespace

void setup::OnClick_StartAdventure() {
  SetActive(loadingScreen, true);
  for (const Ref<Object>& part : changeAdventureMenu) Destroy(part, 0.02F);
  // Kept before the loader starts, or the scene change would take the menu with it. The next
  // controller's OnCreate destroys it through keptObjects.
  if (mainMenu) mainMenu->KeepAcrossScenes();
  SetActive(dailyChalengeIconObject, true);
  StartLoader(*this, kMapScene);
  // Set before showHeader below, which reads the current state to decide on the back button.
  Navigation::Set(AdventureScene, AdventureScene);
  SetActive(headerUI, true);
  SwitchOff({shopObject, scrollBG});
  showHeader();
}

void setup::LaunchLater(std::string_view scene, GameState state, float seconds) {
  showLoadingScreen();
  soundClick();
  LeaveScreens();
  // Once more at the launch: what was waiting meanwhile would otherwise write over the battle's state.
  LeaveLater(seconds, [this, name = std::string(scene), state] {
    LeaveScreens();
    StartLoader(*this, name);
    // The new state is set here and not at the click, so until the delay has passed other code
    // still sees the screen the player is leaving.
    Navigation::SetCurrent(state);
  });
}

void setup::OnClick_survivalBattle() { LaunchLater("survivalBattle", EndlessScene, 0.1F); }

void setup::OnClick_quickBattle(const std::string& level) { LaunchLater(level, EndlessScene, 0.5F); }

void setup::OnClick_powerTest() { LaunchLater("power_test", EndlessScene, 0); }

void setup::OnClick_tryShip() {
  EMBER_LOG_DEBUG("load try ship");
  // Read before the garage is dismantled, while the window and its selected skin are still there.
  if (const garageSetup* ships = TabOf(garageShipWin)) Analytics::Log("Ship_try", "Skin", ships->SelectedSkinName());
  LaunchLater("tryShip", tryShip, kTestFlightDelay);
  LeaveGarageForTestFlight();
}

void setup::OnClickTryDrone() {
  EMBER_LOG_DEBUG("load try drone");
  TryEquipment("Drone", garageDroneWin, tryDrone);
}

void setup::OnClickTryShield() {
  EMBER_LOG_DEBUG("load try shield");
  TryEquipment("Shield", garageShieldWin, tryShield);
}

// The kind names everything: Drone gives the key TryDroneSelectPanel, the event Drone_try and the
// scene tryDrone. Changing it therefore changes saved data and statistics too.
void setup::TryEquipment(std::string_view kind, const Ref<Object>& window, GameState state) {
  if (garageSetup::instance) Prefs::SetInt(fmt::format("Try{}SelectPanel", kind), garageSetup::instance->selectPanel);
  Prefs::Save();
  if (const garageSetup* tab = TabOf(window)) {
    Analytics::Log(fmt::format("{}_try", kind), kind, std::to_string(tab->selectShip));
  }
  LaunchLater(fmt::format("try{}", kind), state, kTestFlightDelay);
  LeaveGarageForTestFlight();
}

void setup::LeaveGarageForTestFlight() {
  disableAllMainTextureRender();
  SetActive(textureRenderGarageFX, false);
  if (isAdventureGarage) SwitchOff({garageShipWin, garageSkinWin});
  // Runs before the delayed launch sets the flight's state, so its adventure check judges the
  // garage the player came from.
  delTextureRenders();
}

void setup::deleteGarageTryShipSkin() {
  Prefs::DeleteKey(garageSetup::kStartSkinKey);
  // These flights try no skin: one noted for trial now was left by a skin's test flight that never ended.
  Prefs::DeleteKey(shipData::kTestSkinKey);
  Prefs::Save();
  EMBER_LOG_DEBUG("Delete try Skin");
}

void setup::delTextureRenders() {
  EMBER_LOG_DEBUG("Deleted? texture renders game state: {}", NameOf(Navigation::Current()));
  // With the adventure involved, the windows are kept for the way back, where backAdventureGarage
  // switches them on again.
  if (Navigation::InvolvesAdventure()) return;
  // One by one, so that no frame of the battle's opening pays for all.
  for (int i = 0; i < object().ChildCount(); ++i) Destroy(object().Child(i), static_cast<float>(i) * 0.1F);
  Destroy(garageShipWin, 0.05F);
  Destroy(garageShieldWin, 0.1F);
  Destroy(garageDroneWin, 0.15F);
  Destroy(garageSkinWin, 0.2F);
  EMBER_LOG_DEBUG("Deleted texture renders");
}

}  // namespace ember

/*
 * Shows and hides the parts around the menu's screens: header, loading screen, texture renders,
 * dock buttons, shop and garage windows. showHeader chooses the back button from the navigation
 * state, so that state has to be set before it is called. LeaveScreens is the common way out: it
 * cancels the delayed calls of the screens, then hides the header and closes the shop. OnSceneWoke
 * applies it whenever a scene other than the main menu or the adventure selector loads.
 */
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr float kSkinCameraDepth = -11;
constexpr size_t kDockButtonsHiddenInGarage = 3;

// States in which showHeader leaves out the back button.
bool HasNoWayBack(GameState state) {
  using enum GameState;
  return state == EndlessScene || state == PvP || state == BossGame || IsTestFlight(state);
}

}  // namespace

void setup::showLoadingScreen() {
  SetActive(headerUI, true);
  hideHeader();
  // While a command is being served, the canvas belongs to the screen that was opened for it.
  // hideLoadingScreen tests the same value, so a change of menuMessage between the two calls
  // leaves the canvas as it was.
  if (menuMessage == Serving::Nothing) SetActive(mainMenuCanvas, false);
  SetActive(loadingScreen, true);
}

void setup::hideLoadingScreen() {
  if (menuMessage == Serving::Nothing) SetActive(mainMenuCanvas, true);
  SetActive(loadingScreen, false);
  EMBER_LOG_DEBUG("### HIDE loading screen");
}

void setup::hideHeader() {
  if (!header) return;
  // With the reward window open, the header stays and a pending showHeader is kept as well.
  if (!IsOn(daiyRewardWin)) {
    // A screen that asked for the header a moment ago has been left, perhaps for a battle, where it would cover the
    // head-up display.
    CancelCall("showHeader");
    header->SetActive(false);
  }
  if (daiyRewardWin) EMBER_LOG_DEBUG("### HIDE HEADER");
}

void setup::showHeader() {
  EMBER_LOG_DEBUG("### Show Header");
  if (!header) return;
  // It would cover the flight's head-up display, and lead to the shop, over a battle that ends by itself.
  if (TrackingSceneController::TestFlight()) return header->SetActive(false);
  SwitchOffAndOn(header);
  // The back button is left out at home, in states without a way back and while an object named
  // gameUI is found. Every other screen gets it.
  if (Navigation::IsAtHome() || HasNoWayBack(Navigation::Current())) {
    SetActive(headerBackButton, false);
    EMBER_LOG_DEBUG("show header back button hide");
  } else if (Find("gameUI")) {
    SetActive(headerBackButton, false);
    EMBER_LOG_DEBUG("game UI active,  header back button false");
  } else {
    SetActive(headerBackButton, true);
    EMBER_LOG_DEBUG("show header back button show");
  }
}

void setup::ShowHeaderSoon() { CallLater("showHeader", 0.1F); }

void setup::LeaveScreens() {
  // These names must match the ones given to CallLater. A delayed call that touches a screen and
  // is not listed here would still run after the player has left. showHeader is listed although
  // hideHeader cancels it too, because hideHeader does not do so while the reward window is open.
  static constexpr std::string_view kScreenCalls[] = {"showHeader",          "naviShip",          "selectGarageShip",
                                                      "selectGarageSkin",    "selectGarageDrone", "selectGarageShield",
                                                      "backAdventureGarage", "setGarageUI",       "setMenuAnim",
                                                      "reinitMainMenu",      "disableGameCanvas", "disablePvPMenu",
                                                      "waited_backGameState"};
  for (const std::string_view call : kScreenCalls) CancelCall(call);
  hideHeader();
  CloseShop();
}

// The controller outlives the menu's scenes, and every way into a battle ends here, whoever started it.
void setup::OnSceneWoke() {
  const SceneID scene = TrackingSceneController::Scene();
  if (scene != SceneID::Main && scene != SceneID::AdventureSelector) LeaveScreens();
}

void setup::OnOpenDailyRewardPanel() {
  hideHeader();
  disableMainTextureRender();
}

void setup::setSkinCamera(float y) {
  // Falls back to the main camera when the menu has none of its own assigned.
  Object& camera = mainCamera ? *mainCamera : Camera::Main()->object();
  camera.SetLocalPosition(Vec3{0, y, kSkinCameraDepth});
}

void setup::soundClick() { FXSound::buttonClick01(); }

void setup::enableAllMainTextureRender() { SwitchOn({mainMenuPFXTextureRender, mainMenuTextureRender}); }

void setup::disableAllMainTextureRender() {
  // Both renders must exist; if one is gone, the other is left as it is.
  if (mainMenuPFXTextureRender && mainMenuTextureRender) delMainTextureRenders();
}

// Switches the renders off without destroying them, so enableAllMainTextureRender can bring them
// back.
void setup::delMainTextureRenders() { SwitchOff({mainMenuPFXTextureRender, mainMenuTextureRender}); }

void setup::setMenuCanvas(bool on) {
  for (const Ref<Object>& part : hideMenuCanvas) SetActive(part, on);
}

void setup::setDownButtons(bool on) {
  // The first entry stands for the whole list: if it is gone, the rest is not touched. InOutMenu
  // treats its animators the same way.
  if (downButtons.empty() || !downButtons.front()) return;
  for (const Ref<Object>& button : downButtons) SetActive(button, on);
}

void setup::HideGarageDockButtons() {
  // Hides the first three buttons, or fewer when the list is shorter: with two entries, both go
  // and the loop ends.
  for (size_t i = 0; i < std::min(downButtons.size(), kDockButtonsHiddenInGarage); ++i)
    SetActive(downButtons[i], false);
}

void setup::InOutMenu() {
  if (menuAnimators.empty() || !menuAnimators.front()) return;
  for (const Ref<Animator>& animator : menuAnimators) Trigger(animator, "out");
}

void setup::reinitMainMenu() { SwitchOffAndOn(mainMenuWin); }

void setup::shopObjectDisable() {
  // Leaves the shop standing if the player is in it by the time this runs.
  if (Navigation::Current() != GameState::Shop) SetActive(shopObject, false);
}

void setup::CloseShop() { SwitchOff({shopObject, scrollBG, coinWin, diamondWin, lootBoxWin}); }

void setup::CloseGarageWindows() { SwitchOff({garageShipWin, garageDroneWin, garageShieldWin}); }

void setup::CloseGarage() {
  SwitchOff({garageUI, textureRenderGarageFX});
  CloseGarageWindows();
}

void setup::TriggerAdventure(std::string_view trigger) {
  if (andventureUI) Trigger(AnimatorOf(andventureUI->Root()), trigger);
}

}  // namespace ember

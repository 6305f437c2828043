/*
 * Lays the coin or diamond shop over the screen in use and hides the parts of that screen that
 * would show through. setCoinShop and setDiamondShop both go through OpenShop, which may refuse,
 * and add their header parts only when it succeeds. OpenShop records Shop with the covered screen
 * as the previous state, and hideActualUI then chooses its branch by that previous state. The
 * recording therefore has to come before the hiding, and the header buttons after it.
 */
#include "economy/results/level_failed_ui_controller.h"
#include "economy/results/victory.h"
#include "economy/shop/shop.h"
#include "engine/core.h"
#include "menu/main_menu.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {

using enum GameState;

bool setup::OpenShop(const Ref<Object>& window) {
  // Nor over a test flight, which may end meanwhile and leave for the garage.
  if (Navigation::Is(PvP, HomeScene) || TrackingSceneController::TestFlight()) {
    EMBER_LOG_DEBUG("Cancel Shop");
    return false;
  }
  // The window that was not asked for goes off, so changing currency inside the shop does not
  // leave both showing.
  SwitchOff({fakeBackButton, lootBoxWin, window == coinWin ? diamondWin : coinWin});
  SwitchOn({shopObject, scrollBG, window});
  // Changing windows inside the shop keeps the covered screen. From the garage the pair becomes
  // Shop over Garage and stays so; without this check it would turn into Shop over Shop, and
  // hideActualUI would no longer know the garage.
  if (Navigation::Current() != Shop) Navigation::Set(Shop, Navigation::Current());
  hideActualUI();
  disableMainTextureRender();
  if (shop::instance) SetActive(shop::instance->downDoc, true);
  return true;
}

void setup::setCoinShop() {
  if (!OpenShop(coinWin)) return;
  // Over the settings popup, hideActualUI has just swapped this button for hideShopButton, so it
  // must not be turned on again.
  if (Navigation::Previous() != SettingPopup) SetActive(headerBackButton, true);
  EMBER_LOG_DEBUG("### SetCoinShop");
  if (shop::instance) SetActive(shop::instance->headerCamera, true);
}

void setup::setDiamondShop() {
  if (!OpenShop(diamondWin)) return;
  SetActive(headerBackButton, true);
  EMBER_LOG_DEBUG("### SetShop");
}

void setup::hideActualUI() {
  const GameState covered = Navigation::Previous();
  const bool inShop = Navigation::Current() == Shop;
  EMBER_LOG_DEBUG("### HIDE UI scene controll: {}   ", NameOf(covered));
  switch (covered) {
    case HomeScene:
      // A PvP screen that is up over home is left as it is beneath the shop.
      if (inShop && IsOn(pvpScreen)) return EMBER_LOG_DEBUG("### PVP shop marad");
      EMBER_LOG_DEBUG("### hide actual UI");
      return CloseGarage();
    case AdventureScene:
      if (!andventureUI) return;
      TriggerAdventure("showGarage");
      SetActive(andventureBG, false);
      return EMBER_LOG_DEBUG("*** hide adventure ui ");
    case SettingPopup:
    case CreditsPopup:
      EMBER_LOG_DEBUG("hide adventure Pop Up  ");
      if (Main::instance) Main::instance->ClosePopups();
      TriggerAdventure("showGarage");
      // Makes Shop current again whatever closing the popups did to the state, and leaves the
      // previous state alone.
      Navigation::SetCurrent(Shop);
      // The credits popup needs no change of buttons, unlike the settings popup.
      if (covered == CreditsPopup) return;
      SetActive(hideShopButton, true);
      return SwitchOff({fakeBackButton, headerBackButton, fakeBackShipkButton});
    case Garage: return HideGarageUnderShop();
    case GarageSkin: SetActive(fakeBackShipkButton, false); return CloseGarage();
    case SpinWheel:
      SetActive(fakeBackButton, false);
      // The wheel itself is hidden only when the shop covers it and there is no main menu UI;
      // otherwise disabling that UI is enough.
      if (!inShop || mainMenuUI) return disableMainMenuUI();
      SetActive(spinWheelUI, false);
      EMBER_LOG_DEBUG("hide adventure spinWheel");
      return TriggerAdventure("showGarage");
    case gameSkillWheel: return SetActive(gameSkillWheelWin, false);
    case PvP: return HideResultsUnderShop();
    case GameMenu:
      EMBER_LOG_DEBUG("### hide gameMenu UI");
      SetActive(gameMenuWin, false);
      return CloseGarage();
    case BossMenu: SwitchOff({bossWin, bossTextureRenders}); return CloseGarage();
    case Profile:
      EMBER_LOG_DEBUG("hide  profile");
      Navigation::SetCurrent(Shop);
      SwitchOff({hideShopButton, fakeBackButton, headerBackButton, fakeBackShipkButton});
      return SetActive(hideShopBackProfile, true);
    default: return;
  }
}

void setup::HideGarageUnderShop() {
  // The tab that is on stays on and the others are switched off. Should Ship and Drone both be on,
  // Ship wins, since Drone is off by the time the loop reaches it.
  const std::pair<Ref<Object>, const char*> tabs[] = {
      {garageShipWin, "Ship"}, {garageDroneWin, "Drone"}, {garageShieldWin, "Shield"}, {garageSkinWin, "Skin"}};
  EMBER_LOG_DEBUG("### hide Garage");
  for (const auto& [shown, name] : tabs) {
    if (!IsOn(shown)) continue;
    for (const auto& tab : tabs) SetActive(tab.first, tab.first == shown);
    EMBER_LOG_DEBUG("### hide Garage {}", name);
  }
  SetActive(textureRenderGarageFX, false);
}

void setup::HideResultsUnderShop() {
  if (Victory::instance) {
    EMBER_LOG_DEBUG("### hide actual UI Victory");
    // A victory screen takes precedence, and the defeat panels are then left untouched.
    return Victory::instance->setPanels(false);
  }
  if (Navigation::Current() == Shop) {
    EMBER_LOG_DEBUG("### PVP shop marad");
    SwitchOff({coinWin, diamondWin});
  }
  if (LevelFailedUIController::instance) LevelFailedUIController::instance->setPanels(false);
  EMBER_LOG_DEBUG("### hide actual UI lose");
}

}  // namespace ember

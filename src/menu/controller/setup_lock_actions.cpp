/*
 * Carries out a command left as text in lockSystemActionMessage: some are merely acknowledged,
 * some make a mode's button blink, and some open a garage tab at a numbered item.
 * chkLockSystemActionMessage picks the handler. If ReturnHomeFirst has to leave for home, the text
 * stays in place for a later check to serve. Blinking runs as a repeating call named in kModes,
 * and Blink and setBlinkingActive stop it by that name. Garage commands leave an index in
 * lockSystemShipCount, which naviShip uses once the garage exists.
 */
#include "engine/core.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/panel_carousel.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"
#include "platform/decimal.h"

namespace ember {

using enum GameState;

namespace {

/// A newly opened mode, whose button blinks until the player has been home and left again.
struct Mode {
  std::string_view action;
  std::string_view blinkCall;
  // A pointer to member, so the table can be constant while the icon is read from the live setup
  // at each blink.
  Ref<Object> setup::*icon;
  bool inGameMenu;
};
constexpr Mode kModes[] = {
    {"SurvivalMode", "survivalButtonBlinking", &setup::blinkingSurvivalIcon, true},
    {"activatedDailyChalange", "quickBattleButtonBlinking", &setup::blinkingQuickBattleIcon, true},
    {"BossMode", "bossButtonBlinking", &setup::blinkingBossIcon, true},
    {"SpinningWeelMode", "spinWheelButtonBlinking", &setup::blinkingSpinWheelIcon, false},
    {"PvpMode", "pvPButtonBlinking", &setup::blinkingPVPIcon, false},
};
constexpr float kBlinkSeconds = 0.3F;

}  // namespace

void setup::chkLockSystemActionMessage() {
  // A copy, because the handlers clear the message and go on reading the text through a view.
  const std::string action = *lockSystemActionMessage;
  if (action.empty()) return;
  if (action == "ShowPowerUpBooster" || action == "activatedGift") {
    EMBER_LOG_DEBUG("<color=green>{}</color> ", action);
    lockSystemActionMessage->clear();
  } else if (!ServeModeAction(action)) {
    if (!ReturnHomeFirst()) ServeGarageAction(action);
    CancelCall("pvPButtonBlinking");
  }
}

bool setup::ReturnHomeFirst() {
  if (Navigation::Current() == HomeScene || !backMain) return false;
  EMBER_LOG_DEBUG("<color=green>goto Main menu </color> ");
  backMain = false;
  backMainMenu();
  return true;
}

bool setup::ServeModeAction(std::string_view action) {
  const Mode* mode = std::ranges::find(kModes, action, &Mode::action);
  if (mode == std::end(kModes)) return false;
  // True means the command was recognised, not finished: the message is left uncleared for the
  // next check.
  if (ReturnHomeFirst()) return true;
  if (mode->inGameMenu) {
    OpenGameMenu();
  } else {
    Navigation::Set(HomeScene, HomeScene);
  }
  // Cleared so that Blink must see the home scene anew before leaving it can end the blinking.
  blinkingActive = false;
  CallRepeating(mode->blinkCall, 0, kBlinkSeconds, [this, index = mode - kModes] { Blink(index); });
  EMBER_LOG_DEBUG("<color=green>{} Blinking</color> ", action);
  lockSystemActionMessage->clear();
  return true;
}

void setup::ServeGarageAction(std::string_view action) {
  struct Form {
    std::string_view prefix;
    const char* counted;
    GarageTab tab;
  };
  static constexpr Form kForms[] = {{"garageShip", "ship", GarageTab::Ship},
                                    {"garageDrone", "drone", GarageTab::Drone},
                                    {"garageShield", "shield", GarageTab::Shield}};
  for (const Form& form : kForms) {
    if (!action.starts_with(form.prefix)) continue;
    // Cleared before the number is read, so a command with a missing or zero number is dropped
    // rather than tried again.
    lockSystemActionMessage->clear();
    const int number = ParseDecimal<int>(action.substr(form.prefix.size())).value_or(0);
    if (number < 1) return;
    // Commands count from one and the carousels from zero: "garageDrone3" leaves "3" after the
    // prefix and selects index 2.
    lockSystemShipCount = number - 1;
    EMBER_LOG_DEBUG("<color=red> {}Count: </color> {}", form.counted, lockSystemShipCount);
    OpenGarageTab(form.tab);
    CallLater("naviShip", 0);
    if (form.tab != GarageTab::Ship) FinishGarageCommand();
  }
}

void setup::naviShip() {
  // The garage may not exist yet, so this tries again every 0.1 seconds until it does.
  if (!garageSetup::instance) return CallLater("naviShip", 0.1F);
  FinishGarageCommand();
  garageSetup::instance->selectedship(lockSystemShipCount);
  for (const Ref<PanelCarousel>& carousel : {scrollPanel, scrollPanelDrone, scrollPanelShield}) {
    if (carousel) carousel->GoToPanel(lockSystemShipCount);
  }
  ShowHeaderSoon();
}

void setup::Blink(size_t mode) {
  const Ref<Object> icon = this->*kModes[mode].icon;
  if (!icon) return;
  // The survival icon changes only in the game menu reached from home; the others change wherever
  // the player is.
  if (icon != blinkingSurvivalIcon || Navigation::Is(GameMenu, HomeScene)) objectVisibilitychange(*icon);
  // A tick at home sets blinkingActive, and the first tick elsewhere after that stops the call and
  // hides the icon. Until home has been seen, the icon goes on blinking on other screens.
  if (Navigation::Current() == HomeScene) {
    blinkingActive = true;
  } else if (blinkingActive) {
    CancelCall(kModes[mode].blinkCall);
    blinkingActive = false;
    icon->SetActive(false);
    if (icon == blinkingPVPIcon || icon == blinkingQuickBattleIcon)
      EMBER_LOG_DEBUG("<color=red>*** Villogás befejezés! </color>");
  }
}

void setup::setBlinkingActive(bool on) {
  blinkingActive = on;
  // Turning it on only sets the flag, while turning it off also stops the blinking of each mode
  // and hides its icon.
  if (on) return;
  for (const Mode& mode : kModes) {
    CancelCall(mode.blinkCall);
    SetActive(this->*mode.icon, false);
  }
}

}  // namespace ember

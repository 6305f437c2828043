/*
 * Puts the menu into its various screens by recording a current and a previous state in Navigation
 * and switching canvases, header buttons and texture renders to match. The previous state matters
 * later: the shop, for one, uses it to decide what to hide beneath itself. Some changes are
 * finished by delayed calls known by name, so a setter that overtakes one has to cancel it by the
 * same name. Setters that build on another, such as OpenSurvival, record their own state last.
 */
#include "ads/analytics.h"
#include "engine/core.h"
#include "menu/effects/texture_render.h"
#include "menu/menu_panel_animation.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {

using enum GameState;

void setup::setGarage_gameState() {
  // The question is answered before Set replaces the pair, so it judges the route by which the
  // garage was reached.
  Navigation::Set(Garage, Navigation::InvolvesAdventure() ? AdventureScene : HomeScene);
  disableAllMainTextureRender();
  SetActive(shopObject, false);
  SwitchOn({headerBackButton, mainMenuCanvas});
  HideGarageDockButtons();
  EMBER_LOG_DEBUG("### ShowHeader garage state");
}

void setup::setGameMenuState() {
  Navigation::Set(GameMenu, HomeScene);
  EMBER_LOG_DEBUG("### Game State Menu");
  SwitchOff({mainMenuCanvas, menuCanvas});
  SetActive(gameCanvas, true);
  SwitchOffAndOn(headerBackButton);
  disableAllMainTextureRender();
}

void setup::setQuickBattleState() {
  static constexpr const char* kWeekdays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  Navigation::Set(QuickBattleMenu, GameMenu);
  EMBER_LOG_DEBUG("set Quick state");
  Trigger(AnimatorOf(gameCanvas), "out");
  Rewind(quickBattleAnimator);
  SetActive(quickBattleCanvas, true);
  // The canvas stays on for half a second so that its "out" animation can play before it is
  // disabled.
  CallLater("disableGameCanvas", 0.5F);
  // The day's number is used directly as an index, so the table has to keep the order of
  // DayOfWeek, with Sunday at 0.
  Analytics::Log("daily_challenge_open", "day_id", kWeekdays[static_cast<int>(CurrentServerTime().DayOfWeek())]);
}

void setup::setBoss_gameState() {
  Navigation::Set(BossMenu, HomeScene);
  SwitchOff({shopObject, scrollBG, menuCanvas, gameCanvas});
  delMainTextureRenders();
  SwitchOn({headerUI, headerBackButton, bossWin, bossTextureRenders});
  EMBER_LOG_DEBUG("### ShowHeader Boss state");
  ShowHeaderSoon();
  // Taken away last, when the boss screen beneath it has been switched on.
  SetActive(loadingScreen, false);
}

void setup::setMulti_gameState() {
  Navigation::Set(PvP, HomeScene);
  EMBER_LOG_DEBUG("set Multi gameState");
  SetActive(menuCanvas, false);
  SetActive(pvpScreen, true);
  hideHeader();
}

void setup::setPVPMenu() {
  Navigation::Set(PvPMenu, HomeScene);
  SetActive(mainMenuCanvas, false);
  setDownButtons(false);
  // Left pending, this call would fire after the menu had been opened again. Running it now puts
  // its effect before SwitchOn.
  if (IsCallPending("disablePvPMenu")) {
    // It is still on its way out.
    CancelCall("disablePvPMenu");
    disablePvPMenu();
  }
  SwitchOn({headerBackButton, pvpMenu});
}

void setup::setSpinWheel_gameState() {
  // Read before Set overwrites the current state; it decides both where the wheel returns to and
  // whether the adventure has to make way.
  const bool fromMap = Navigation::Current() == AdventureScene;
  Navigation::Set(SpinWheel, fromMap ? AdventureScene : HomeScene);
  if (fromMap) TriggerAdventure("showGarage");
  // A header still waiting to appear would otherwise come back over the wheel.
  CancelCall("showHeader");
  hideHeader();
  SwitchOff({shopObject, scrollBG, mainMenuTextureRender});
  SetActive(spinWheelUI, true);
  Analytics::Log("lucky_wheel_panel");
}

void setup::setAdventure_gameState() {
  Navigation::Set(AdventureScene, AdventureScene);
  SetActive(headerUI, true);
  SwitchOff({shopObject, scrollBG});
  EMBER_LOG_DEBUG("setAdventure_gameState");
  ShowHeaderSoon();
}

void setup::setGameSkillWheel_gameState() {
  Navigation::Set(gameSkillWheel, HomeScene);
  EMBER_LOG_DEBUG("### set Game Skill Wheel");
  soundClick();
  SwitchOn({gameSkillWheelWin, fakeBackButton});
  SetActive(mainMenuCanvas, false);
  disableAllMainTextureRender();
}

// The reverse of setGameMenuState: the canvases change places and the texture renders return. It
// keeps GameMenu as the previous state, where setHomeState records home twice.
void setup::setMainMenuState() {
  Navigation::Set(HomeScene, GameMenu);
  EMBER_LOG_DEBUG("### Main State Menu");
  SwitchOn({mainMenuCanvas, headerBackButton});
  SetActive(gameCanvas, false);
  enableAllMainTextureRender();
}

void setup::setHomeState() {
  EMBER_LOG_DEBUG("set Home state");
  EMBER_LOG_DEBUG("*** MEMCLEAN!");
  Run(memClean());
  Navigation::Set(HomeScene, HomeScene);
  enableMainTextureRender();
}

// Only records the state and switches nothing, but hideActualUI depends on it when the shop opens
// over the popup.
void setup::setOptionState() {
  Navigation::Set(SettingPopup, HomeScene);
  EMBER_LOG_DEBUG("set Setting Popup state");
}

void setup::setProfileState() {
  Navigation::Set(Profile, HomeScene);
  EMBER_LOG_DEBUG("set Setting Popup state");
}

void setup::setGarageSkinState() {
  // Only the current state changes, so the record of where the garage was entered from survives.
  Navigation::SetCurrent(GarageSkin);
  if (!textureRender::instance) return;
  textureRender::instance->disableImg();
  textureRender::instance->OnCreate();
}

void setup::OpenSurvival() {
  EMBER_LOG_DEBUG("asd OPEN SURVIVAL");
  setGameMenuState();
  Trigger(AnimatorOf(gameCanvas), "out");
  survivalPanel->Open();
  // Has to follow setGameMenuState, which records GameMenu over HomeScene and would overwrite this
  // pair.
  Navigation::Set(EndlessScene, GameMenu);
}

void setup::setGarageUI() {
  SwitchOn({garageShipUI, garageRender});
  setMenuCanvas(false);
  setGarage_gameState();
}

void setup::waitedGarageState(float timer) {
  // Restarts the wait, so two calls in quick succession open the garage once, timed from the
  // second.
  CancelCall("setGarageUI");
  CallLater("setGarageUI", timer);
}

void setup::showAdventureGarage() {
  soundClick();
  waitedGarageState(0.5F);
}

void setup::setMenuAnim() {
  CloseGarage();
  CloseShop();
  enableMainMenuUI();
  enableAllMainTextureRender();
  // Hidden at once and brought back by ShowHeaderSoon, after the rest of the menu has been
  // switched.
  hideHeader();
  EMBER_LOG_DEBUG("### Home-Garage state");
  ShowHeaderSoon();
  SwitchOn({headerUI, mainMenuCanvas});
  SwitchOff({headerBackButton, gameCanvas});
  Navigation::Set(HomeScene, HomeScene);
  InOutMenu();
  EMBER_LOG_DEBUG("### show down doc!");
  for (const Ref<Animator>& animator : menuAnimators) Rewind(animator);
}

}  // namespace ember

/*
 * Takes the player back one screen. backGameState locks the controls and, after a short delay, has
 * waited_backGameState called by name. That may show an advertisement, then showActualUI builds a
 * BackSteps, which picks a step by the previous state and, in many steps, a branch by the current
 * one. A step closes the screen being left, switches on the one beneath and may rewrite the
 * navigation states. waited_backGameState reads those states again afterwards, so what a step
 * leaves in Navigation decides the closing adjustments.
 */
#include "ads/ad_manager.h"
#include "economy/results/level_failed_ui_controller.h"
#include "economy/results/victory.h"
#include "economy/shop/shop.h"
#include "engine/core.h"
#include "engine/ui/pointer.h"
#include "hangar/garage/garage_setup.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/setup_helper.h"
#include "menu/switching.h"

namespace ember {

using enum GameState;

namespace {

constexpr float kBackDelay = 0.3F;
constexpr float kGarageExitSeconds = 0.1F;

}  // namespace

/// Shows the previous screen again. There is no stack: each step is named after the previous state, and chooses by
/// the state that is being left.
class setup::BackSteps {
 public:
  explicit BackSteps(setup& menu) : menu(menu), leaving(Navigation::Current()), fromShop(leaving == Shop) {}

  // A state without a case changes no screen here, but waited_backGameState still does its closing
  // work.
  void To(GameState previous) {
    switch (previous) {
      case HomeScene: return ToHome();
      case AdventureScene: return ToMap();
      case EndlessScene: return ToEndless();
      case BeforeStart: return ToBeforeStart();
      case SettingPopup: return ToPopup("setting");
      case CreditsPopup: return ToPopup("credits");
      case tryShip:
      case tryDrone:
      case tryShield: return ToTestFlight(previous);
      case Garage:
      case GarageSkin: return ToGarage(previous == GarageSkin);
      case SpinWheel: return ToLuckyWheel();
      case gameSkillWheel: return ToSkillWheel();
      case PvP: return ToMatchResults();
      case PvPMenu: return ToMatchMenu();
      case GameMenu: return ToGameMenu();
      case BossMenu: return ToBossMenu();
      case BossGame: return ToBossGame();
      case QuickBattleMenu: return ToQuickBattles();
      case Profile: return ToProfile();
      default: return;
    }
  }

 private:
  void MenuBase() {
    menu.CloseGarage();
    menu.CloseShop();
    menu.enableMainMenuUI();
  }

  void RestartHeader() {
    SwitchOffAndOn(menu.headerUI);
    SetActive(menu.headerBackButton, false);
  }

  // hideHeader comes before ShowHeaderSoon, so that the header appears anew over the main menu
  // instead of staying as the left screen had it.
  void HomeWithHeaderLater(std::string_view log) {
    menu.enableMainMenuUI();
    menu.enableMainTextureRender();
    menu.hideHeader();
    EMBER_LOG_DEBUG("{}", log);
    menu.ShowHeaderSoon();
    SetActive(menu.headerUI, true);
    SetActive(menu.headerBackButton, false);
  }

  void LeaveShop() {
    menu.CloseShop();
    SetActive(menu.headerUI, true);
    menu.ShowHeaderSoon();
  }

  void LeaveShopOverBattle(std::string_view log) {
    LeaveShop();
    SetActive(menu.headerBackButton, false);
    EMBER_LOG_DEBUG("{}", log);
  }

  // A showGarage trigger that was set but not yet used up could send the map to the garage again,
  // so it is cleared before "back" is set.
  void SlideMapBack() {
    const Ref<Animator> map = menu.andventureUI ? AnimatorOf(menu.andventureUI->Root()) : nullptr;
    if (map) map->ResetTrigger("showGarage");
    Trigger(map, "back");
  }

  // Tests for the map itself, so a step may call it whether or not the map is there. The map is
  // put at the origin before the slide starts.
  void PlaceMap() {
    if (!menu.andventureUI) return;
    SwitchOn({menu.andventureUI, menu.andventureBG});
    menu.andventureUI->SetLocalPosition(Vec3{});
    SlideMapBack();
  }

  // The states are written before the menu is torn down: home becomes current, and the scene that
  // was left becomes previous.
  void LeaveScene(GameState previous) {
    Navigation::Set(HomeScene, previous);
    menu.showLoadingScreen();
    menu.destroySetup();
    menu.GoBackHome();
  }

  // Victory comes first if both screens exist. Showing restarts the screen's object before its
  // panels are set; hiding touches the panels alone. One generic lambda serves both types because
  // each has object and setPanels.
  static void ShowResults(bool shown) {
    const auto show = [shown](auto& results) {
      if (shown) SwitchOffAndOn(results.object());
      results.setPanels(shown);
    };
    if (Victory::instance) {
      show(*Victory::instance);
    } else if (LevelFailedUIController::instance) {
      show(*LevelFailedUIController::instance);
    }
  }

  void ToHome() {
    menu.LogGarageWindow();
    // The wheel that the map opened leads back there by either of its back buttons: the map's own comes in front of
    // the other only a few frames after the wheel opens.
    if (leaving == SpinWheel && isAdventureToSpin) return menu.backSpinToAdventure();
    // Branches that set no state here rely on waited_backGameState, which copies the previous
    // state, HomeScene, into the current one while mainMenu exists or the shop is still current.
    switch (leaving) {
      case PvPMenu:
        EMBER_LOG_DEBUG("### Hide Panels PVPMenu");
        menu.enableAllMainTextureRender();
        Trigger(AnimatorOf(menu.pvpMenu), "out");
        SetActive(menu.mainMenuCanvas, true);
        SetActive(menu.headerBackButton, false);
        return menu.CallLater("disablePvPMenu", 1);
      case Shop:
        menu.setMenuAnim();
        EMBER_LOG_DEBUG("Vissza a main Menube");
        return RestartHeader();
      case GameMenu:
        GameMenuToHome();
        SetActive(menu.gameCanvas_dummy, false);
        SwitchOffAndOn(menu.mainMenuCanvas);
        return EMBER_LOG_DEBUG("Back Main Menu");
      case Garage: return GarageToHome();
      // The boss menu leads back to the game menu, although HomeScene is the previous state.
      case BossMenu:
        BossMenuToGameMenu();
        EMBER_LOG_DEBUG("### Home-Boss state");
        return Navigation::Set(GameMenu, Garage);
      case PvP:
        EMBER_LOG_DEBUG("### Hide Panels PVP");
        ShowResults(false);
        [[fallthrough]];
      default:
        menu.CloseShop();
        SwitchOff({menu.textureRenderGarageFX, menu.spinWheelUI});
        HomeWithHeaderLater("### ShowHeader 11");
        menu.CallLater("reinitMainMenu", 0.05F);
        return Navigation::SetCurrent(HomeScene);
    }
  }

  void GameMenuToHome() {
    MenuBase();
    menu.enableAllMainTextureRender();
    RestartHeader();
    SetActive(menu.gameCanvas, false);
  }

  // Leaves Navigation to its callers, because they want different previous states: ToHome sets
  // Garage, ToBossMenu sets GameMenu.
  void BossMenuToGameMenu() {
    MenuBase();
    SwitchOff({menu.menuCanvas, menu.bossWin, menu.bossTextureRenders});
    SwitchOn({menu.headerBackButton, menu.gameCanvas});
  }

  void GarageToHome() {
    // Copied before the flag is cleared below, so that the menu still knows where the garage was
    // opened. The flag serves for one return to the map; the next exit goes home unless it is set
    // again.
    menu.isAdventureGarage = isAdventureToGarage;
    if (isAdventureToGarage) {
      EMBER_LOG_DEBUG("### Back garageTo adventure");
      isAdventureToGarage = false;
      return menu.OnClick_StartAdventure();
    }
    for (const Ref<Object>& window : {menu.garageShipWin, menu.garageDroneWin, menu.garageShieldWin}) {
      Trigger(AnimatorOf(window), "exit");
    }
    // The controls stay locked for the same 0.1 seconds that setMenuAnim waits, so no press lands
    // in between.
    SuspendControls(kGarageExitSeconds);
    menu.CallLater("setMenuAnim", kGarageExitSeconds);
    menu.LogGarageWindow();
  }

  // The order of the tests matters. The first branch takes the wheel and the garage when
  // setupHelper is missing, so the next two may use its instance without a test. The last branch
  // is for leaving the map itself, not a screen on top of it.
  void ToMap() {
    if ((leaving == SpinWheel || leaving == Garage) && !setupHelper::instance) {
      menu.OnClick_StartAdventure();  // No map lies under the screen, so it has to be loaded.
    } else if (leaving == SpinWheel) {
      setupHelper::instance->closeSpinWheel();
      SlideMapBack();
      if (menu.andventureUI) Navigation::SetCurrent(AdventureScene);
      EMBER_LOG_DEBUG("Adventure back spinWheel");
    } else if (leaving == Garage) {
      GarageToMap();
    } else if (fromShop) {
      PlaceMap();
      EMBER_LOG_DEBUG("Adventure back");
      LeaveShopOverBattle("### Back Menu button adventure-Shop");
      SwitchOffAndOn(menu.mainMenu);
      SwitchOffAndOn(menu.mainMenuCanvas);
      // With both states at AdventureScene, the next step back reaches the last branch here and
      // leaves the map for home.
      Navigation::Set(AdventureScene, AdventureScene);
    } else {
      EMBER_LOG_DEBUG("### Back Menu button Adventure");
      menu.CancelAllPurchases();
      MenuMessage::Write("StartGameMenu");
      LeaveScene(AdventureScene);
      menu.waitedDestroy();
    }
  }

  void GarageToMap() {
    setupHelper::instance->closeGarage();
    LeaveShop();
    SetActive(menu.garageRender, false);
    // When Find returns nothing, the dock stored earlier in garageSetup is used.
    if (Object* dock = Find("DownDock")) garageSetup::garageDownDoc = dock;
    SetActive(garageSetup::garageDownDoc, true);
    Rewind(AnimatorOf(garageSetup::garageDownDoc));
    Trigger(AnimatorOf(garageSetup::garageDownDoc), "enableButton");
    Rewind(AnimatorOf(menu.object()));
    EMBER_LOG_DEBUG("Adventure back garage");
    Navigation::SetCurrent(AdventureScene);
  }

  void ToEndless() {
    if (fromShop) {
      LeaveShopOverBattle("### Back Menu button endles-Shop");
      return Navigation::SetCurrent(EndlessScene);
    }
    EMBER_LOG_DEBUG("### Back Menu button endles");
    MenuMessage::Write("StartGameMenu");
    LeaveScene(EndlessScene);
  }

  void ToBeforeStart() {
    EMBER_LOG_DEBUG("### ShowHeader 20");
    if (!fromShop) {
      menu.CancelAllPurchases();
      return LeaveScene(AdventureScene);
    }
    if (menu.andventureUI) EMBER_LOG_DEBUG("Adventure back before");
    EMBER_LOG_DEBUG("### beforeStart");
    // Sets no state itself: while Shop is still current, waited_backGameState makes BeforeStart
    // current afterwards.
    LeaveShop();
    if (menu.andventureUI) EMBER_LOG_DEBUG("Adventure back before 2");
    PlaceMap();
  }

  // Both popups share this step and differ in the log text alone. With a map beneath the shop,
  // both states become AdventureScene, so the popup is no longer a screen to go back to.
  void ToPopup(std::string_view name) {
    if (fromShop) {
      menu.CloseShop();
      if (menu.andventureUI) {
        SlideMapBack();
        Navigation::Set(AdventureScene, AdventureScene);
      }
      EMBER_LOG_DEBUG("{} popup", name);
      if (setupHelper::instance) Trigger(setupHelper::instance->dowNDocMenu, "enableButton");
      EMBER_LOG_DEBUG("{}  back shop ->{}PopUp+triger out", name == "setting" ? "adventure" : "adventur", name);
      if (shop::instance) SetActive(shop::instance->downDoc, false);
    }
    EMBER_LOG_DEBUG("adventur  back shop ->{}PopUp", name);
  }

  void ToTestFlight(GameState flight) {
    EMBER_LOG_DEBUG("### back TryShip");
    if (!fromShop) return;
    LeaveShop();
    // The state is written back as it came, so one step serves the ship, drone and shield flights.
    Navigation::Set(flight, flight);
  }

  void ToGarage(bool skins) {
    if (leaving == Garage) {
      RebuildHome(skins);
    } else if (leaving == HomeScene) {
      MenuBase();
      HomeWithHeaderLater("### ShowHeader 9");
      EMBER_LOG_DEBUG(" Nem jött Be!");
      Navigation::Set(HomeScene, Garage);
    } else if (fromShop && !menu.mainMenu) {
      menu.CloseShop();
      SwitchOff({menu.textureRenderGarageFX, menu.headerBackButton});
      if (setupHelper::instance) setupHelper::instance->showGarage();
      EMBER_LOG_DEBUG("back shop->garazs");
      // AdventureScene as previous state leads the next step back through ToMap to GarageToMap.
      // waited_backGameState does not overwrite Garage, as there is no main menu and Shop is no
      // longer current.
      Navigation::Set(Garage, AdventureScene);
    } else if (skins) {
      menu.CloseShop();
      SwitchOn({menu.garageSkinWin, menu.fakeBackShipkButton, menu.textureRenderGarageFX});
      SetActive(menu.mainMenuCanvas, false);
      EMBER_LOG_DEBUG("### shop-garageSkin back");
    } else {
      menu.CloseShop();
      EMBER_LOG_DEBUG("### shop-garage back");
      SwitchOn({menu.textureRenderGarageFX, menu.headerUI});
      menu.HideGarageDockButtons();
      menu.disableMainTextureRender();
    }
  }

  void RebuildHome(bool fromSkins) {
    MenuBase();
    menu.enableAllMainTextureRender();
    HomeWithHeaderLater("### Grage-Garage state");
    SetActive(menu.mainMenuCanvas, true);
    SetActive(menu.gameCanvas, false);
    Navigation::Set(HomeScene, HomeScene);
    if (fromSkins) return;
    for (const Ref<Animator>& animator : menu.menuAnimators) {
      // The dock is known by its name, and "DownDoc" also matches "DownDock". It is rewound before
      // its trigger, while the other animators play "out".
      const bool isDock = animator && animator->object().Name().find("DownDoc") != std::string::npos;
      if (isDock) Rewind(animator);
      Trigger(animator, isDock ? "enableButton" : "out");
    }
  }

  void ToLuckyWheel() {
    menu.CloseShop();
    // The wheel is shown unless it is the screen being left. When previous and current are both
    // SpinWheel, the step goes home instead.
    SetActive(menu.spinWheelUI, leaving != SpinWheel);
    menu.enableMainMenuUI();
    if (fromShop) {
      EMBER_LOG_DEBUG("Back spin Wheel screen->shop");
      Navigation::Set(SpinWheel, AdventureScene);
    } else if (leaving == SpinWheel) {
      HomeWithHeaderLater("### ShowHeader 12");
      Navigation::Set(HomeScene, SpinWheel);
    } else {
      RestartHeader();
      menu.disableMainTextureRender();
      EMBER_LOG_DEBUG("### ShowHeader 18");
    }
  }

  void ToSkillWheel() {
    menu.CloseGarage();
    menu.CloseShop();
    RestartHeader();
    SwitchOn({menu.fakeBackButton, menu.gameSkillWheelWin});
    EMBER_LOG_DEBUG("Back gameSkillWheel screen");
  }

  void ToMatchResults() {
    if (!fromShop) return;
    menu.CloseShop();
    RestartHeader();
    EMBER_LOG_DEBUG("### show Actual UI PVP");
    ShowResults(true);
  }

  void ToMatchMenu() {
    EMBER_LOG_DEBUG("### Back PVP menu");
    if (!fromShop) return;
    menu.CloseShop();
    Navigation::SetCurrent(PvPMenu);
    // PvPMenu is still the previous state, so waited_backGameState calls setPVPMenu after this.
    menu.disablePvPMenu();
  }

  void ToGameMenu() {
    EMBER_LOG_DEBUG("### ShowHeader 19");
    if (leaving == GameMenu) {
      EMBER_LOG_DEBUG("### garage Back?");
      GameMenuToHome();
      SetActive(menu.menuCanvas, true);
      return Navigation::Set(HomeScene, HomeScene);
    }
    if (fromShop) {
      LeaveShop();
      EMBER_LOG_DEBUG("### ShowHeader 20");
    } else if (leaving == QuickBattleMenu) {
      EMBER_LOG_DEBUG("### quick battle menu back game Menu");
      menu.CloseShop();
      // A disableGameCanvas call that is still waiting could switch the canvas off under the game
      // menu shown below.
      menu.CancelCall("disableGameCanvas");
      Trigger(menu.quickBattleAnimator, "Out");
    } else {
      return;
    }
    SwitchOn({menu.headerUI, menu.mainMenuWin, menu.gameMenuWin});
    // Both states become GameMenu, so the next step back takes the first branch and goes home.
    Navigation::Set(GameMenu, GameMenu);
  }

  void ToBossMenu() {
    if (fromShop) {
      MenuBase();
      menu.showHeader();
      SwitchOffAndOn(menu.bossWin);
      SwitchOn({menu.bossTextureRenders, menu.headerBackButton});
      EMBER_LOG_DEBUG("### show Boss-Shop state UI");
    } else if (leaving == BossMenu) {
      menu.showHeader();
      BossMenuToGameMenu();
      EMBER_LOG_DEBUG("### show Boss-Boss state UI");
      Navigation::Set(GameMenu, GameMenu);
    }
  }

  void ToBossGame() {
    if (fromShop) return LeaveShopOverBattle("### Back Menu button Boss-Shop");
    EMBER_LOG_DEBUG("### Back Menu button Boss State");
    // Differs from the message that the map and the endless battle write, so the two ways home can
    // be told apart.
    MenuMessage::Write("StartBossMenu");
    LeaveScene(BossGame);
  }

  void ToQuickBattles() {
    EMBER_LOG_DEBUG("### shop-> back Quick menu");
    if (!fromShop) return;
    EMBER_LOG_DEBUG("### shop-> back Quick menu feltétel teljesül");
    LeaveShop();
    SetActive(menu.gameMenuWin, false);
    SwitchOn({menu.mainMenuWin, menu.quickBattleCanvas});
    Rewind(menu.quickBattleAnimator);
    Navigation::Set(QuickBattleMenu, QuickBattleMenu);
  }

  /// The shop opened from the profile's header has no other way out: its own back button is switched off, and on the
  /// map there is no profile panel under it to close.
  void ToProfile() {
    if (!fromShop) return;
    EMBER_LOG_DEBUG("### shop-> back profile");
    menu.CloseShop();
    SetActive(menu.hideShopBackProfile, false);
    SetActive(menu.headerUI, true);
    SetActive(menu.headerBackButton, false);  // The profile is left by its own close button.
  }

  setup& menu;
  // Taken once at construction, since steps rewrite Navigation as they run. fromShop is computed
  // from leaving and so has to be declared after it.
  const GameState leaving;
  const bool fromShop;
};

void setup::backGameState() {
  // Locked for as long as the call waits, 0.3 seconds, so a second press cannot queue another step
  // back.
  SuspendControls(kBackDelay);
  CallLater("waited_backGameState", kBackDelay);
}

void setup::waited_backGameState() {
  const Ref<AdManager> ads = AdManager::Instance;
  // Asked before the step runs, while Garage is still the current state. The instance is tested
  // before CanShowInterstitial is called on it.
  if (Navigation::Current() == Garage && ads && AdManager::AdsReady() && ads->CanShowInterstitial()) {
    ads->ShowInterstitial();
  }
  EMBER_LOG_DEBUG("*** backGameState-> Aktuális pre: {}  {}", NameOf(Navigation::Previous()),
                  NameOf(Navigation::Current()));
  setDownButtons(true);
  showActualUI();
  // Previous is read again because the step may have changed it. If the step left PvP as previous
  // and Shop as current, PvP becomes current here; quick battles go through setQuickBattleState
  // instead.
  if (Navigation::Previous() == QuickBattleMenu) {
    setQuickBattleState();
    EMBER_LOG_DEBUG("Set Quick Battle");
  } else if (mainMenu || Navigation::Current() == Shop) {
    Navigation::SetCurrent(Navigation::Previous());
  }
  // Also true when the step itself set both states to HomeScene, as leaving the game menu does.
  if (Navigation::Previous() == HomeScene) setMenuCanvas(true);
  if (Navigation::Previous() == PvPMenu) {
    setPVPMenu();
    EMBER_LOG_DEBUG("Set pvp menu");
  }
}

void setup::showActualUI() {
  EMBER_LOG_DEBUG("### ShowActual UI");
  BackSteps(*this).To(Navigation::Previous());
  LogGarageWindow();
}

void setup::LogGarageWindow() const {
  if (garageShipWin) EMBER_LOG_DEBUG("### Garage UI: {}", IsOn(garageShipWin) ? "True" : "False");
}

}  // namespace ember

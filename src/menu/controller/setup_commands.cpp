/*
 * Carries out the one command that another screen left in Prefs under MenuMessage::kKey, so that
 * the menu opens where the player should land. messageChk, called from OnStart, picks the branch,
 * sets the navigation state and records in menuMessage what is being served. Garage commands take
 * two steps: the tab opens at once, and a call scheduled by name selects the item after
 * kSelectDelay. Those calls end in SelectInGarage, which also brings the header back.
 */
#include "battle/player/player.h"
#include "engine/core.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/panel_carousel.h"
#include "menu/main_menu.h"
#include "menu/menu_panel_animation.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/setup_helper.h"
#include "menu/switching.h"

namespace ember {

using enum GameState;

namespace {

/// The garage needs this long to open before an item can be selected.
constexpr float kSelectDelay = 0.2F;

int FlownShip() { return Player::instance ? Player::instance->actualShip : 0; }

}  // namespace

void setup::messageChk() {
  const auto closeGarage = [this] {
    CloseGarageWindows();
    SetActive(garageFX, false);
  };
  // The select argument is the name of the method that CallLater runs, so it has to match one
  // exactly, such as selectGarageDrone.
  const auto equipmentGarage = [this](GarageTab tab, std::string_view select) {
    OpenGarageTab(tab);
    CallLater(select, kSelectDelay);
    FinishGarageCommand();
  };

  const std::string command = Prefs::GetString(MenuMessage::kKey);
  if (command == "StartSpin") {
    SetActive(mainMenuCanvas, true);
    setMenuCanvas(false);
    setSpinWheel_gameState();
  } else if (command == "StartQuickBattle") {
    closeGarage();
    setQuickBattleState();
    menuMessage = Serving::GameMenu;
  } else if (command == "Adventure") {
    Navigation::Set(AdventureScene, AdventureScene);
    EMBER_LOG_DEBUG("*** Start Adventure Mode");
  } else if (command == "StartBossMenu") {
    closeGarage();
    setBoss_gameState();
    menuMessage = Serving::BossMenu;
  } else if (command == "StartSurvival") {
    menuMessage = Serving::Survival;
    Run(ForceOpenSurvival());
  } else if (command == "Next_PVP") {
    closeGarage();
    disableMainCanvas();
    setMulti_gameState();
    menuMessage = Serving::OneToOne;
  } else if (command == "PVPMenu") {
    EMBER_LOG_DEBUG("*** game-back pvp menu");
    disableAllMainTextureRender();
    setMenuCanvas(false);
    disablePvPMenu();
    closeGarage();
    setPVPMenu();
    // With Nothing here, showLoadingScreen and hideLoadingScreen also switch mainMenuCanvas; any
    // other value makes them leave it alone.
    menuMessage = Serving::Nothing;
  } else if (command == "StartGameMenu") {
    OpenGameMenu();
  } else if (command == "StartGarage") {
    ServeStartGarage();
  } else if (command == "StartDroneGarage") {
    EMBER_LOG_DEBUG("CASE: selectGarageDrone");
    equipmentGarage(GarageTab::Drone, "selectGarageDrone");
  } else if (command == "StartShieldGarage") {
    equipmentGarage(GarageTab::Shield, "selectGarageShield");
  } else if (command == "Advanture_StartGarage" || command == "Advanture_StartDroneGarage" ||
             command == "Advanture_StartShieldGarage") {
    // The three map commands share one path, because backAdventureGarage decides by the flown skin
    // and not by the command's text.
    CallLater("backAdventureGarage", 0.1F);
  } else {
    // An absent or unknown command leaves here, before mainMenuWin is switched on and the stored
    // message is cleared.
    return;
  }
  SetActive(mainMenuWin, true);
  MenuMessage::Clear();
}

void setup::OpenGameMenu() {
  SetActive(mainMenuWin, true);
  CloseGarageWindows();
  SetActive(garageFX, false);
  setGameMenuState();
  menuMessage = Serving::GameMenu;
}

// The shield tab differs from the other two: it hides the false back button, leaves mainMenuCanvas
// as it is, plays no menu exit and passes Garage, not HomeScene, as the second navigation state.
void setup::OpenGarageTab(GarageTab tab) {
  const bool shields = tab == GarageTab::Shield;
  setMenuCanvas(false);
  if (shields) {
    SetActive(fakeBackShipkButton, false);
  } else {
    SetActive(mainMenuCanvas, true);
    InOutMenu();
  }
  SetActive(shields ? garageShieldWin : tab == GarageTab::Drone ? garageDroneWin : garageShipWin, true);
  setGarage_gameState();
  // Comes after setGarage_gameState, so this pair of states stands whatever that call has set.
  Navigation::Set(Garage, shields ? Garage : HomeScene);
}

void setup::ServeStartGarage() {
  EMBER_LOG_DEBUG("***  Start GARAGE Message!");
  EMBER_LOG_DEBUG("***  Start GARAGE nincs start skin!!");
  // The flown skin decides the window: kNoSkin opens the ship tab, and any other value opens the
  // skin window with its own back button.
  const int skin = garageSetup::FlownSkin();
  if (skin == garageSetup::kNoSkin) {
    OpenGarageTab(GarageTab::Ship);
    CallLater("selectGarageShip", kSelectDelay);
  } else {
    EMBER_LOG_DEBUG("### select garage skin {}", skin);
    setMenuCanvas(false);
    InOutMenu();
    SetActive(garageSkinWin, true);
    setGarage_gameState();
    Navigation::Set(GarageSkin, HomeScene);
    SetActive(fakeBackShipkButton, true);
    CallLater("selectGarageSkin", kSelectDelay);
  }
  FinishGarageCommand();
}

void setup::FinishGarageCommand() {
  EMBER_LOG_DEBUG("### select garage");
  SetActive(garageFX, true);
  menuMessage = Serving::Garage;
}

// Opens the survival panel in stages: the panel's object is switched on first, and Open follows a
// frame and a further 0.1 seconds later. messageChk does not wait for this and clears the command
// meanwhile.
Routine setup::ForceOpenSurvival() {
  setGameMenuState();
  if (const Ref<Animator> animator = AnimatorOf(gameCanvas)) {
    animator->ResetToDefaultPose();
    animator->SetFlag("wait", true);
  }
  SwitchObjectOf(survivalPanel, true);
  co_await NextFrame();
  EMBER_LOG_DEBUG("asd FORCE OPEN SURVIVAL");
  co_await Seconds(0.1F);
  // Checked again because the panel may have gone during the waits above.
  if (survivalPanel) survivalPanel->Open();
}

// Item 0 stands for no selection and returns before the header is scheduled. FlownShip gives 0
// when there is no player, so selectGarageShip then changes nothing.
void setup::SelectInGarage(int item, const Ref<PanelCarousel>& carousel) {
  if (item == 0) return;
  if (garageSetup::instance) garageSetup::instance->selectedship(item);
  if (carousel) carousel->GoToPanel(item);
  ShowHeaderSoon();
}

void setup::selectGarageShip() {
  EMBER_LOG_DEBUG("ACTUAL SHIP:{}", FlownShip());
  SelectInGarage(FlownShip(), scrollPanel);
}

void setup::selectGarageSkin() {
  EMBER_LOG_DEBUG("<color= yellow>ACTUAL SHIP:</color>{}", FlownShip());
  SelectInGarage(FlownShip(), scrollPanel);
}

void setup::selectGarageDrone() {
  const int drone = Prefs::GetInt(garageSetup::kDroneKey);
  EMBER_LOG_DEBUG("ACTUAL DRONE:{}", drone);
  SelectInGarage(drone, scrollPanel);
}

void setup::selectGarageShield() {
  const int shield = Prefs::GetInt(garageSetup::kShieldKey);
  EMBER_LOG_DEBUG("ACTUAL SHIELD:{}", shield);
  // No carousel is passed, so the shield is selected and the header shown without any scrolling.
  SelectInGarage(shield, nullptr);
}

void setup::backAdventureGarage() {
  const int skin = garageSetup::FlownSkin();
  if (Main::instance) Trigger(AnimatorOf(Main::instance->object()), "showGarage");
  if (skin == garageSetup::kNoSkin) {
    if (setupHelper::instance) setupHelper::instance->showGarage();
    return Trigger(AnimatorOf(Find("DownDoc")), "out");
  }
  // Has to be set before selectGarageSkin runs, as that reads the ship back through FlownShip.
  // With skin 7, actualShip becomes 7 and, 0.2 seconds later, SelectInGarage receives 7.
  if (Player::instance) Player::instance->actualShip = skin;
  if (setupHelper::instance) setupHelper::instance->downMenuAnimation();
  SetActive(garageShipWin, false);
  SwitchOn({garageSkinWin, garageRender, fakeBackShipkButton});
  Navigation::Set(GarageSkin, AdventureScene);
  CallLater("selectGarageSkin", kSelectDelay);
  EMBER_LOG_DEBUG("### select garage skin {}", skin);
}

}  // namespace ember

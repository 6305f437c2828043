/*
 * Hands the level map's scene objects to the menu controller in `setup::instance`, and answers the
 * buttons for the garage, the wheel and the sound settings. `OnEnable` passes on the spinner's
 * parts and `OnStart` the rest, each doing without a controller if there is none. The two buttons
 * that leave the map share `LeaveWith`, which writes down a command, tears the menu down and loads
 * the main scene. The closing actions play animator triggers on the screens named in this
 * component's own references.
 */
#include "menu/setup_helper.h"

#include "battle/sound/fx_sound.h"
#include "battle/sound/sound_settings.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr float kMenuAnimationSpeed = 3;

}  // namespace

REGISTER_COMPONENT(setupHelper);

void setupHelper::Describe(Schema<setupHelper>& schema) {
  schema.Field("adventureBG", &setupHelper::adventureBG)
      .Field("mainCanvas", &setupHelper::mainCanvas)
      .Field("downButtons", &setupHelper::downButtons)
      .Field("hideMenuCanvas", &setupHelper::hideMenuCanvas)
      .Field("loadingScreen", &setupHelper::loadingScreen)
      .Field("spinnerButton", &setupHelper::spinnerButton)
      .Field("spinnerUI", &setupHelper::spinnerUI)
      .Field("spinTimer_print", &setupHelper::spinTimer_print)
      .Field("spinFree_print", &setupHelper::spinFree_print)
      .Field("dowNDocMenu", &setupHelper::dowNDocMenu);
  schema.Action("showGarage", &setupHelper::showGarage)
      .Action("showSpinWheel", &setupHelper::showSpinWheel)
      .Action("setSpinWheelGameState", &setupHelper::setSpinWheelGameState)
      .Action("clickedButtonMusic", &setupHelper::clickedButtonMusic)
      .Action("clickedButtonBgFX", &setupHelper::clickedButtonBgFX)
      .Action("closeSpinWheel", &setupHelper::closeSpinWheel)
      .Action("closeGarage", &setupHelper::closeGarage)
      .Action("downMenuAnimation", &setupHelper::downMenuAnimation)
      .Action("setMenuAnimation", &setupHelper::setMenuAnimation)
      .Action("showLoadingScreen", &setupHelper::showLoadingScreen)
      .Action("setSlidePanel", &setupHelper::setSlidePanel);
}

void setupHelper::OnEnable() {
  if (!setup::instance) return;
  // The actual UI is hidden at once, but the main texture is dropped in a deferred call. The
  // controller may be gone by the time that call runs, so it is looked up and tested again there.
  setup::instance->hideActualUI();
  spinnerSetup();
  CallLater("disableMainTexture", 0, [] {
    if (setup::instance) setup::instance->delMainTextureRenders();
  });
}

// Dereferences the controller untested; `OnEnable` has checked it just before.
void setupHelper::spinnerSetup() {
  setup& menu = *setup::instance;
  menu.spinnerButon = spinnerButton;
  menu.timerPrint = spinTimer_print;
  menu.spinWheelUI = spinnerUI;
  menu.freePrint = spinFree_print;
}

void setupHelper::OnStart() {
  // Claimed before the controller is looked for, so `setupHelper::instance` is set even on a map
  // without one.
  instance.Claim(*this);
  if (!setup::instance) return;
  setup& menu = *setup::instance;
  menu.downButtons = downButtons;
  EMBER_LOG_DEBUG("found setup Instance");
  menu.andventureUI = object();
  menu.andventureBG = adventureBG;
  menu.hideLoadingScreen();
  menu.hideMenuCanvas = hideMenuCanvas;
  // The main menu and its canvas go off, lose their camera and come on again, so both end switched
  // on whatever their state was before.
  setSlidePanel(false);
  Destroy(menu.mainMenuActiveCamera);
  setSlidePanel(true);
  setMenuAnimation(true);
  // A battle's command has done its work here. Left pending, it would make the next launch take home for the map.
  if (Prefs::GetString(MenuMessage::kKey) == "Adventure") MenuMessage::Clear();
}

void setupHelper::showGarage() { LeaveWith("StartGarage", "waitedShowgarage", setup::isAdventureToGarage); }

void setupHelper::showSpinWheel() { LeaveWith("StartSpin", "waitedShowSpinWheel", setup::isAdventureToSpin); }

// `returnsToMap` is one of the controller's static flags. It is only ever raised here: from a
// state other than the two tested, it keeps the value it had.
void setupHelper::LeaveWith(std::string_view command, std::string_view call, bool& returnsToMap) {
  // After a battle the map's state is BeforeStart.
  const GameState state = Navigation::Current();
  if (state == GameState::AdventureScene || state == GameState::BeforeStart) returnsToMap = true;
  // Written before the scene changes. The state above is also read first, because the delayed call
  // replaces it with `HomeScene`.
  MenuMessage::Write(command);
  FXSound::buttonClick01();
  CallLater(call, 0.1F, [this] {
    // The controller may have gone during the delay. The steps after this block run regardless, so
    // the main scene loads either way.
    if (setup::instance) {
      setup::instance->CancelAllPurchases();
      setup::instance->showLoadingScreen();
      setup::instance->destroySetup();
    }
    Run(setup::destroyDontDestroyObjects());
    setup::StartLoader(*this, setup::kMainScene);
    Navigation::Set(GameState::HomeScene, GameState::HomeScene);
  });
}

void setupHelper::setSpinWheelGameState() {
  setup::instance->soundClick();
  setup::instance->setSpinWheel_gameState();
}

void setupHelper::clickedButtonMusic() { Settings::instance->ButtonMusicClicked(); }

void setupHelper::clickedButtonBgFX() { Settings::instance->ButtonBackgroundMusicClicked(); }

// An empty `spinnerUI` yields no animator, which `Trigger` passes over, so the down menu still
// gets its own trigger.
void setupHelper::closeSpinWheel() {
  Trigger(AnimatorOf(spinnerUI), "back");
  Trigger(dowNDocMenu, "out");
}

// The triggers are set before the windows go off, since `Trigger` ignores an animator whose object
// is inactive.
void setupHelper::closeGarage() {
  Trigger(mainCanvas, "back");
  Trigger(dowNDocMenu, "out");
  const setup& menu = *setup::instance;
  SwitchOff({menu.garageUI, menu.garageShipWin, menu.garageDroneWin, menu.garageShieldWin});
}

void setupHelper::downMenuAnimation() {
  setMenuAnimation(true);
  Trigger(dowNDocMenu, "out");
  if (!Settings::instance) return;
  // `Settings` ends enabled even if it was off. Switching it off first makes the second call a
  // real change for one that was already on.
  Settings::instance->SetEnabled(false);
  Settings::instance->SetEnabled(true);
}

// Empty entries are skipped. The speed is set on every animator left, also when `value` is false,
// so it is in place when one is next switched on.
void setupHelper::setMenuAnimation(bool value) {
  for (const Ref<Animator>& animator : setup::instance->menuAnimators) {
    if (!animator) continue;
    animator->object().SetActive(value);
    animator->speed = kMenuAnimationSpeed;
  }
}

void setupHelper::setSlidePanel(bool on) {
  SetActive(setup::instance->mainMenu, on);
  SetActive(setup::instance->mainMenuCanvas, on);
}

}  // namespace ember

/*
 * Handles the main menu's buttons. The popup openers go through OpenPopup and several scene starts
 * through Launch, so that click sound, screens and Navigation state change together. Both work on
 * the shared setup::instance, which must exist by then, whereas the start-up hooks and
 * reinitMainMenu tolerate its absence. Closing a popup restores the menu through a delayed
 * reinitMainMenu.
 */
#include "menu/main_menu.h"

#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "menu/menu_panel_animation.h"
#include "menu/navigation_state.h"
#include "menu/panels/credits_panel.h"
#include "menu/panels/options_panel.h"
#include "menu/rewarded_video.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {

using enum GameState;

REGISTER_COMPONENT(Main);

void Main::Describe(Schema<Main>& schema) {
  schema.Action("OnClick_Exit", &Main::OnClick_Exit)
      .Action("OnClick_Setting", &Main::OnClick_Setting)
      .Action("OnClick_Credits", &Main::OnClick_Credits)
      .Action("OnClick_CloseSetting", &Main::OnClick_CloseSetting)
      .Action("OnClick_CloseCredits", &Main::OnClick_CloseCredits)
      .Action("reinitMainMenu", &Main::reinitMainMenu)
      .Action("OnClick_Start", &Main::OnClick_Start)
      .Action("OnClick_ExtraNehezites", &Main::OnClick_ExtraNehezites)
      .Action("OnClick_StartEndless", &Main::OnClick_StartEndless)
      .Action("OnClick_StartShipTest", &Main::OnClick_StartShipTest)
      .Action("OnClick_quickBattle", &Main::OnClick_quickBattle)
      .Action("OnClick_multiPlayer", &Main::OnClick_multiPlayer)
      .Action("OnClick_droneShild", &Main::OnClick_droneShild)
      .Action("OnClick_LeaderBoard", &Main::OnClick_LeaderBoard)
      .Action("OnClick_FreeCoins", &Main::OnClick_FreeCoins)
      .Action("soundClick", &Main::soundClick);
}

void Main::OnEnable() {
  if (setup::instance) setup::instance->enableAllMainTextureRender();
}

void Main::OnStart() {
  instance.Claim(*this);
  if (setup::instance) setup::instance->messageChk();
  // The first battle then finds its files read, which would otherwise be the slowest change of scene.
  Content::PrepareWhileIdle();
}

void Main::soundClick() { FXSound::buttonClick01(); }

void Main::OnClick_Exit() {
  soundClick();
  Engine::RequestQuit();
}

void Main::OpenPopup(const Component* popup, GameState state) {
  soundClick();
  // Without a popup only the animation is skipped; the sound, the state change and the switching
  // off of the menu's texture render still happen.
  if (popup) popup->Get<MenuPanelAnimation>().Open();
  Navigation::SetCurrent(state);
  setup::instance->disableMainTextureRender();
}

void Main::OnClick_Setting() { OpenPopup(object().InChildren<OptionsPanel>(true), SettingPopup); }

void Main::OnClick_Credits() { OpenPopup(object().InChildren<CreditsPanel>(true), CreditsPopup); }

void Main::OnClick_CloseSetting() {
  soundClick();
  // AdventureScene is the only state returned to; any other previous state leads to HomeScene.
  Navigation::SetCurrent(Navigation::Previous() == AdventureScene ? AdventureScene : HomeScene);
  // The menu comes back 0.05 seconds after the state has changed, so for that moment Navigation is
  // ahead of the screen.
  CallLater("reinitMainMenu", 0.05F);
}

// Closes the popups one by one but resets the state only once, through OnClick_CloseSetting, which
// also plays the click.
void Main::ClosePopups() {
  for (const auto& popup : object().AllInChildren<MenuPanelAnimation>()) popup->Close();
  OnClick_CloseSetting();
}

void Main::reinitMainMenu() {
  EMBER_LOG_DEBUG("reinit main menu");
  const Ref<setup> menu = setup::instance;
  // Checked here because this runs on a delay as well as directly as an action; without a menu
  // window nothing is switched on.
  if (menu && menu->mainMenuWin) SwitchOn({menu->mainMenuTextureRender, menu->mainMenuWin});
}

void Main::Launch(std::string_view scene, GameState state) {
  soundClick();
  // The loading screen goes up before the loader starts, and the state changes last.
  setup::instance->showLoadingScreen();
  setup::StartLoader(*this, scene);
  Navigation::SetCurrent(state);
}

void Main::OnClick_Start() { Launch(setup::kMapScene, BeforeStart); }

void Main::OnClick_ExtraNehezites() {
  setup& menu = *setup::instance;
  // Does not use Launch, because the header is switched on together with the loading screen, and
  // the shop and scrolling backdrop are switched off once the loader has started.
  SwitchOn({menu.loadingScreen, menu.headerUI});
  setup::StartLoader(*this, "ExtraNehezites");
  Navigation::Set(AdventureScene, AdventureScene);
  SwitchOff({menu.shopObject, menu.scrollBG});
  menu.showHeader();
}

void Main::OnClick_StartShipTest() {
  // Everything waits 0.2 seconds, the click sound included, since that is played inside Launch.
  // The video is asked for after the loader has been started.
  CallLater("wait_OnClick_StartShipTest", 0.2F, [this] {
    Launch("ship_test");
    ShowVideoWithoutReward(*this);
  });
}

void Main::OnClick_quickBattle() {
  setup::instance->showLoadingScreen();
  // Only the loader and the state change are delayed: the loading screen is already up when they
  // run, and the click below sounds at once.
  CallLater("Wait_OnClick_quickBattle", 0.01F, [this] {
    setup::StartLoader(*this, "quickBattle");
    Navigation::SetCurrent(EndlessScene);
  });
  soundClick();
}

void Main::OnClick_LeaderBoard() {
  soundClick();
  EMBER_LOG_DEBUG("Clicked Leaderboard");
}

}  // namespace ember

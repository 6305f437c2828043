/*
 * Runs the pause panel: it stops time when it starts, and its buttons either resume the battle or
 * leave it. Resuming restores time, music and the pickup display. Both ways of leaving go through
 * BeginLeaving, which lets time run again before a scene is loaded. OnClick_Home then picks the
 * map for the adventure, or the main scene with a message naming the menu to open.
 */
#include "battle/pause_in_game.h"

#include "battle/game_state.h"
#include "battle/levels/level_manager.h"
#include "battle/manager/pickup_display_rule.h"
#include "battle/play_scenes.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "menu/menu_message.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr const char* kSavedStarsKey = "AdventureSavedStarNumber";
constexpr const char* kSavedLevelKey = "AdventureSavedStageName";

/// The command that opens the menu from which such a battle starts; empty for the home screen.
std::string_view MenuMessageFor(GameState state) {
  switch (state) {
    case GameState::EndlessScene: return "StartGameMenu";
    case GameState::tryShip: return "StartGarage";
    case GameState::tryDrone: return "StartDroneGarage";
    case GameState::tryShield: return "StartShieldGarage";
    case GameState::BossGame: return "StartBossMenu";
    case GameState::PvP: return "PVPMenu";
    default: return {};
  }
}

/// Any other battle would restore what an earlier visit to the map has left behind.
bool WasStartedFromMap() {
  // A missing key reads as -1, which the test for saved >= 0 rejects, so without a saved level
  // nothing is restored.
  const int saved = Prefs::GetInt(kSavedLevelKey, -1);
  return setup::instance && TrackingSceneController::Scene() == SceneID::Adventure && saved >= 0 &&
         saved == LevelManager::AdventureLevelIndex();
}

}  // namespace

REGISTER_COMPONENT(PauseInGame);

void PauseInGame::Describe(Schema<PauseInGame>& schema) {
  schema.Required("btn_Resume", &PauseInGame::btn_Resume)
      .Required("btn_Home", &PauseInGame::btn_Home)
      .Field("btn_Quit", &PauseInGame::btn_Quit)
      .Field("btn_BackHome", &PauseInGame::btn_BackHome)
      .Required("panel_Pause", &PauseInGame::panel_Pause)
      .Required("loadingScreen", &PauseInGame::loadingScreen)
      .Action("OnClick_Resume", &PauseInGame::OnClick_Resume)
      .Action("OnClick_Home", &PauseInGame::OnClick_Home)
      .Action("OnClick_Quit", &PauseInGame::OnClick_Quit)
      .Action("OnClick_BackHome", &PauseInGame::OnClick_BackHome);
}

void PauseInGame::OnStart() {
  // Optional buttons may be unset and are then skipped. The handler keeps the bare pointer to the
  // action's name, so pass string literals, which outlive it.
  const auto bind = [this](const Ref<Button>& button, const char* action) {
    if (!button) return;
    button->onClick.Subscribe(
        *this, [this, action] { CallAction(action); }, action);
  };
  bind(btn_Resume, "OnClick_Resume");
  bind(btn_Home, "OnClick_Home");
  bind(btn_Quit, "OnClick_Quit");
  // Time stands still from here on; OnClick_Resume and BeginLeaving set the scale back to 1.
  Time::scale = 0;
}

void PauseInGame::OnClick_Resume() {
  ShowPickupDisplay(true);
  if (Player::instance) Player::instance->ResumeRetarder();
  PlayScenes::CheckPaused = 0;
  FXSound::buttonClick01();
  Time::scale = 1;
  Music::Play();
  panel_Pause->SetActive(false);
}

void PauseInGame::OnClick_Home() {
  BeginLeaving();
  // The state is read before anything below changes it: the adventure's branch ends by setting it
  // to BeforeStart.
  const GameState state = TrackingSceneController::TestFlight().value_or(TrackingSceneController::State());
  if (state != GameState::AdventureScene) return LeaveForMain(MenuMessageFor(state));
  // This has to happen before the map is loaded, so that the stars are already back in the
  // settings by then.
  if (WasStartedFromMap()) StarNumberLoadBack();
  setup::StartLoader(*this, "Map_Level");
  TrackingSceneController::THIS->gameState = GameState::BeforeStart;
}

void PauseInGame::OnClick_Quit() {
  FXSound::buttonClick01();
  EMBER_LOG_DEBUG(" Clicked Ranking");
}

void PauseInGame::OnClick_BackHome() {
  BeginLeaving();
  setup::StartLoader(*this, setup::kMainScene);
}

// The steps common to both exits. The loading screen comes up first and covers the battle, which
// would otherwise be seen moving again once the scale is 1.
void PauseInGame::BeginLeaving() {
  loadingScreen->SetActive(true);
  Time::scale = 1;
  PlayScenes::CheckPaused = 0;
  FXSound::buttonClick01();
}

void PauseInGame::LeaveForMain(std::string_view menuMessage) {
  // The home screen needs no command, so for an empty message nothing is written.
  if (!menuMessage.empty()) MenuMessage::Write(menuMessage);
  FXSound::StopOwnSource();
  if (setup::instance) setup::instance->destroySetup();
  Run(setup::destroyDontDestroyObjects());
  setup::StartLoader(*this, setup::kMainScene);
}

void PauseInGame::StarNumberLoadBack() {
  const int stars = Prefs::GetInt(kSavedStarsKey);
  const int level = Prefs::GetInt(kSavedLevelKey);
  EMBER_LOG_DEBUG("CSILLAGstarNumber{}", stars);
  EMBER_LOG_DEBUG("CSILLAGstageName{}", level);
  EMBER_LOG_DEBUG("CSILLAGadventure_Level{} {}", level, stars);
  // Overwrites whatever the level's key holds now. If 2 stars were saved for level 7, the key of
  // level 7 becomes 2 again, whatever this battle has written there.
  Prefs::SetInt(LevelManager::StarsKey(level), stars);
  Prefs::Save();
  EMBER_LOG_DEBUG("<color=#D4FF04>PAUSE: CSILLAG ADAT VISSZATOLTESE</color>{}", stars);
}

}  // namespace ember

/*
 * Takes the player out of a lost battle, or back into it. The replay and back clicks lock the
 * screen through BeginLeaving and pass the name of a second step to CallLater; those names are the
 * ones registered as actions. The second step picks the scene by game state and leaves the loading
 * to the shared routes. The boss menu click does both in one go. Continue is the one road that
 * stays in the scene, so it does not go through BeginLeaving.
 */
#include <utility>

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "economy/results/level_failed_ui_controller.h"
#include "engine/core.h"
#include "hangar/map/adventure_progress.h"
#include "hangar/map/select_level.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr float kReplayDelay = 0.05F;
constexpr float kBackDelay = 0.2F;
constexpr float kRematchDelay = 1;
constexpr Vec3 kShipStart{0, -3, 0};

}  // namespace

bool LevelFailedUIController::BeginLeaving() {
  // The flag is set and tested in one step: the first caller reads the old false and goes on, and
  // a later click on any leaving button reads true and is turned away.
  if (std::exchange(leaving, true)) return false;
  loadingScreen->SetActive(true);
  ClearShots();
  if (setup::instance) setup::instance->hideHeader();
  return true;
}

void LevelFailedUIController::OnClick_Replay() {
  FXSound::buttonClick01();
  const bool inAdventure = State() == GameState::AdventureScene && !IsHazardZone();
  // Opening the gift must not set `leaving`, or the call that follows the gift would be refused.
  // `giftMade` sends that second call on to BeginLeaving.
  if (inAdventure && giftWin && !std::exchange(giftMade, true)) {
    Instantiate(*giftWin);
  } else if (BeginLeaving()) {
    if (inAdventure) SelectLevel::message = SelectLevel::kReopenPanel;
    CallLater("waitReplay", kReplayDelay);
  }
}

void LevelFailedUIController::waitReplay() {
  // The hazard zone shares the adventure's state, so it is excluded by name and reloads its own
  // scene.
  if (State() == GameState::AdventureScene && !IsHazardZone()) {
    LoadMap(GameState::AdventureScene);
    StarNumberLoadBack();
  } else if (State() == GameState::PvP) {
    // A rematch reloads 1.05 seconds after the click: 0.05 from the replay and 1 more here.
    CallLater("loadActualScene", kRematchDelay);
  } else {
    loadActualScene();
  }
}

void LevelFailedUIController::OnClick_Back() {
  if (BeginLeaving()) CallLater("WaitedBack", kBackDelay);
}

void LevelFailedUIController::WaitedBack() {
  FXSound::buttonClick01();
  const GameState state = State();
  // Tested before the state, because a flight that began in a garage returns there whatever the
  // state says.
  if (backGarage) {
    EMBER_LOG_DEBUG("<color=magenta> TRYSHIP >> GARAGE </color>");
    LeaveTestFlight();
  } else if (state == GameState::AdventureScene) {
    if (!IsHazardZone()) StarNumberLoadBack();
    EMBER_LOG_DEBUG("asd wrong place");
    LoadMap(GameState::AdventureScene);
  } else if (state == GameState::PvP) {
    MenuMessage::Write("PVPMenu");
    LeaveMatch();
  } else {
    MenuMessage::Write(IsSurvival() ? "StartSurvival" : IsQuickBattle() ? "StartQuickBattle" : "StartGameMenu");
    if (state == GameState::EndlessScene) EMBER_LOG_DEBUG("Endles mode back menu");
    EMBER_LOG_DEBUG("<color=gray> Main </color>");
    LoadMain();
  }
}

void LevelFailedUIController::OnClick_BossMenu() {
  if (!BeginLeaving()) return;
  EMBER_LOG_DEBUG("### Back BossMenu");
  if (backGarage) return LeaveTestFlight();
  const GameState state = State();
  MenuMessage::Write(state == GameState::BossGame ? "StartBossMenu" : "StartGameMenu");
  if (state == GameState::AdventureScene) {
    LoadMap(GameState::BeforeStart);
  } else {
    state == GameState::PvP ? LeaveMatch() : LoadMain();
  }
}

void LevelFailedUIController::StarNumberLoadBack() { adventure::RestoreStars(); }

void LevelFailedUIController::OnClick_TakeHeath() {
  if (*LevelManager::CheckBuyHeath != 1) return;
  // Spent before the battle resumes, so that one extra life gives one continue.
  LevelManager::CheckBuyHeath = 0;
  Continue();
}

void LevelFailedUIController::CallBackAfterWatchBrackelAds() { Continue(); }

void LevelFailedUIController::Continue() {
  // A second call finds `presented` already cleared and does nothing. Clearing it also makes the
  // next OnEnable present the new defeat, while the raised `countTakeHeath` keeps that one from
  // offering another continue.
  if (leaving || !presented) return;
  presented = false;
  ++countTakeHeath;
  object().SetActive(false);
  Player::instance->object().SetPosition(kShipStart);
  GameManagerBehavior::Instance->ResumeAfterDefeat();
}

}  // namespace ember

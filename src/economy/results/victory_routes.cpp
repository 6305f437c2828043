/*
 * Takes the player from the victory panel to the next scene. The button handlers cover the screen
 * first, then a delayed call clears the shots and chooses the road by game state, with
 * `backGarage` overriding the state. Some roads pass through the win wheel, after which
 * `victoryBackMenu` and `Wait_victoryBackMenu` finish the exit. Messages for the menu are written
 * before the wheel, since the steps after it write none.
 */
#include <utility>

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/sound/fx_sound.h"
#include "economy/results/victory.h"
#include "economy/wheels/win_wheel_control.h"
#include "engine/core.h"
#include "hangar/locks/global_lock_system.h"
#include "hangar/map/select_level.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr Vec3 kOffScreen{10000, 0, 0};
constexpr float kReplayDelay = 0.01F;
constexpr float kLeaveDelay = 0.05F;
constexpr float kRematchDelay = 1;
constexpr int kPercent = 100;

// Does nothing in a scene without a wheel, so callers need not check for one.
void ShowWheel(bool shown) {
  const Ref<winWheelControl> wheel = winWheelControl::instance;
  if (!wheel) return;
  wheel->isWheelActive = shown;
  SetActive(wheel->winWheel, shown);
}

// The null tests stand before the rate is read, and their order must stay. The draw starts at 0
// and must be below the rate, so a rate of 0 never offers the wheel.
bool DrawWheel() {
  const int draw = Random::Int(0, kPercent);
  return winWheelControl::instance && gameSkills::Instance && draw < gameSkills::Instance->Gameover_wheel_rate &&
         AdManager::CanOfferVideo();
}

}  // namespace

// The panel is moved out of view, not deactivated. Repeating the call changes nothing more, which
// matters because `Wait_OnClick_Back` makes it again.
void Victory::BeginLeaving() {
  loadingScreen->SetActive(true);
  panel_Victory->SetLocalPosition(kOffScreen);
}

void Victory::OnClick_Replay() {
  BeginLeaving();
  if (State() == GameState::AdventureScene && !IsHazardZone()) SelectLevel::message = SelectLevel::kReopenPanel;
  CallLater("Replay", kReplayDelay, [this] { Replay(); });
}

// Each road out ends in a scene, whatever the state, since the loading screen is already up.
void Victory::Replay() {
  ClearShots();
  if (backGarage) return Wait_OnClick_Back();
  // Tested before the state, because a hazard zone also runs as `AdventureScene` and would
  // otherwise lead to the map instead of being played again.
  if (IsHazardZone()) return loadActualScene();
  const GameState state = State();
  if (state == GameState::AdventureScene) {
    LoadMap(state);
    TrackingSceneController::Set(state, state);
  } else if (state == GameState::PvP) {
    CallLater("loadActualScene", kRematchDelay);
  } else {
    loadActualScene();
  }
}

void Victory::OnClick_Next() {
  BeginLeaving();
  CallLater("Next", kLeaveDelay, [this] { Next(); });
}

// A match goes on through `getWinWheel`, which either stops at the wheel or continues to the exit
// by itself, so no scene is loaded here for it.
void Victory::Next() {
  ClearShots();
  if (backGarage) return Wait_OnClick_Back();
  const GameState state = State();
  if (state == GameState::AdventureScene) {
    LoadMap(GameState::BeforeStart);
  } else if (state == GameState::PvP) {
    MenuMessage::Write("Next_PVP");
    getWinWheel();
    EMBER_LOG_DEBUG("### Next");
  } else {
    if (state == GameState::BossGame) MenuMessage::Write("StartBossMenu");
    LoadMain();
  }
}

void Victory::OnClick_Back() {
  BeginLeaving();
  // This form passes only a name, so the string has to follow if the method is renamed.
  CallLater("Wait_OnClick_Back", kLeaveDelay);
  AdManager::ShowInterstitialIfDue();
  Prefs::Save();
}

void Victory::Wait_OnClick_Back() {
  // `Replay` and `Next` also come here for `backGarage`, besides the delayed call. The flag lets
  // just the first arrival through, so the message, the wheel draw and the scene load happen once.
  if (std::exchange(wentBack, true)) return;
  ClearShots();
  BeginLeaving();
  if (backGarage) return LeaveTestFlight();

  const GameState state = State();
  if (state == GameState::AdventureScene) {
    MenuMessage::Write("Adventure");
    getWinWheel();
  } else if (state == GameState::EndlessScene && IsQuickBattle()) {
    MenuMessage::Write("StartQuickBattle");
    getWinWheel();
  } else if (state == GameState::PvP) {
    MenuMessage::Write("PVPMenu");
    LeaveMatch();
  } else {
    MenuMessage::Write("StartGameMenu");
    LoadMain();
  }
}

void Victory::getWinWheel() {
  SetActive(curEpicVfxStar, false);
  const bool offered = DrawWheel();
  ShowWheel(offered);
  if (!offered) return wheelBackMenu();
  // The loading screen went up when the player pressed the button and would hide the wheel.
  loadingScreen->SetActive(false);
  if (setup::instance) setup::instance->hideHeader();
}

// When `chkAction` answers true, the exit pauses here with the loading screen down, and it takes a
// call to `victoryBackMenu` to resume it.
void Victory::wheelBackMenu() {
  EMBER_LOG_DEBUG("win wheel: Back Menu");
  if (globalLockSystem::instance && globalLockSystem::instance->chkAction()) {
    loadingScreen->SetActive(false);
  } else {
    victoryBackMenu();
  }
}

void Victory::victoryBackMenu() {
  loadingScreen->SetActive(true);
  FXSound::buttonClick01();
  CallLater("Wait_victoryBackMenu", kLeaveDelay);
}

// Chooses by state once more, as the wheel may have come from `Next` or from `Wait_OnClick_Back`.
void Victory::Wait_victoryBackMenu() {
  const GameState state = State();
  if (state == GameState::AdventureScene) {
    LoadMap(GameState::BeforeStart);
    EMBER_LOG_DEBUG("adventure win wheel");
  } else if (state == GameState::PvP || (state == GameState::EndlessScene && IsQuickBattle())) {
    LeaveMatch();
  } else {
    LoadMain();
  }
  ShowWheel(false);
}

void Victory::LogWinWheelExit() {
  if (GameManagerBehavior::IsLevel()) Analytics::Log("Gameover_wheel", "Wheel_spinned", "Skip");
}

}  // namespace ember

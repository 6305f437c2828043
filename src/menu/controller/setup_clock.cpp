/*
 * Keeps the menu's idea of the time and drives the daily reward from it. OnFrame advances the
 * clock and starts another cooldown pass when the last has ended, while GetServerTimeNow fills
 * startServerTime, from which the reward dates are worked out. WaitToCollectRoutine then polls for
 * a due reward and either reloads the menu or opens the reward window. The answer to a time
 * request comes through a future, so code that needs startServerTime belongs in the continuation.
 */
#include "battle/player/player.h"
#include "economy/calendar/daily_reward_gui.h"
#include "economy/calendar/daily_reward_manager.h"
#include "economy/modes/quick_battle_controller.h"
#include "engine/core.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/split_date.h"
#include "online/api.h"

namespace ember {
namespace {

constexpr SplitDate kCycleStart{"DailyReward"};
constexpr SplitDate kNextCollect{"DailyReward", "_next"};
constexpr float kDueCheckSeconds = 2;
constexpr Vec3 kOutOfSight{100'000, 0, 0};

Future<DateTime> AskTheTime() {
  return API::Instance ? API::Instance->GetServerTime() : Future<DateTime>::Of(DateTime::Now());
}

bool IsRewardDue() {
  return ServerClock::ServerTimeSynchronized() && DailyRewardManager::NextCollectTimeExists() &&
         DailyRewardManager::NextCollectTimeLeft() <= TimeSpan{};
}

}  // namespace

void setup::OnFrame() {
  AdvanceClock(Time::realDelta);
  gameTime = CurrentServerTime();
  // Against the zero date, a cooldown that is still running could pass for finished.
  if (ServerTimeSynchronized() && !cooldownChecks.IsRunning()) cooldownChecks = Run(CheckCooldowns());
}

void setup::OnFocus(bool focused) {
  if (!focused) return;
  Then(AskTheTime(), [](DateTime answer) {
    // Regaining focus refreshes the weekday and the clock but leaves startServerTime alone, so
    // reward dates still count from the last GetServerTimeNow answer.
    quickBattleController::actualDay = static_cast<int>(answer.DayOfWeek());
    OnGetServerTime(answer);
  });
}

void setup::GetServerTimeNow() {
  Then(AskTheTime(), [this](DateTime answer) {
    // A controller that a newer menu has replaced is on its way out: the answer would run its start-up again.
    if (instance != this) return;
    startServerTime = answer;
    quickBattleController::actualDay = static_cast<int>(answer.DayOfWeek());
    OnGetServerTime(answer);
    DailyRewardOnGetServerTime();
    EMBER_LOG_DEBUG("GET SERVER TIME: ");
  });
}

void setup::DailyRewardOnGetServerTime() {
  if (const std::optional<DateTime> start = kCycleStart.Read()) {
    dailyTimer = *start;
    gameTime = startServerTime;
    // The next date can be missing although a start is saved: next_DailyReward returns before
    // writing it when the player is not on the home scene.
    nextTime = kNextCollect.Read().value_or(start->AddDays(1));
  } else {
    saveFirsStart_DailyReward();
  }
  // A late answer must not bring the home screen back over a screen that was opened meanwhile.
  if (loadingScreen && loadingScreen->IsActiveSelf()) hideLoadingScreen();
}

void setup::saveFirsStart_DailyReward() {
  dailyTimer = startServerTime;
  // Must be written before next_DailyReward, which reads it back for the time of day and restarts
  // through OnStart. On that second pass the saved start is found, so this method is not entered
  // again.
  kCycleStart.Write(startServerTime);
  Prefs::SetInt("DailyReward_ActualButton", 0);
  next_DailyReward();
}

void setup::next_DailyReward() {
  if (Navigation::Current() != GameState::HomeScene) return;
  nextTime = startServerTime.AddDays(1);
  // Takes tomorrow's date but the cycle's hour. With a cycle begun at 14:30 and a server time of
  // the 3rd at 09:00, the saved moment is the 4th at 14:30.
  kNextCollect.Write(nextTime.Date() + kCycleStart.Read().value_or(startServerTime).TimeOfDay());
  OnStart();
}

void setup::WaitToCollectRoutine() {
  // Rescheduled before the check, so the early return below does not end the polling.
  CallLater("WaitToCollectRoutine", kDueCheckSeconds, [this] { WaitToCollectRoutine(); });
  if (!IsRewardDue()) return;
  EMBER_LOG_DEBUG("*** Vissza a menübe!");
  // While this is set, OnStart clears the pending menu command instead of serving it.
  newDay = true;
  const bool inBattle = Player::instance && TrackingSceneController::Scene() != SceneID::Main;
  if (!Navigation::IsAtHome() && !inBattle) {
    BroadcastMessage("showLoadingScreen", 0);
    MenuMessage::Clear();
    isAdventureToGarage = false;
    isAdventureToSpin = false;
    LeaveLater(0.2F, [this] { loadNewMenu(); });
  } else if (DailyRewardGUI::Instance) {
    DailyRewardGUI::Instance->Open();
  }
}

void setup::exitDailyReward() {
  soundClick();
  SetActive(daiyRewardWin, false);
  showHeader();
  if (Navigation::Current() == GameState::HomeScene) enableAllMainTextureRender();
  enableMainMenuUI();
}

void setup::OnGetDailyReward() { object().SetLocalPosition(kOutOfSight); }

}  // namespace ember

/*
 * Keeps the reward schedule in the preferences: a count of collected rewards and the time the next
 * one is due. On creation it registers itself and the panel, waits for the server clock, sets a
 * first due time if none is stored, and opens the panel when a reward is due.
 */
#include "economy/calendar/daily_reward_manager.h"

#include "battle/utilities.h"
#include "economy/calendar/daily_reward_gui.h"
#include "engine/core.h"
#include "menu/setup.h"

namespace ember {

REGISTER_COMPONENT(DailyRewardManager);

void DailyRewardManager::Describe(Schema<DailyRewardManager>& schema) {
  schema.Required("gui", &DailyRewardManager::gui);
}

void DailyRewardManager::OnCreate() {
  Instance.Claim(*this);
  gui->Initialize();
  Run(Schedule());
}

Routine DailyRewardManager::Schedule() {
  co_await Until([] { return IsInitialized(); });
  // A first launch has no due time yet, so the first reward comes one day after it. Without this
  // the default date would be read.
  if (!NextCollectTimeExists()) SetCollectDate(StartServerTime().AddDays(1));
  if (IsRewardDue()) gui->Open();
}

bool DailyRewardManager::IsInitialized() {
  return Instance && setup::instance && ServerClock::FirstOpenServerTimeExists() &&
         ServerClock::ServerTimeSynchronized();
}

TimeSpan DailyRewardManager::RewardTimeOfDay() {
  const DateTime start = StartServerTime();
  return {start.Hour(), start.Minute(), start.Second()};
}

bool DailyRewardManager::NextCollectTimeExists() { return Prefs::HasKey(NextCollectTimeKey); }

DateTime DailyRewardManager::NextCollectTime() {
  return Utilities::GetPlayerPrefDateTime(NextCollectTimeKey, DateTime{});
}

TimeSpan DailyRewardManager::NextCollectTimeLeft() {
  // Overdue time is cut to zero, which is the value IsRewardDue compares with.
  return std::max(NextCollectTime() - CurrentServerTime(), TimeSpan{});
}

// A negative count reads as 0, which keeps NextRewardIndex from going below 0.
int DailyRewardManager::RewardsCollected() { return std::max(Prefs::GetInt(RewardsCollectedKey), 0); }

void DailyRewardManager::SetCollectDate(DateTime date) { Utilities::SetPlayerPref(NextCollectTimeKey, date); }

void DailyRewardManager::OnRewardCollected() {
  const DateTime now = CurrentServerTime();
  const DateTime today = now.Date() + RewardTimeOfDay();
  // With a first launch at 14:30, a claim at 10:00 makes the next reward due at 14:30 the same
  // day, and one at 15:00 at 14:30 the next day.
  SetCollectDate(now < today ? today : today.AddDays(1));
  Prefs::AddInt(RewardsCollectedKey, 1);
  Prefs::Save();
}

}  // namespace ember

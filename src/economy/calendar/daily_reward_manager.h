#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single.h"
#include "menu/server_clock.h"

namespace ember {

class DailyRewardGUI;

/// Keeps how many daily rewards have been collected, and when the next is due.
class DailyRewardManager : public Component {
 public:
  static constexpr const char* NextCollectTimeKey = "DailyRewardNextCollect";
  static constexpr const char* RewardsCollectedKey = "DailyRewardsCollected";
  static constexpr int DailyRewardAmount = 28;

  static inline Single<DailyRewardManager> Instance;

  static void Describe(Schema<DailyRewardManager>& schema);
  void OnCreate() override;

  /// The menu is up and its clock has been set.
  static bool IsInitialized();
  static DateTime StartServerTime() { return ServerClock::FirstOpenServerTime(); }
  static DateTime CurrentServerTime() { return ServerClock::CurrentServerTime(); }
  /// Every reward falls due at the time of day of the first launch.
  static TimeSpan RewardTimeOfDay();

  static bool NextCollectTimeExists();
  static DateTime NextCollectTime();
  static TimeSpan NextCollectTimeLeft();
  static bool IsRewardDue() { return NextCollectTimeLeft() == TimeSpan{}; }
  static int RewardsCollected();
  static int NextRewardIndex() { return RewardsCollected() % DailyRewardAmount; }

  static void OnRewardCollected();
  static void SetCollectDate(DateTime date);
  static void IncrementCollectDay() { SetCollectDate(NextCollectTime().AddDays(1)); }
  static void DecrementCollectDay() { SetCollectDate(NextCollectTime().AddDays(-1)); }

  Ref<DailyRewardGUI> gui;

 private:
  Routine Schedule();
};

}  // namespace ember

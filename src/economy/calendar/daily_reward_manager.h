#pragma once

#include <algorithm>

#include "battle/utilities.h"
#include "engine/scene/component.h"
#include "menu/server_clock.h"
#include "platform/prefs.h"

namespace ember {

/// Keeps the date of the next daily reward.
class DailyRewardManager : public Component {
 public:
  static constexpr const char* NextCollectTimeKey = "DailyRewardNextCollect";

  static bool NextCollectTimeExists() { return Prefs::HasKey(NextCollectTimeKey); }
  static DateTime NextCollectTime() { return Utilities::GetPlayerPrefDateTime(NextCollectTimeKey, DateTime{}); }
  static TimeSpan NextCollectTimeLeft() {
    return std::max(NextCollectTime() - ServerClock::CurrentServerTime(), TimeSpan{});
  }
};

}  // namespace ember

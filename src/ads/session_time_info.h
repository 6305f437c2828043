#pragma once

#include "engine/scene/component.h"
#include "platform/date_time.h"

namespace ember {

/// Counts the calendar days on which the game is played, and reports each new one as the event "Day".
class SessionTimeInfo : public Component {
 public:
  void OnCreate() override { Initialize(); }
  void OnFocus(bool focused) override {
    if (focused) Initialize();
  }

  static void Initialize();

  /// -1 before the first start.
  static int DaysPlayed();
  static DateTime Today() { return DateTime::Now(); }
  static DateTime FirstLaunchDate();
  /// When the latest day was counted.
  static DateTime LastLaunchDate();
  static TimeSpan TimeSinceFirstLaunch() { return Today() - FirstLaunchDate(); }
  static TimeSpan TimeSinceLastLaunch() { return Today() - LastLaunchDate(); }

  static bool IsNewDay(DateTime originalDate, DateTime nextDate) { return originalDate.Date() < nextDate.Date(); }
  static DateTime DateFromTicks(int64_t ticks) { return DateTime(ticks); }
  /// Malformed text gives the earliest date.
  static DateTime DateFromTicks(std::string_view ticks) { return DateTime::ParseTicks(ticks).value_or(DateTime()); }
};

}  // namespace ember

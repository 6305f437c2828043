#pragma once

#include "engine/scene/per_run.h"
#include "platform/date_time.h"

namespace ember {

/// The clock of every cooldown and reward: the server's last answer plus the real time since. The menu controller
/// winds it.
class ServerClock {
 public:
  static constexpr const char* FirstOpenKey = "FirstOpenServerTime";

  /// Before the first answer, the zero date plus the time since start-up.
  static DateTime CurrentServerTime() { return lastAnswer->AddSeconds(*secondsSinceAnswer); }
  static DateTime LastUpdatedServerTime() { return *lastAnswer; }
  static double TimeSinceLastUpdate() { return *secondsSinceAnswer; }
  static bool ServerTimeSynchronized() { return lastAnswer->Ticks() > 0; }
  /// The first answer that this save ever got, or the zero date.
  static DateTime FirstOpenServerTime();
  static bool FirstOpenServerTimeExists();

 protected:
  static void OnGetServerTime(DateTime answer);
  static void AdvanceClock(double seconds) { *secondsSinceAnswer += seconds; }

 private:
  static inline PerRun<DateTime> lastAnswer;
  /// A float would drift by minutes over a long sitting.
  static inline PerRun<double> secondsSinceAnswer{0};
};

}  // namespace ember

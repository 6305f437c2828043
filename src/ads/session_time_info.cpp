/*
 * Keeps the first launch, the last counted day and the number of days in the preferences.
 * `Initialize` may run many times a day, as it counts only when the calendar date has moved on.
 */
#include "ads/session_time_info.h"

#include "ads/analytics.h"
#include "engine/core.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr std::string_view kFirstLaunchKey = "SessionFirstLaunchTicks";
constexpr std::string_view kLastLaunchKey = "SessionLastLaunchTicks";
constexpr std::string_view kDaysPlayedKey = "SessionDaysPlayed";
// Compared as text with what is stored, to recognise a key that was never written.
constexpr std::string_view kNotLaunchedTicks = "-100";
constexpr int kNotLaunchedDays = -1;

std::string StoredTicks(std::string_view key) { return Prefs::GetString(key, kNotLaunchedTicks); }
std::string TicksNow() { return std::to_string(SessionTimeInfo::Today().Ticks()); }

void ReportNewDay() {
  // Reads the count back from the preferences, so callers must store the new one first.
  const std::string count = std::to_string(SessionTimeInfo::DaysPlayed());
  EMBER_LOG_DEBUG("New day: {}", count);
  Prefs::SetString(kLastLaunchKey, TicksNow());
  Analytics::Log("Day", "Day", count);
}

}  // namespace

REGISTER_COMPONENT(SessionTimeInfo);

void SessionTimeInfo::Initialize() {
  if (StoredTicks(kFirstLaunchKey) == kNotLaunchedTicks) Prefs::SetString(kFirstLaunchKey, TicksNow());
  // Depends on the line above having stored the first launch.
  if (StoredTicks(kLastLaunchKey) == kNotLaunchedTicks) Prefs::SetString(kLastLaunchKey, StoredTicks(kFirstLaunchKey));
  if (DaysPlayed() == kNotLaunchedDays) {
    Prefs::SetInt(kDaysPlayedKey, 1);
    ReportNewDay();
  } else if (IsNewDay(LastLaunchDate(), Today())) {
    // Adds one however long the gap: played on Monday and again on Thursday, the count goes from 1
    // to 2.
    Prefs::AddInt(kDaysPlayedKey, 1);
    ReportNewDay();
  }
  Prefs::Save();
}

int SessionTimeInfo::DaysPlayed() { return Prefs::GetInt(kDaysPlayedKey, kNotLaunchedDays); }
DateTime SessionTimeInfo::FirstLaunchDate() { return DateFromTicks(StoredTicks(kFirstLaunchKey)); }
DateTime SessionTimeInfo::LastLaunchDate() { return DateFromTicks(StoredTicks(kLastLaunchKey)); }

}  // namespace ember

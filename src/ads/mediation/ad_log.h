/*
 * Filters the ad code's log lines by the ad manager's logging mode, which is read again for each
 * line.
 */
#pragma once

#include "ads/ad_manager.h"
#include "platform/log.h"

namespace ember::inline Velmora::inline AdManagement {

// Without a manager the mode is Disabled, which matches none of the helpers below, so nothing is
// logged.
inline LoggingMode AdLogging() { return AdManager::Instance ? AdManager::Instance->Logging() : LoggingMode::Disabled; }

template <class... Args>
void LogDetail(fmt::format_string<Args...> format, Args&&... args) {
  if (AdLogging() == LoggingMode::Detailed) EMBER_LOG_DEBUG(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogDetailError(fmt::format_string<Args...> format, Args&&... args) {
  if (AdLogging() == LoggingMode::Detailed) Log::Error(format, std::forward<Args>(args)...);
}

/// For a line that the detailed level words otherwise.
template <class... Args>
void LogBasic(fmt::format_string<Args...> format, Args&&... args) {
  // Tests for equality, not for a minimum: in Detailed mode these lines are left out.
  if (AdLogging() == LoggingMode::Basic) EMBER_LOG_DEBUG(format, std::forward<Args>(args)...);
}

inline const char* Word(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace ember::inline Velmora::inline AdManagement

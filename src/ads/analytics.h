#pragma once

#include <string>
#include <string_view>

#include "engine/scene/per_run.h"
#include "platform/services/analytics_service.h"

namespace ember {

/// Reports what the player does to both analytics services. Names and parameters are passed on unchanged.
class Analytics {
 public:
  static void Log(std::string_view eventName);
  static void Log(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
  /// As in `Log("bought", {{"item", name}, {"price", "50"}})`.
  static void Log(std::string_view eventName, const EventParams& eventParams);
  static void LogWithLastEvent(std::string_view eventName);

  static void LogFlurry(std::string_view eventName, std::string paramName0, std::string paramValue0,
                        std::string paramName1, std::string paramValue1);
  static void LogFlurry(std::string_view eventName, const EventParams& eventParams);

  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetGender(FlurryGender gender);
  static void SetAge(int age);
  static void SetReportLocation(bool report);

  static inline PerRun<std::string> lastEventName;
};

}  // namespace ember

/*
 * Passes events on to Firebase and Flurry and remembers the name of the last one sent through
 * `Log`. The shorter `Log` forms build a parameter list and end in the one that takes
 * `EventParams`. User properties go to Firebase alone; gender, age, the location setting and the
 * `LogFlurry` events go to Flurry alone.
 */
#include "ads/analytics.h"

#include "platform/device.h"
#include "platform/services/services.h"

namespace ember {
namespace {

AnalyticsService& Firebase() { return *Device::Current().GetServices().firebase; }
FlurryService& Flurry() { return *Device::Current().GetServices().flurry; }

void LogToBoth(std::string_view eventName, const EventParams& eventParams) {
  Firebase().LogEvent(eventName, eventParams);
  Flurry().LogEvent(eventName, eventParams);
}

}  // namespace

void Analytics::Log(std::string_view eventName) { Log(eventName, EventParams()); }

void Analytics::Log(std::string_view eventName, std::string_view paramName, std::string_view paramValue) {
  Log(eventName, {{std::string(paramName), std::string(paramValue)}});
}

void Analytics::Log(std::string_view eventName, const EventParams& eventParams) {
  LogToBoth(eventName, eventParams);
  // The one place that updates the name. After `Log("a")` and `LogFlurry("b", ...)`,
  // `LogWithLastEvent("c")` sends "a" as `last_event`, and a second such call sends "a" again.
  lastEventName = std::string(eventName);
}

// Before the first `Log` of a run the parameter is sent as an empty string.
void Analytics::LogWithLastEvent(std::string_view eventName) { LogToBoth(eventName, {{"last_event", *lastEventName}}); }

void Analytics::LogFlurry(std::string_view eventName, std::string paramName0, std::string paramValue0,
                          std::string paramName1, std::string paramValue1) {
  LogFlurry(eventName,
            {{std::move(paramName0), std::move(paramValue0)}, {std::move(paramName1), std::move(paramValue1)}});
}

void Analytics::LogFlurry(std::string_view eventName, const EventParams& eventParams) {
  Flurry().LogEvent(eventName, eventParams);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Firebase().SetUserProperty(name, value);
}

void Analytics::SetGender(FlurryGender gender) { Flurry().SetGender(gender); }
void Analytics::SetAge(int age) { Flurry().SetAge(age); }
void Analytics::SetReportLocation(bool report) { Flurry().SetReportLocation(report); }

}  // namespace ember

/*
 * Describes what the game asks of analytics kits: events and user properties for both, and for
 * Flurry also its start, logging and user details.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct EventParam {
  std::string name;
  std::string value;
};
using EventParams = std::vector<EventParam>;

/// What the game needs of an analytics kit. Firebase Analytics needs no more than this.
class AnalyticsService {
 public:
  // Services owns kits through pointers to these interfaces, so deleting one must reach the
  // derived class.
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// FileAnalytics writes the number, not the name: counting from 2, WARN is recorded as 5.
enum class FlurryLogLevel { VERBOSE = 2, DEBUG, INFO, WARN, ERROR, ASSERT };
enum class FlurryGender { Male, Female };

struct FlurryOptions {
  bool crashReporting = false;
  bool logEnabled = false;
  FlurryLogLevel logLevel = FlurryLogLevel::WARN;
  std::string apiKey;
};

class FlurryService : public AnalyticsService {
 public:
  virtual void Start(const FlurryOptions& options) = 0;
  virtual void SetLogging(bool enabled, FlurryLogLevel level) = 0;
  virtual void SetGender(FlurryGender gender) = 0;
  virtual void SetAge(int age) = 0;
  virtual void SetReportLocation(bool report) = 0;
};

}  // namespace ember

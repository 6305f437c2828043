#pragma once

#include "platform/services/analytics_service.h"

namespace ember {

/// Stands in for either analytics kit, and sends nothing anywhere: each call becomes one JSON line of "analytics.log".
/// A full file becomes "analytics.log.1", in place of the one before.
class FileAnalytics : public FlurryService {
 public:
  static constexpr size_t kMaxFileBytes = size_t{256} << 10;

  FileAnalytics(std::string serviceName, std::string path)
      : serviceName(std::move(serviceName)), path(std::move(path)) {}

  void LogEvent(std::string_view name, const EventParams& params) override { Write("event", name, params); }
  void SetUserProperty(std::string_view name, std::string_view value) override;

  void Start(const FlurryOptions& options) override;
  void SetLogging(bool enabled, FlurryLogLevel level) override;
  void SetGender(FlurryGender gender) override;
  void SetAge(int age) override;
  void SetReportLocation(bool report) override;

 private:
  void Write(const char* kind, std::string_view name, const EventParams& params);

  std::string serviceName;
  std::string path;
  bool failing = false;
};

}  // namespace ember

/*
 * Turns each analytics call into one JSON line at the end of a log file. The setters reword their
 * arguments as text and pass them on, gender, age and location by way of SetUserProperty, and all
 * end in Write. Write builds the line, moves a full file aside and appends; a disk error is logged
 * there and does not reach the game.
 */
#include "platform/services/file_analytics.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ember {
namespace {

std::string Text(bool flag) { return flag ? "true" : "false"; }
std::string Text(FlurryLogLevel level) { return std::to_string(static_cast<int>(level)); }

}  // namespace

void FileAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Write("property", name, {{"value", std::string(value)}});
}

void FileAnalytics::Start(const FlurryOptions& options) {
  // The key is a secret, and stays out of the file.
  Write("call", "start",
        {{"crashReporting", Text(options.crashReporting)},
         {"logging", Text(options.logEnabled)},
         {"level", Text(options.logLevel)}});
}

void FileAnalytics::SetLogging(bool enabled, FlurryLogLevel level) {
  Write("call", "setLogging", {{"logging", Text(enabled)}, {"level", Text(level)}});
}

void FileAnalytics::SetGender(FlurryGender gender) {
  SetUserProperty("gender", gender == FlurryGender::Male ? "male" : "female");
}

void FileAnalytics::SetAge(int age) { SetUserProperty("age", std::to_string(age)); }
void FileAnalytics::SetReportLocation(bool report) { SetUserProperty("reportLocation", Text(report)); }

void FileAnalytics::Write(const char* kind, std::string_view name, const EventParams& params) {
  using Json = nlohmann::ordered_json;
  // The kind serves as the key of the name, as in "event": "level_up", and the ordered JSON type
  // keeps the fields in this order.
  Json record = {{"time", DateTime::Now().ToIso()}, {"service", serviceName}, {kind, name}};
  for (const EventParam& param : params) record["params"][param.name] = param.value;
  // Text that is not valid UTF-8 gets replacement characters; by default dump would throw, and
  // this stands outside the try.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  try {
    // Anything but a file has no size, and Append puts it aside.
    std::error_code noSize;
    // The limit is 262144 bytes: with 262000 in the file, a line of 200 moves it aside first,
    // while one of 144 still fits.
    if (const auto size = std::filesystem::file_size(path, noSize); !noSize && size + line.size() > kMaxFileBytes) {
      std::filesystem::rename(path, path + ".1");
    }
    Files::Append(path, line);
    failing = false;
  } catch (const std::system_error& error) {
    // Only the first failure in a row is logged; a successful append arms the warning again.
    if (!std::exchange(failing, true)) Log::Warning("Cannot record analytics: {}", error.what());
  }
}

}  // namespace ember

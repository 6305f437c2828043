#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace ember {

/// The game-server client's last lines, with time stamps, kept in "apilog.txt" for support. Any thread may use it.
class APILogger {
 public:
  static constexpr size_t maxLines = 1000;

  static void Log(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(const std::exception& exception) { Log(exception.what()); }
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }

  /// The entries become the file's lines, followed by those not yet saved.
  static void Load();
  static void Save();
};

}  // namespace ember

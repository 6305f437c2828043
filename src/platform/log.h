#pragma once

#include <fmt/core.h>

#include <string_view>

namespace ember {

/// The program's log, written to standard error. A line that is switched off is never formatted. Debug lines are
/// written with `EMBER_LOG_DEBUG`, which does not even evaluate their arguments then.
class Log {
 public:
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (debugEnabled) Write(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

  static inline bool debugEnabled = false;

 private:
  enum class Level { Debug, Warning, Error };
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace ember

/// An expression, so that it may follow `return` or stand in a conditional, as a call of `Log::Debug` could.
#define EMBER_LOG_DEBUG(...) (::ember::Log::debugEnabled ? ::ember::Log::Debug(__VA_ARGS__) : void())

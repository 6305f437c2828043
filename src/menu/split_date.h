#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace ember {

/// A date kept as six integer preferences: the prefix, "_year" to "_sec", and the suffix.
struct SplitDate {
  bool Exists() const;
  /// None when the group is missing or its numbers are no date.
  std::optional<DateTime> Read() const;
  /// Also saves.
  void Write(DateTime date) const;
  /// Of a field such as "_year".
  std::string Key(std::string_view field) const;

  std::string_view prefix;
  std::string_view suffix = {};
};

}  // namespace ember

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/date_time.h"

namespace ember {

using PrefValue = std::variant<int, float, std::string>;

/// A save that could not be read, and the good copy that took its place.
struct RestoredCopy {
  /// Where the damaged files went; empty while the disk refuses to move them.
  std::vector<std::string> setAside;
  /// When the copy was made, in local time. Progress made after it is gone.
  DateTime copyMade;
};

/// The current device's preferences, where all progress lives. Values are typed: one of another type reads as the
/// fallback, except under the keys of counters (below). Writes are readable at once, and reading a number allocates
/// nothing. For the frame loop's thread only.
class Prefs {
 public:
  /// Tells which keys hold counts of what the player owns. A count reads as `CountIn` (stored_integer.h) says, so that
  /// a damaged save can neither take nor give more than it shows. The game names them once, before it starts.
  static void NameCounters(bool (*isCounter)(std::string_view key));

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);
  static std::map<std::string, PrefValue> All();

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  /// Adds without wrapping round, and returns the new value.
  static int AddInt(std::string_view key, int amount);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Has everything written up to the end of this frame reach the disk then, in one transaction.
  static void Save();

  /// Whether saves fail at present, on a full or read-only disk for instance. Play goes on, and what is unsaved is
  /// written once the disk allows.
  static bool SavesFail();
  /// Set when the save on the disk could not be read at all at launch, so that play started afresh: where its damaged
  /// files were set aside, or nothing while the disk refuses to move them. It stays set, in this run and the next,
  /// until DamagedSaveTold.
  static std::optional<std::vector<std::string>> LostSave();
  /// Set when the save could not be read at launch and an earlier copy of it was restored.
  static std::optional<RestoredCopy> RestoredSave();
  /// The player has read what LostSave or RestoredSave tells; until then it is told at every launch.
  static void DamagedSaveTold();
};

}  // namespace ember

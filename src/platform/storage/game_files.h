#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace ember {

/// A file that the game keeps in its data folder, which may be one that the player chose and shares with files of
/// their own, and the endings of the side files that go with it.
struct GameFile {
  std::string_view name;
  std::span<const std::string_view> sides;
};

/// The ending of the preference store's rollback journal, which the store, kept in a write-ahead log, never needs.
inline constexpr std::string_view kRollbackJournal = "-journal";
/// The preference store's write-ahead log, its index and its rollback journal.
inline constexpr std::string_view kStoreSides[] = {"-wal", "-shm", kRollbackJournal};
/// The older half of the analytics file.
inline constexpr std::string_view kAnalyticsSides[] = {".1"};

/// The preference store.
inline constexpr std::string_view kStoreName = "prefs.db";
/// The file that keeps other instances out of the folder, which is never written.
inline constexpr std::string_view kLockFile = "emberwake.lock";

inline constexpr GameFile kGameFiles[] = {
    {kStoreName, kStoreSides},
    {"prefs.good.db", kStoreSides},
    {"credentials.dat", {}},
    {"credentials.key", {}},
    {"apilog.txt", {}},
    {"analytics.log", kAnalyticsSides},
    {"remote_values.json", {}},
    {"PvpStatistics.dat", {}},
    {"sounfFxVolume.json", {}},
    {"device_id", {}},
    {kLockFile, {}},
};

/// The longest name of the game's preference stores, which are those with the store's side files.
constexpr std::string_view LongestStoreName() {
  std::string_view longest;
  for (const GameFile& file : kGameFiles) {
    if (std::ranges::equal(file.sides, kStoreSides) && file.name.size() > longest.size()) longest = file.name;
  }
  return longest;
}

/// Whether the game made the file of that name: one of those, or a side file of one, or a draft of either
/// ("NAME.new"), or a name that one of them was set aside as ("NAME.damaged-N").
bool IsGameFileName(std::string_view name);

/// The draft that a write of one of the game's files or side files leaves when it is cut short: the name with ".new".
bool IsGameDraft(std::string_view name);

/// Moves anything but a regular file away from a name of the game's, where it can only be in the way, and logs where
/// it went. Throws as Files::SetAside does.
void SetAsideForeign(const std::string& path);

/// Reads as Files::Read does, but sets aside anything other than a regular file at the name, which then reads as no
/// file. For the game's own files, where such a thing can only be in the way.
std::optional<std::string> ReadOrSetAside(const std::string& path, size_t limit = Files::kDefaultLimit);

}  // namespace ember

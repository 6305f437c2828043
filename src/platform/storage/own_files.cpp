/*
 * Matches names against one fixed list without touching the disk, and reads a file so that a
 * foreign one counts as absent.
 */
#include "platform/storage/own_files.h"

#include <algorithm>

#include "platform/log.h"

namespace ember {

bool IsOwnFileName(std::string_view name) {
  return std::ranges::any_of(kOwnFiles, [name](std::string_view own) {
    // The size test must come before the indexing, which would otherwise run past an exact match;
    // "prefs.db-wal" passes, "prefs.dbx" does not.
    return name.starts_with(own) && (name.size() == own.size() || name[own.size()] == '.' || name[own.size()] == '-');
  });
}

bool IsOwnDraft(std::string_view name) {
  constexpr std::string_view kDraft = ".new";
  if (!name.ends_with(kDraft)) return false;
  name.remove_suffix(kDraft.size());
  // "prefs.db.new" passes, but "prefs.db-wal.new" does not, as "prefs.db-wal" is not listed.
  return std::ranges::find(kOwnFiles, name) != std::end(kOwnFiles);
}

std::optional<std::string> ReadOwnFile(const std::string& path, size_t limit) {
  try {
    return Files::Read(path, limit);
  } catch (const ForeignFile&) {
    try {
      Log::Warning("{} is not a regular file; set aside as {}", path, Files::SetAside(path));
    } catch (const std::system_error& error) {
      // A failed move still reads as no file.
      Log::Warning("Cannot set aside {}: {}", path, error.what());
    }
    return std::nullopt;
  }
}

}  // namespace ember

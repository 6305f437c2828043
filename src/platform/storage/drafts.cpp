#include "platform/storage/drafts.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

/// Where there is no store, its draft may be the new store of a repair that was cut short once the damaged one had
/// been moved, and it holds the notice of that: the store finishes the repair or clears the draft away (PrefStore).
bool MayBeAStoreToPutInPlace(const std::filesystem::path& draft) {
  const std::filesystem::path store = draft.parent_path() / kStoreName;
  return draft == Files::DraftOf(store) && KindAt(store) == FileKind::None;
}

void RemoveDraft(const std::string& path) {
  // Removing a file's name loses nothing, as the draft never took the place of the file; anything else may be the
  // player's and stay in the way, so it is moved.
  if (KindAt(path) == FileKind::Foreign) {
    SetAsideForeign(path);
  } else if (!MayBeAStoreToPutInPlace(path) && unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw std::system_error(errno, std::generic_category(), path);
  }
}

}  // namespace

void RemoveDrafts(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // The folder may be one that the player chose, with drafts of their own.
    if (!IsGameDraft(entry.path().filename().native())) continue;
    try {
      RemoveDraft(entry.path());
    } catch (const std::system_error& failure) {
      Log::Warning("Cannot clear away the draft {}: {}", entry.path().string(), failure.what());
    }
  }
}

}  // namespace ember

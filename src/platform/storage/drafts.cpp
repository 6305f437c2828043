#include "platform/storage/drafts.h"

#include <filesystem>

#include "platform/log.h"
#include "platform/storage/game_files.h"

namespace ember {
namespace {

void RemoveDraft(const std::string& path) {
  // Removing a file's name loses nothing, as the draft never took the place of the file; anything else may be the
  // player's and stay in the way, so it is moved.
  if (KindAt(path) == FileKind::Foreign) {
    SetAsideForeign(path);
  } else if (unlink(path.c_str()) != 0 && errno != ENOENT) {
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

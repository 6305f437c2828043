#include "platform/storage/drafts.h"

#include <filesystem>

#include "platform/log.h"
#include "platform/storage/own_files.h"

namespace ember {

void RemoveDrafts(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // The folder may be one that the player chose, with drafts of their own.
    if (!IsOwnDraft(entry.path().filename().native()) || entry.is_directory(error)) continue;
    if (!std::filesystem::remove(entry.path(), error))
      Log::Warning("Cannot remove {}: {}", entry.path().string(), error.message());
  }
}

}  // namespace ember

#include "platform/storage/drafts.h"

#include <filesystem>

#include "platform/log.h"

namespace ember {

void RemoveDrafts(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".new" || entry.is_directory(error)) continue;
    if (!std::filesystem::remove(entry.path(), error))
      Log::Warning("Cannot remove {}: {}", entry.path().string(), error.message());
  }
}

}  // namespace ember

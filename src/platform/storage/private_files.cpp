#include "platform/storage/private_files.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/game_files.h"

namespace ember {

void KeepGameFilesPrivate(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!IsGameFileName(entry.path().filename().native())) continue;
    // Opened without following a link, so that only a file of the folder itself changes. Another name of a shared
    // file may be outside the folder, and its rights are not the game's to change.
    const Descriptor file(entry.path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || KindOf(status) != FileKind::Unshared) continue;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) continue;
    if (fchmod(file.number, status.st_mode & S_IRWXU) != 0) {
      Log::Warning("Cannot keep {} private: {}", entry.path().string(), std::strerror(errno));
    }
  }
}

}  // namespace ember

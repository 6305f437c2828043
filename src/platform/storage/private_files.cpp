#include "platform/storage/private_files.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/own_files.h"

namespace ember {

void KeepOwnFilesPrivate(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!IsOwnFileName(entry.path().filename().native())) continue;
    // Opened without following a link, so that only a file of the folder itself changes.
    const Descriptor file(entry.path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) continue;
    // Another name of the same file may be outside the folder, and its rights are not the game's to change.
    if (status.st_nlink > 1) continue;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) continue;
    if (fchmod(file.number, status.st_mode & S_IRWXU) != 0) {
      Log::Warning("Cannot keep {} private: {}", entry.path().string(), std::strerror(errno));
    }
  }
}

}  // namespace ember

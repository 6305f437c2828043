#include "platform/storage/folder_lock.h"

#include <sys/file.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/storage/drafts.h"
#include "platform/storage/private_files.h"

namespace ember {

FolderLock::FolderLock(const std::string& folder) {
  const std::error_code error = Files::CreateFolder(folder);
  if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
    throw std::runtime_error(fmt::format("--data {}: expected a folder", folder));
  }
  if (error) Log::Error("Cannot create the data folder {}: {}", folder, error.message());

  descriptor.emplace(folder, O_RDONLY | O_DIRECTORY);
  if (descriptor->number >= 0 && flock(descriptor->number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FolderInUse(folder);
  }
  RemoveDrafts(folder);
  KeepOwnFilesPrivate(folder);
}

}  // namespace ember

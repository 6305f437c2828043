#include "platform/storage/folder_lock.h"

#include <sys/file.h>

#include <cstring>
#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/storage/drafts.h"
#include "platform/storage/private_files.h"

namespace ember {
namespace {

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

/// Others who may change the folder could swap the game's files for links, or read what it keeps there.
void KeepFolderSafe(const Descriptor& folder, const std::string& path, FolderLock::Owner owner) {
  struct stat status {};
  if (folder.number < 0 || fstat(folder.number, &status) != 0) return;
  const mode_t rights = status.st_mode & ALLPERMS;
  if (owner == FolderLock::Owner::Player) {
    if ((rights & kWritableByOthers) == 0) return;
    throw std::runtime_error(fmt::format(
        "--data {}: the folder may be changed by other users; make it yours alone with chmod 700 {}", path, path));
  }
  // An earlier start made it under the umask.
  if (rights != Files::kPrivateFolder && fchmod(folder.number, Files::kPrivateFolder) != 0) {
    Log::Warning("Cannot keep the data folder {} private: {}", path, std::strerror(errno));
  }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, Owner owner) {
  const std::error_code error = Files::CreateFolder(folder);
  if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
    throw std::runtime_error(fmt::format("--data {}: expected a folder", folder));
  }
  if (error) Log::Error("Cannot create the data folder {}: {}", folder, error.message());

  descriptor.emplace(folder, O_RDONLY | O_DIRECTORY);
  KeepFolderSafe(*descriptor, folder, owner);
  const bool locked = descriptor->number >= 0 && flock(descriptor->number, LOCK_EX | LOCK_NB) == 0;
  if (!locked && descriptor->number >= 0 && errno == EWOULDBLOCK) throw FolderInUse(folder);
  // Without the lock another instance may be writing them.
  if (locked) RemoveDrafts(folder);
  KeepGameFilesPrivate(folder);
}

}  // namespace ember

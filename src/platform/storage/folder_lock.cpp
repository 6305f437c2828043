#include "platform/storage/folder_lock.h"

#include <sys/file.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/storage/drafts.h"
#include "platform/storage/folder_rights.h"
#include "platform/storage/folder_walk.h"
#include "platform/storage/game_files.h"
#include "platform/storage/private_files.h"

namespace ember {
namespace {

/// Until the data folder is there, the number that FolderLock::Reach names holds a folder in which, as in a missing
/// one, nothing is found and nothing can be made: the list of this process's descriptors, whose names are numbers.
constexpr const char* kMissingFolder = "/proc/self/fdinfo";

/// An earlier start made it under the umask, or its owner took even their own rights from it. Changed by the way
/// through the descriptor, as a folder that its owner may not read cannot be opened to be changed.
void KeepGamesFolderPrivate(const Descriptor& folder, const std::string& path) {
  struct stat status {};
  if (fstat(folder.number, &status) != 0 || (status.st_mode & ALLPERMS) == Files::kPrivateFolder) return;
  if (chmod(PathThrough(folder.number).c_str(), Files::kPrivateFolder) != 0) {
    Log::Warning("Cannot keep the data folder {} private: {}", path, std::strerror(errno));
  }
}

/// Others who may change the folder could swap the game's files for links, or read what it keeps there.
void RefuseChangeableFolder(const Descriptor& folder, const std::string& path) {
  struct stat status {};
  if (fstat(folder.number, &status) != 0) return;
  switch (OtherChangersOf(status, Place::DataFolder)) {
    case OtherChangers::None: return;
    case OtherChangers::Owner:
      throw std::runtime_error(fmt::format(
          "--data {}: the folder belongs to another user, who could swap the game's files; choose a folder of your own",
          path));
    case OtherChangers::Writers:
      throw std::runtime_error(fmt::format(
          "--data {}: the folder may be changed by other users; make it yours alone with chmod 700 {}", path, path));
  }
}

/// Without the folder open there is no lock, and another instance could be writing the same files.
[[noreturn]] void RefuseUnopened(const std::string& path, FolderLock::Owner owner, int reason) {
  if (owner == FolderLock::Owner::Player) {
    throw std::runtime_error(fmt::format("--data {}: cannot open the folder: {}", path, std::strerror(reason)));
  }
  throw std::runtime_error(fmt::format("cannot open the data folder {}: {}", path, std::strerror(reason)));
}

/// Anything but a file at the lock's name is in the way and set aside, as at the game's other names. It holds no lock,
/// as a lock is only ever taken on a file.
void SetAsideWhatIsInTheWay(const std::string& path) {
  try {
    if (KindAt(path) == FileKind::Foreign) SetAsideForeign(path);
  } catch (const std::system_error& error) {
    // Another instance may have set it aside first, and taken the lock.
    Log::Warning("Cannot set aside {}: {}", path, error.what());
  }
}

/// The lock's file, opened for writing, as NFS locks nothing else, and made if need be; none where it cannot be, as in
/// a folder that may not be written. A link there is not followed and a FIFO not waited for. A file that has another
/// name too is opened as it is, keeping the rights of its other name.
void OpenLockFile(std::optional<Descriptor>& file, const std::string& folder) {
  const std::string path = folder + "/" + std::string(kLockFile);
  SetAsideWhatIsInTheWay(path);
  constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  file.emplace(path, kFlags);
  if (file->number < 0 && errno == ENOENT) {
    file.reset();
    file.emplace(path, kFlags | O_CREAT | O_EXCL);
  }
  struct stat status {};
  if (file->number < 0 || fstat(file->number, &status) != 0 || !S_ISREG(status.st_mode)) file.reset();
}

/// A backup made with hard links shares the lock's file with the copy of the folder, where an instance would seem to
/// hold this folder too. The lock on the folder itself keeps out every instance here, so the file is made anew.
void GiveLockFileItsOwn(std::optional<Descriptor>& file, const std::string& folder) {
  struct stat status {};
  if (!file || fstat(file->number, &status) != 0 || KindOf(status) != FileKind::Shared) return;
  if (unlink((folder + "/" + std::string(kLockFile)).c_str()) != 0) return;
  file.reset();
  OpenLockFile(file, folder);
}

/// Takes the lock on the descriptor: 0, or why not.
int Take(int descriptor) { return flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }

/// Keeps other instances out, and then clears away the drafts of an earlier run. The folder is locked too where the
/// disk allows, which keeps out an earlier version, as that locks only the folder, and an instance that could not make
/// the lock's file.
void Lock(const Descriptor& folder, std::optional<Descriptor>& file, const std::string& reach,
          const std::string& path) {
  const int onFolder = Take(folder.number);
  if (onFolder == 0) GiveLockFileItsOwn(file, reach);
  const int onFile = file ? Take(file->number) : onFolder;
  if (onFolder == EWOULDBLOCK || onFile == EWOULDBLOCK) throw FolderInUse(path);
  if (onFolder == 0 || onFile == 0) return RemoveDrafts(reach);
  // Without the lock another instance may be writing the drafts, which therefore stay.
  Log::Warning("Cannot lock the data folder {}, so another Emberwake may use it at the same time: {}", path,
               std::strerror(onFile));
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, Owner owner)
    : folder(folder), owner(owner), descriptor(kMissingFolder, O_PATH | O_DIRECTORY), shown(Reach(), folder) {
  try {
    Hold(*WalkToFolder(folder, owner == Owner::Player));
  } catch (const FolderUnmade& error) {
    // A folder that could not be made holds nothing, and the game plays on without saving until it is there.
    Log::Error("{}", error.what());
    trouble = error.what();
  }
}

void FolderLock::Hold(const Descriptor& found) {
  if (owner == Owner::Game) KeepGamesFolderPrivate(found, folder);
  const Descriptor opened(PathThrough(found.number), O_RDONLY | O_DIRECTORY);
  if (opened.number < 0) RefuseUnopened(folder, owner, errno);
  if (owner == Owner::Player) RefuseChangeableFolder(opened, folder);
  const std::string way = PathThrough(opened.number);
  const ShownFolder named(way, folder);
  OpenLockFile(lockFile, way);
  Lock(opened, lockFile, way, folder);
  KeepGameFilesPrivate(way);
  // The files were given the way through the number of Reach at launch, which leads to the folder from now on. The
  // lock on the folder goes with it.
  if (dup3(opened.number, descriptor.number, O_CLOEXEC) < 0) RefuseUnopened(folder, owner, errno);
  held = true;
}

void FolderLock::Retry() {
  if (held) return;
  try {
    Hold(*WalkToFolder(folder, owner == Owner::Player));
  } catch (const std::runtime_error& error) {
    lockFile.reset();
    // Told once, as it is tried again and again.
    if (std::exchange(trouble, error.what()) != error.what()) Log::Error("{}", error.what());
  }
}

std::string FolderLock::Reach() const { return PathThrough(descriptor.number); }

}  // namespace ember

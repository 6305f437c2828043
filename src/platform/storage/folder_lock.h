#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/storage/descriptor.h"

namespace ember {

/// Another instance holds the data folder.
struct FolderInUse : std::runtime_error {
  explicit FolderInUse(const std::string& folder)
      : runtime_error("--data " + folder + ": another Emberwake is already running on this folder"), folder(folder) {}
  std::string folder;
};

/// Creates the data folder, keeps other instances out of it, clears away the drafts of an earlier run and keeps the
/// game's files there private. The lock is on an empty file in the folder, opened for writing as NFS requires, and on
/// the folder itself where the disk allows; it ends with the process however that ends.
class FolderLock {
 public:
  /// The game's own folder, which it keeps its owner's alone, or one that the player chose, whose rights are theirs.
  enum class Owner { Game, Player };

  /// Throws std::runtime_error when the path is no folder, one that is there but cannot be opened, or one that the
  /// player chose and others may change or swap for one of theirs, and FolderInUse when another instance holds it.
  explicit FolderLock(const std::string& folder, Owner owner = Owner::Player);

 private:
  std::optional<Descriptor> descriptor;
  std::optional<Descriptor> lockFile;
};

}  // namespace ember

#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/paths.h"
#include "platform/storage/descriptor.h"

namespace ember {

/// Another instance holds the data folder.
struct FolderInUse : std::runtime_error {
  explicit FolderInUse(const std::string& folder)
      : runtime_error("--data " + folder + ": another Emberwake is already running on this folder"), folder(folder) {}
  std::string folder;
};

/// Finds the data folder once (WalkToFolder), making it if need be, and holds it open; keeps other instances out of it,
/// clears away the drafts of an earlier run and keeps the game's files there private. The lock is on an empty file in
/// the folder, opened for writing as NFS requires, and on the folder itself where the disk allows; it ends with the
/// process however that ends.
class FolderLock {
 public:
  /// The game's own folder, which it keeps its owner's alone, or one that the player chose, whose rights are theirs.
  enum class Owner { Game, Player };

  /// Throws std::runtime_error when the path is no folder, one that is there but cannot be opened, or one that the
  /// player chose and others may change or swap for one of theirs, and FolderInUse when another instance holds it.
  /// A folder that cannot be made is no failure: see Retry.
  explicit FolderLock(const std::string& folder, Owner owner = Owner::Player);

  /// The way to the folder through the descriptor held on it (PathThrough), which a later change of a link or folder
  /// on its path leaves where it is; followed by "/NAME", the way to a file in it. The log names it as `folder`.
  std::string Reach() const;
  /// Whether the folder is there and held. Where it could not be made, Reach leads to a folder where nothing is and
  /// nothing can be made, until Retry finds it.
  bool Held() const { return held; }
  /// Where the folder is not held, looks for it again, and makes it, as at launch; what keeps it from being held is
  /// logged once. Then Reach leads to it.
  void Retry();

 private:
  void Hold(const Descriptor& found);

  const std::string folder;
  const Owner owner;
  const Descriptor descriptor;
  const ShownFolder shown;
  bool held = false;
  std::optional<Descriptor> lockFile;
  /// Why the folder is not held.
  std::string trouble;
};

}  // namespace ember

#pragma once

#include <sys/stat.h>

namespace ember {

/// Who besides root and the player may rename, replace or add what a folder holds.
enum class OtherChangers {
  None,
  /// It belongs to another user, who may also give its rights to anyone.
  Owner,
  /// Others, or a group with another member than its owner, may write it.
  Writers,
};

/// Where the folder lies: above the data folder, where a sticky bit keeps others to the names that are theirs, as in
/// /tmp, or the data folder itself, where a name of theirs may be one of the game's.
enum class Place { Above, DataFolder };

/// Who else may change the folder, by its owner and rights. Group write is the owner's alone where the group is their
/// own, as the system makes one for each user: no other user has it as their first group or among their others.
OtherChangers OtherChangersOf(const struct stat& folder, Place place);

}  // namespace ember

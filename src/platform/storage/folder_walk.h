#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/descriptor.h"

namespace ember {

/// The folder is not there and cannot be made now, so that the game plays on without saving.
struct FolderUnmade : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Finds the folder at the path as the kernel would, but one name at a time from the root (a relative path from the
/// working folder), reading each symbolic link where it is met and going on from where it points. The folders that it
/// looks in are thus all that the path depends on: those on the real way to the folder, and those that hold a link on
/// the way, such as `open` for "open/link".
///
/// Where `checked`, as for a folder that the player chose, each is refused when others than root and the player may
/// change what it holds (OtherChangersOf, above the data folder): they could put a link or a folder of theirs in the
/// place of the next name. Either way a link in a sticky folder, as /tmp, is followed only where it belongs to the
/// player, root or the folder's owner, as the kernel's protection of such links has it, since another may replace
/// their own link there. Missing folders of the path as given are made, private, in folders that passed; a link that
/// leads nowhere is no folder.
///
/// Answers the folder, opened with O_PATH: what was checked is what it holds, so that a change on the way afterwards
/// moves nothing. Throws FolderUnmade where a folder cannot be made, or, for the game's own, reached, and otherwise
/// std::runtime_error, with one line that names the path and the folder at fault.
std::unique_ptr<Descriptor> WalkToFolder(const std::string& path, bool checked);

}  // namespace ember

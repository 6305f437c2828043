#pragma once

#include <string>

namespace ember {

/// Clears away the drafts of the game's files and their side files, "NAME.new", that a write cut short left in the
/// folder: a file is removed, and anything else at such a name set aside. Only the holder of the folder's lock may, as
/// another instance could be writing them.
void RemoveDrafts(const std::string& folder);

}  // namespace ember

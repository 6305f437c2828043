#pragma once

#include <string>

namespace ember {

/// Removes the drafts of the game's own files, "NAME.new", that a write cut short left in the folder. Only the holder
/// of the folder's lock may, as another instance could be writing them.
void RemoveDrafts(const std::string& folder);

}  // namespace ember

#pragma once

#include <string>

namespace ember {

/// Takes from the game's files in the folder every right of others than their owner. Earlier versions made them
/// under the umask, and SQLite gives the store's side files the rights of the store. Other files there are left
/// alone, as the folder may be one that the player chose.
void KeepGameFilesPrivate(const std::string& folder);

}  // namespace ember

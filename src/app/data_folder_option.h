#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace ember {

/// For --data: an empty path would quietly stand for the player's own data folder.
inline CLI::Validator NotEmpty() {
  return {[](const std::string& path) { return path.empty() ? "expected a folder, not an empty path" : ""; }, ""};
}

}  // namespace ember

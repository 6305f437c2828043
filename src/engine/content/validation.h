#pragma once

#include <string>
#include <vector>

namespace ember {

/// Parses every file and builds every scene, and every template in the given folders that is not `abstract: true`.
/// Answers the distinct errors. Nothing enters the world.
std::vector<std::string> ValidateContent(const std::vector<std::string>& templateFolders);

}  // namespace ember

#pragma once

#include <string>

namespace ember {

/// Where the build puts pictures and fonts: beside the program. Ends in a slash.
const std::string& AssetFolder();

}  // namespace ember

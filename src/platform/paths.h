#pragma once

#include <string>

namespace ember {

/// The running program's folder, which holds content/, assets/ and settings.yaml.
const std::string& ProgramFolder();
std::string ContentFolder();
std::string AssetsFolder();

/// Where saves live unless --data says otherwise: emberwake/ in the user's data folder.
std::string DefaultDataFolder();
/// The user's desktop, or the home folder when there is none.
std::string DesktopFolder();

}  // namespace ember

#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace ember {

/// The running program's folder, which holds content/, assets/ and settings.yaml.
const std::string& ProgramFolder();
std::string ContentFolder();
std::string AssetsFolder();

/// Where saves live unless --data says otherwise: emberwake/ in the user's data folder.
std::string DefaultDataFolder();
/// The path as the system reads it: from the root, with the links resolved of the part that is there. A relative path
/// is taken from the working folder, even where nothing of it is there yet.
std::filesystem::path RealPath(const std::string& path, std::error_code& error);

/// The user's desktop, or the home folder when there is none.
std::string DesktopFolder();

}  // namespace ember

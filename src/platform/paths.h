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

/// The way to a folder or file through a descriptor of this process that holds it open. The kernel resolves it to
/// that very folder or file at each use, whatever has become of the path by which it was opened; followed by "/NAME",
/// it leads to a name in the folder. That of no descriptor, -1, leads nowhere, and nothing can be made there.
std::string PathThrough(int descriptor);

/// While one lives, what the player is told names a data folder as they know it, `shown`, rather than by the way the
/// game reaches it, `reach` (see PathThrough).
class ShownFolder {
 public:
  ShownFolder(std::string reach, std::string shown);
  ~ShownFolder();
  ShownFolder(const ShownFolder&) = delete;
  ShownFolder& operator=(const ShownFolder&) = delete;

 private:
  std::string reach;
};
/// The text with every path in the data folder as the player knows it. Any thread may ask.
std::string AsShown(std::string text);

/// The user's desktop, or the home folder when there is none.
std::string DesktopFolder();

}  // namespace ember

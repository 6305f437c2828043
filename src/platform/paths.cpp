#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ember {
namespace {

std::string FolderFromEnvironment(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : fallback;
}

std::string HomeFolder() {
  const passwd* user = getpwuid(getuid());
  return FolderFromEnvironment("HOME", user ? user->pw_dir : ".");
}

}  // namespace

const std::string& ProgramFolder() {
  static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::string ContentFolder() { return ProgramFolder() + "/content"; }
std::string AssetsFolder() { return ProgramFolder() + "/assets"; }

std::string DefaultDataFolder() {
  return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() + "/.local/share") + "/emberwake";
}

std::filesystem::path RealPath(const std::string& path, std::error_code& error) {
  // Without the working folder first, the part that is not there stays relative.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path;
  const std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : real;
}

std::string DesktopFolder() {
  const std::string desktop = FolderFromEnvironment("XDG_DESKTOP_DIR", HomeFolder() + "/Desktop");
  std::error_code unreadable;
  return std::filesystem::is_directory(desktop, unreadable) ? desktop : HomeFolder();
}

}  // namespace ember

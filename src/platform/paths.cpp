#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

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

struct Names {
  std::mutex mutex;
  /// Each way to a folder, and the folder as the player knows it.
  std::map<std::string, std::string> shown;
};

/// Never deleted: a request that is still in flight may log while the program exits.
Names& ShownNames() {
  static Names* const names = new Names;
  return *names;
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

std::string PathThrough(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

ShownFolder::ShownFolder(std::string reach, std::string shown) : reach(std::move(reach)) {
  Names& names = ShownNames();
  const std::lock_guard lock(names.mutex);
  names.shown.insert_or_assign(this->reach, std::move(shown));
}

ShownFolder::~ShownFolder() {
  Names& names = ShownNames();
  const std::lock_guard lock(names.mutex);
  names.shown.erase(reach);
}

std::string AsShown(std::string text) {
  Names& names = ShownNames();
  const std::lock_guard lock(names.mutex);
  for (const auto& [reach, shown] : names.shown) {
    for (size_t at = text.find(reach); at != std::string::npos; at = text.find(reach, at)) {
      const size_t end = at + reach.size();
      // The way through descriptor 5 is no part of that through 57.
      if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        at = end;
        continue;
      }
      text.replace(at, reach.size(), shown);
      at += shown.size();
    }
  }
  return text;
}

std::string DesktopFolder() {
  const std::string desktop = FolderFromEnvironment("XDG_DESKTOP_DIR", HomeFolder() + "/Desktop");
  std::error_code unreadable;
  return std::filesystem::is_directory(desktop, unreadable) ? desktop : HomeFolder();
}

}  // namespace ember

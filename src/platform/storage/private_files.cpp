#include "platform/storage/private_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/log.h"
#include "platform/storage/descriptor.h"

namespace ember {
namespace {

/// With every name that begins with one of these: the store's side files and the damaged files set aside.
constexpr std::string_view kOwnFiles[] = {"prefs.db",           "prefs.good.db",     "credentials.dat",
                                          "credentials.key",    "apilog.txt",        "analytics.log",
                                          "remote_values.json", "PvpStatistics.dat", "sounfFxVolume.json"};

bool IsOwnFile(std::string_view name) {
  return std::ranges::any_of(kOwnFiles, [name](std::string_view own) { return name.starts_with(own); });
}

}  // namespace

void KeepOwnFilesPrivate(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!IsOwnFile(entry.path().filename().native())) continue;
    // Opened without following a link, so that only a file of the folder itself changes.
    const Descriptor file(entry.path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) continue;
    if (fchmod(file.number, status.st_mode & S_IRWXU) != 0) {
      Log::Warning("Cannot keep {} private: {}", entry.path().string(), std::strerror(errno));
    }
  }
}

}  // namespace ember

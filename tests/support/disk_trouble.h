#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace ember {

/// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before{};
  sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// Appends to the file until the disk that holds it has no room left, and so fails writes with ENOSPC.
inline void FillUp(const std::string& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file);
  const std::vector<char> block(64 * 1024);
  while (write(descriptor, block.data(), block.size()) > 0) continue;
  const int error = errno;
  close(descriptor);
  if (error != ENOSPC) throw std::system_error(error, std::generic_category(), file);
}

/// While it lives this thread can change nothing in the folder, as on a read-only disk: not even as root, which
/// otherwise writes where it likes. Files that were open for writing before stay writable.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    Protect(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) Protect(entry.path());
    syscall(SYS_capget, &header, rights);
    __user_cap_data_struct lessened[2] = {rights[0], rights[1]};
    lessened[CAP_DAC_OVERRIDE / 32].effective &= ~(1U << (CAP_DAC_OVERRIDE % 32));
    syscall(SYS_capset, &header, lessened);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    syscall(SYS_capset, &header, rights);
    for (const auto& [path, permissions] : protectedPaths) std::filesystem::permissions(path, permissions);
  }

 private:
  void Protect(const std::filesystem::path& path) {
    const auto permissions = std::filesystem::status(path).permissions();
    protectedPaths.emplace_back(path, permissions);
    using std::filesystem::perms;
    std::filesystem::permissions(path, permissions & ~(perms::owner_write | perms::group_write | perms::others_write));
  }

  std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> protectedPaths;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[2]{};
};

}  // namespace ember

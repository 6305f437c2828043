#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace ember {

/// An open file descriptor, or -1 with errno set. A file that it opens with O_CREAT is private to its owner, whatever
/// the umask.
class Descriptor {
 public:
  static constexpr mode_t kPrivate = 0600;

  Descriptor(const std::string& path, int flags) : number(Open(AT_FDCWD, path, flags)) {}
  /// The name in the folder that `folder` holds open, as openat finds it.
  Descriptor(int folder, const std::string& name, int flags) : number(Open(folder, name, flags)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  const int number;

 private:
  static int Open(int folder, const std::string& path, int flags) {
    const int opened = openat(folder, path.c_str(), flags | O_CLOEXEC, kPrivate);
    if (opened < 0 || !(flags & O_CREAT) || fchmod(opened, kPrivate) == 0) return opened;
    const int error = errno;
    close(opened);
    errno = error;
    return -1;
  }
};

}  // namespace ember

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace ember {

/// An open file descriptor, or -1 with errno set. Files that it creates are private to their owner.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  const int number;
};

}  // namespace ember

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace ember {

/// Another program, which ends at the latest with this object or with the test program.
class Process {
 public:
  /// `environment` holds "NAME=value" entries to add. Standard output goes to `outputFile`, if one is named.
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {},
                   const std::string& outputFile = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Id() const { return id; }
  /// The exit status; -1 when a signal ended it.
  int Wait();
  /// Asks it to end, and waits.
  int Terminate();
  /// Ends it without warning, and waits.
  void Kill();

 private:
  pid_t id = 0;
};

}  // namespace ember

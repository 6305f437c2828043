#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "support/process.h"
#include "support/temp_folder.h"

namespace ember {

/// The playtest program with its data folder on a disk of its own that holds only a few MiB, which really fills: a
/// tmpfs in a mount namespace of the program's own. A second launch follows the first on the same disk, once the first
/// has quit.
class GameOnASmallDisk {
 public:
  /// Whether this machine lets a test mount a tmpfs in a namespace of its own, which takes CAP_SYS_ADMIN.
  static bool CanMount(const std::string& folder);

  /// `dataFolder` must exist; the disk is mounted over it, where only the program sees it.
  explicit GameOnASmallDisk(const std::string& dataFolder);

  /// Sends one command and answers its reply; throws when the reply is not ok.
  nlohmann::json Do(const nlohmann::json& request);
  /// The data folder as it is on the small disk, seen from outside the namespace.
  const std::string& Data() const { return data; }
  /// The exit status, once both launches have quit.
  int Wait() { return process.Wait(); }

 private:
  std::string MakePipe(const std::string& name) const;

  TempFolder pipes;
  Process process;
  std::ifstream replies;
  std::ofstream commands;
  std::string data;
};

}  // namespace ember

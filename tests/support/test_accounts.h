#pragma once

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sched.h>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/run_within.h"
#include "support/temp_folder.h"

namespace ember {

/// Users and groups of the test's own, which stand in for the system's in a child, so that a case about who else is
/// in a group does not depend on the accounts of the machine that runs it: root; the player and another user, each
/// with a group of their own, as the system makes them; and a group that both are in.
struct TestAccounts {
  static constexpr uid_t kPlayer = 64001;
  static constexpr uid_t kOther = 64002;
  static constexpr gid_t kShared = 64003;

  /// The exit status of a child whose accounts could not stand in for the system's: that takes a mount namespace,
  /// and so CAP_SYS_ADMIN.
  static constexpr int kUnmounted = 124;

  /// The databases' lines, to which a case may add.
  std::string passwd =
      "root:x:0:0:root:/root:/bin/sh\n"
      "player:x:64001:64001::/nonexistent:/bin/sh\n"
      "other:x:64002:64002::/nonexistent:/bin/sh\n";
  std::string group = "root:x:0:\nplayer:x:64001:\nother:x:64002:\nshared:x:64003:player,other\n";

  /// Runs the steps in a child process whose /etc/passwd and /etc/group are these, as the player in no group besides
  /// their own, and answers as RunWithin does.
  std::optional<int> AsPlayer(const std::function<int()>& steps, std::chrono::seconds limit) const {
    const TempFolder files;
    std::ofstream(files / "passwd") << passwd;
    std::ofstream(files / "group") << group;
    for (const char* name : {"passwd", "group"}) chmod((files / name).c_str(), 0644);
    return RunWithin(limit, [&] {
      // The binds are seen in the child's own mount namespace only, and end with it.
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount((files / "passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
          mount((files / "group").c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0) {
        return kUnmounted;
      }
      const bool dropped = setgroups(0, nullptr) == 0 && setresgid(kPlayer, kPlayer, kPlayer) == 0 &&
                           setresuid(kPlayer, kPlayer, kPlayer) == 0;
      return dropped ? steps() : kUnmounted;
    });
  }
};

}  // namespace ember

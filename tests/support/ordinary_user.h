#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "support/run_within.h"

namespace ember {

/// The user and group that own nothing of the test's. Root opens whatever it likes, whatever the rights say, so a
/// case about rights runs as this user.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

/// The exit status of a child that could not become the ordinary user, and so ran none of the steps.
constexpr int kStillPrivileged = 125;

/// Runs the steps in a child process that is the ordinary user, in no group besides its own, and answers as RunWithin
/// does: none when they ran past the limit.
inline std::optional<int> AsOrdinaryUser(const std::function<int()>& steps, std::chrono::seconds limit) {
  return RunWithin(limit, [&steps] {
    const bool dropped = setgroups(0, nullptr) == 0 && setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) == 0 &&
                         setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0;
    return dropped ? steps() : kStillPrivileged;
  });
}

/// Makes the ordinary user the owner of the folder and of everything in it. Links are handed over themselves, never
/// what they point to.
inline void HandToOrdinaryUser(const std::string& folder) {
  const auto hand = [](const std::filesystem::path& path) {
    if (lchown(path.c_str(), kOrdinaryUser, kOrdinaryGroup) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot hand over " + path.string());
    }
  };
  hand(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) hand(entry.path());
}

}  // namespace ember

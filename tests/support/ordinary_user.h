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

namespace ember {

/// The user and group that own nothing of the test's. Root opens whatever it likes, whatever the rights say, so a
/// case about rights runs as this user.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

/// The exit status of a child that could not become the ordinary user, and so ran none of the steps.
constexpr int kStillPrivileged = 125;

/// Runs the steps in a child process that is the ordinary user, in no group besides its own, and answers its exit
/// status: the steps' own result, 2 when they threw, -1 when a signal ended them, and none when they ran past the limit
/// and were killed, as a hung test would stall the suite.
inline std::optional<int> AsOrdinaryUser(const std::function<int()>& steps, std::chrono::seconds limit) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
  if (child == 0) {
    int status = kStillPrivileged;
    if (setgroups(0, nullptr) == 0 && setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) == 0 &&
        setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0) {
      try {
        status = steps();
      } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 2;
      }
    }
    // Neither the test program's exit handlers nor its buffered output belong to the child.
    _exit(status);
  }
  for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return std::nullopt;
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

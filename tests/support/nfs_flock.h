#pragma once

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "support/refused_calls.h"

namespace ember {
namespace nfs_flock {

/// The flags that the descriptor was opened with, as /proc tells them; none when it is not open.
inline std::optional<int> OpenFlags(pid_t thread, uint64_t descriptor) {
  std::ifstream info("/proc/" + std::to_string(thread) + "/fdinfo/" + std::to_string(descriptor));
  for (std::string field; info >> field;) {
    if (field != "flags:") continue;
    std::string octal;
    info >> octal;
    return static_cast<int>(std::stoul(octal, nullptr, 8));
  }
  return std::nullopt;
}

/// Answers each flock of the filtered threads: EBADF for a descriptor that is open for reading only, as NFS answers;
/// every other call goes ahead as it was made. It ends with the process.
inline void Answer(int listener) {
  seccomp_notif_sizes sizes{};
  if (syscall(__NR_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes) != 0) return;
  // The kernel may know a larger form of either than these headers.
  std::vector<char> call(std::max<size_t>(sizes.seccomp_notif, sizeof(seccomp_notif)));
  std::vector<char> reply(std::max<size_t>(sizes.seccomp_notif_resp, sizeof(seccomp_notif_resp)));
  for (;;) {
    std::ranges::fill(call, 0);
    auto* const request = reinterpret_cast<seccomp_notif*>(call.data());
    if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, request) != 0) {
      if (errno == EINTR || errno == ENOENT) continue;
      return;
    }
    const std::optional<int> flags = OpenFlags(static_cast<pid_t>(request->pid), request->data.args[0]);
    std::ranges::fill(reply, 0);
    auto* const response = reinterpret_cast<seccomp_notif_resp*>(reply.data());
    response->id = request->id;
    if (flags && (*flags & O_ACCMODE) == O_RDONLY) {
      response->error = -EBADF;
    } else {
      response->flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    }
    // The caller may have gone meanwhile, which the kernel then answers itself.
    ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, response);
  }
}

}  // namespace nfs_flock

/// From now on flock in this thread, and in the threads and processes that it starts, behaves as over NFS: an
/// exclusive or shared lock needs a descriptor open for writing, and one open for reading only gets EBADF. A filter
/// cannot see how a descriptor was opened, so it hands each flock to a thread of this process, which looks in /proc.
/// It cannot be undone, so it is meant for a forked child.
inline void LockAsOverNfs() {
  const long listener =
      InstallFilter(Answering({__NR_flock}, SECCOMP_RET_USER_NOTIF), SECCOMP_FILTER_FLAG_NEW_LISTENER);
  // The answering thread makes no flock of its own, so that the filter, which it shares, never waits on it.
  std::thread(nfs_flock::Answer, static_cast<int>(listener)).detach();
}

}  // namespace ember

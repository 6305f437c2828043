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

#if !defined(__x86_64__)
#error "The filter knows the system call numbers of x86_64 only"
#endif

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
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      // Another architecture's calls have other numbers.
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = sizeof program / sizeof program[0], .filter = program};
  // Without it, installing a filter takes CAP_SYS_ADMIN.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot install the flock filter");
  }
  const long listener = syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter);
  if (listener < 0) throw std::system_error(errno, std::generic_category(), "cannot install the flock filter");
  // The answering thread makes no flock of its own, so that the filter, which it shares, never waits on it.
  std::thread(nfs_flock::Answer, static_cast<int>(listener)).detach();
}

}  // namespace ember

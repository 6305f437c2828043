#pragma once

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>

#if !defined(__x86_64__)
#error "The tracer knows the system call numbers and registers of x86_64 only"
#endif

namespace ember {

/// Whether the call, about to be made, may change a file or a folder: a write, a sync, a resize, a change of names or
/// of rights, or an open that creates or truncates.
inline bool ChangesFiles(const user_regs_struct& call) {
  constexpr long kChanges[] = {
      __NR_write,     __NR_pwrite64, __NR_writev,    __NR_pwritev,   __NR_pwritev2, __NR_fsync,
      __NR_fdatasync, __NR_truncate, __NR_ftruncate, __NR_fallocate, __NR_rename,   __NR_renameat,
      __NR_renameat2, __NR_link,     __NR_linkat,    __NR_unlink,    __NR_unlinkat, __NR_mkdir,
      __NR_mkdirat,   __NR_rmdir,    __NR_chmod,     __NR_fchmod,    __NR_fchmodat, __NR_utimensat,
      __NR_creat,     __NR_symlink,  __NR_symlinkat, __NR_mknod,     __NR_mknodat,  __NR_copy_file_range,
  };
  const auto number = static_cast<long>(call.orig_rax);
  if (std::ranges::find(kChanges, number) != std::end(kChanges)) return true;
  const unsigned long long flags = number == __NR_open ? call.rsi : number == __NR_openat ? call.rdx : 0;
  return (flags & (O_CREAT | O_TRUNC)) != 0;
}

/// Runs the steps in a traced child, and kills it with SIGKILL just before its `stop`-th call (from 0) that may change
/// a file, as a kill at that moment would; its other threads go with it. Answers whether it was killed: false when the
/// steps made fewer such calls and ran to their end. `prepare` runs in the child before it is traced.
inline bool StoppedAtChange(int stop, const std::function<void()>& prepare, const std::function<void()>& steps) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    try {
      prepare();
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) throw std::runtime_error("cannot be traced");
      raise(SIGSTOP);
      steps();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) throw std::runtime_error("the child did not stop");
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int changes = 0;
  for (int signal = 0;;) {
    if (ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) throw std::runtime_error("cannot go on tracing");
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost the child");
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the steps failed");
      return false;
    }
    signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
    if (signal != 0) continue;
    user_regs_struct call{};
    ptrace(PTRACE_GETREGS, child, nullptr, &call);
    // On entering a call the kernel has yet to put a result where ENOSYS stands.
    const bool entering = static_cast<long long>(call.rax) == -ENOSYS;
    if (!entering || !ChangesFiles(call) || changes++ < stop) continue;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
  }
}

}  // namespace ember

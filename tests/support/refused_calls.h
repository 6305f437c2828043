#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <system_error>
#include <vector>

#if !defined(__x86_64__)
#error "The filters know the system call numbers of x86_64 only"
#endif

namespace ember {

/// Installs a filter of system calls for this thread and what it starts, with the flags of seccomp(2), and returns
/// what the call returns: a listener's descriptor with SECCOMP_FILTER_FLAG_NEW_LISTENER. It cannot be undone, so it is
/// meant for a forked child.
inline long InstallFilter(std::vector<sock_filter> program, unsigned flags = 0) {
  const sock_fprog filter{.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
  // Without it, installing a filter takes CAP_SYS_ADMIN.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot install the filter");
  }
  const long installed = syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, flags, &filter);
  if (installed < 0) throw std::system_error(errno, std::generic_category(), "cannot install the filter");
  return installed;
}

/// A filter that gives `answer` to each of those calls and lets every other one go ahead.
inline std::vector<sock_filter> Answering(std::initializer_list<unsigned> calls, unsigned answer) {
  const auto count = static_cast<unsigned char>(calls.size());
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      // Another architecture's calls have other numbers: past the calls' tests and the answer, to the last line.
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, static_cast<unsigned char>(count + 2)),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  unsigned char left = count;
  for (const unsigned call : calls) {
    --left;
    // A match jumps over the tests that are left, to the answer; the last test falls through to the last line.
    const unsigned char otherwise = left == 0 ? 1 : 0;
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, left, otherwise));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, answer));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return program;
}

/// From now on this thread runs as on NFS and some FUSE file systems, which know no flags of renameat2 and answer
/// EINVAL even to RENAME_NOREPLACE. Every other call is left alone: glibc's rename and renameat make calls of their
/// own here, and renameat2 without flags still works.
inline void RefuseRenameFlags() {
  // The kernel takes the flags as an unsigned int, which is the lower half of the argument on x86_64.
  constexpr unsigned kFlags = offsetof(seccomp_data, args) + 4 * sizeof(__u64);
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      // Another architecture's calls have other numbers.
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 5),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  InstallFilter({std::begin(program), std::end(program)});
}

/// From now on this thread runs as on a disk without hard links (vfat, exFAT, some FUSE file systems), or as the
/// owner of a folder whose files belong to another under fs.protected_hardlinks: link and linkat answer EPERM.
inline void RefuseHardLinks() { InstallFilter(Answering({__NR_link, __NR_linkat}, SECCOMP_RET_ERRNO | EPERM)); }

}  // namespace ember

#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <system_error>

#if !defined(__x86_64__)
#error "The filters know the system call numbers of x86_64 only"
#endif

namespace ember {

/// Installs a filter of system calls for this thread and what it starts. It cannot be undone, so it is meant for a
/// forked child, which has one thread.
template <size_t Length>
void InstallFilter(sock_filter (&program)[Length]) {
  const sock_fprog filter{.len = Length, .filter = program};
  // Without it, installing a filter takes CAP_SYS_ADMIN.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot install the filter");
  }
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
  InstallFilter(program);
}

/// From now on this thread runs as on a disk without hard links (vfat, exFAT, some FUSE file systems), or as the
/// owner of a folder whose files belong to another under fs.protected_hardlinks: link and linkat answer EPERM.
inline void RefuseHardLinks() {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 1, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  InstallFilter(program);
}

}  // namespace ember

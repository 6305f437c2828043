#include "platform/files.h"

#include <fmt/format.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/storage/descriptor.h"

namespace ember {
namespace {

[[noreturn]] void Fail(const std::string& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path);
}

void WriteAll(const Descriptor& file, const std::string& path, std::string_view bytes) {
  if (file.number < 0) Fail(path);
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail(path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

FileKind KindBehind(const Descriptor& file) {
  struct stat status {};
  return fstat(file.number, &status) == 0 ? KindOf(status) : FileKind::Foreign;
}

/// How a file system without hard links refuses one.
bool LinkUnsupported(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV; }

/// Copies the bytes from one open file to another, and the time of the last change with them.
void CopyInto(const Descriptor& from, const Descriptor& to, const std::string& path) {
  char block[65536];
  while (const ssize_t count = read(from.number, block, sizeof block)) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(path);
    WriteAll(to, path, {block, static_cast<size_t>(count)});
  }
  struct stat status {};
  if (fstat(from.number, &status) != 0) Fail(path);
  const timespec times[2] = {status.st_atim, status.st_mtim};
  if (futimens(to.number, times) != 0 || fsync(to.number) != 0) Fail(path);
}

}  // namespace

FileKind KindOf(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return FileKind::Foreign;
  return status.st_nlink > 1 ? FileKind::Shared : FileKind::Unshared;
}

bool SameFile(const std::string& one, const std::string& other) {
  struct stat first {};
  struct stat second {};
  return lstat(one.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

FileKind KindAt(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0) return KindOf(status);
  if (errno == ENOENT) return FileKind::None;
  Fail(path);
}

bool Files::Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> Files::Read(const std::string& path, size_t limit) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; without O_NOCTTY, a terminal becomes the game's own.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (file.number < 0 && errno == ENOENT) return std::nullopt;
  // A socket refuses the open.
  if (file.number < 0 && errno == ENXIO) throw ForeignFile(path);
  if (file.number < 0) Fail(path);
  struct stat status {};
  if (fstat(file.number, &status) != 0) Fail(path);
  if (KindOf(status) == FileKind::Foreign) throw ForeignFile(path);
  std::string bytes;
  char block[16384];
  while (const ssize_t count = read(file.number, block, sizeof block)) {
    if (count < 0 && errno != EINTR) Fail(path);
    if (count > 0) bytes.append(block, count);
    if (bytes.size() > limit) Fail(path, EFBIG);
  }
  return bytes;
}

void Files::Replace(const std::string& path, std::string_view bytes) {
  // The open reports a folder that cannot be made.
  (void)CreateFolder(std::filesystem::path(path).parent_path());
  const std::string draft = DraftOf(path);
  unlink(draft.c_str());
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
  WriteAll(file, path, bytes);
  // A rename replaces a link itself, never the file it points to.
  if (fsync(file.number) != 0 || rename(draft.c_str(), path.c_str()) != 0) Fail(path);
}

void Files::Append(const std::string& path, std::string_view bytes) {
  // Without O_NONBLOCK, a FIFO would wait for a reader.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  // The lines then reach the game's file alone.
  Unshare(path);
  {
    // What is written to is judged by the open file, not by its name, which may change in between.
    const Descriptor file(path, kFlags);
    if (file.number >= 0 && KindBehind(file) == FileKind::Unshared) return WriteAll(file, path, bytes);
    // A FIFO without a reader and a socket refuse with ENXIO, a folder with EISDIR: those are set aside, as is a file
    // that took the place of the one just given a copy of its own.
    if (file.number < 0 && errno != ENOENT && errno != ENXIO && errno != EISDIR) Fail(path);
    if (file.number >= 0 || errno != ENOENT) SetAside(path);
  }
  WriteAll(Descriptor(path, kFlags | O_CREAT | O_EXCL), path, bytes);
}

void Files::CreateEmpty(const std::string& path) {
  unlink(path.c_str());
  if (Descriptor(path, O_WRONLY | O_CREAT | O_EXCL).number < 0) Fail(path);
}

std::error_code Files::CreateFolder(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path folder;
  for (const fs::path& part : fs::path(path)) {
    folder /= part;
    std::error_code absent;
    if (part.empty() || fs::is_directory(folder, absent)) continue;
    // The umask may have taken rights from the owner, as it may from others.
    if (mkdir(folder.c_str(), kPrivateFolder) == 0 && chmod(folder.c_str(), kPrivateFolder) == 0) continue;
    const int error = errno;
    if (error != EEXIST || !fs::is_directory(folder, absent)) return {error, std::generic_category()};
  }
  return {};
}

void Files::Unshare(const std::string& path) {
  const Descriptor original(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (original.number < 0 || KindBehind(original) != FileKind::Shared) return;
  const std::string draft = DraftOf(path);
  unlink(draft.c_str());
  const Descriptor copy(draft, O_WRONLY | O_CREAT | O_EXCL);
  if (copy.number < 0) Fail(path);
  CopyInto(original, copy, path);
  // The rename takes only this name from the shared file.
  if (rename(draft.c_str(), path.c_str()) != 0) Fail(path);
}

std::string Files::AsideName(const std::string& path, std::span<const std::string_view> sides) {
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}{}{}", path, kAsideMark, number);
    if (SameFile(path, aside)) return aside;
    // A side file left there, as by a player who removed only the main file, stays as it was.
    const auto free = [&aside](std::string_view side) { return KindAt(aside + std::string(side)) == FileKind::None; };
    if (KindAt(aside) == FileKind::None && std::ranges::all_of(sides, free)) return aside;
  }
}

std::string Files::SetAside(const std::string& path) {
  // Another file may take the free name in between; then the next one is tried.
  for (;;) {
    std::string aside = AsideName(path);
    if (MoveWithoutReplacing(path, aside)) return aside;
  }
}

void Files::KeepAs(const std::string& from, const std::string& to) {
  if (SameFile(from, to) || link(from.c_str(), to.c_str()) == 0) return;
  if (!LinkUnsupported(errno) || !MoveWithoutReplacing(from, to)) Fail(from);
}

bool Files::MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // A file system that cannot rename without replacing says so with EINVAL.
  if (errno == EINVAL && link(from.c_str(), to.c_str()) == 0) {
    if (unlink(from.c_str()) != 0) Fail(from);
    return true;
  }
  if (errno != EEXIST) Fail(from);
  // A link and an unlink cut short leave the file at both names.
  if (!SameFile(from, to)) return false;
  if (unlink(from.c_str()) != 0) Fail(from);
  return true;
}

}  // namespace ember

#include "platform/files.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/storage/descriptor.h"

namespace ember {
namespace {

constexpr mode_t kPrivateFolder = 0700;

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

/// A regular file whose data no other name shares, so that writing it changes nothing outside the folder.
bool IsOwnFile(const Descriptor& file) {
  struct stat status {};
  return fstat(file.number, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// Makes room at a name for a fresh file of the game's.
void Clear(const std::string& path) {
  // The other name keeps the shared data, none of which is the game's to move.
  if (struct stat status{}; lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1) {
    if (unlink(path.c_str()) != 0) Fail(path);
    return;
  }
  Files::SetAside(path);
}

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path, size_t limit) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (file.number < 0 && errno == ENOENT) return std::nullopt;
  // A socket refuses the open.
  if (file.number < 0 && errno == ENXIO) throw ForeignFile(path);
  if (file.number < 0) Fail(path);
  struct stat status {};
  if (fstat(file.number, &status) != 0) Fail(path);
  if (!S_ISREG(status.st_mode)) throw ForeignFile(path);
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
  const std::string draft = path + ".new";
  unlink(draft.c_str());
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
  WriteAll(file, path, bytes);
  // A rename replaces a link itself, never the file it points to.
  if (fsync(file.number) != 0 || rename(draft.c_str(), path.c_str()) != 0) Fail(path);
}

void Files::Append(const std::string& path, std::string_view bytes) {
  // Checked once open, as the name may change in between. Without O_NONBLOCK, a FIFO would wait for a reader.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK;
  {
    const Descriptor file(path, kFlags);
    if (file.number >= 0 && IsOwnFile(file)) return WriteAll(file, path, bytes);
    // A FIFO without a reader and a socket refuse with ENXIO, a folder with EISDIR.
    if (file.number < 0 && errno != ENOENT && errno != ENXIO && errno != EISDIR) Fail(path);
    if (file.number >= 0 || errno != ENOENT) Clear(path);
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

std::string Files::SetAside(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", path, number);
    // Never over a file set aside earlier.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) Fail(path);
  }
}

}  // namespace ember

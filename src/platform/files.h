#pragma once

#include <sys/stat.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace ember {

/// Something other than a regular file where a file is expected: a FIFO, a socket, a device or a folder. Reading one
/// could wait forever, and what it holds is not the game's.
struct ForeignFile : std::system_error {
  explicit ForeignFile(const std::string& path)
      : system_error(std::make_error_code(std::errc::invalid_argument), path + " is not a regular file") {}
};

/// What is at a name, as far as writing there goes.
enum class FileKind {
  None,
  /// A regular file with no other name: what is written there changes nothing elsewhere.
  Unshared,
  /// A regular file that shares its data with another name, maybe outside the folder, such as a backup made with
  /// hard links. Written in place, it would change that other file too.
  Shared,
  /// A symbolic link, a FIFO, a socket, a device or a folder.
  Foreign,
};

FileKind KindOf(const struct stat& status);
/// By the name itself, not following a link. Throws when the name cannot be looked at for another reason than its
/// absence.
FileKind KindAt(const std::string& path);
/// Whether both names are there and name one file, not following links.
bool SameFile(const std::string& one, const std::string& other);

/// Whole files by path; `Device::DataPath` gives the path of one in the data folder. Failures throw
/// std::system_error, whose message names the file. What these create, files and folders, only its owner can read,
/// whatever the umask, and no write goes through a symbolic link at the file's own name or through another name of a
/// shared file.
class Files {
 public:
  static constexpr size_t kDefaultLimit = size_t{16} << 20;
  static constexpr mode_t kPrivateFolder = 0700;
  /// What a file set aside has after its name, before its number.
  static constexpr std::string_view kAsideMark = ".damaged-";
  /// The ending of the draft that a write makes beside a file, and renames over it once whole.
  static constexpr std::string_view kDraft = ".new";

  static std::string DraftOf(const std::string& path) { return path + std::string(kDraft); }

  /// Whether anything is at the name, a symbolic link included, whatever it points to.
  static bool Exists(const std::string& path);
  /// None when there is no such file. A file of more than `limit` bytes is a failure, and anything but a regular file
  /// throws ForeignFile, without waiting for a writer.
  static std::optional<std::string> Read(const std::string& path, size_t limit = kDefaultLimit);
  /// Creates or replaces the file, and its folder if need be. A crash leaves the old file or the new, never a mixture.
  /// A link at the path is replaced, not followed.
  static void Replace(const std::string& path, std::string_view bytes);
  /// Creates the file if need be. A symbolic link at the path is a failure. A file that shares its data with another
  /// name is first given a copy of its own (see Unshare), and anything but a regular file is set aside for a fresh
  /// file.
  static void Append(const std::string& path, std::string_view bytes);
  /// An empty file in place of whatever was at the path, for a library that fills it.
  static void CreateEmpty(const std::string& path);
  /// Creates the folder and those above it that are missing. The error is that of the first one that fails, as
  /// std::filesystem::create_directories reports it.
  static std::error_code CreateFolder(const std::string& path);

  /// When the file at the path shares its data with another name, puts a copy of it at the path, with the same bytes
  /// and time of change, so that the file can be written without changing the other; that one stays as it was.
  /// Nothing happens to anything else at the path.
  static void Unshare(const std::string& path);

  /// The name that SetAside would move the file to: the first "PATH.damaged-N" that is free together with the names
  /// of its side files ("PATH.damaged-N" followed by each of `sides`), so that they can go along; or that is already
  /// another name of that very file, as a move cut short leaves it, whose side files went along or are yet to.
  static std::string AsideName(const std::string& path, std::span<const std::string_view> sides = {});
  /// Moves a damaged or foreign file out of the way, to AsideName, and returns that name. Never replaces a file.
  /// Throws when it cannot be moved.
  static std::string SetAside(const std::string& path);
  /// Gives the file at `from` the name `to` as well, which must be free or be that file already, so that it stays at
  /// `to` once `from` is replaced: a crash in between leaves it at both. Where the disk has no hard links it is moved
  /// instead. Throws when neither can be done.
  static void KeepAs(const std::string& from, const std::string& to);
  /// Renames, but never over a file: false when `to` is taken by another. Falls back on a link and an unlink where
  /// the file system cannot rename without replacing, as NFS and some FUSE file systems cannot.
  static bool MoveWithoutReplacing(const std::string& from, const std::string& to);
};

}  // namespace ember

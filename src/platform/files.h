#pragma once

#include <optional>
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

/// Whole files by path; `Device::DataPath` gives the path of one in the data folder. Failures throw
/// std::system_error, whose message names the file. What these create, files and folders, only its owner can read,
/// whatever the umask, and no write goes through a symbolic link at the file's own name.
class Files {
 public:
  static constexpr size_t kDefaultLimit = size_t{16} << 20;

  static bool Exists(const std::string& path);
  /// None when there is no such file. A file of more than `limit` bytes is a failure, and anything but a regular file
  /// throws ForeignFile, without waiting for a writer.
  static std::optional<std::string> Read(const std::string& path, size_t limit = kDefaultLimit);
  /// Creates or replaces the file, and its folder if need be. A crash leaves the old file or the new, never a mixture.
  /// A link at the path is replaced, not followed.
  static void Replace(const std::string& path, std::string_view bytes);
  /// Creates the file if need be. A symbolic link at the path is a failure. A file that shares its data with another
  /// name, maybe outside the folder, is left to that name, and anything but a regular file is set aside: both give
  /// way to a fresh file.
  static void Append(const std::string& path, std::string_view bytes);
  /// An empty file in place of whatever was at the path, for a library that fills it.
  static void CreateEmpty(const std::string& path);
  /// Creates the folder and those above it that are missing. The error is that of the first one that fails, as
  /// std::filesystem::create_directories reports it.
  static std::error_code CreateFolder(const std::string& path);
  /// Moves a damaged or foreign file out of the way, to the first free name "PATH.damaged-N", and returns that name.
  /// Throws when it cannot be moved.
  static std::string SetAside(const std::string& path);
};

}  // namespace ember

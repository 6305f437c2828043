#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// Whole files by path; `Device::DataPath` gives the path of one in the data folder. Failures throw
/// std::system_error, whose message names the file.
class Files {
 public:
  static constexpr size_t kDefaultLimit = size_t{16} << 20;

  static bool Exists(const std::string& path);
  /// None when there is no such file. A file of more than `limit` bytes is a failure.
  static std::optional<std::string> Read(const std::string& path, size_t limit = kDefaultLimit);
  /// Creates or replaces the file, and its folder if need be. A crash leaves the old file or the new, never a mixture.
  /// Only its owner can read it.
  static void Replace(const std::string& path, std::string_view bytes);
  static void Append(const std::string& path, std::string_view bytes);
};

}  // namespace ember

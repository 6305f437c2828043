#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "platform/prefs.h"

struct sqlite3;

namespace ember {

/// Lets a table with string keys be searched by string_view.
struct PrefKeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using PrefTable = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
using PrefKeys = std::set<std::string, std::less<>>;

struct PrefDatabaseError : std::runtime_error {
  PrefDatabaseError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}
  /// The file's contents are at fault, rather than the disk or its permissions.
  bool damaged;
};

/// One SQLite file of preferences. Every failure throws PrefDatabaseError.
class PrefDatabase {
 public:
  /// Reads a whole file without writing to it, so it serves on a read-only disk and leaves a damaged file, or one that
  /// shares its data with another name, as it is.
  static PrefTable Read(const std::string& path);
  /// Puts a complete new file in place, or leaves the old one.
  static void Create(const std::string& path, const PrefTable& values);
  /// Whether the file has another name, maybe outside the folder, through which a write would change it there.
  static bool SharesItsData(const std::string& path);
  /// Renames a file, together with its write-ahead log.
  static void Move(const std::string& from, const std::string& to);

  /// Opens an existing file for writing, which fails where the file cannot be changed.
  explicit PrefDatabase(const std::string& path);
  /// In one transaction, writes those `keys` that are in `values` and deletes the others. After a failure the object
  /// must be dropped, which rolls the transaction back.
  void Write(const PrefKeys& keys, const PrefTable& values);

 private:
  PrefDatabase(const std::string& path, std::string_view mode);
  PrefTable ReadAll();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace ember

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "platform/prefs.h"
#include "platform/storage/game_files.h"

struct sqlite3;

namespace ember {

enum class ReadWay;

/// Lets a table with string keys be searched by string_view.
struct PrefKeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using PrefTable = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
using PrefKeys = std::set<std::string, std::less<>>;

struct PrefDatabaseError : std::runtime_error {
  PrefDatabaseError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}
  /// The file is no store, or a damaged one: its contents are at fault, rather than the disk, its permissions or
  /// another program that holds it.
  bool damaged;
};

/// The characters of PrefDatabase::kLongestName, put together from the names that make it up.
inline constexpr auto kLongestStoreFileName = [] {
  constexpr std::string_view store = LongestStoreName();
  std::array<char, store.size() + Files::kDraft.size()> name{};
  std::ranges::copy(Files::kDraft, std::ranges::copy(store, name.begin()).out);
  return name;
}();

/// What a file of preferences holds: its values, and the number of commits that made them. Every commit raises the
/// number, and a copy keeps the number of the state that it copies, so that a file that has fallen behind its copy,
/// as after the loss of the end of its log, is known. A file of an earlier version has none, and counts 0.
struct PrefContents {
  PrefTable values;
  int64_t commits = 0;
};

/// One SQLite file of preferences. Every failure throws PrefDatabaseError.
///
/// Each row keeps a checksum of its key and value beside them, which every read checks: a change to either is damage,
/// which SQLite's own check does not see inside a record. A table of its own counts the commits. A file of an earlier
/// version, without either, reads as it is, and gains both with its first write.
class PrefDatabase {
 public:
  /// SQLite opens no file whose path is longer.
  static constexpr size_t kLongestPath = 504;
  /// The longest name of a file of the store that SQLite opens: the draft of the store with the longest name.
  static constexpr std::string_view kLongestName{kLongestStoreFileName.data(), kLongestStoreFileName.size()};

  /// Reads a whole file, with what its log holds. It changes neither, removes and moves nothing, opens no rollback
  /// journal, and writes nothing through another name of any of the store's files, so it serves on a read-only disk
  /// and leaves a damaged file, or one that shares its data with another name, as it is. Only SQLite's index of a log
  /// may be brought up to date. An empty file beside a log is damaged: it has lost what the log builds on.
  /// A row whose checksum does not match is damage, as is a file that has only one of the checksums and the count.
  static PrefContents ReadContents(const std::string& path);
  static PrefTable Read(const std::string& path) { return ReadContents(path).values; }
  /// Puts a complete new file in place, or leaves the old one: WriteDraft, then PutInPlace.
  static void Create(const std::string& path, const PrefTable& values, int64_t commits = 0);
  /// Writes a complete new file at the draft's name, Files::DraftOf(path), which is whole once this returns, and
  /// counts `commits`.
  static void WriteDraft(const std::string& path, const PrefTable& values, int64_t commits = 0);
  /// Renames the draft over the file. `beforeReplacing` runs first; side files that are still at the file's names
  /// then belong to the file that is replaced, and are removed, and a folder at the file's name is set aside.
  static void PutInPlace(const std::string& path, const std::function<void()>& beforeReplacing = nullptr);
  /// Gives a file the name `aside` as well (Files::KeepAs), and moves its side files to the names that follow from
  /// it, so that PutInPlace at `path` takes its place while it stays whole at `aside`. A file that is at `aside`
  /// already, moved by a repair that was cut short, has what is left of its side files moved. A side file whose name
  /// is taken is a failure, and stays where it is: Files::AsideName finds names that are free.
  static void KeepAs(const std::string& path, const std::string& aside);

  /// Opens an existing file for writing, which fails where the file cannot be changed. The file and its side files
  /// are first given names of their own (Files::Unshare), and anything but a file at a side file's name is set aside,
  /// as is anything at the rollback journal's name, which SQLite would roll back into the store.
  explicit PrefDatabase(const std::string& path);
  PrefDatabase(PrefDatabase&&) noexcept;
  PrefDatabase& operator=(PrefDatabase&&) noexcept;
  ~PrefDatabase();
  /// In one transaction, writes those `keys` that are in `values` and deletes the others, and raises the number of
  /// commits; a file of an earlier version gains the checksums of all its rows in it too. Where a file has been given
  /// another name since it was opened, as by a backup made with hard links, it is opened again with names of its
  /// own first, and nothing reaches the other names, not even when the object is dropped. After a failure the object
  /// must be dropped, which rolls the transaction back. Answers the number of commits that the file counts now.
  int64_t Write(const PrefKeys& keys, const PrefTable& values);

 private:
  PrefDatabase(const std::string& path, std::string_view mode);
  static PrefContents ReadContents(const std::string& path, ReadWay way);
  PrefContents ReadAll();
  /// `commits` sets the number of commits that the file counts afterwards; by default it is one more.
  int64_t Commit(const PrefKeys& keys, const PrefTable& values, std::optional<int64_t> commits);
  /// Whether the file has its checksums and its count of commits, or has neither, as one of an earlier version; none
  /// where it has only one of them.
  std::optional<bool> Guarded();

  struct CommitStatements;

  std::string path;
  std::string_view mode;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  /// After the connection, so that they go first: SQLite closes no connection whose statements are left.
  std::unique_ptr<CommitStatements> statements;
};

}  // namespace ember

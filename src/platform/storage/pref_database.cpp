#include "platform/storage/pref_database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/net/address.h"
#include "platform/storage/game_files.h"
#include "platform/stored_integer.h"

namespace ember {

/// How a read can open the store without writing: with SQLite's index of the log in its own file, which it updates;
/// with the index in memory, where the index file is another's or none; or with no log at all, where there is none or
/// it is no file.
enum class ReadWay { OwnIndex, MemoryIndex, WithoutLog };

namespace {

int Check(sqlite3* connection, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // With fixed statements, the generic error means that the table is not ours or not there.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  // Closing would copy the log into a damaged file and then delete it, before either is set aside.
  if (damaged) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string message = sqlite3_errmsg(connection);
  // Where the disk refused, its reason says more than SQLite's.
  const int primary = sqlite3_extended_errcode(connection) & 0xff;
  if (const int error = sqlite3_system_errno(connection);
      error && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR))
    message += fmt::format(" ({})", std::strerror(error));
  throw PrefDatabaseError(message, damaged);
}

void Execute(sqlite3* connection, const char* sql) {
  Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection(connection) {
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }

  void Bind(int slot, int value) { sqlite3_bind_int(handle, slot, value); }
  void Bind(int slot, int64_t value) { sqlite3_bind_int64(handle, slot, value); }
  void Bind(int slot, float value) { sqlite3_bind_double(handle, slot, value); }
  void Bind(int slot, const std::string& value) {
    sqlite3_bind_text(handle, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  bool NextRow() { return Check(connection, sqlite3_step(handle)) == SQLITE_ROW; }

  /// Runs to the end, and forgets what was bound.
  void Run() {
    while (NextRow()) continue;
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
  }

  int64_t Number(int column) { return sqlite3_column_int64(handle, column); }

  std::string Text(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : "";
  }

  PrefValue Value(int column) {
    switch (sqlite3_column_type(handle, column)) {
      case SQLITE_INTEGER: return NearestInt(sqlite3_column_int64(handle, column));
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
      default: return Text(column);
    }
  }

 private:
  sqlite3* connection;
  sqlite3_stmt* handle = nullptr;
};

/// FNV-1a over what SQLite keeps of each value: its type, its length and its bytes, whatever the machine. A change to
/// any byte of a value of the same type and length changes it.
class Checksum {
 public:
  void Add(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    AddByte(static_cast<unsigned char>(type));
    switch (type) {
      case SQLITE_INTEGER: return AddNumber(static_cast<uint64_t>(sqlite3_value_int64(value)));
      case SQLITE_FLOAT: return AddNumber(std::bit_cast<uint64_t>(sqlite3_value_double(value)));
      case SQLITE_NULL: return;
      default: {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
        const int size = sqlite3_value_bytes(value);
        AddNumber(static_cast<uint64_t>(size));
        for (int at = 0; at < size; ++at) AddByte(bytes[at]);
      }
    }
  }

  int64_t Value() const { return static_cast<int64_t>(hash); }

 private:
  void AddByte(unsigned char byte) { hash = (hash ^ byte) * 0x100000001b3ULL; }

  void AddNumber(uint64_t number) {
    for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<unsigned char>(number >> shift));
  }

  uint64_t hash = 0xcbf29ce484222325ULL;
};

/// row_checksum(key, value), which every row keeps in its column `checksum`.
void RowChecksum(sqlite3_context* context, int count, sqlite3_value** values) {
  Checksum checksum;
  for (int value = 0; value < count; ++value) checksum.Add(values[value]);
  sqlite3_result_int64(context, checksum.Value());
}

/// What a file of an earlier version lacks: the checksums, and the table of one row that counts the commits. It is a
/// table of its own, so that a commit writes no page that it would not write otherwise, but the one of the count.
constexpr const char* kGuards =
    "ALTER TABLE prefs ADD COLUMN checksum INTEGER; UPDATE prefs SET checksum = row_checksum(key, value);"
    "CREATE TABLE commits (count INTEGER NOT NULL); INSERT INTO commits VALUES (0)";

}  // namespace

/// The statements of a commit, prepared with the first one of the connection.
struct PrefDatabase::CommitStatements {
  explicit CommitStatements(sqlite3* connection)
      : put(connection, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, row_checksum(?1, ?2))"),
        remove(connection, "DELETE FROM prefs WHERE key = ?"),
        count(connection, "UPDATE commits SET count = coalesce(?1, count + 1) RETURNING count") {}

  Statement put;
  Statement remove;
  /// Raises the count, or sets it to what is bound.
  Statement count;
};

namespace {

template <class Each>
void ForEachSideFile(const std::string& path, Each each) {
  for (const std::string_view side : kStoreSides) each(path + std::string(side));
}

FileKind KindOrRefusal(const std::string& path) {
  try {
    return KindAt(path);
  } catch (const std::system_error& error) {
    throw PrefDatabaseError(error.what(), false);
  }
}

/// What SQLite would mishandle, found before it opens the file: it would wait forever on a FIFO, and it takes an empty
/// file for a new store, whose log beside it is stale and deleted, even by a read. A file that was made empty has
/// lost what the log builds on, and with the log it is set aside whole. SQLite refuses a symbolic link itself, when
/// opened with SQLITE_OPEN_NOFOLLOW.
void CheckBeforeOpening(const std::string& path, bool made) {
  struct stat file {};
  if (lstat(path.c_str(), &file) != 0 || S_ISLNK(file.st_mode)) return;
  if (KindOf(file) == FileKind::Foreign) throw PrefDatabaseError("it is not a regular file", true);
  if (!made && file.st_size == 0 && KindOrRefusal(path + "-wal") != FileKind::None)
    throw PrefDatabaseError("it is empty beside its log", true);
}

/// Whether a file that a write changes, the store, its log or the log's index, shares its data with another name, as
/// after a backup made with hard links. A store kept in a log writes no rollback journal.
bool SharesItsData(const std::string& path) {
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{"", "-wal", "-shm"}, [&path](std::string_view end) {
        struct stat file {};
        return lstat((path + std::string(end)).c_str(), &file) == 0 && KindOf(file) == FileKind::Shared;
      });
}

/// Before a write: SQLite would write through another name of a file to wherever that is, and take whatever is at a
/// side file's name for the store's own. A rollback journal is never the store's: it keeps its changes in the log,
/// and only the first write to a new file, which changes no value, goes through a journal. SQLite would roll back
/// into the store whatever is there, which may be the journal of another file, so it is moved away unread.
void TakeOwnNames(const std::string& path) {
  try {
    Files::Unshare(path);
    ForEachSideFile(path, [](const std::string& side) {
      const FileKind kind = KindAt(side);
      if (kind == FileKind::Foreign) return SetAsideForeign(side);
      if (side.ends_with(kRollbackJournal) && kind != FileKind::None)
        return Log::Warning("{} is no journal of the store's; set aside as {}", side, Files::SetAside(side));
      if (kind == FileKind::Shared) Files::Unshare(side);
    });
  } catch (const std::system_error& error) {
    throw PrefDatabaseError(error.what(), false);
  }
}

/// Closing the last connection copies the log into the file, which must change no other name of the file.
int Close(sqlite3* connection) {
  if (const char* file = sqlite3_db_filename(connection, "main"); file && *file && SharesItsData(file))
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return sqlite3_close(connection);
}

/// SQLite's way to the disk, with each path kept as it is given. SQLite would resolve the links on a path itself and
/// open the files by where they led then, while the data folder is reached through a descriptor that the game holds on
/// it, as /proc/self/fd/N (PathThrough), which the kernel must resolve to that folder at each open.
/// SQLITE_OPEN_NOFOLLOW still refuses a symbolic link at the file's own name; the folders above it may rightly be
/// links.
struct PathKeepingVfs {
  sqlite3_vfs vfs;

  static int FullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
    std::error_code unknown;
    const std::string full = std::filesystem::absolute(name, unknown);
    if (unknown || full.size() >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, full.c_str(), full.size() + 1);
    struct stat file {};
    return lstat(out, &file) == 0 && S_ISLNK(file.st_mode) ? SQLITE_OK_SYMLINK : SQLITE_OK;
  }

  PathKeepingVfs(const char* baseName, const char* name) : vfs(*sqlite3_vfs_find(baseName)) {
    vfs.zName = name;
    vfs.xFullPathname = FullPathname;
    sqlite3_vfs_register(&vfs, 0);
  }
};

/// SQLite's way to the disk for a read, which needs neither to write nor to delete: it sees no rollback journal, which
/// a read could not roll back and SQLite would open whatever its kind, and it deletes nothing, where SQLite would
/// delete a log that it takes for stale. Otherwise it is the way it stands on.
struct ReadingVfs {
  sqlite3_vfs vfs;
  sqlite3_vfs* base;

  static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* found) {
    if (std::string_view(name).ends_with(kRollbackJournal)) {
      *found = 0;
      return SQLITE_OK;
    }
    sqlite3_vfs* const base = reinterpret_cast<ReadingVfs*>(vfs)->base;
    return base->xAccess(base, name, flags, found);
  }

  static int Delete(sqlite3_vfs* /*vfs*/, const char* /*name*/, int /*sync*/) { return SQLITE_IOERR_DELETE; }

  ReadingVfs(const char* baseName, const char* name)
      : vfs(*sqlite3_vfs_find(baseName)), base(sqlite3_vfs_find(baseName)) {
    vfs.zName = name;
    vfs.xAccess = Access;
    vfs.xDelete = Delete;
    sqlite3_vfs_register(&vfs, 0);
  }
};

void RegisterOwnVfs() {
  static PathKeepingVfs keeping("unix", "ember");
  static PathKeepingVfs unlockedKeeping("unix-none", "ember-none");
  static ReadingVfs locking("ember", "ember-read");
  static ReadingVfs unlocked("ember-none", "ember-read-none");
}

ReadWay WayToRead(const std::string& path) {
  // Without a log everything is in the file itself, and SQLite need not make an empty log beside it.
  if (const FileKind log = KindOrRefusal(path + "-wal"); log == FileKind::None || log == FileKind::Foreign)
    return ReadWay::WithoutLog;
  bool allOwn = true;
  ForEachSideFile(path, [&allOwn](const std::string& side) {
    const FileKind kind = KindOrRefusal(side);
    allOwn = allOwn && (kind == FileKind::None || kind == FileKind::Unshared);
  });
  return allOwn ? ReadWay::OwnIndex : ReadWay::MemoryIndex;
}

constexpr std::string_view ModeOf(ReadWay way) {
  switch (way) {
    case ReadWay::OwnIndex: return "mode=ro&vfs=ember-read";
    // No locks, which a read-only file cannot take exclusively, and no index file.
    case ReadWay::MemoryIndex: return "mode=ro&vfs=ember-read-none";
    case ReadWay::WithoutLog: return "mode=ro&immutable=1&vfs=ember-read";
  }
  return "";
}

constexpr std::string_view kWriteMode = "mode=rw&vfs=ember";
/// For a file just made, empty, that Create fills.
constexpr std::string_view kMakeMode = "mode=rwc&vfs=ember";

bool HoldsALog(const std::string& path) {
  struct stat log {};
  return lstat((path + "-wal").c_str(), &log) == 0 && log.st_size > 0;
}

void RemoveSideFiles(const std::string& path) {
  ForEachSideFile(path, [](const std::string& side) { unlink(side.c_str()); });
}

}  // namespace

PrefDatabase::PrefDatabase(const std::string& path, std::string_view mode)
    : path(path), mode(mode), connection(nullptr, Close) {
  CheckBeforeOpening(path, mode == kMakeMode);
  if (!mode.starts_with("mode=ro")) TakeOwnNames(path);
  RegisterOwnVfs();
  sqlite3* handle = nullptr;
  const std::string uri = fmt::format("file:{}?{}", PercentEncode(path), mode);
  constexpr int kFlags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
  const int code = sqlite3_open_v2(uri.c_str(), &handle, kFlags, nullptr);
  connection.reset(handle);
  if (sqlite3_extended_errcode(handle) == SQLITE_CANTOPEN_SYMLINK)
    throw PrefDatabaseError("it is a symbolic link", true);
  // Opening reads nothing of the file yet, so what fails here is never the file's contents.
  try {
    Check(handle, code);
    Check(handle, sqlite3_create_function_v2(handle, "row_checksum", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                             RowChecksum, nullptr, nullptr, nullptr));
  } catch (const PrefDatabaseError& error) {
    throw PrefDatabaseError(error.what(), false);
  }
}

PrefDatabase::PrefDatabase(PrefDatabase&&) noexcept = default;
PrefDatabase& PrefDatabase::operator=(PrefDatabase&& other) noexcept {
  statements.reset();
  connection = std::move(other.connection);
  statements = std::move(other.statements);
  path = std::move(other.path);
  mode = other.mode;
  return *this;
}
PrefDatabase::~PrefDatabase() = default;

PrefDatabase::PrefDatabase(const std::string& path) : PrefDatabase(path, kWriteMode) {
  // SQLite quietly opens a file that it may not change for reading only, and then refuses only actual changes.
  if (sqlite3_db_readonly(connection.get(), "main") == 1) throw PrefDatabaseError("the file is read-only", false);
  Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON");
}

PrefContents PrefDatabase::ReadContents(const std::string& path, ReadWay way) {
  PrefDatabase database(path, ModeOf(way));
  // Set before the first read, this keeps SQLite from ever opening the index file.
  if (way == ReadWay::MemoryIndex) Execute(database.connection.get(), "PRAGMA locking_mode = EXCLUSIVE");
  return database.ReadAll();
}

PrefContents PrefDatabase::ReadContents(const std::string& path) {
  const ReadWay way = WayToRead(path);
  if (way != ReadWay::OwnIndex) return ReadContents(path, way);
  try {
    return ReadContents(path, way);
  } catch (const PrefDatabaseError& error) {
    if (error.damaged) throw;
  }
  // Reading a write-ahead log needs an index file, which a full or read-only disk refuses. The next way keeps the
  // index in memory, and the last does without the log, which is only right where there is none.
  try {
    return ReadContents(path, ReadWay::MemoryIndex);
  } catch (const PrefDatabaseError& error) {
    if (error.damaged || HoldsALog(path)) throw;
  }
  return ReadContents(path, ReadWay::WithoutLog);
}

PrefContents PrefDatabase::ReadAll() {
  Statement check(connection.get(), "PRAGMA integrity_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw PrefDatabaseError("its pages do not fit together", true);
  PrefContents contents;
  const std::optional<bool> guarded = Guarded();
  if (!guarded) throw PrefDatabaseError("it has lost a part of its guards", true);
  if (*guarded) {
    Statement count(connection.get(), "SELECT count, (SELECT count(*) FROM commits) FROM commits");
    if (!count.NextRow() || count.Number(1) != 1) throw PrefDatabaseError("it has lost its count of commits", true);
    contents.commits = count.Number(0);
  }
  Statement rows(connection.get(), *guarded ? "SELECT key, value, checksum IS row_checksum(key, value) FROM prefs"
                                            : "SELECT key, value, 1 FROM prefs");
  while (rows.NextRow()) {
    if (rows.Number(2) != 1) throw PrefDatabaseError("a row does not match its checksum", true);
    contents.values.emplace(rows.Text(0), rows.Value(1));
  }
  return contents;
}

std::optional<bool> PrefDatabase::Guarded() {
  Statement guards(connection.get(),
                   "SELECT (SELECT count(*) FROM pragma_table_info('prefs') WHERE name = 'checksum' COLLATE NOCASE),"
                   "(SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'commits' COLLATE NOCASE)");
  guards.NextRow();
  const int64_t checksums = guards.Number(0);
  if (checksums != guards.Number(1)) return std::nullopt;
  return checksums == 1;
}

void PrefDatabase::Create(const std::string& path, const PrefTable& values, int64_t commits) {
  WriteDraft(path, values, commits);
  PutInPlace(path);
}

void PrefDatabase::WriteDraft(const std::string& path, const PrefTable& values, int64_t commits) {
  const std::string draft = Files::DraftOf(path);
  // SQLite would make it readable by all; its side files take the rights of the database.
  try {
    Files::CreateEmpty(draft);
  } catch (const std::system_error& error) {
    throw PrefDatabaseError(error.what(), false);
  }
  PrefKeys keys;
  for (const auto& [key, value] : values) keys.insert(key);
  PrefDatabase database(draft, kMakeMode);
  Execute(database.connection.get(),
          "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID;"
          "CREATE TABLE commits (count INTEGER NOT NULL); INSERT INTO commits VALUES (0);"
          "PRAGMA synchronous = FULL");
  database.Commit(keys, values, commits);
}

void PrefDatabase::PutInPlace(const std::string& path, const std::function<void()>& beforeReplacing) {
  try {
    if (beforeReplacing) beforeReplacing();
    // A rename replaces anything at the name but a folder, which would keep the file from its place in every run.
    if (struct stat file{}; lstat(path.c_str(), &file) == 0 && S_ISDIR(file.st_mode)) SetAsideForeign(path);
  } catch (const std::system_error& error) {
    throw PrefDatabaseError(error.what(), false);
  }
  // SQLite would take them for the new file's own.
  RemoveSideFiles(path);
  if (rename(Files::DraftOf(path).c_str(), path.c_str()) != 0) throw PrefDatabaseError(std::strerror(errno), false);
}

void PrefDatabase::KeepAs(const std::string& path, const std::string& aside) {
  if (KindAt(path) != FileKind::None) Files::KeepAs(path, aside);
  ForEachSideFile(path, [&](const std::string& side) {
    const std::string sideAside = aside + side.substr(path.size());
    if (KindAt(side) != FileKind::None && !Files::MoveWithoutReplacing(side, sideAside))
      throw PrefDatabaseError(fmt::format("cannot set aside {}, as {} is taken", side, sideAside), false);
  });
}

int64_t PrefDatabase::Write(const PrefKeys& keys, const PrefTable& values) {
  return Commit(keys, values, std::nullopt);
}

int64_t PrefDatabase::Commit(const PrefKeys& keys, const PrefTable& values, std::optional<int64_t> commits) {
  // A backup made with hard links since the file was opened would change with it. The connection writes to the file
  // that it opened, so it is opened again once the names have files of their own.
  if (mode == kWriteMode && SharesItsData(path)) {
    statements.reset();
    connection.reset();
    *this = PrefDatabase(path);
  }
  Execute(connection.get(), "BEGIN IMMEDIATE");
  if (!statements) {
    // A file whose guards are incomplete is damaged, and the statements find it so.
    if (Guarded() == false) Execute(connection.get(), kGuards);
    statements = std::make_unique<CommitStatements>(connection.get());
  }
  Statement& put = statements->put;
  Statement& remove = statements->remove;
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
    Statement& statement = found != values.end() ? put : remove;
    statement.Bind(1, key);
    statement.Run();
  }
  Statement& count = statements->count;
  if (commits) count.Bind(1, *commits);
  if (!count.NextRow()) throw PrefDatabaseError("it has lost its count of commits", true);
  const int64_t counted = count.Number(0);
  count.Run();
  Execute(connection.get(), "COMMIT");
  return counted;
}

}  // namespace ember

#include "platform/storage/pref_database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/net/address.h"
#include "platform/stored_integer.h"

namespace ember {
namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

int Check(sqlite3* connection, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // With fixed statements, the generic error means that the table is not ours or not there.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw PrefDatabaseError(sqlite3_errmsg(connection), damaged);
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
  void Bind(int slot, float value) { sqlite3_bind_double(handle, slot, value); }
  void Bind(int slot, const std::string& value) {
    sqlite3_bind_text(handle, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  bool NextRow() { return Check(connection, sqlite3_step(handle)) == SQLITE_ROW; }

  void Run() {
    NextRow();
    sqlite3_reset(handle);
  }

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

void RemoveSideFiles(const std::string& path) {
  for (const char* suffix : kSideFiles) unlink((path + suffix).c_str());
}

/// SQLite would wait forever on a FIFO, and write through a second name of the file to wherever that is; reading
/// one changes nothing. It refuses a symbolic link itself, when opened with SQLITE_OPEN_NOFOLLOW.
void CheckIsOwnFile(const std::string& path, bool writes) {
  struct stat file {};
  if (lstat(path.c_str(), &file) != 0 || S_ISLNK(file.st_mode)) return;
  if (!S_ISREG(file.st_mode)) throw PrefDatabaseError("it is not a regular file", true);
  if (writes && file.st_nlink > 1) throw PrefDatabaseError("it has another name, maybe outside the folder", true);
}

/// A real side file has one name, and is a regular file. Anything else at such a name is no part of the store.
void RemoveForeignSideFiles(const std::string& path) {
  for (const char* suffix : kSideFiles) {
    const std::string side = path + suffix;
    struct stat file {};
    if (lstat(side.c_str(), &file) == 0 && (!S_ISREG(file.st_mode) || file.st_nlink > 1)) unlink(side.c_str());
  }
}

/// SQLITE_OPEN_NOFOLLOW refuses a link anywhere in the path, and the folders above the file may rightly be links.
std::string InRealFolder(const std::string& path) {
  const std::filesystem::path file(path);
  std::error_code unresolved;
  const auto folder = std::filesystem::canonical(file.has_parent_path() ? file.parent_path() : ".", unresolved);
  return unresolved ? path : (folder / file.filename()).string();
}

}  // namespace

PrefDatabase::PrefDatabase(const std::string& path, std::string_view mode) : connection(nullptr, sqlite3_close) {
  CheckIsOwnFile(path, !mode.starts_with("mode=ro"));
  RemoveForeignSideFiles(path);
  sqlite3* handle = nullptr;
  const std::string uri = fmt::format("file:{}?{}", PercentEncode(InRealFolder(path)), mode);
  constexpr int kFlags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
  const int code = sqlite3_open_v2(uri.c_str(), &handle, kFlags, nullptr);
  connection.reset(handle);
  if (sqlite3_extended_errcode(handle) == SQLITE_CANTOPEN_SYMLINK)
    throw PrefDatabaseError("it is a symbolic link", true);
  Check(handle, code);
}

PrefDatabase::PrefDatabase(const std::string& path) : PrefDatabase(path, "mode=rw") {
  // SQLite quietly opens a file that it may not change for reading only, and then refuses only actual changes.
  if (sqlite3_db_readonly(connection.get(), "main") == 1) throw PrefDatabaseError("the file is read-only", false);
  Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON");
}

PrefTable PrefDatabase::Read(const std::string& path) {
  try {
    return PrefDatabase(path, "mode=ro").ReadAll();
  } catch (const PrefDatabaseError& error) {
    if (error.damaged) throw;
  }
  // Reading a write-ahead log needs an index file, which a full or read-only disk refuses. This way keeps the index in
  // memory; the next does without the log.
  try {
    PrefDatabase database(path, "mode=ro&vfs=unix-none");
    Execute(database.connection.get(), "PRAGMA locking_mode = EXCLUSIVE");
    return database.ReadAll();
  } catch (const PrefDatabaseError&) {
    return PrefDatabase(path, "mode=ro&immutable=1").ReadAll();
  }
}

PrefTable PrefDatabase::ReadAll() {
  Statement check(connection.get(), "PRAGMA integrity_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw PrefDatabaseError("its pages do not fit together", true);
  PrefTable values;
  for (Statement rows(connection.get(), "SELECT key, value FROM prefs"); rows.NextRow();) {
    values.emplace(rows.Text(0), rows.Value(1));
  }
  return values;
}

void PrefDatabase::Create(const std::string& path, const PrefTable& values) {
  const std::string draft = path + ".new";
  // SQLite would make it readable by all; its side files take the rights of the database.
  try {
    Files::CreateEmpty(draft);
  } catch (const std::system_error& error) {
    throw PrefDatabaseError(error.what(), false);
  }
  PrefKeys keys;
  for (const auto& [key, value] : values) keys.insert(key);
  {
    PrefDatabase database(draft, "mode=rwc");
    Execute(database.connection.get(),
            "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "PRAGMA synchronous = FULL");
    database.Write(keys, values);
  }
  Move(draft, path);
}

bool PrefDatabase::SharesItsData(const std::string& path) {
  struct stat file {};
  return lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_nlink > 1;
}

void PrefDatabase::Move(const std::string& from, const std::string& to) {
  RemoveSideFiles(to);
  if (rename(from.c_str(), to.c_str()) != 0) throw PrefDatabaseError(std::strerror(errno), false);
  for (const char* suffix : kSideFiles) rename((from + suffix).c_str(), (to + suffix).c_str());
}

void PrefDatabase::Write(const PrefKeys& keys, const PrefTable& values) {
  Statement put(connection.get(), "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
  Statement remove(connection.get(), "DELETE FROM prefs WHERE key = ?");
  Execute(connection.get(), "BEGIN IMMEDIATE");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
    Statement& statement = found != values.end() ? put : remove;
    statement.Bind(1, key);
    statement.Run();
  }
  Execute(connection.get(), "COMMIT");
}

}  // namespace ember

#include "platform/dao/database_copy.h"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>

#include "platform/dao/sqlite_error.h"

namespace galv {

namespace {

// Closes a connection at the end of the scope.
struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close_v2(db); }
};

// The copy through SQLite; false (the target removed) when any step fails.
bool BackUp(const std::filesystem::path& source, const std::filesystem::path& target) {
  bool copied = false;
  {
    Connection from, to;
    if (sqlite3_open_v2(source.c_str(), &from.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(target.c_str(), &to.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
      return false;
    // The file's own schema is never run by the copy.
    sqlite3_db_config(from.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (sqlite3_backup* backup = sqlite3_backup_init(to.db, "main", from.db, "main")) {
      const int stepped = sqlite3_backup_step(backup, -1);
      copied = sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
    }
    // The source's journal mode travels with its pages: the copy is a file of its own.
    copied = copied && sqlite3_exec(to.db, "PRAGMA journal_mode = DELETE", nullptr, nullptr,
                                    nullptr) == SQLITE_OK;
  }
  if (!copied) {
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
      std::filesystem::remove(target.string() + suffix, ignored);
  }
  return copied;
}

}  // namespace

bool CopyDatabaseFile(const std::filesystem::path& source, const std::filesystem::path& target,
                      std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec)) {
    error = source.string() + ": " +
            (std::filesystem::exists(source, ec)
                 ? std::string("not a file")
                 : std::make_error_code(std::errc::no_such_file_or_directory).message());
    return false;
  }
  std::filesystem::remove(target, ec);
  if (BackUp(source, target)) return true;
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) return true;
  // A failure only a write gives (a full disk, a file-size limit, a file system that may not be
  // written) is the copy's, not the source's: the source was read.
  const int code = ec.value();
  const bool writing = code == EFBIG || code == ENOSPC || code == EDQUOT || code == EROFS;
  error = writing ? "A copy of " + source.string() + " could not be written into " +
                        target.parent_path().string() + ": " + SystemErrorReason(code)
                  : source.string() + ": " + ec.message();
  return false;
}

}  // namespace galv

/*
 * Chooses the connection a compaction reads through. An already open source does the work itself;
 * any other file gets a short-lived read-only connection, closed when the call ends, normally or
 * by exception.
 */
#include "platform/dao/dao_workspace.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/dao/compaction.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/sqlite_error.h"

namespace galv {

namespace {

// A read-only connection that closes itself.
class ReadConnection {
 public:
  explicit ReadConnection(const std::filesystem::path& file) {
    const std::string name = file.string();
    int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 1);
      sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
      // SQLite reads the file lazily, so opening succeeds even for a file that is no database.
      // This query forces the read and brings the error out here.
      rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
      // The exception is built before the close because it is given the handle. The close is
      // needed because a throwing constructor never reaches the destructor.
      CDaoException error = MakeOpenException(db_, rc, name);
      sqlite3_close_v2(db_);
      throw error;
    }
  }
  ~ReadConnection() { sqlite3_close_v2(db_); }
  ReadConnection(const ReadConnection&) = delete;
  ReadConnection& operator=(const ReadConnection&) = delete;
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace

void CDaoWorkspace::CompactDatabase(const std::filesystem::path& source,
                                    const std::filesystem::path& target, std::string_view, int) {
  if (CDaoDatabase* open = CDaoDatabase::FindOpen(source)) {
    open->CompactInto(target);
    return;
  }
  std::error_code ec;
  const std::filesystem::path from = std::filesystem::absolute(source, ec).lexically_normal();
  const std::filesystem::path to = std::filesystem::absolute(target, ec).lexically_normal();
  if (!std::filesystem::is_regular_file(from, ec))
    ThrowDaoError(dao_error::kFileNotFound, from.string());
  ReadConnection connection(from);
  CompactConnectionInto(connection.get(), from, to);
}

}  // namespace galv

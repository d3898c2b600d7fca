#include "platform/dao/dao_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "platform/dao/compaction.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/sqlite_error.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

namespace {

// Every open database of the process, so that a compaction of a file this process holds
// exclusively runs on the connection that holds it.
std::mutex gOpenMutex;
std::vector<CDaoDatabase*> gOpenDatabases;

void AddOpen(CDaoDatabase* db) {
  std::lock_guard<std::mutex> lock(gOpenMutex);
  gOpenDatabases.push_back(db);
}

void RemoveOpen(CDaoDatabase* db) {
  std::lock_guard<std::mutex> lock(gOpenMutex);
  gOpenDatabases.erase(std::remove(gOpenDatabases.begin(), gOpenDatabases.end(), db),
                       gOpenDatabases.end());
}

std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal();
}

// The count of commits other connections made to the file since this one opened it.
std::int64_t DataVersion(sqlite3* db) {
  SqliteStatement query(db, "PRAGMA data_version");
  return query.Step() ? query.ColumnInt64(0) : 0;
}

}  // namespace

CDaoDatabase::CDaoDatabase(CDaoWorkspace*) {}

CDaoDatabase::~CDaoDatabase() { Close(); }

sqlite3* CDaoDatabase::Connection() const { return db_; }

std::string CDaoDatabase::GetName() const { return IsOpen() ? path_.string() : std::string(); }

void CDaoDatabase::RequireOpen() const {
  if (!IsOpen()) ThrowDaoError(dao_error::kObjectClosed);
}

void CDaoDatabase::Create(const std::filesystem::path& path, std::string_view, int) {
  if (IsOpen()) ThrowDaoError(dao_error::kInvalidOperation);
  std::filesystem::path absolute = AbsolutePath(path);
  // Claiming the name with O_EXCL makes "the file exists" and "we made it" one step.
  int fd = ::open(absolute.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    int err = errno;
    if (err == EEXIST) ThrowDaoError(dao_error::kDatabaseExists, absolute.string());
    if (err == ENOENT || err == ENOTDIR)
      ThrowDaoError(dao_error::kInvalidPath, absolute.parent_path().string());
    ThrowDaoError(dao_error::kCannotOpenFile, absolute.string());
  }
  ::close(fd);
  OpenConnection(absolute, true, false, true);
}

void CDaoDatabase::Open(const std::filesystem::path& path, bool exclusive, bool readOnly,
                        std::string_view) {
  if (IsOpen()) ThrowDaoError(dao_error::kInvalidOperation);
  std::filesystem::path absolute = AbsolutePath(path);
  std::error_code ec;
  if (!std::filesystem::exists(absolute, ec))
    ThrowDaoError(dao_error::kFileNotFound, absolute.string());
  if (std::filesystem::is_directory(absolute, ec))
    ThrowDaoError(dao_error::kCannotOpenFile, absolute.string());
  OpenConnection(absolute, exclusive, readOnly, false);
}

void CDaoDatabase::OpenConnection(const std::filesystem::path& absolute, bool exclusive,
                                  bool readOnly, bool removeFileOnFailure) {
  const std::string file = absolute.string();
  sqlite3* db = nullptr;
  // A connection serves one thread at a time: without the connection's own mutex every call
  // into the engine costs less.
  int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  auto fail = [&](int code) {
    CDaoException error = MakeOpenException(db, code, file);
    sqlite3_close_v2(db);
    if (removeFileOnFailure) {
      std::error_code ignored;
      std::filesystem::remove(absolute, ignored);
    }
    throw error;
  };
  if (rc != SQLITE_OK) fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // Files come from users: the schema's triggers and views may not call functions with side
  // effects, and SQL cannot damage the file's structure.
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  auto exec = [&](const char* sql) {
    int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) fail(result);
  };
  if (exclusive) exec("PRAGMA locking_mode = EXCLUSIVE");
  // Reading the catalogue tells a database from any other file, and a file another connection
  // holds exclusively from one that is free.
  exec("SELECT count(*) FROM sqlite_master");
  if (exclusive && !readOnly) {
    exec("PRAGMA journal_mode = MEMORY");
    exec("PRAGMA synchronous = OFF");
    // The working copy's pages stay in memory (up to 64 MB, the largest models whole): a pass
    // over a table reads none of them from the file again.
    exec("PRAGMA cache_size = -65536");
    // An exclusive transaction takes the write lock, which exclusive locking mode then keeps
    // until the connection closes: from here on no other connection can read the file.
    exec("BEGIN EXCLUSIVE");
    exec("COMMIT");
  }
  db_ = db;
  writes_.Attach(db_);
  // Numbered from 1: a closed database's 0 matches no open.
  static std::atomic<std::uint64_t> opens{0};
  connection_ = ++opens;
  path_ = absolute;
  exclusive_ = exclusive;
  readOnly_ = readOnly;
  transactionDepth_ = 0;
  rollbackUndo_.clear();
  recordsAffected_ = 0;
  AddOpen(this);
}

void CDaoDatabase::Close() {
  if (!IsOpen()) return;
  // Closing a recordset unregisters it; work on a copy of the list.
  std::vector<CDaoRecordset*> open = recordsets_;
  for (CDaoRecordset* recordset : open) recordset->Close();
  recordsets_.clear();
  RemoveOpen(this);
  writes_.Detach();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  connection_ = 0;
  schemas_.clear();
  schemasVersion_ = -1;
  path_.clear();
  exclusive_ = false;
  readOnly_ = false;
  transactionDepth_ = 0;
  rollbackUndo_.clear();
}

bool CDaoDatabase::AnswersReads() const {
  return IsOpen() && sqlite3_exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr,
                                  nullptr) == SQLITE_OK;
}

void CDaoDatabase::ForgetReadPages() {
  if (IsOpen()) sqlite3_db_release_memory(db_);
}

void CDaoDatabase::Exec(std::string_view sql) {
  RequireOpen();
  const char* tail = sql.data();
  const char* end = sql.data() + sql.size();
  while (tail < end) {
    sqlite3_stmt* stmt = nullptr;
    const char* next = nullptr;
    int rc = sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &stmt, &next);
    if (rc != SQLITE_OK) ThrowSqliteError(db_, rc, path_.string());
    if (stmt == nullptr) break;  // only blanks or comments were left
    // The rows the engine counts for the statement, against those the record placed.
    const std::int64_t changesBefore = sqlite3_total_changes64(db_);
    const std::int64_t placedBefore = writes_.Placed();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    writes_.StatementRan(sqlite3_total_changes64(db_) - changesBefore, placedBefore,
                         rc != SQLITE_DONE);
    if (rc != SQLITE_DONE) {
      CDaoException error = MakeSqliteException(db_, rc, path_.string());
      sqlite3_finalize(stmt);
      throw error;
    }
    sqlite3_finalize(stmt);
    tail = next;
  }
}

void CDaoDatabase::Execute(std::string_view sql, int) {
  Exec(sql);
  recordsAffected_ = static_cast<long>(sqlite3_changes(db_));
}

void CDaoDatabase::RegisterRecordset(CDaoRecordset* recordset) { recordsets_.push_back(recordset); }

void CDaoDatabase::UnregisterRecordset(CDaoRecordset* recordset) {
  recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), recordset),
                    recordsets_.end());
}

void CDaoDatabase::NotifyRowDeleted(const CDaoRecordset* source, std::string_view tableKey,
                                    int64_t key) {
  for (CDaoRecordset* recordset : recordsets_)
    if (recordset != source && recordset->TableKey() == tableKey)
      recordset->OnRowDeletedElsewhere(key);
}

CDaoDatabase* CDaoDatabase::FindOpen(const std::filesystem::path& path) {
  std::filesystem::path absolute = AbsolutePath(path);
  std::lock_guard<std::mutex> lock(gOpenMutex);
  for (CDaoDatabase* db : gOpenDatabases) {
    std::error_code ec;
    if (db->path_ == absolute || std::filesystem::equivalent(db->path_, absolute, ec)) return db;
  }
  return nullptr;
}

DatabaseWriteMark CDaoDatabase::WriteMark() const {
  if (!IsOpen()) return {};
  return {connection_, sqlite3_total_changes64(db_), SchemaVersion(db_), DataVersion(db_)};
}

TableWritesMark CDaoDatabase::TablesMark() const { return writes_.Mark(WriteMark()); }

TableWrites CDaoDatabase::WritesSince(const TableWritesMark& mark) const {
  if (!IsOpen()) return TableWrites::All();
  // The engine rolled the open transaction back by itself after an error, unseen so far.
  if (transactionDepth_ > 0 && sqlite3_get_autocommit(db_)) return TableWrites::All();
  return writes_.Since(mark, WriteMark());
}

void CDaoDatabase::CompactInto(const std::filesystem::path& target, CompactCopy copy) {
  RequireOpen();
  if (transactionDepth_ > 0)
    ThrowDaoErrorText(dao_error::kInvalidOperation,
                      "The database cannot be compacted while a transaction is open.");
  CompactConnectionInto(db_, path_, AbsolutePath(target), copy);
}

}  // namespace galv

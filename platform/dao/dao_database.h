#pragma once
// A database file opened through the layer: the connection that table definitions and
// recordsets work on.
//
// Opening exclusively is the working-copy mode: the file is locked at once for as long as it is
// open (a second open, from this process or another, fails with error 3045), and it is written
// with an in-memory journal and without syncing, because a working copy is scratch whose safe
// state is the saved model file; its page cache holds up to 64 MB, so that passes over its
// tables read from memory. A shared open keeps SQLite's durable defaults.
//
// Transactions nest: the outermost BeginTrans starts a transaction, inner ones set savepoints;
// CommitTrans and Rollback end the innermost. Rollback requeries every open recordset of the
// database (each is positioned on its first record again), since rows it added or deleted may
// have come back or gone; then it takes the steps its callers asked for (AtRollback) to put back
// what they keep in memory of the level's changes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dao/compaction.h"
#include "platform/dao/table_schema.h"
#include "platform/dao/table_writes.h"

struct sqlite3;

namespace galv {

class CDaoRecordset;
class CDaoWorkspace;
struct CDaoFieldInfo;

// The locale text the schema passes when creating and compacting; the layer stores UTF-8 text
// whatever the locale says.
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Execute option; every statement fails on error in this layer.
inline constexpr int dbFailOnError = 0x80;

class CDaoDatabase {
 public:
  explicit CDaoDatabase(CDaoWorkspace* pWorkspace = nullptr);
  virtual ~CDaoDatabase();
  CDaoDatabase(const CDaoDatabase&) = delete;
  CDaoDatabase& operator=(const CDaoDatabase&) = delete;

  // Creates a new, empty database file and opens it exclusively (a new file is private to its
  // creator until closed). Raises 3204 when the file exists, 3044 when its folder does not.
  void Create(const std::filesystem::path& path, std::string_view locale = dbLangGeneral,
              int options = 0);
  // Opens an existing database file. Raises 3024 when it does not exist, 3343 when it is not a
  // database, 3045 when another connection holds it.
  void Open(const std::filesystem::path& path, bool exclusive = false, bool readOnly = false,
            std::string_view connect = {});
  // Closes every open recordset of the database, then the file. An open transaction is rolled
  // back.
  void Close();

  bool IsOpen() const { return db_ != nullptr; }
  // The database file's absolute path; empty while closed.
  std::string GetName() const;
  bool CanUpdate() const { return IsOpen() && !readOnly_; }
  bool CanTransact() const { return IsOpen(); }
  bool IsExclusive() const { return exclusive_; }

  // Runs the program's own fixed SQL statements (one or several). Never pass text that came
  // from the user or from a file: values go through recordsets or criteria, which bind them.
  void Execute(std::string_view sql, int options = dbFailOnError);
  // Rows changed by the last Execute.
  long GetRecordsAffected() const { return recordsAffected_; }

  void BeginTrans();
  void CommitTrans();
  void Rollback();
  // 0 when no transaction is open.
  int GetTransactionDepth() const { return transactionDepth_; }
  // A step that puts back what the caller keeps in memory of a change made in the innermost open
  // transaction level: taken should that level, or one around it, be rolled back (after the
  // recordsets were requeried; the latest step first), forgotten once the outermost level is
  // committed or the database closed. Without an open transaction nothing is kept. The step
  // must not throw.
  void AtRollback(std::function<void()> undo);

  // Whether a table of that name (case-insensitive) exists.
  bool TableExists(std::string_view name);
  // Drops the table. Raises 3265 when it does not exist, 3211 while a recordset has it open.
  void DeleteTableDef(std::string_view name);
  // Number of columns of a table; raises 3265 when the table does not exist.
  short GetTableFieldCount(std::string_view table);
  // Field information of one column; raises 3265 when the table or the column does not exist.
  void GetFieldInfo(std::string_view table, std::string_view field, CDaoFieldInfo& info);

  // Whether the database answers a read now: false while closed, and while a write of its file
  // failed and the engine cannot write the rollback back into the file (a file made read-only),
  // until it can.
  bool AnswersReads() const;

  // Lets go of the pages the connection keeps of its file (those no statement holds): each is read
  // from the file again when it is next needed. An exclusive connection otherwise answers every
  // later read of those pages from memory, whatever has become of the file.
  void ForgetReadPages();

  // The engine's check of the file's structure (its pages, records and indexes): empty when the
  // file is sound, else a sentence saying it is damaged (or the error that stopped the check,
  // naming the file). Reads the whole file.
  std::string CheckIntegrity();

  // Writes a compacted copy of this open database to target: into a temporary file beside the
  // target, which then replaces it, so that a failure leaves the target as it was (compaction.h;
  // kWithoutIndexes: the copy holds none of the indexes this database has).
  void CompactInto(const std::filesystem::path& target, CompactCopy copy = CompactCopy::kAsIs);

  // The open database of this process on that file, or null.
  static CDaoDatabase* FindOpen(const std::filesystem::path& path);

  // Where the database stands now (see DatabaseWriteMark); all zero while closed.
  DatabaseWriteMark WriteMark() const;
  // Where each table stands now in its writes, and which tables were written since such a mark
  // of this open (everything, for a mark of another open or while closed). See table_writes.h.
  TableWritesMark TablesMark() const;
  TableWrites WritesSince(const TableWritesMark& mark) const;

  // The SQLite connection, for the layer's own classes.
  sqlite3* Connection() const;
  // The schema of the table of that name (case-insensitive) as the file holds it, or nothing when
  // there is none: for the layer's own classes. Read from the file again only after the
  // database's schema changed or a transaction was rolled back.
  std::optional<TableSchema> FindTableSchema(std::string_view name);

 private:
  friend class CDaoRecordset;

  void OpenConnection(const std::filesystem::path& absolute, bool exclusive, bool readOnly,
                      bool removeFileOnFailure);
  void Exec(std::string_view sql);
  void RequireOpen() const;
  void RegisterRecordset(CDaoRecordset* recordset);
  void UnregisterRecordset(CDaoRecordset* recordset);
  void NotifyRowDeleted(const CDaoRecordset* source, std::string_view tableKey, int64_t key);
  // The innermost `count` transaction levels are gone (rolled back by the engine or by us): the
  // record of writes told, the recordsets requeried, the steps of those levels taken.
  void LevelsRolledBack(std::size_t count);
  void RequeryAfterRollback();
  // FindTableSchema's schema in the cache, or null.
  const TableSchema* CachedSchema(std::string_view name);

  sqlite3* db_ = nullptr;
  std::uint64_t connection_ = 0;  // this open's number among every open of the process
  std::filesystem::path path_;
  bool exclusive_ = false;
  bool readOnly_ = false;
  int transactionDepth_ = 0;
  // The AtRollback steps of each open transaction level, the outermost first.
  std::vector<std::vector<std::function<void()>>> rollbackUndo_;
  long recordsAffected_ = 0;
  std::vector<CDaoRecordset*> recordsets_;
  // FindTableSchema's schemas by folded table name, as of the schema version schemasVersion_.
  std::unordered_map<std::string, TableSchema> schemas_;
  int schemasVersion_ = -1;
  // The writes table by table, counted while the connection is open.
  TableWriteRecord writes_;
};

}  // namespace galv

#pragma once
// The database's record of its writes, table by table, so that a reader that keeps what it read
// can tell which tables were written since it read them (dao_database.h: TablesMark and
// WritesSince).
//
// The engine tells the record of every row a statement inserts, changes or deletes (its update
// hook) and of every schema statement when it is prepared (its authorizer). Each table's count
// only grows: a write that was rolled back still counts as one, which is the safe side. What the
// hook does not see makes the record answer "everything": rows the engine counts that the hook
// did not place (a DELETE without WHERE emptying the table at once, a table without row ids),
// checked for each statement the database runs by its Execute and for the whole stretch since a
// mark; rows placed by a statement that failed; a schema statement, a change of the schema's
// version, a commit by another connection to the same file, another connection; and a rollback
// of a transaction level that was open at the mark (its writes from before the mark are gone,
// while the record still counts what it had placed), which the database reports to the record
// with the levels it begins and commits.
//
// Tests: tests/platform/dao_table_writes_test.cpp.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;

namespace galv {

// Where the database stands in its writes: the connection (each open is a new one), every row
// any statement of it has inserted, changed or deleted (rows of a rolled-back transaction
// included), the schema's version, and the commits other connections made to the file. Two
// equal marks of one database mean that nothing was written between them; a closed database's
// mark equals no open one's.
struct DatabaseWriteMark {
  std::uint64_t connection = 0;
  std::int64_t changes = 0;
  int schema = 0;
  std::int64_t dataVersion = 0;
  bool operator==(const DatabaseWriteMark&) const = default;
};

// Where each table stood in its writes (TablesMark), to be compared with a later state.
struct TableWritesMark {
  DatabaseWriteMark mark;
  std::int64_t placed = 0;           // rows the record placed in a table
  std::int64_t schemaChanges = 0;    // schema statements prepared
  std::int64_t unplaced = 0;         // statements that wrote rows the record could not place
  std::uint64_t levels = 0;          // transaction levels begun before the mark
  std::int64_t rollbacks = 0;        // levels rolled back before the mark
  std::vector<std::int64_t> counts;  // by the record's table slot
};

// The rows of one table written since a mark, when the record still holds them (it keeps the
// latest writes of each table, TableWriteRecord::kLogLength of them).
struct TableRowWrites {
  bool known = false;  // false: any row may have been written
  // Whether every write changed a row in place (no row added or deleted).
  bool onlyChanges = false;
  std::vector<std::int64_t> rows;  // the row ids written, ascending, each once
};

// One table written since a mark.
struct TouchedTable {
  std::string name;  // folded to lower case
  TableRowWrites rows;
};

// What was written to a database since a mark: everything, or the tables named.
class TableWrites {
 public:
  static TableWrites All() {
    TableWrites writes;
    writes.all_ = true;
    return writes;
  }
  explicit TableWrites(std::vector<TouchedTable> tables = {}) : tables_(std::move(tables)) {}

  // Whether the record cannot tell which tables were written (each then counts as written).
  bool IsAll() const { return all_; }
  // Nothing at all was written.
  bool IsNone() const { return !all_ && tables_.empty(); }
  // Whether the table of that name (case-insensitive) was written (always when IsAll).
  bool Touched(std::string_view table) const;
  // Whether any table but those named was written (always when IsAll).
  bool TouchedBeyond(std::initializer_list<std::string_view> tables) const;
  // The rows of the table written (not known when IsAll; none when the table was not written).
  TableRowWrites RowsOf(std::string_view table) const;

 private:
  bool all_ = false;
  std::vector<TouchedTable> tables_;
};

// The counts, kept by a database for its open connection.
class TableWriteRecord {
 public:
  // The writes each table's log holds at most; an older mark then learns only that the table
  // was written. A rerun of a large model writes a few thousand result and junction rows (the
  // flows that moved); readers that keep what they read take those rows again one by one.
  static constexpr std::size_t kLogLength = 4096;

  // Starts counting on the connection (its update hook and authorizer); the record must outlive
  // the connection or be detached first.
  void Attach(sqlite3* db);
  void Detach();

  TableWritesMark Mark(const DatabaseWriteMark& where) const;
  // What was written between `mark` and `now` (the database's mark now).
  TableWrites Since(const TableWritesMark& mark, const DatabaseWriteMark& now) const;

  // What the engine's callbacks report: a row of the table written; a schema statement
  // prepared.
  void RowWritten(int operation, const char* table, std::int64_t rowid);
  void SchemaStatementPrepared() { ++schemaChanges_; }
  // The database's transaction levels: one begun; the innermost committed (its writes now the
  // level's around it); the innermost `count` rolled back (their writes undone).
  void LevelBegun() { openLevels_.push_back(++levelsBegun_); }
  void LevelCommitted();
  void LevelsRolledBack(std::size_t count);
  // The number of the innermost and of the outermost open level (levels are numbered as they
  // begin, from 1; a level inside another has a higher number), 0 when none is open; and that of
  // the outermost level the last LevelsRolledBack rolled back.
  std::uint64_t InnermostLevel() const { return openLevels_.empty() ? 0 : openLevels_.back(); }
  std::uint64_t OutermostLevel() const { return openLevels_.empty() ? 0 : openLevels_.front(); }
  std::uint64_t LastRolledBack() const { return lastRolledBack_; }
  // The rows placed so far; and a statement that ran to its end or failed, with the rows the
  // engine counted for it and what Placed() answered before it: rows counted but not placed (a
  // DELETE without WHERE empties its table at once, unseen by the hook), or placed by a
  // statement that failed, make every later Since answer everything.
  std::int64_t Placed() const { return placed_; }
  void StatementRan(std::int64_t counted, std::int64_t placedBefore, bool failed);

 private:
  // One table's writes: how many, and the latest of them (those numbered from logStart on: the
  // latest kLogLength writes and up to as many before them).
  struct Table {
    std::string name;  // folded
    std::int64_t count = 0;
    std::int64_t logStart = 0;
    std::vector<std::pair<std::int64_t, bool>> log;  // row id, and whether changed in place
  };
  std::size_t SlotOf(const char* table);

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, std::size_t> slots_;  // by folded table name
  std::vector<Table> tables_;                           // by slot
  std::int64_t placed_ = 0;
  std::int64_t schemaChanges_ = 0;
  std::int64_t unplaced_ = 0;
  // The open transaction levels' numbers (outermost first), the levels begun so far, and the
  // latest rollbacks: the number of each level rolled back (rollbackStart_ counts those before
  // the first kept).
  std::vector<std::uint64_t> openLevels_;
  std::uint64_t levelsBegun_ = 0;
  std::vector<std::uint64_t> rolledBack_;
  std::int64_t rollbackStart_ = 0;
  std::uint64_t lastRolledBack_ = 0;
  // The last table the hook named (the engine passes the same text for each row of a table).
  const char* lastTable_ = nullptr;
  std::string lastName_;
  std::size_t lastSlot_ = 0;
};

}  // namespace galv

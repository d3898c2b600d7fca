#pragma once
// The private state of an open recordset.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dao/dao_field_exchange.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/dynaset_keyset.h"
#include "platform/dao/sql_value.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/dao/table_schema.h"

namespace galv {

struct CDaoRecordset::State {
  enum class Where { kBeforeFirst, kAt, kAfterLast };

  bool open = false;
  // The set's rows could not be taken again after a rollback, the database answering no query
  // until it can write again (a full disk, a file-size limit): the next use of the set takes them
  // first (Requery), and fails as the database does until then.
  bool rowsPending = false;
  // The members and the count of live rows before the set's first change inside each
  // transaction level (by the level's number, in the order of the changes), while the outermost
  // level is open: a rollback after which the rows cannot be taken again puts back those before
  // the earliest change inside the levels rolled back, so that the set shows what the database
  // will hold again (a table of one row read through its members; the count of rows), not a
  // change that was rolled back. The count stands for the set's rows while they are pending.
  struct BeforeLevel {
    std::uint64_t level = 0;
    std::vector<SqlValue> members;
    std::size_t liveRows = 0;
  };
  std::vector<BeforeLevel> beforeLevels;
  std::optional<std::size_t> pendingRows;
  TableSchema schema;
  int schemaVersion = 0;  // the database's schema version when the schema was read
  std::string tableKey;   // the table's name folded, to compare with other recordsets'
  std::string quotedTable;
  std::vector<FieldBinding> fields;

  DynasetKeyset keyset;
  Where where = Where::kBeforeFirst;
  size_t position = 0;   // valid when where == kAt
  bool bothEnds = true;  // BOF and EOF at once: the set has no live row left

  int editMode = dbEditNone;
  std::vector<SqlValue> editStart;  // members when Edit or AddNew began
  std::vector<SqlValue> beforeAdd;  // members before AddNew, restored after it
  // Per field: the column held NULL in the fetched row (or was marked by SetFieldNull in this
  // edit), with the member's value at that moment; the marks and their values when the edit
  // began, and before AddNew (a mark given back without its value would not hold).
  std::vector<bool> nulls;
  std::vector<SqlValue> nullValues;
  std::vector<bool> editStartNulls;
  std::vector<SqlValue> editStartNullValues;
  std::vector<bool> beforeAddNulls;
  std::vector<SqlValue> beforeAddNullValues;
  std::optional<int64_t> lastModified;

  // The bound fields a move reads (positions in fields), empty for all of them. Such narrow
  // reads step through the table in row-id order (`stream`, standing on the row `streamKey`
  // while `streamAtRow`, taken when the database had made `streamChanges` changes) rather than
  // seek every row: a walk in the table's order reads each row with one step.
  std::vector<size_t> readFields;
  SqliteStatement stream;
  bool streamAtRow = false;
  int64_t streamKey = 0;
  int64_t streamChanges = 0;
  SqliteStatement fetch;                                     // the read columns of one row, by key
  SqliteStatement remove;                                    // deletes one row by key
  std::unordered_map<std::string, SqliteStatement> inserts;  // by the set of columns written
  std::unordered_map<std::string, SqliteStatement> updates;
  std::unordered_map<std::string, SqliteStatement> finds;  // by the criterion's SQL
  std::unordered_map<std::string, SqliteStatement> reads;  // ReadRowsEqual's, by their SQL

  // The position as an index: -1 before the first row, Size() after the last.
  ptrdiff_t Index() const {
    switch (where) {
      case Where::kBeforeFirst: return -1;
      case Where::kAt: return static_cast<ptrdiff_t>(position);
      case Where::kAfterLast: break;
    }
    return static_cast<ptrdiff_t>(keyset.Size());
  }
  bool HasRow() const { return where == Where::kAt; }

  // Takes the set's rows first when they are pending.
  static void TakePendingRows(CDaoRecordset& set) {
    if (set.state_->rowsPending) set.Requery();
  }
};

}  // namespace galv

#pragma once
// A recordset over one table, with the behaviour of a desktop-database dynaset:
//
// - Open (or Requery) takes the keys of the table's rows that pass m_strFilter, in m_strSort
//   order (then by row key), and positions on the first. Moves fetch the row by key into the
//   bound members; the record count is exact: the live rows of the set.
// - Rows added through the recordset join the end of the set until the next Requery, whatever
//   the sort. After Update of AddNew the current record is the one before AddNew, and the new
//   row is the last-modified record (GetLastModifiedBookmark, SetBookmark).
// - A row deleted through the recordset (or through another recordset of the same database)
//   keeps its place, marked: IsDeleted answers true until the next move, moves skip it, Edit or
//   GetBookmark on it raise 3167. A row deleted behind the layer's back is skipped when a move
//   finds it gone.
// - Edit/Update write only the columns whose members changed since Edit; AddNew fills the
//   members with the columns' defaults and Update inserts the row (unassigned columns get their
//   defaults). CancelUpdate, or any move, discards the pending change and restores the members.
// - A column that holds NULL reads as 0 or an empty text; IsFieldNull tells it from a stored 0
//   or "" until the member is changed, and SetFieldNull makes Update write NULL.
// - FindFirst/FindNext/FindLast/FindPrev search the set in its order for a criterion (see
//   criteria.h) with every literal bound as a parameter; "key = n" on the AutoNumber key is
//   answered from the set's key map. A failed find leaves the position where it was.
// - m_strFilter and m_strSort are read at every Open and Requery (they stay until changed).
// - MoveFirst and MoveLast on an empty set leave it at BOF and EOF without error; MoveNext at
//   EOF and MovePrev at BOF raise 3021.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/dao_field_exchange.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/sql_value.h"

namespace galv {

class CDaoDatabase;
class SqliteStatement;
struct CompiledCriteria;

// A bookmark is the row's key (SQLite's row id; the AutoNumber value where the table has one).
using DaoBookmark = int64_t;

// Open types; every type opens a dynaset here.
inline constexpr int dbOpenTable = 1;
inline constexpr int dbOpenDynaset = 2;
inline constexpr int dbOpenSnapshot = 4;
inline constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;

// Edit modes.
inline constexpr int dbEditNone = 0;
inline constexpr int dbEditInProgress = 1;
inline constexpr int dbEditAdd = 2;

class CDaoRecordset {
 public:
  explicit CDaoRecordset(CDaoDatabase* pDatabase = nullptr);
  virtual ~CDaoRecordset();
  CDaoRecordset(const CDaoRecordset&) = delete;
  CDaoRecordset& operator=(const CDaoRecordset&) = delete;

  virtual std::string GetDefaultDBName();
  // The table to open when Open is given no source: "[TableName]".
  virtual std::string GetDefaultSQL();
  // Binds members to columns with the DFX_ routines; the base binds none.
  virtual void DoFieldExchange(CDaoFieldExchange* pFX);

  // Opens the table named by lpszSQL ("[Table Name]" or a bare name) or, when null, by
  // GetDefaultSQL. Raises 3078 when the table does not exist, 3265 when a bound column does
  // not, 3070/3075 for a filter or sort that names an unknown column or cannot be read.
  void Open(int nOpenType = AFX_DAO_USE_DEFAULT_TYPE, const char* lpszSQL = nullptr,
            int nOptions = 0);
  void Open(int nOpenType, const std::string& sql, int nOptions = 0);
  void Close();
  bool IsOpen() const;
  // The table's name as stored.
  std::string GetName() const;

  bool IsBOF() const;
  bool IsEOF() const;
  void MoveFirst();
  void MoveNext();
  void MovePrev();
  void MoveLast();
  long GetRecordCount() const;
  bool IsDeleted() const;
  // Number of columns of the table.
  short GetFieldCount() const;
  // The column at index (0 to GetFieldCount() - 1) in the table's order of columns; raises 3265
  // for another index.
  void GetFieldInfo(int index, CDaoFieldInfo& info,
                    unsigned long options = AFX_DAO_PRIMARY_INFO) const;

  void AddNew();
  void Edit();
  // Raises 3020 without AddNew or Edit, 3163 for a text too long (nothing is written and the
  // edit stays pending), 3164 when the AutoNumber key member was changed, 3167 when the row
  // was deleted meanwhile, and the engine's errors (3314 Required, 3022 duplicate).
  void Update();
  void CancelUpdate();
  // Adds `count` rows at once, each as AddNew, fill(row) setting the members of the columns it
  // gives, and Update would add it (with the same checks and errors; the rows added before a
  // failing one stay added). The rows join the end of the set; the last one is the last-modified
  // record; the position and the members stay as they were.
  void AddRows(size_t count, const std::function<void(size_t)>& fill);
  void Delete();
  int GetEditMode() const;
  // Whether the bound member stands for NULL: the column held NULL when the row was fetched
  // (or SetFieldNull marked it in this edit) and the member has not been changed since. False
  // for a member that is not bound.
  bool IsFieldNull(const void* member) const;
  // In AddNew or Edit: Update writes NULL into the member's column unless the member is changed
  // after this call (null); null false takes the mark back. Nothing for a member not bound.
  void SetFieldNull(const void* member, bool null = true);

  DaoBookmark GetBookmark() const;
  // Raises 3159 for a key not in the set, 3167 for a deleted row.
  void SetBookmark(DaoBookmark bookmark);
  // The row added or changed by the last Update; raises 3021 when there was none.
  DaoBookmark GetLastModifiedBookmark() const;
  bool CanBookmark() const { return IsOpen(); }

  bool FindFirst(std::string_view criteria);
  bool FindNext(std::string_view criteria);
  bool FindLast(std::string_view criteria);
  bool FindPrev(std::string_view criteria);
  // Typed finds for "column = value", without building a criterion text (a text value compares
  // without regard to case).
  bool FindFirstEqual(std::string_view column, int64_t value);
  bool FindFirstEqual(std::string_view column, std::string_view text);
  bool FindNextEqual(std::string_view column, int64_t value);
  bool FindNextEqual(std::string_view column, std::string_view text);
  // A read of part of the table without taking a set: every row whose column equals value, in
  // `sort` order (as m_strSort; then by row key), read straight into the bound members (the read
  // columns only, under SetReadColumns), visit() called after each. One query that an index on
  // the column serves, where a filter and a requery would take the keys of the whole table twice.
  // The set's rows, filter, sort and position stay as they were; a pending edit is discarded as
  // by a move, and the current record is read again afterwards. Answers the number of rows read;
  // raises 3070 for a column that is not in the table.
  long ReadRowsEqual(std::string_view column, int64_t value, std::string_view sort,
                     const std::function<void()>& visit);
  // The same for the set's rows whose column holds one of the whole numbers given, in row-key
  // order: one query for them all, where a find costs two queries for each. A row of the table
  // that the set does not hold (filtered out, added since the set was taken) is passed over, as
  // a find passes it over.
  long ReadSetRowsIn(std::string_view column, std::span<const int64_t> values,
                     const std::function<void()>& visit);

  // Retakes the set with the current filter and sort and positions on the first record.
  void Requery();
  // From now on moves, finds and bookmarks read only these bound columns into their members
  // (the others keep what they held), until called with an empty list, which reads the current
  // record whole again: for walks that read, or change, only those columns. Raises 3265 for a
  // column that is not bound.
  void SetReadColumns(const std::vector<std::string_view>& columns);
  // The bound columns moves read now, as SetReadColumns took them; empty while reading whole.
  std::vector<std::string> GetReadColumns() const;
  bool CanRestart() const { return IsOpen(); }
  // Changes every time the set takes its rows anew (Open, Requery, and the requery after a
  // rollback): whatever a caller derived from the set's rows stays valid while this answers the
  // same value, apart from the changes the caller made through the set itself.
  std::uint64_t GetKeysetGeneration() const { return keysetGeneration_; }
  bool CanUpdate() const;
  bool CanAppend() const { return CanUpdate(); }

  CDaoDatabase* m_pDatabase;
  std::string m_strFilter;
  std::string m_strSort;
  int m_nDefaultType = dbOpenDynaset;
  int m_nFields = 0;  // informative; the bindings are counted from DoFieldExchange

 private:
  friend class CDaoDatabase;
  struct State;
  enum class Direction { kFirst, kNext, kLast, kPrev };

  // Calls from the database.
  const std::string& TableKey() const;
  void OnRowDeletedElsewhere(int64_t key);
  // The transaction level numbered `level` (and every level inside it) rolled back.
  void OnRollback(std::uint64_t level);
  // The members and the count of rows as they stand before the set's first change inside the
  // innermost open transaction level (`members`: the members then), kept for a rollback of that
  // level; and, after a rollback of `level`, what was kept for it put back (when `putBack`) and
  // forgotten.
  void KeepBeforeLevel(const std::vector<SqlValue>& members);
  void KeepBeforeLevel();
  // The innermost open level when the set has kept nothing for it yet, else 0; what was kept for
  // transactions that have ended is dropped.
  std::uint64_t LevelToKeep();
  void ForgetLevel(std::uint64_t level, bool putBack);

  void RequireOpen() const;
  void RequireUpdatable() const;
  void RequireCurrent() const;
  void BindColumns();
  void PrepareStatements();
  void PrepareFetch();
  // Brings the narrow reads' stream onto the row of that key; false when there is none.
  bool StreamTo(int64_t key);
  void TakeKeyset();
  void ClearNullMarks();
  bool Fetch(size_t position);
  void PositionFirst();
  void MoveFrom(ptrdiff_t start, bool forward);
  void DiscardPending();
  void CheckBeforeWrite(const std::vector<SqlValue>& start) const;
  int FieldIndexOf(const void* member) const;
  // Whether Update writes NULL into field i.
  bool WritesNull(size_t i) const;
  void InsertPending();
  int64_t InsertMembers(const std::vector<SqlValue>& start);
  // The cached insert of these fields' columns (positions in the bound fields).
  SqliteStatement& InsertStatement(const std::vector<size_t>& written);
  // The cached insert of `rows` rows of these fields' columns in one statement.
  SqliteStatement& InsertBatchStatement(const std::vector<size_t>& written, size_t rows);
  void UpdatePending();
  bool Find(const CompiledCriteria& criteria, Direction direction);
  bool Find(std::string_view criteria, Direction direction);
  bool FindEqual(std::string_view column, SqlValue value, Direction direction);
  // The reads of part of the table: the rows meeting the criterion, in `sort` order then by row
  // key, those the set does not hold passed over when `setRowsOnly`.
  long ReadRows(const CompiledCriteria& criteria, std::string_view sort, bool setRowsOnly,
                const std::function<void()>& visit);
  // Reads the current row of a query of the bound columns (the read columns under
  // SetReadColumns), the row key first, into the members.
  void LoadMembersFrom(const SqliteStatement& query);

  std::unique_ptr<State> state_;
  std::uint64_t keysetGeneration_ = 0;
};

}  // namespace galv

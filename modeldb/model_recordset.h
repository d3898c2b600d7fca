#pragma once
// The shape every model table's recordset class shares. A table class derives from
// CModelRecordset, declares its columns once in its constructor, in table order, with Column()
// (name and member; the kind follows the member's type), refines each declaration (key, row
// order, choice list, grid name, unit rule, limits, upgrade default, flags), and adds only its
// own operations and departures:
//     CBranchInputDataSet::CBranchInputDataSet(CDaoDatabase* db)
//         : CModelRecordset(db, "BranchData", "[Row],[BranchID]") {
//       Column("From", m_nFrom).Flags(kColumnReportsOld);
//       Column("Type", m_byType).Choices(m_typeChoices);
//       Column("Length", m_dLength).Units(UnitRule::Factor(0.3048, 1, 1))
//           .Limit(UnitLimit::UpTo(1e9));
//       Column("BranchID", m_nBranchID).Flags(kColumnKey).Grid("Branch ID");
//       ...
//     }
// From those declarations the base provides:
//
// - field exchange (DoFieldExchange) and the default source "[Table]";
// - the empty test, the fresh scan (requery), the loop over live records;
// - Add (AddNew, assign, Update; the new row is then current) and Find by key with the
//   current-record shortcut, which never answers for a deleted or absent current record;
// - the Set forms (0/1 and old-value), bulk sets, RenumberRows and ReorderRows;
// - name/value field lists out and in, UpdateFromFieldList with logging, ApplyElementValues;
// - grid cells: GetCellValue (a neutral CellValue), GetChoiceList, SetCellText (logged when
//   given an undo log), with hooks for a table's departures;
// - ConvertUnits and SetDefaultsForNewFields over the declared rules, with hooks;
// - LoadRecords, the walk behind the model-record loaders.
//
// Conventions: a key not found answers -1 or 0 as each operation says and writes nothing; an
// unchanged value writes nothing; database errors pass as CDaoException to the caller. Every
// operation may leave the recordset positioned anywhere unless it says otherwise; one object
// per table is shared by every caller through the document.
#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/cell_value.h"
#include "modeldb/field_value_lists.h"
#include "modeldb/logged_field.h"
#include "modeldb/model_column.h"
#include "platform/dao/dao.h"

namespace galv {

// What a cell edit needs besides column, key and text.
struct CellEdit {
  int units = 0;                    // the model's unit system: 1 metric, 0 imperial
  FieldValueLists* log = nullptr;   // the undo element to log into; null: not logged
  std::string* oldValue = nullptr;  // receives the old value of kColumnReportsOld columns
};

class CModelRecordset : public CDaoRecordset {
 public:
  ~CModelRecordset() override;

  std::string GetDefaultSQL() override;
  void DoFieldExchange(CDaoFieldExchange* pFX) override;

  const std::string& TableName() const { return table_; }
  const std::deque<ModelColumn>& Columns() const { return columns_; }
  // The column of that database name (exact, case-sensitive), or null.
  const ModelColumn* FindColumn(std::string_view name) const;
  // The column the grid shows under that name (its grid name, else its database name), or null.
  const ModelColumn* FindGridColumn(std::string_view name) const;

  // ---- position and scans --------------------------------------------------------------------
  // The set counts as empty when it has no record, or is before the first and after the last.
  bool IsEmptySet() const;
  // Whether a record is current and not deleted.
  bool IsOnLiveRecord() const;
  // A fresh scan: requeries the set in its current sort order; false when it cannot be
  // requeried.
  bool Rescan();
  // The current record read again from the table (nothing when none is current): after a
  // statement of the database's own changed rows of the set's table, so that the members, and
  // the key a find compares first, are the row's as it now stands. The set keeps its rows.
  void ReadCurrentAgain();
  // Calls visit() for every live record in set order. visit may edit or delete the record.
  template <class Visit>
  void ForEachRecord(Visit&& visit);
  // The same, reading only the named columns into their members: for walks that read, or
  // change, nothing else (the other members hold what an earlier row left in them). After the
  // walk the set reads whole records again. An empty list reads every column.
  template <class Visit>
  void ForEachRecordReading(const std::vector<std::string_view>& columns, Visit&& visit);
  // Runs work() with the set reading only the named columns (as ForEachRecordReading), for
  // passes that move through the set their own way.
  // Nested inside another such pass, the outer pass's reads come back after it.
  template <class Work>
  void WithReadColumns(const std::vector<std::string_view>& columns, Work&& work);

  // ---- find, add, set ------------------------------------------------------------------------
  // Makes the record with that key current. When the current record is live and already has
  // the key, answers true without searching; otherwise searches the set (a key look-up, not a
  // scan). A failed search leaves the position where it was. A table that keeps its own map of
  // keys finds through it (every operation of the base finds through this).
  virtual bool FindByKey(std::int32_t key);
  // The key of the current record (the bound key member).
  std::int32_t CurrentKey() const;

  // Adds a record: AddNew, assign() sets the columns given, Update; the new row (with the
  // table's defaults in every column not assigned) is then current and its key is answered
  // (0 for a table without a key). The new key is not known inside assign().
  template <class Assign>
  std::int32_t AddRecord(Assign&& assign);
  // Adds `count` records at once, assign(i) setting the columns of the i-th (see
  // CDaoRecordset::AddRows): for writers that fill a table and need no new record current.
  template <class Assign>
  void AddRecords(std::size_t count, Assign&& assign);

  // The 0/1 setter: not found 0; an equal value: nothing written, 0; otherwise set, Update, 1.
  template <class T, class V>
  int SetMember(std::int32_t key, T& member, const V& value);
  // The old-value setter: `notFound` when the key is not found or the value is the same
  // (nothing opened); otherwise set, Update and answer the old value.
  template <class T, class V>
  T ExchangeMember(std::int32_t key, T& member, const V& value, T notFound);
  // The bulk set: for every live record, Edit and change(); Update when it answers true (the
  // record changed), else CancelUpdate. Answers the number of records changed; 0 on an empty set.
  template <class Change>
  int EditEach(Change&& change);

  // ---- row order -----------------------------------------------------------------------------
  // Writes [Row] := 1, 2, 3 ... in the set's sort order (only where it differs) and fills keys
  // with the keys in that order. An empty set empties keys and answers 1; 0 when the set cannot
  // be requeried.
  int RenumberRows(std::vector<std::int32_t>& keys);
  // Numbers the records that have no row yet ([Row] below 1: a record added where no table view
  // gave it one) after the highest row, in the set's sort order; the numbered rows keep theirs.
  // The number of records numbered; 0 also on an empty set or one that cannot be requeried.
  int NumberNewRows();
  // Gives every record [Row] := 1 + the first position of its key in keys; a record whose key is
  // not there gets the value of the record before it (0 for the first). Writes only where it
  // differs. 0 for empty keys, an empty set or a set that cannot be requeried; else 1.
  int ReorderRows(const std::vector<std::int32_t>& keys);

  // ---- name/value field lists ----------------------------------------------------------------
  // Appends name and value text of each named column of the current record to names and
  // values (a snapshot of the record; unknown names are skipped).
  void AppendFieldList(const std::vector<std::string_view>& columnNames,
                       std::vector<std::string>& names, std::vector<std::string>& values) const;
  // The same into a log's names and old values (new values untouched).
  void AppendFieldList(const std::vector<std::string_view>& columnNames,
                       FieldValueLists& log) const;
  // Every column a field list carries, in table order.
  std::vector<std::string_view> FieldListColumns() const;
  // Sets the columns of the current record (in AddNew or Edit) from pairs taken up to the
  // shorter of the two lists; names not known, the key and kColumnNoFieldList columns are
  // skipped. Answers the number of pairs applied.
  int AssignFieldList(const std::vector<std::string>& names,
                      const std::vector<std::string>& values);
  // Adds a record from a field list (AssignFieldList inside AddRecord); answers the new key.
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values);
  // Per pair: parse, compare with the stored value and, on a difference, log (name, old value,
  // given text) into log (when given) and set. Update when anything changed (true), else
  // CancelUpdate (false); false when the key is not found.
  bool UpdateFromFieldList(std::int32_t key, const std::vector<std::string>& names,
                           const std::vector<std::string>& values, FieldValueLists* log,
                           int units = 0);
  // Undo (useOldValues) or redo of a logged change: sets each named column from the old or new
  // value at the same position (up to the shorter list); undo takes the entries last to first,
  // redo first to last, and gives the element's NULL columns NULL again. Update when any known
  // name was set (true), else CancelUpdate (false); false when the key is not found.
  virtual bool ApplyElementValues(std::int32_t key, const FieldValueLists& element,
                                  bool useOldValues);

  // ---- NULL values ---------------------------------------------------------------------------
  // Whether the column holds NULL in the current record (it reads as 0 or the empty text).
  bool IsNull(const ModelColumn& column) const { return IsFieldNull(column.Address()); }
  // Names, in log's NULL columns, every column of the current record that field lists carry and
  // that holds NULL (for a snapshot of the record).
  void NoteNullColumns(FieldValueLists& log) const;
  // Gives the named columns of the record with that key NULL again (a record re-created from a
  // snapshot). False when the key is not found or no column was named.
  bool RestoreNulls(std::int32_t key, const std::vector<std::string>& columns);

  // ---- grid cells ----------------------------------------------------------------------------
  // The cell of a grid column for the record with that key; false when the key is not found or
  // the table has no such column.
  bool GetCellValue(std::string_view column, std::int32_t key, CellValue& cell);
  // The entries of the column's choice list joined by "\n"; empty for a column without one.
  virtual std::string GetChoiceList(std::string_view column) const;
  // Stores a text typed into a cell. -1 key not found (nothing opened); 0 the text gives the
  // stored value, or the column is unknown or not editable (CancelUpdate); 1 stored; 2 stored
  // and dependent values were recomputed or must be.
  int SetCellText(std::string_view column, std::int32_t key, std::string_view text, CellEdit& edit);
  int SetCellText(std::string_view column, std::int32_t key, std::string_view text);

  // ---- unit conversion and upgrade defaults --------------------------------------------------
  // Direction 1 converts every record from imperial to metric, 0 from metric to imperial; any
  // other direction answers -1 and changes nothing; an empty set answers 0; else 1. Each limit
  // correction adds 1 to *clampCounter (when given).
  virtual int ConvertUnits(int direction, int* clampCounter);
  // Gives the columns that the upgrade steps in `bits` added their values in every record.
  // 1 on an empty set; 0 when the set cannot be requeried; 1 after the pass (no record is
  // opened when bits is 0).
  int SetDefaultsForNewFields(unsigned bits);

  // ---- model records -------------------------------------------------------------------------
  // Appends one record per live row, filled by fill(record) from the bound members; answers 1
  // (also for an empty set).
  template <class Record, class Fill>
  int LoadRecords(std::vector<Record>& out, Fill&& fill);

 protected:
  // table: the name without brackets; sort: the display order ("[Row],[BranchID]") or empty.
  CModelRecordset(CDaoDatabase* pDatabase, std::string table, std::string sort = {});

  // Column declarations, in table order (the exchange order); the kind follows the member:
  // Long (int32_t), Integer (short), Byte (uint8_t), Double, Text (std::string), Yes/No (bool).
  // Refine the answer with ModelColumn's setters.
  ModelColumn& Column(std::string name, std::int32_t& member);
  ModelColumn& Column(std::string name, short& member);
  ModelColumn& Column(std::string name, std::uint8_t& member);
  ModelColumn& Column(std::string name, double& member);
  ModelColumn& Column(std::string name, std::string& member);
  ModelColumn& Column(std::string name, bool& member);
  // A Text column of any length.
  ModelColumn& MemoColumn(std::string name, std::string& member);

  ModelColumn* MutableColumn(std::string_view name);
  // For the extent of a scope that opens AddNew or Edit: when an exception leaves it (a value
  // refused), the pending change is cancelled, so that the record is left as it was.
  class CancelOnThrow {
   public:
    explicit CancelOnThrow(CDaoRecordset& set)
        : set_(set), exceptions_(std::uncaught_exceptions()) {}
    ~CancelOnThrow() {
      if (std::uncaught_exceptions() > exceptions_ && set_.GetEditMode() != dbEditNone)
        set_.CancelUpdate();
    }
    CancelOnThrow(const CancelOnThrow&) = delete;
    CancelOnThrow& operator=(const CancelOnThrow&) = delete;

   private:
    CDaoRecordset& set_;
    int exceptions_;
  };
  // StoreLogged (logged_field.h) for a bound member of the table: the change is logged with the
  // column named among the log's NULL columns when it held NULL, so that its undo gives NULL
  // back. Answers whether the member changed.
  template <class T, class V>
  bool StoreLoggedField(T& member, const V& value, std::string_view name, FieldValueLists* log) {
    const bool wasNull = log != nullptr && IsFieldNull(&member);
    if (!galv::StoreLogged(member, value, name, log)) return false;
    if (wasNull) log->NoteNull(std::string(name));
    return true;
  }
  // Names the column in log's NULL columns when it holds NULL now (call before changing it).
  void NoteNullBeforeChange(const ModelColumn& column, FieldValueLists* log) const;
  // Ends an edit of the current record: Update when it changed, else CancelUpdate. Answers
  // `changed`. When Update refuses the values, the edit is cancelled and the error passes on.
  bool FinishEdit(bool changed);
  // The key and row columns, null when the table has none.
  const ModelColumn* KeyColumn() const;
  const ModelColumn* RowColumn() const;

  // ---- hooks for a table's departures --------------------------------------------------------
  // Fills the cell of a grid column from the current record; false for a column the table does
  // not have. The default shows the column's CellText, read-only for key and read-only columns,
  // with the choice list of a choice column.
  virtual bool FillCell(std::string_view column, CellValue& cell);
  // Stores a cell text into the current record (already in Edit). The default: the column by
  // grid name (key and read-only columns refused), parsed by SetFromCellText; on a change logged
  // as (name, old LogText, text) unless kColumnNotLogged, then AfterCellChange. Answers 0 when
  // nothing changed (the caller then cancels the edit).
  virtual int StoreCellText(std::string_view column, std::string_view text, CellEdit& edit);
  // Called after a cell edit changed a column (record in Edit): recompute what depends on it;
  // answers 1, or 2 when dependent values changed. The default answers 1.
  virtual int AfterCellChange(const ModelColumn& column, CellEdit& edit);
  // Called by UpdateFromFieldList after the pairs, with the columns that changed (record in
  // Edit).
  virtual void AfterFieldListChange(const std::vector<const ModelColumn*>& changed, int units);
  // Converts the current record (in Edit): the default converts every column with a unit rule in
  // table order, then applies every declared limit in table order.
  virtual void ConvertRecord(bool toMetric, int* clampCounter);
  // Sets the upgrade values of the current record (in Edit): the default sets every column whose
  // upgradeBits meet `bits` to its upgradeValue.
  virtual void ApplyNewFieldDefaults(unsigned bits);

 private:
  ModelColumn& Declare(std::string name, ColumnKind kind, FieldMember member, void* address);
  // Indexes the columns by name and finds the key and row columns (the declarations are
  // complete once the constructor has run).
  void ResolveRoles() const;
  std::int32_t* KeyMember() const;
  std::int32_t* RowMember() const;
  std::int32_t& RequireKey() const;
  // WithReadColumns: reads only `columns` from now on and answers the reads they replace; the
  // replaced reads back again (a set that cannot take them back is closed, being of no further
  // use).
  std::vector<std::string> SwapReadColumns(const std::vector<std::string_view>& columns);
  void RestoreReadColumns(const std::vector<std::string>& columns);
  void RestoreReadColumnsAfterFailure(const std::vector<std::string>& columns) noexcept;

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  using NameIndex = std::unordered_map<std::string, const ModelColumn*, NameHash, std::equal_to<>>;

  std::string table_;
  std::deque<ModelColumn> columns_;  // a deque: declarations keep their address
  mutable bool rolesResolved_ = false;
  mutable int keyIndex_ = -1;
  mutable int rowIndex_ = -1;
  mutable NameIndex byName_;      // database names
  mutable NameIndex byGridName_;  // grid names, then database names
};

// ---- templates ---------------------------------------------------------------------------------

template <class Visit>
void CModelRecordset::ForEachRecord(Visit&& visit) {
  if (IsEmptySet()) return;
  MoveFirst();
  while (!IsEOF()) {
    if (!IsDeleted()) visit();
    MoveNext();
  }
}

template <class Visit>
void CModelRecordset::ForEachRecordReading(const std::vector<std::string_view>& columns,
                                           Visit&& visit) {
  WithReadColumns(columns, [&] { ForEachRecord(visit); });
}

template <class Work>
void CModelRecordset::WithReadColumns(const std::vector<std::string_view>& columns, Work&& work) {
  if (IsEmptySet()) return work();
  const std::vector<std::string> outer = SwapReadColumns(columns);
  try {
    work();
  } catch (...) {
    RestoreReadColumnsAfterFailure(outer);
    throw;
  }
  RestoreReadColumns(outer);
}

template <class Assign>
void CModelRecordset::AddRecords(std::size_t count, Assign&& assign) {
  AddRows(count, [&](std::size_t row) { assign(row); });
}

template <class Assign>
std::int32_t CModelRecordset::AddRecord(Assign&& assign) {
  CancelOnThrow cancel(*this);
  AddNew();
  assign();
  Update();
  SetBookmark(GetLastModifiedBookmark());
  const std::int32_t* key = KeyMember();
  return key ? *key : 0;
}

template <class T, class V>
int CModelRecordset::SetMember(std::int32_t key, T& member, const V& value) {
  if (!FindByKey(key)) return 0;
  Edit();
  if (member == static_cast<T>(value)) {
    CancelUpdate();
    return 0;
  }
  member = static_cast<T>(value);
  Update();
  return 1;
}

template <class T, class V>
T CModelRecordset::ExchangeMember(std::int32_t key, T& member, const V& value, T notFound) {
  if (!FindByKey(key) || member == static_cast<T>(value)) return notFound;
  const T old = member;
  Edit();
  member = static_cast<T>(value);
  Update();
  return old;
}

template <class Change>
int CModelRecordset::EditEach(Change&& change) {
  int changed = 0;
  ForEachRecord([&] {
    Edit();
    if (FinishEdit(change())) ++changed;
  });
  return changed;
}

template <class Record, class Fill>
int CModelRecordset::LoadRecords(std::vector<Record>& out, Fill&& fill) {
  ForEachRecord([&] {
    out.emplace_back();
    fill(out.back());
  });
  return 1;
}

}  // namespace galv

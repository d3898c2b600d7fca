// The recordset base: column declarations, field exchange, scans, finds and row order.
#include "modeldb/model_recordset.h"

#include <algorithm>
#include <unordered_map>

#include "platform/dao/dao_exception.h"

namespace galv {

// Only the table, sort order and recordset type are set here; the derived constructor declares the
// columns afterwards.
CModelRecordset::CModelRecordset(CDaoDatabase* pDatabase, std::string table, std::string sort)
    : CDaoRecordset(pDatabase), table_(std::move(table)) {
  m_strSort = std::move(sort);
  m_nDefaultType = dbOpenDynaset;
}

CModelRecordset::~CModelRecordset() = default;

// The brackets let a table name contain spaces.
std::string CModelRecordset::GetDefaultSQL() { return "[" + table_ + "]"; }

// Binds the columns in the order of their declaration.
void CModelRecordset::DoFieldExchange(CDaoFieldExchange* pFX) {
  pFX->SetFieldType(CDaoFieldExchange::outputColumn);
  for (const ModelColumn& column : columns_) column.Exchange(pFX);
}

// Clears rolesResolved_ so that the name maps and the key and row positions are rebuilt at the
// next lookup. Flags and grid names set through the returned reference do not clear it, so they
// must be given before any lookup.
ModelColumn& CModelRecordset::Declare(std::string name, ColumnKind kind, FieldMember member,
                                      void* address) {
  columns_.emplace_back(std::move(name), kind, member, address);
  m_nFields = static_cast<int>(columns_.size());
  rolesResolved_ = false;
  return columns_.back();
}

// The type of the member selects the overload and with it the column kind.
ModelColumn& CModelRecordset::Column(std::string name, std::int32_t& member) {
  return Declare(std::move(name), ColumnKind::kLong, FieldMember::kInt32, &member);
}

ModelColumn& CModelRecordset::Column(std::string name, short& member) {
  return Declare(std::move(name), ColumnKind::kShort, FieldMember::kShort, &member);
}

ModelColumn& CModelRecordset::Column(std::string name, std::uint8_t& member) {
  return Declare(std::move(name), ColumnKind::kByte, FieldMember::kByte, &member);
}

ModelColumn& CModelRecordset::Column(std::string name, double& member) {
  return Declare(std::move(name), ColumnKind::kDouble, FieldMember::kDouble, &member);
}

ModelColumn& CModelRecordset::Column(std::string name, std::string& member) {
  return Declare(std::move(name), ColumnKind::kText, FieldMember::kText, &member);
}

ModelColumn& CModelRecordset::Column(std::string name, bool& member) {
  return Declare(std::move(name), ColumnKind::kBool, FieldMember::kBool, &member);
}

// Has its own name because Text and Memo both bind a std::string, which overloading could not tell
// apart.
ModelColumn& CModelRecordset::MemoColumn(std::string name, std::string& member) {
  return Declare(std::move(name), ColumnKind::kMemo, FieldMember::kMemo, &member);
}

// Runs once after the last declaration, on the first lookup; the maps hold pointers into columns_.
void CModelRecordset::ResolveRoles() const {
  if (rolesResolved_) return;
  keyIndex_ = rowIndex_ = -1;
  byName_.clear();
  byGridName_.clear();
  // The first declaration of a name wins; a grid name hides a database name of another column.
  for (const ModelColumn& column : columns_) {
    byName_.emplace(column.Name(), &column);
    byGridName_.emplace(column.GridName(), &column);
  }
  // A second pass, so that all grid names are in place first. If one column shows as "B" and
  // another is stored as "B", FindGridColumn("B") finds the first of these.
  for (const ModelColumn& column : columns_) byGridName_.emplace(column.Name(), &column);
  for (size_t i = 0; i < columns_.size(); ++i) {
    const ModelColumn& column = columns_[i];
    // The key and the row order are Long columns.
    if (column.Kind() != ColumnKind::kLong) continue;
    // Here the last flagged column wins, unlike the names above, where the first one does.
    if (column.Has(kColumnKey)) keyIndex_ = static_cast<int>(i);
    if (column.Has(kColumnRow)) rowIndex_ = static_cast<int>(i);
  }
  rolesResolved_ = true;
}

const ModelColumn* CModelRecordset::KeyColumn() const {
  ResolveRoles();
  return keyIndex_ < 0 ? nullptr : &columns_[static_cast<size_t>(keyIndex_)];
}

const ModelColumn* CModelRecordset::RowColumn() const {
  ResolveRoles();
  return rowIndex_ < 0 ? nullptr : &columns_[static_cast<size_t>(rowIndex_)];
}

// The cast holds because ResolveRoles accepts only Long columns as key, and those are bound to a
// 32-bit integer.
std::int32_t* CModelRecordset::KeyMember() const {
  const ModelColumn* column = KeyColumn();
  return column ? static_cast<std::int32_t*>(column->Address()) : nullptr;
}

std::int32_t* CModelRecordset::RowMember() const {
  const ModelColumn* column = RowColumn();
  return column ? static_cast<std::int32_t*>(column->Address()) : nullptr;
}

const ModelColumn* CModelRecordset::FindColumn(std::string_view name) const {
  ResolveRoles();
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

ModelColumn* CModelRecordset::MutableColumn(std::string_view name) {
  return const_cast<ModelColumn*>(FindColumn(name));
}

// Ends an edit the caller has already opened: without a change it is cancelled and nothing is
// written. The answer tells whether the record was stored, so callers can return it directly.
bool CModelRecordset::FinishEdit(bool changed) {
  if (!changed) {
    CancelUpdate();
    return false;
  }
  CancelOnThrow cancel(*this);
  Update();
  return true;
}

const ModelColumn* CModelRecordset::FindGridColumn(std::string_view name) const {
  ResolveRoles();
  auto it = byGridName_.find(name);
  return it == byGridName_.end() ? nullptr : it->second;
}

// Answers a reference to the bound member, not a copy: its value follows the current record, which
// the scans below rely on.
std::int32_t& CModelRecordset::RequireKey() const {
  std::int32_t* key = KeyMember();
  if (key == nullptr)
    ThrowDaoErrorText(dao_error::kInvalidOperation,
                      "The table " + table_ + " has no key column for this operation.");
  return *key;
}

bool CModelRecordset::IsEmptySet() const { return GetRecordCount() < 1 || (IsBOF() && IsEOF()); }

bool CModelRecordset::IsOnLiveRecord() const {
  return IsOpen() && !IsBOF() && !IsEOF() && !IsDeleted();
}

bool CModelRecordset::Rescan() {
  if (!CanRestart()) return false;
  Requery();
  return true;
}

// Moving to the record's own bookmark loads its fields into the members again.
void CModelRecordset::ReadCurrentAgain() {
  if (IsOnLiveRecord()) SetBookmark(GetBookmark());
}

std::int32_t CModelRecordset::CurrentKey() const { return RequireKey(); }

bool CModelRecordset::FindByKey(std::int32_t key) {
  const std::int32_t& current = RequireKey();
  // The bound key still holds a deleted row's key after a deletion: the shortcut answers only
  // for a live current record.
  if (current == key && IsOnLiveRecord()) return true;
  if (!IsOpen()) return false;
  // KeyColumn() cannot be null here, because RequireKey has already raised an error for a table
  // without a key.
  return FindFirstEqual(KeyColumn()->Name(), std::int64_t{key});
}

// Numbers the records 1, 2, 3 in scan order and collects their keys in that order. Answers 1 for
// an empty table, with keys empty, and 0 when the recordset cannot be restarted. Without a row
// column it still collects the keys.
int CModelRecordset::RenumberRows(std::vector<std::int32_t>& keys) {
  const std::int32_t& key = RequireKey();
  std::int32_t* rowMember = RowMember();
  keys.clear();
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  // Only the key and the row are read (a table view renumbers every record as it opens): the
  // update writes only what changed, the row.
  std::vector<std::string_view> read = {KeyColumn()->Name()};
  if (rowMember != nullptr) read.push_back(RowColumn()->Name());
  std::int32_t row = 0;
  ForEachRecordReading(read, [&] {
    keys.push_back(key);
    ++row;
    // Records already in place are not edited: rows 1, 2, 5 after a deletion cost one update, 5 to
    // 3.
    if (rowMember != nullptr && *rowMember != row) {
      Edit();
      *rowMember = row;
      Update();
    }
  });
  return 1;
}

// Gives records with a row below 1 the numbers after the highest one in use and answers how many
// it numbered.
int CModelRecordset::NumberNewRows() {
  std::int32_t* rowMember = RowMember();
  if (rowMember == nullptr || IsEmptySet() || !Rescan()) return 0;
  std::int32_t highest = 0;
  // Needs a full scan of its own before any number is given, since a higher row may come later.
  // Rows 3, 0, 1, 0 become 3, 4, 1, 5.
  ForEachRecord([&] { highest = std::max(highest, *rowMember); });
  int numbered = 0;
  ForEachRecord([&] {
    if (*rowMember >= 1) return;
    Edit();
    *rowMember = ++highest;
    Update();
    ++numbered;
  });
  return numbered;
}

// Gives each record the 1-based position of its key in the list: with keys 30, 10, 20 the record
// with key 10 gets row 2. Answers 0 for an empty list, an empty table or a recordset that cannot
// be restarted.
int CModelRecordset::ReorderRows(const std::vector<std::int32_t>& keys) {
  const std::int32_t& key = RequireKey();
  std::int32_t* rowMember = RowMember();
  if (keys.empty() || IsEmptySet() || !Rescan()) return 0;
  // Built once so that each scanned record needs one lookup instead of a search through the list.
  std::unordered_map<std::int32_t, std::int32_t> rowOfKey;
  rowOfKey.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i)
    rowOfKey.emplace(keys[i], static_cast<std::int32_t>(i + 1));  // the first position wins
  // Only the key and the row are read, as in RenumberRows.
  std::vector<std::string_view> read = {KeyColumn()->Name()};
  if (rowMember != nullptr) read.push_back(RowColumn()->Name());
  std::int32_t row = 0;
  ForEachRecordReading(read, [&] {
    auto it = rowOfKey.find(key);
    // row carries over between records: one whose key is not listed takes the number of the last
    // listed record scanned before it, or 0 when there was none.
    if (it != rowOfKey.end()) row = it->second;
    if (rowMember != nullptr && *rowMember != row) {
      Edit();
      *rowMember = row;
      Update();
    }
  });
  return 1;
}

// An empty table has nothing to fill and counts as success. The restart comes before the test for
// no bits, so it can answer 0 even then.
int CModelRecordset::SetDefaultsForNewFields(unsigned bits) {
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  if (bits == 0) return 1;
  ForEachRecord([&] {
    Edit();
    ApplyNewFieldDefaults(bits);
    Update();
  });
  return 1;
}

// One shared bit is enough: a column declared with bit 2 gets its value for a call with bits 6. A
// column without upgrade bits is never touched. The caller must have an edit open.
void CModelRecordset::ApplyNewFieldDefaults(unsigned bits) {
  for (ModelColumn& column : columns_)
    if (column.Options().upgradeBits & bits) column.SetValue(column.Options().upgradeValue);
}

// Answers -1 for an unknown direction, 0 for an empty table and 1 once the records are converted.
// Nothing records that a conversion took place, so a second call in the same direction converts
// the values again.
int CModelRecordset::ConvertUnits(int direction, int* clampCounter) {
  if (direction != 0 && direction != 1) return -1;
  if (IsEmptySet()) return 0;
  ForEachRecord([&] {
    Edit();
    ConvertRecord(direction == 1, clampCounter);
    Update();
  });
  return 1;
}

void CModelRecordset::ConvertRecord(bool toMetric, int* clampCounter) {
  for (ModelColumn& column : columns_) {
    const UnitRule& rule = column.Options().units;
    if (rule.IsNone()) continue;
    const double value = column.DoubleValue();
    column.SetValue(toMetric ? rule.ToMetric(value) : rule.ToImperial(value));
  }
  // Comes after the conversion because the upper bound is the one of the target system. Columns
  // with a limit but no unit rule are checked too.
  for (ModelColumn& column : columns_) {
    const UnitLimit& limit = column.Options().limit;
    if (limit.IsNone()) continue;
    double value = column.DoubleValue();
    // Corrects the local copy; the member is written only when the answer says so.
    if (ClampToRange(value, limit.low, toMetric ? limit.highMetric : limit.highImperial,
                     clampCounter))
      column.SetValue(value);
  }
}

// Hands back the previous selection, which the caller must keep and restore, so that one narrowed
// scan can run inside another.
std::vector<std::string> CModelRecordset::SwapReadColumns(
    const std::vector<std::string_view>& columns) {
  std::vector<std::string> outer = GetReadColumns();
  SetReadColumns(columns);
  return outer;
}

void CModelRecordset::RestoreReadColumns(const std::vector<std::string>& columns) {
  // The views point into the strings of columns, so that vector must stay alive during the call.
  SetReadColumns(std::vector<std::string_view>(columns.begin(), columns.end()));
}

// An exception leaving a noexcept function would end the program, so it is caught here. The
// recordset is closed rather than left open with the wrong columns selected.
void CModelRecordset::RestoreReadColumnsAfterFailure(
    const std::vector<std::string>& columns) noexcept {
  try {
    RestoreReadColumns(columns);
  } catch (...) {
    Close();
  }
}

}  // namespace galv

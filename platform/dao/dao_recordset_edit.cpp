// Adding, changing and deleting rows through a recordset.
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/field_values.h"
#include "platform/dao/recordset_state.h"
#include "platform/dao/sql_names.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// AddRows's batches: at most this many rows, and this many values, a statement.
constexpr size_t kBatchRows = 32;
constexpr size_t kBatchParameters = 999;

std::vector<SqlValue> ReadMembers(const std::vector<FieldBinding>& fields) {
  std::vector<SqlValue> values;
  values.reserve(fields.size());
  for (const FieldBinding& field : fields) values.push_back(ReadMember(field));
  return values;
}

void WriteMembers(const std::vector<FieldBinding>& fields, const std::vector<SqlValue>& values) {
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) WriteMember(fields[i], values[i]);
}

// A key naming a set of field positions (one byte per bound field), for the statement caches.
std::string FieldSetKey(const std::vector<size_t>& fields, size_t fieldCount) {
  std::string key(fieldCount, '\0');
  for (size_t index : fields) key[index] = '\1';
  return key;
}

}  // namespace

int CDaoRecordset::GetEditMode() const { return state_->editMode; }

void CDaoRecordset::DiscardPending() {
  if (state_->editMode == dbEditAdd) {
    WriteMembers(state_->fields, state_->beforeAdd);
    state_->nulls = state_->beforeAddNulls;
    state_->nullValues = state_->beforeAddNullValues;
  }
  state_->editMode = dbEditNone;
  state_->editStart.clear();
  state_->beforeAdd.clear();
}

void CDaoRecordset::CancelUpdate() {
  if (state_->editMode == dbEditInProgress) {
    WriteMembers(state_->fields, state_->editStart);
    state_->nulls = state_->editStartNulls;
    state_->nullValues = state_->editStartNullValues;
  }
  DiscardPending();
}

void CDaoRecordset::AddNew() {
  RequireUpdatable();
  State::TakePendingRows(*this);
  DiscardPending();
  state_->beforeAdd = ReadMembers(state_->fields);
  KeepBeforeLevel(state_->beforeAdd);
  state_->beforeAddNulls = state_->nulls;
  state_->beforeAddNullValues = state_->nullValues;
  for (const FieldBinding& field : state_->fields)
    WriteMember(field, state_->schema.columns[static_cast<size_t>(field.columnIndex)].defaultValue);
  state_->editStart = ReadMembers(state_->fields);
  state_->nulls.assign(state_->fields.size(), false);
  state_->nullValues.assign(state_->fields.size(), SqlValue());
  state_->editStartNulls = state_->nulls;
  state_->editMode = dbEditAdd;
}

void CDaoRecordset::Edit() {
  RequireUpdatable();
  State::TakePendingRows(*this);
  if (state_->editMode == dbEditAdd) DiscardPending();
  RequireCurrent();
  // A second Edit keeps the first one's starting values, so that no change is lost.
  if (state_->editMode == dbEditInProgress) return;
  state_->editStart = ReadMembers(state_->fields);
  KeepBeforeLevel(state_->editStart);
  state_->nulls.resize(state_->fields.size(), false);
  state_->nullValues.resize(state_->fields.size());
  state_->editStartNulls = state_->nulls;
  state_->editStartNullValues = state_->nullValues;
  state_->editMode = dbEditInProgress;
}

void CDaoRecordset::KeepBeforeLevel() {
  // The members are read only for the first change of a level (each row of a long delete asks).
  if (const std::uint64_t level = LevelToKeep())
    state_->beforeLevels.push_back(
        {level, ReadMembers(state_->fields), state_->keyset.LiveCount()});
}

void CDaoRecordset::KeepBeforeLevel(const std::vector<SqlValue>& members) {
  if (const std::uint64_t level = LevelToKeep())
    state_->beforeLevels.push_back({level, members, state_->keyset.LiveCount()});
}

std::uint64_t CDaoRecordset::LevelToKeep() {
  const TableWriteRecord& levels = m_pDatabase->writes_;
  std::vector<State::BeforeLevel>& kept = state_->beforeLevels;
  const std::uint64_t level = levels.InnermostLevel();
  // What was kept for transactions that have ended (their levels are numbered below the
  // outermost open one, and were kept before this one's): done with.
  const std::uint64_t outermost = levels.OutermostLevel();
  const auto current = std::find_if(kept.begin(), kept.end(), [&](const State::BeforeLevel& copy) {
    return copy.level >= outermost;
  });
  kept.erase(kept.begin(), level == 0 ? kept.end() : current);
  if (level == 0 || (!kept.empty() && kept.back().level == level)) return 0;
  return level;
}

void CDaoRecordset::ForgetLevel(std::uint64_t level, bool putBack) {
  if (level == 0) return;
  std::vector<State::BeforeLevel>& kept = state_->beforeLevels;
  // Every copy made since the level began has its number or a higher one (a level begun later
  // lies inside it while it is open); the first of them is the set before its changes.
  const auto first = std::find_if(kept.begin(), kept.end(), [&](const State::BeforeLevel& copy) {
    return copy.level >= level;
  });
  if (first == kept.end()) return;
  if (putBack) {
    WriteMembers(state_->fields, first->members);
    state_->pendingRows = first->liveRows;
  }
  kept.erase(first, kept.end());
}

int CDaoRecordset::FieldIndexOf(const void* member) const {
  for (size_t i = 0; i < state_->fields.size(); ++i)
    if (state_->fields[i].address == member) return static_cast<int>(i);
  return -1;
}

bool CDaoRecordset::WritesNull(size_t i) const {
  return i < state_->nulls.size() && state_->nulls[i] &&
         SameValue(ReadMember(state_->fields[i]), state_->nullValues[i]);
}

bool CDaoRecordset::IsFieldNull(const void* member) const {
  if (!state_) return false;
  const int i = FieldIndexOf(member);
  return i >= 0 && WritesNull(static_cast<size_t>(i));
}

void CDaoRecordset::SetFieldNull(const void* member, bool null) {
  if (!state_ || state_->editMode == dbEditNone) return;
  const int i = FieldIndexOf(member);
  if (i < 0) return;
  const size_t field = static_cast<size_t>(i);
  state_->nulls[field] = null;
  state_->nullValues[field] = null ? ReadMember(state_->fields[field]) : SqlValue();
}

void CDaoRecordset::Update() {
  RequireUpdatable();
  if (state_->editMode == dbEditNone) ThrowDaoError(dao_error::kUpdateWithoutEdit);
  CheckBeforeWrite(state_->editStart);
  if (state_->editMode == dbEditAdd)
    InsertPending();
  else
    UpdatePending();
}

// Every check comes before anything is written.
void CDaoRecordset::CheckBeforeWrite(const std::vector<SqlValue>& start) const {
  for (size_t i = 0; i < state_->fields.size(); ++i) {
    const FieldBinding& field = state_->fields[i];
    const TableColumn& column = state_->schema.columns[static_cast<size_t>(field.columnIndex)];
    CheckMemberFits(field, column);
    if (column.isRowKey && !SameValue(ReadMember(field), start[i]))
      ThrowDaoError(dao_error::kFieldCannotBeUpdated, column.name);
  }
}

void CDaoRecordset::InsertPending() {
  State& s = *state_;
  const int64_t newKey = InsertMembers(s.editStart);
  s.keyset.Append(newKey);
  s.lastModified = newKey;
  s.bothEnds = false;
  DiscardPending();  // the current record is the one before AddNew again
}

void CDaoRecordset::AddRows(size_t count, const std::function<void(size_t)>& fill) {
  RequireUpdatable();
  State::TakePendingRows(*this);
  DiscardPending();
  KeepBeforeLevel();
  State& s = *state_;
  // The members go back to what they held, as after each Update of an AddNew.
  struct RestoreMembers {
    const std::vector<FieldBinding>& fields;
    std::vector<SqlValue> values;
    ~RestoreMembers() { WriteMembers(fields, values); }
  } restore{s.fields, ReadMembers(s.fields)};
  // As after AddNew, no member stands for NULL; the current record's marks come back after.
  struct RestoreNulls {
    State& state;
    std::vector<bool> nulls;
    std::vector<SqlValue> values;
    ~RestoreNulls() {
      state.nulls = std::move(nulls);
      state.nullValues = std::move(values);
    }
  } restoreNulls{s, s.nulls, s.nullValues};
  s.nulls.assign(s.fields.size(), false);
  s.nullValues.assign(s.fields.size(), SqlValue());
  std::vector<SqlValue> defaults;
  defaults.reserve(s.fields.size());
  for (const FieldBinding& field : s.fields)
    defaults.push_back(s.schema.columns[static_cast<size_t>(field.columnIndex)].defaultValue);
  WriteMembers(s.fields, defaults);
  const std::vector<SqlValue> start = ReadMembers(s.fields);
  // Where every default a member holds is the column's default exactly, writing a member that
  // kept it stores what the default would: every row is then one statement with every column.
  std::vector<size_t> everyColumn;
  bool plainDefaults = true;
  for (size_t i = 0; i < s.fields.size(); ++i) {
    const TableColumn& column = s.schema.columns[static_cast<size_t>(s.fields[i].columnIndex)];
    if (column.isRowKey) continue;
    everyColumn.push_back(i);
    if (!column.defaultSql.empty() && !SameValue(start[i], column.defaultValue))
      plainDefaults = false;
  }
  const auto added = [&](int64_t newKey) {
    s.keyset.Append(newKey);
    s.lastModified = newKey;
    s.bothEnds = false;
  };
  if (!plainDefaults) {
    for (size_t row = 0; row < count; ++row) {
      if (row > 0) WriteMembers(s.fields, defaults);
      fill(row);
      CheckBeforeWrite(start);
      added(InsertMembers(start));
    }
    return;
  }
  // Every row one statement with every column. The rows go in batches, one statement each: a
  // statement per row spends most of the row's time on starting and ending the statement (and
  // on the AutoNumber's counter). The engine numbers a statement's rows one after another,
  // from one past the largest key (a table whose largest key is near the end of the range takes
  // its rows one by one). A batch the engine refuses is added again row by row, so that the
  // rows before the one refused stay added, as when each row is its own statement.
  sqlite3* db = m_pDatabase->Connection();
  SqliteStatement& single = InsertStatement(everyColumn);
  const size_t columns = everyColumn.size();
  size_t batchRows = 1;
  if (columns > 0 && count > 1) {
    SqliteStatement largest(db, "SELECT max(rowid) FROM " + s.quotedTable);
    const int64_t top = largest.Step() ? largest.ColumnInt64(0) : 0;
    largest.Reset();
    constexpr int64_t kLastKey = std::numeric_limits<int64_t>::max();
    if (top < kLastKey - static_cast<int64_t>(count))
      batchRows = std::clamp<size_t>(kBatchParameters / columns, 1, kBatchRows);
  }
  SqliteStatement* batch = batchRows > 1 ? &InsertBatchStatement(everyColumn, batchRows) : nullptr;
  std::vector<SqlValue> pending;  // the values of the rows not written yet, row after row
  pending.reserve(batchRows * columns);
  const auto writeSingly = [&] {
    for (size_t first = 0; first < pending.size(); first += columns) {
      for (size_t n = 0; n < columns; ++n) single.Bind(static_cast<int>(n + 1), pending[first + n]);
      single.Run();
      added(sqlite3_last_insert_rowid(db));
    }
    pending.clear();
  };
  const auto write = [&] {
    if (batch == nullptr || pending.size() < batchRows * columns) return writeSingly();
    for (size_t i = 0; i < pending.size(); ++i) batch->Bind(static_cast<int>(i + 1), pending[i]);
    try {
      batch->Run();
    } catch (const CDaoException&) {
      return writeSingly();
    }
    const int64_t last = sqlite3_last_insert_rowid(db);
    for (size_t row = 0; row < batchRows; ++row)
      added(last - static_cast<int64_t>(batchRows - 1 - row));
    pending.clear();
  };
  for (size_t row = 0; row < count; ++row) {
    if (row > 0) WriteMembers(s.fields, defaults);
    try {
      fill(row);
      CheckBeforeWrite(start);
    } catch (...) {
      write();
      throw;
    }
    for (size_t n = 0; n < columns; ++n) pending.push_back(ReadMember(s.fields[everyColumn[n]]));
    if (pending.size() == batchRows * columns) write();
  }
  write();
}

int64_t CDaoRecordset::InsertMembers(const std::vector<SqlValue>& start) {
  State& s = *state_;
  // Columns the caller assigned, and columns without a default (which would otherwise be NULL);
  // the others are left to their defaults.
  std::vector<size_t> written;
  std::vector<SqlValue> values;
  for (size_t i = 0; i < s.fields.size(); ++i) {
    const TableColumn& column = s.schema.columns[static_cast<size_t>(s.fields[i].columnIndex)];
    if (column.isRowKey) continue;
    if (WritesNull(i)) {
      written.push_back(i);
      values.emplace_back();
      continue;
    }
    SqlValue value = ReadMember(s.fields[i]);
    if (SameValue(value, start[i]) && !column.defaultSql.empty()) continue;
    written.push_back(i);
    values.push_back(std::move(value));
  }
  SqliteStatement& insert = InsertStatement(written);
  for (size_t i = 0; i < values.size(); ++i) insert.Bind(static_cast<int>(i + 1), values[i]);
  insert.Run();
  return sqlite3_last_insert_rowid(m_pDatabase->Connection());
}

SqliteStatement& CDaoRecordset::InsertBatchStatement(const std::vector<size_t>& written,
                                                     size_t rows) {
  State& s = *state_;
  const std::string key = FieldSetKey(written, s.fields.size()) + "*" + std::to_string(rows);
  auto it = s.inserts.find(key);
  if (it == s.inserts.end()) {
    std::string names, marks;
    for (size_t index : written) {
      if (!names.empty()) {
        names += ", ";
        marks += ", ";
      }
      names +=
          QuoteIdentifier(s.schema.columns[static_cast<size_t>(s.fields[index].columnIndex)].name);
      marks += '?';
    }
    std::string sql = "INSERT INTO " + s.quotedTable + " (" + names + ") VALUES ";
    for (size_t row = 0; row < rows; ++row) sql += (row > 0 ? ", (" : "(") + marks + ")";
    it = s.inserts.emplace(key, SqliteStatement(m_pDatabase->Connection(), sql)).first;
  }
  return it->second;
}

SqliteStatement& CDaoRecordset::InsertStatement(const std::vector<size_t>& written) {
  State& s = *state_;
  const std::string key = FieldSetKey(written, s.fields.size());
  auto it = s.inserts.find(key);
  if (it == s.inserts.end()) {
    std::string sql = "INSERT INTO " + s.quotedTable;
    if (written.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      std::string names, marks;
      for (size_t index : written) {
        if (!names.empty()) {
          names += ", ";
          marks += ", ";
        }
        names += QuoteIdentifier(
            s.schema.columns[static_cast<size_t>(s.fields[index].columnIndex)].name);
        marks += '?';
      }
      sql += " (" + names + ") VALUES (" + marks + ")";
    }
    it = s.inserts.emplace(key, SqliteStatement(m_pDatabase->Connection(), sql)).first;
  }
  return it->second;
}

void CDaoRecordset::UpdatePending() {
  State& s = *state_;
  const int64_t rowKey = s.keyset.KeyAt(s.position);
  std::vector<size_t> changed;
  std::vector<SqlValue> values;
  for (size_t i = 0; i < s.fields.size(); ++i) {
    const bool writesNull = WritesNull(i);
    SqlValue value = ReadMember(s.fields[i]);
    const bool wasNull = i < s.editStartNulls.size() && s.editStartNulls[i];
    if (SameValue(value, s.editStart[i]) && writesNull == wasNull) continue;
    changed.push_back(i);
    values.push_back(writesNull ? SqlValue() : std::move(value));
  }
  if (!changed.empty()) {
    const std::string key = FieldSetKey(changed, s.fields.size());
    auto it = s.updates.find(key);
    if (it == s.updates.end()) {
      std::string sql = "UPDATE " + s.quotedTable + " SET ";
      for (size_t n = 0; n < changed.size(); ++n) {
        if (n > 0) sql += ", ";
        sql += QuoteIdentifier(
            s.schema.columns[static_cast<size_t>(s.fields[changed[n]].columnIndex)].name);
        sql += " = ?";
      }
      sql += " WHERE rowid = ?";
      it = s.updates.emplace(key, SqliteStatement(m_pDatabase->Connection(), sql)).first;
    }
    SqliteStatement& update = it->second;
    for (size_t i = 0; i < values.size(); ++i) update.Bind(static_cast<int>(i + 1), values[i]);
    update.Bind(static_cast<int>(values.size() + 1), rowKey);
    update.Run();
    if (sqlite3_changes(m_pDatabase->Connection()) == 0) {
      s.keyset.MarkDeleted(s.position);
      s.editMode = dbEditNone;
      s.editStart.clear();
      ThrowDaoError(dao_error::kRecordDeleted);
    }
  }
  s.lastModified = rowKey;
  for (size_t i = 0; i < s.nulls.size(); ++i) s.nulls[i] = WritesNull(i);
  s.editMode = dbEditNone;
  s.editStart.clear();
}

void CDaoRecordset::Delete() {
  RequireUpdatable();
  State::TakePendingRows(*this);
  DiscardPending();
  RequireCurrent();
  KeepBeforeLevel();
  State& s = *state_;
  const int64_t rowKey = s.keyset.KeyAt(s.position);
  s.remove.Bind(1, rowKey);
  s.remove.Run();
  const bool gone = sqlite3_changes(m_pDatabase->Connection()) > 0;
  s.keyset.MarkDeleted(s.position);
  if (!gone) ThrowDaoError(dao_error::kRecordDeleted);
  m_pDatabase->NotifyRowDeleted(this, s.tableKey, rowKey);
}

}  // namespace galv

// Finding records of a recordset by criterion.
#include "platform/dao/criteria.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/field_values.h"
#include "platform/dao/recordset_state.h"
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// Statements kept per recordset for criteria of different shapes; a program uses a handful.
constexpr size_t kMaxCachedFinds = 64;

}  // namespace

// Works in three steps: narrow the positions allowed by the direction, find the best match among
// them, then fetch it. Expects an open recordset and a criterion compiled against its schema,
// which the public overloads see to. When nothing matches, the current position stays as it was.
bool CDaoRecordset::Find(const CompiledCriteria& criteria, Direction direction) {
  State& s = *state_;
  const ptrdiff_t size = static_cast<ptrdiff_t>(s.keyset.Size());
  // Signed arithmetic lets an empty set give high = -1, which ends the search at the range check.
  const ptrdiff_t current = s.Index();
  // The positions searched: [low, high], forward or backward.
  ptrdiff_t low = 0, high = size - 1;
  // With five rows and the current one at 4, kNext gives low = 5 against high = 4, so the call
  // returns false without a query.
  if (direction == Direction::kNext) low = current + 1;
  if (direction == Direction::kPrev) high = current - 1;
  const bool forward = direction == Direction::kFirst || direction == Direction::kNext;
  if (low > high) return false;

  std::optional<size_t> found;
  // A row key belongs to one row at most, so the key map answers without SQL. A key that is
  // absent, deleted or out of range means no match; the query below is not tried.
  if (criteria.rowKeyEquals && s.schema.rowKeyColumn >= 0) {
    std::optional<size_t> position = s.keyset.PositionOf(*criteria.rowKeyEquals);
    if (position && !s.keyset.IsDeletedAt(*position) && static_cast<ptrdiff_t>(*position) >= low &&
        static_cast<ptrdiff_t>(*position) <= high)
      found = position;
  } else {
    // The key is the SQL text alone. Values are bound separately, so the same criterion with
    // another value reuses its statement.
    auto it = s.finds.find(criteria.sql);
    if (it == s.finds.end()) {
      // The whole cache is dropped at the limit; `it` is the end iterator here and is assigned
      // anew by the emplace.
      if (s.finds.size() >= kMaxCachedFinds) s.finds.clear();
      SqliteStatement statement(m_pDatabase->Connection(),
                                "SELECT rowid FROM " + s.quotedTable + " WHERE " + criteria.sql);
      it = s.finds.emplace(criteria.sql, std::move(statement)).first;
    }
    SqliteStatement& query = it->second;
    StatementReset reset(query);
    // SQLite numbers parameters from 1, the vector from 0.
    for (size_t i = 0; i < criteria.params.size(); ++i)
      query.Bind(static_cast<int>(i + 1), criteria.params[i]);
    // One pass over the matching rows; each is placed in the set through the key map.
    while (query.Step()) {
      std::optional<size_t> position = s.keyset.PositionOf(query.ColumnInt64(0));
      // The query reads the whole table, so it can return rows that are not in this set or are
      // marked deleted in it.
      if (!position || s.keyset.IsDeletedAt(*position)) continue;
      const ptrdiff_t p = static_cast<ptrdiff_t>(*position);
      if (p < low || p > high) continue;
      // The query has no ORDER BY, so every match must be seen. With matches arriving as 7, 2, 5
      // and the current row at 2, kNext drops 2, takes 7, then replaces it with 5; kLast would
      // keep 7.
      if (!found || (forward ? *position < *found : *position > *found)) found = position;
    }
  }
  // The position changes only after Fetch succeeds.
  if (!found || !Fetch(*found)) return false;
  s.where = State::Where::kAt;
  s.position = *found;
  s.bothEnds = false;
  return true;
}

// The open check must come first because state_ is dereferenced afterwards. Pending rows and edits
// are dealt with before the search reads the set's size and current index.
bool CDaoRecordset::Find(std::string_view criteria, Direction direction) {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  return Find(CompileCriteria(criteria, state_->schema), direction);
}

bool CDaoRecordset::FindFirst(std::string_view criteria) {
  return Find(criteria, Direction::kFirst);
}

bool CDaoRecordset::FindNext(std::string_view criteria) { return Find(criteria, Direction::kNext); }

bool CDaoRecordset::FindLast(std::string_view criteria) { return Find(criteria, Direction::kLast); }

bool CDaoRecordset::FindPrev(std::string_view criteria) { return Find(criteria, Direction::kPrev); }

// Same preparation as the text overload, but the value travels as a typed parameter and never has
// to be written into criterion text.
bool CDaoRecordset::FindEqual(std::string_view column, SqlValue value, Direction direction) {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  return Find(CompileEquality(column, value, state_->schema), direction);
}

bool CDaoRecordset::FindFirstEqual(std::string_view column, int64_t value) {
  return FindEqual(column, value, Direction::kFirst);
}

bool CDaoRecordset::FindFirstEqual(std::string_view column, std::string_view text) {
  return FindEqual(column, std::string(text), Direction::kFirst);
}

bool CDaoRecordset::FindNextEqual(std::string_view column, int64_t value) {
  return FindEqual(column, value, Direction::kNext);
}

bool CDaoRecordset::FindNextEqual(std::string_view column, std::string_view text) {
  return FindEqual(column, std::string(text), Direction::kNext);
}

// Expects rowid in column 0 and the fields after it, in the order ReadRows lists them.
void CDaoRecordset::LoadMembersFrom(const SqliteStatement& query) {
  State& s = *state_;
  // The loader only sets null marks, so those of the previous row have to be cleared first.
  ClearNullMarks();
  const auto load = [&](size_t field, int column) {
    LoadMember(s.fields[field], query, column);
    if (query.ColumnIsNull(column)) {
      s.nulls[field] = true;
      // Remembers what the member holds right after a null was loaded into it.
      s.nullValues[field] = ReadMember(s.fields[field]);
    }
  };
  // An empty readFields means all fields. With readFields {4, 1}, column 1 goes to field 4 and
  // column 2 to field 1.
  if (s.readFields.empty()) {
    for (size_t i = 0; i < s.fields.size(); ++i) load(i, static_cast<int>(i + 1));
  } else {
    for (size_t n = 0; n < s.readFields.size(); ++n) load(s.readFields[n], static_cast<int>(n + 1));
  }
}

// Passes false for setRowsOnly, so matching table rows are visited even when the set does not
// contain them.
long CDaoRecordset::ReadRowsEqual(std::string_view column, int64_t value, std::string_view sort,
                                  const std::function<void()>& visit) {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  return ReadRows(CompileEquality(column, SqlValue(value), state_->schema), sort, false, visit);
}

// Visits only rows the set holds and has not deleted. The empty sort gives rowid order, not the
// order of the set.
long CDaoRecordset::ReadSetRowsIn(std::string_view column, std::span<const int64_t> values,
                                  const std::function<void()>& visit) {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  return ReadRows(CompileMembership(column, values, state_->schema), std::string_view(), true,
                  visit);
}

// Calls visit once per row, with that row's values in the members, and returns the number of
// visits; skipped rows are not counted.
long CDaoRecordset::ReadRows(const CompiledCriteria& criteria, std::string_view sort,
                             bool setRowsOnly, const std::function<void()>& visit) {
  State& s = *state_;
  // 1. The statement: the columns a move reads, of the rows that meet the criterion, in order.
  std::string columns = "rowid";
  const auto add = [&](const FieldBinding& field) {
    columns += ", ";
    columns += QuoteIdentifier(s.schema.columns[static_cast<size_t>(field.columnIndex)].name);
  };
  if (s.readFields.empty()) {
    for (const FieldBinding& field : s.fields) add(field);
  } else {
    for (size_t index : s.readFields) add(s.fields[index]);
  }
  std::string sql =
      "SELECT " + columns + " FROM " + s.quotedTable + " WHERE " + criteria.sql + " ORDER BY ";
  // The final rowid settles ties, so rows with equal sort values come in a fixed order. Without a
  // sort the clause is just ORDER BY rowid.
  if (const std::string order = CompileSort(sort, s.schema); !order.empty()) sql += order + ", ";
  sql += "rowid";
  // The text includes column list and sort, so changing either one uses a separate statement.
  auto it = s.reads.find(sql);
  if (it == s.reads.end()) {
    if (s.reads.size() >= kMaxCachedFinds) s.reads.clear();
    SqliteStatement statement(m_pDatabase->Connection(), sql);
    it = s.reads.emplace(sql, std::move(statement)).first;
  }
  // 2. The rows into the members, one by one.
  long count = 0;
  {
    SqliteStatement& query = it->second;
    StatementReset reset(query);
    for (size_t i = 0; i < criteria.params.size(); ++i)
      query.Bind(static_cast<int>(i + 1), criteria.params[i]);
    while (query.Step()) {
      if (setRowsOnly) {
        const std::optional<size_t> position = s.keyset.PositionOf(query.ColumnInt64(0));
        if (!position || s.keyset.IsDeletedAt(*position)) continue;
      }
      LoadMembersFrom(query);
      ++count;
      visit();
    }
  }
  // 3. The current record's values back in the members.
  if (s.HasRow() && !s.keyset.IsDeletedAt(s.position)) Fetch(s.position);
  return count;
}

}  // namespace galv

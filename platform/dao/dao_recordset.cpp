// Opening, closing, requerying and moving through a recordset.
#include "platform/dao/dao_recordset.h"

#include <sqlite3.h>

#include "platform/dao/criteria.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/field_values.h"
#include "platform/dao/recordset_state.h"
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// A failure of the database to read or write its file (a full disk, a file-size limit), as
// against a table or column that is not there.
bool IsUnreadableDatabase(const CDaoException& e) {
  const int primary = e.m_nSqliteCode & 0xff;
  return primary == SQLITE_IOERR || primary == SQLITE_FULL;
}

}  // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase* pDatabase)
    : m_pDatabase(pDatabase), state_(std::make_unique<State>()) {}

CDaoRecordset::~CDaoRecordset() { Close(); }

std::string CDaoRecordset::GetDefaultDBName() { return std::string(); }

std::string CDaoRecordset::GetDefaultSQL() { return std::string(); }

void CDaoRecordset::DoFieldExchange(CDaoFieldExchange*) {}

bool CDaoRecordset::IsOpen() const { return state_->open; }

std::string CDaoRecordset::GetName() const { return state_->open ? state_->schema.name : ""; }

const std::string& CDaoRecordset::TableKey() const { return state_->tableKey; }

void CDaoRecordset::RequireOpen() const {
  if (!state_->open || m_pDatabase == nullptr || !m_pDatabase->IsOpen())
    ThrowDaoError(dao_error::kObjectClosed);
}

void CDaoRecordset::RequireUpdatable() const {
  RequireOpen();
  if (!m_pDatabase->CanUpdate()) ThrowDaoError(dao_error::kReadOnly);
}

void CDaoRecordset::RequireCurrent() const {
  RequireOpen();
  if (!state_->HasRow()) ThrowDaoError(dao_error::kNoCurrentRecord);
  if (state_->keyset.IsDeletedAt(state_->position)) ThrowDaoError(dao_error::kRecordDeleted);
}

bool CDaoRecordset::CanUpdate() const {
  return state_->open && m_pDatabase != nullptr && m_pDatabase->CanUpdate();
}

void CDaoRecordset::Open(int nOpenType, const std::string& sql, int nOptions) {
  Open(nOpenType, sql.c_str(), nOptions);
}

void CDaoRecordset::Open(int, const char* lpszSQL, int) {
  if (state_->open) Close();
  if (m_pDatabase == nullptr || !m_pDatabase->IsOpen()) ThrowDaoError(dao_error::kObjectClosed);
  const std::string source = StripBrackets(lpszSQL ? std::string(lpszSQL) : GetDefaultSQL());
  sqlite3* db = m_pDatabase->Connection();
  std::optional<TableSchema> schema =
      source.empty() ? std::nullopt : m_pDatabase->FindTableSchema(source);
  if (!schema) ThrowDaoError(dao_error::kTableNotFound, source);

  state_ = std::make_unique<State>();
  try {
    state_->schemaVersion = SchemaVersion(db);
    state_->schema = std::move(*schema);
    state_->tableKey = NameKey(state_->schema.name);
    state_->quotedTable = QuoteIdentifier(state_->schema.name);
    CDaoFieldExchange exchange(state_->fields);
    DoFieldExchange(&exchange);
    BindColumns();
    PrepareStatements();
    TakeKeyset();
  } catch (...) {
    state_ = std::make_unique<State>();
    throw;
  }
  state_->open = true;
  m_pDatabase->RegisterRecordset(this);
  PositionFirst();
}

void CDaoRecordset::Close() {
  if (!state_->open) return;
  if (m_pDatabase) m_pDatabase->UnregisterRecordset(this);
  state_ = std::make_unique<State>();
}

void CDaoRecordset::BindColumns() {
  for (size_t i = 0; i < state_->fields.size(); ++i) {
    FieldBinding& field = state_->fields[i];
    field.columnIndex = state_->schema.FindColumn(field.column);
    if (field.columnIndex < 0) ThrowDaoError(dao_error::kItemNotFound);
    for (size_t j = 0; j < i; ++j)
      if (state_->fields[j].columnIndex == field.columnIndex)
        ThrowDaoError(dao_error::kFieldDefinedTwice, field.column);
  }
}

void CDaoRecordset::PrepareStatements() {
  sqlite3* db = m_pDatabase->Connection();
  PrepareFetch();
  state_->remove = SqliteStatement(db, "DELETE FROM " + state_->quotedTable + " WHERE rowid = ?1");
  state_->inserts.clear();
  state_->updates.clear();
  state_->finds.clear();
  state_->reads.clear();
}

void CDaoRecordset::PrepareFetch() {
  std::string columns;
  auto add = [&](const FieldBinding& field) {
    if (!columns.empty()) columns += ", ";
    columns += QuoteIdentifier(state_->schema.columns[static_cast<size_t>(field.columnIndex)].name);
  };
  for (size_t index : state_->readFields) add(state_->fields[index]);
  if (state_->readFields.empty())
    for (const FieldBinding& field : state_->fields) add(field);
  if (columns.empty()) columns = "rowid";
  sqlite3* db = m_pDatabase->Connection();
  state_->fetch = SqliteStatement(
      db, "SELECT " + columns + " FROM " + state_->quotedTable + " WHERE rowid = ?1");
  state_->streamAtRow = false;
  state_->stream =
      state_->readFields.empty()
          ? SqliteStatement()
          : SqliteStatement(db, "SELECT rowid, " + columns + " FROM " + state_->quotedTable +
                                    " WHERE rowid >= ?1 ORDER BY rowid");
}

bool CDaoRecordset::StreamTo(int64_t key) {
  State& s = *state_;
  sqlite3* db = m_pDatabase->Connection();
  // A row the stream read before the database changed is read again.
  if (s.streamAtRow && s.streamChanges != sqlite3_total_changes64(db)) {
    s.stream.Reset();
    s.streamAtRow = false;
  }
  const auto step = [&] {
    s.streamAtRow = s.stream.Step();
    if (s.streamAtRow) s.streamKey = s.stream.ColumnInt64(0);
  };
  // The next few rows on are stepped to; a key behind the stream, or further on, is sought.
  constexpr int kStepsBeforeSeeking = 4;
  bool stepped = false;
  for (int steps = 0; s.streamAtRow && s.streamKey < key && steps < kStepsBeforeSeeking; ++steps) {
    step();
    stepped = true;
  }
  // Stepping past the key, or off the end, shows that the table has no such row.
  const bool passed = stepped && (!s.streamAtRow || s.streamKey > key);
  if (!passed && !(s.streamAtRow && s.streamKey == key)) {
    s.stream.Reset();
    s.stream.Bind(1, key);
    step();
  }
  s.streamChanges = sqlite3_total_changes64(db);
  return s.streamAtRow && s.streamKey == key;
}

void CDaoRecordset::SetReadColumns(const std::vector<std::string_view>& columns) {
  RequireOpen();
  std::vector<size_t> read;
  for (std::string_view column : columns) {
    const std::string name = StripBrackets(std::string(column));
    size_t index = 0;
    while (index < state_->fields.size() && !SameName(state_->fields[index].column, name)) ++index;
    if (index == state_->fields.size()) ThrowDaoError(dao_error::kItemNotFound, name);
    read.push_back(index);
  }
  const bool wasNarrow = !state_->readFields.empty();
  state_->readFields = std::move(read);
  PrepareFetch();
  // Back to whole rows: the current record's members are made whole again, so that no member
  // outside a narrow read is left from another row.
  if (wasNarrow && state_->readFields.empty() && state_->HasRow() &&
      !state_->keyset.IsDeletedAt(state_->position) && state_->editMode == dbEditNone)
    Fetch(state_->position);
}

std::vector<std::string> CDaoRecordset::GetReadColumns() const {
  std::vector<std::string> names;
  if (!state_) return names;
  for (size_t index : state_->readFields) names.push_back(state_->fields[index].column);
  return names;
}

void CDaoRecordset::TakeKeyset() {
  std::string sql = "SELECT rowid FROM " + state_->quotedTable;
  CompiledCriteria filter;
  if (!StripBrackets(m_strFilter).empty()) {
    filter = CompileCriteria(m_strFilter, state_->schema);
    sql += " WHERE " + filter.sql;
  }
  sql += " ORDER BY ";
  std::string sort = CompileSort(m_strSort, state_->schema);
  if (!sort.empty()) sql += sort + ", ";
  sql += "rowid";
  SqliteStatement query(m_pDatabase->Connection(), sql);
  for (size_t i = 0; i < filter.params.size(); ++i)
    query.Bind(static_cast<int>(i + 1), filter.params[i]);
  ++keysetGeneration_;
  // Taken whole before it replaces the rows the set holds: a database that cannot be read
  // leaves them (they count the set's rows while they are pending).
  DynasetKeyset taken;
  while (query.Step()) taken.AppendTaken(query.ColumnInt64(0));
  state_->keyset = std::move(taken);
  state_->pendingRows.reset();
}

// No member stands for NULL. (A value kept for a member is read only while its mark is set.)
void CDaoRecordset::ClearNullMarks() {
  state_->nulls.assign(state_->fields.size(), false);
  if (state_->nullValues.size() != state_->fields.size())
    state_->nullValues.resize(state_->fields.size());
}

bool CDaoRecordset::Fetch(size_t position) {
  if (!state_->readFields.empty()) {
    if (!StreamTo(state_->keyset.KeyAt(position))) {
      state_->keyset.MarkDeleted(position);
      return false;
    }
    // Only the read columns' NULLs are known; the other members stand for no column.
    ClearNullMarks();
    for (size_t n = 0; n < state_->readFields.size(); ++n) {
      const size_t i = state_->readFields[n];
      LoadMember(state_->fields[i], state_->stream, static_cast<int>(n + 1));
      if (state_->stream.ColumnIsNull(static_cast<int>(n + 1))) {
        state_->nulls[i] = true;
        state_->nullValues[i] = ReadMember(state_->fields[i]);
      }
    }
    return true;
  }
  SqliteStatement& fetch = state_->fetch;
  StatementReset reset(fetch);
  fetch.Bind(1, state_->keyset.KeyAt(position));
  if (!fetch.Step()) {
    // Deleted behind the set's back: from now on it is a hole like any deleted row.
    state_->keyset.MarkDeleted(position);
    return false;
  }
  ClearNullMarks();
  for (size_t i = 0; i < state_->fields.size(); ++i) {
    LoadMember(state_->fields[i], fetch, static_cast<int>(i));
    if (fetch.ColumnIsNull(static_cast<int>(i))) {
      state_->nulls[i] = true;
      state_->nullValues[i] = ReadMember(state_->fields[i]);
    }
  }
  return true;
}

void CDaoRecordset::MoveFrom(ptrdiff_t start, bool forward) {
  DynasetKeyset& keyset = state_->keyset;
  ptrdiff_t candidate = forward ? keyset.NextLive(start) : keyset.PrevLive(start);
  while (candidate != DynasetKeyset::kNone) {
    if (Fetch(static_cast<size_t>(candidate))) {
      state_->where = State::Where::kAt;
      state_->position = static_cast<size_t>(candidate);
      state_->bothEnds = false;
      return;
    }
    candidate = forward ? keyset.NextLive(candidate + 1) : keyset.PrevLive(candidate - 1);
  }
  state_->where = forward ? State::Where::kAfterLast : State::Where::kBeforeFirst;
  state_->bothEnds = keyset.LiveCount() == 0;
}

void CDaoRecordset::PositionFirst() {
  state_->where = State::Where::kBeforeFirst;
  MoveFrom(0, true);
  if (state_->where != State::Where::kAt) {
    state_->where = State::Where::kBeforeFirst;
    state_->bothEnds = true;
  }
}

void CDaoRecordset::MoveFirst() {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  PositionFirst();
}

void CDaoRecordset::MoveLast() {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  MoveFrom(static_cast<ptrdiff_t>(state_->keyset.Size()) - 1, false);
  if (state_->where != State::Where::kAt) {
    state_->where = State::Where::kAfterLast;
    state_->bothEnds = true;
  }
}

void CDaoRecordset::MoveNext() {
  RequireOpen();
  State::TakePendingRows(*this);
  if (IsEOF()) ThrowDaoError(dao_error::kNoCurrentRecord);
  DiscardPending();
  MoveFrom(state_->Index() + 1, true);
}

void CDaoRecordset::MovePrev() {
  RequireOpen();
  State::TakePendingRows(*this);
  if (IsBOF()) ThrowDaoError(dao_error::kNoCurrentRecord);
  DiscardPending();
  MoveFrom(state_->Index() - 1, false);
}

bool CDaoRecordset::IsBOF() const {
  return state_->open && (state_->bothEnds || state_->where == State::Where::kBeforeFirst);
}

bool CDaoRecordset::IsEOF() const {
  return state_->open && (state_->bothEnds || state_->where == State::Where::kAfterLast);
}

long CDaoRecordset::GetRecordCount() const {
  if (!state_->open) return 0;
  if (state_->rowsPending && state_->pendingRows) return static_cast<long>(*state_->pendingRows);
  return static_cast<long>(state_->keyset.LiveCount());
}

bool CDaoRecordset::IsDeleted() const {
  return state_->open && state_->HasRow() && state_->keyset.IsDeletedAt(state_->position);
}

short CDaoRecordset::GetFieldCount() const {
  return static_cast<short>(state_->schema.columns.size());
}

void CDaoRecordset::GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long) const {
  if (index < 0 || index >= static_cast<int>(state_->schema.columns.size()))
    ThrowDaoError(dao_error::kItemNotFound);
  FillFieldInfo(state_->schema.columns[static_cast<size_t>(index)], index, info);
}

void CDaoRecordset::Requery() {
  RequireOpen();
  DiscardPending();
  sqlite3* db = m_pDatabase->Connection();
  // The table may have gained columns since the set was opened (the bindings stay as they
  // were): its schema is read again when the database's schema changed since it was read.
  const int version = SchemaVersion(db);
  if (version != state_->schemaVersion) {
    std::optional<TableSchema> schema = m_pDatabase->FindTableSchema(state_->schema.name);
    if (!schema) ThrowDaoError(dao_error::kItemNotFound);
    state_->schema = std::move(*schema);
    state_->schemaVersion = version;
    BindColumns();
    PrepareStatements();
  }
  TakeKeyset();
  state_->rowsPending = false;
  PositionFirst();
}

DaoBookmark CDaoRecordset::GetBookmark() const {
  RequireCurrent();
  return state_->keyset.KeyAt(state_->position);
}

void CDaoRecordset::SetBookmark(DaoBookmark bookmark) {
  RequireOpen();
  State::TakePendingRows(*this);
  DiscardPending();
  std::optional<size_t> position = state_->keyset.PositionOf(bookmark);
  if (!position) ThrowDaoError(dao_error::kBookmarkInvalid);
  if (state_->keyset.IsDeletedAt(*position) || !Fetch(*position))
    ThrowDaoError(dao_error::kRecordDeleted);
  state_->where = State::Where::kAt;
  state_->position = *position;
  state_->bothEnds = false;
}

DaoBookmark CDaoRecordset::GetLastModifiedBookmark() const {
  RequireOpen();
  if (!state_->lastModified) ThrowDaoError(dao_error::kNoCurrentRecord);
  return *state_->lastModified;
}

void CDaoRecordset::OnRowDeletedElsewhere(int64_t key) {
  if (std::optional<size_t> position = state_->keyset.PositionOf(key)) {
    KeepBeforeLevel();
    state_->keyset.MarkDeleted(*position);
  }
}

void CDaoRecordset::OnRollback(std::uint64_t level) {
  try {
    state_->lastModified.reset();
    Requery();
    ForgetLevel(level, false);
  } catch (const CDaoException& e) {
    if (IsUnreadableDatabase(e)) {
      // The database answers no query until it can put back what it could not write: the set
      // stays open, on no record, with the members it held before the level's changes, and
      // takes its rows at its next use.
      state_->rowsPending = true;
      state_->where = State::Where::kBeforeFirst;
      state_->bothEnds = false;
      ForgetLevel(level, true);
      // What a caller derived from the rows it had (rows the rollback took back among them) is
      // no longer valid, as after any requery after a rollback.
      ++keysetGeneration_;
      return;
    }
    // The table itself was rolled back (created inside the transaction): nothing is left to
    // show.
    Close();
  }
}

}  // namespace galv

/*
 * Counts and logs the rows written through one SQLite connection, and answers which tables, and
 * where possible which rows, were written since a mark. Attach installs two callbacks that feed
 * RowWritten and SchemaStatementPrepared, while StatementRan and the level methods take in what
 * the callbacks cannot tell. Mark copies the running totals; Since compares them with the present
 * ones and answers everything as soon as a check shows that the totals do not suffice.
 */
#include "platform/dao/table_writes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace galv {

namespace {

// Folds ASCII letters only, as SQLite does when it compares table names; other bytes of UTF-8 text
// pass unchanged.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

void OnRowWritten(void* record, int operation, const char*, const char* table,
                  sqlite3_int64 rowid) {
  static_cast<TableWriteRecord*>(record)->RowWritten(operation, table, rowid);
}

// SQLite calls this while it compiles a statement. It only observes, and SQLITE_OK lets each
// action through. A schema statement that is prepared but not run counts too, which at worst makes
// Since answer everything.
int OnAuthorize(void* record, int action, const char*, const char*, const char*, const char*) {
  auto* writes = static_cast<TableWriteRecord*>(record);
  switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE: writes->SchemaStatementPrepared(); break;
    default: break;
  }
  return SQLITE_OK;
}

}  // namespace

bool TableWrites::Touched(std::string_view table) const {
  if (all_) return true;
  const std::string folded = Folded(table);
  return std::any_of(tables_.begin(), tables_.end(),
                     [&](const TouchedTable& touched) { return touched.name == folded; });
}

bool TableWrites::TouchedBeyond(std::initializer_list<std::string_view> tables) const {
  if (all_) return true;
  for (const TouchedTable& touched : tables_)
    if (std::none_of(tables.begin(), tables.end(),
                     [&](std::string_view name) { return Folded(name) == touched.name; }))
      return true;
  return false;
}

TableRowWrites TableWrites::RowsOf(std::string_view table) const {
  if (all_) return {};
  const std::string folded = Folded(table);
  for (const TouchedTable& touched : tables_)
    if (touched.name == folded) return touched.rows;
  // A table missing from the list had no writes: its rows are known, there are none, and
  // onlyChanges holds trivially.
  return {true, true, {}};
}

void TableWriteRecord::Attach(sqlite3* db) {
  // Removes the hooks from an earlier connection and sets the totals back to zero before the new
  // one is counted.
  Detach();
  db_ = db;
  sqlite3_update_hook(db_, &OnRowWritten, this);
  sqlite3_set_authorizer(db_, &OnAuthorize, this);
}

void TableWriteRecord::Detach() {
  if (db_ != nullptr) {
    sqlite3_update_hook(db_, nullptr, nullptr);
    sqlite3_set_authorizer(db_, nullptr, nullptr);
  }
  db_ = nullptr;
  slots_.clear();
  tables_.clear();
  placed_ = 0;
  schemaChanges_ = 0;
  unplaced_ = 0;
  // The remembered slot must go together with tables_, or SlotOf could return an index into the
  // emptied vector.
  lastTable_ = nullptr;
  lastName_.clear();
  lastSlot_ = 0;
  openLevels_.clear();
  levelsBegun_ = 0;
  rolledBack_.clear();
  rollbackStart_ = 0;
  lastRolledBack_ = 0;
}

// The committed level's writes stay counted. If the level around it is rolled back later, that
// level's lower number covers them.
void TableWriteRecord::LevelCommitted() {
  if (!openLevels_.empty()) openLevels_.pop_back();
}

// With levels 3, 4 and 5 open and a count of 2, level 4 is recorded and only 3 stays open. A count
// above the number of open levels is cut down to it.
void TableWriteRecord::LevelsRolledBack(std::size_t count) {
  count = std::min(count, openLevels_.size());
  if (count == 0) return;
  // The outermost of them stands for all: the inner ones lay inside it.
  lastRolledBack_ = openLevels_[openLevels_.size() - count];
  openLevels_.resize(openLevels_.size() - count);
  // A few dozen rollbacks are kept; a mark older than those learns that anything was written.
  constexpr std::size_t kKept = 64;
  if (rolledBack_.size() == 2 * kKept) {
    rolledBack_.erase(rolledBack_.begin(), rolledBack_.begin() + kKept);
    // Keeps rollbackStart_ plus the list's size equal to all rollbacks so far, which is the number
    // Mark stores.
    rollbackStart_ += static_cast<std::int64_t>(kKept);
  }
  rolledBack_.push_back(lastRolledBack_);
}

// The pointer alone would not do, since the same address may later hold another name, so the text
// is compared too.
std::size_t TableWriteRecord::SlotOf(const char* table) {
  // The engine names each row's table with the same text: most rows find it at once.
  if (table == lastTable_ && lastName_ == table) return lastSlot_;
  const std::string folded = Folded(table);
  // A new name gets the next index and tables_ grows by one with it. Slots keep their numbers
  // until Detach, and the counts in a mark rely on that.
  auto [slot, added] = slots_.try_emplace(folded, tables_.size());
  if (added) tables_.emplace_back().name = folded;
  lastTable_ = table;
  lastName_ = table;
  lastSlot_ = slot->second;
  return lastSlot_;
}

void TableWriteRecord::RowWritten(int operation, const char* table, std::int64_t rowid) {
  ++placed_;
  if (table == nullptr) {
    // The row is in placed_ but in no table's count, so this makes Since answer everything for
    // earlier marks.
    ++unplaced_;
    return;
  }
  Table& written = tables_[SlotOf(table)];
  // The log holds the latest kLogLength writes at least: past twice that, the older half goes.
  if (written.log.size() == 2 * kLogLength) {
    written.log.erase(written.log.begin(), written.log.begin() + kLogLength);
    // count must stay equal to logStart plus the log's size. At the 8193rd write 4096 entries go,
    // logStart becomes 4096 and the log then holds 4097.
    written.logStart += static_cast<std::int64_t>(kLogLength);
  }
  written.log.emplace_back(rowid, operation == SQLITE_UPDATE);
  ++written.count;
}

// If 10 rows were counted and none placed, unplaced_ grows, and marks taken before no longer
// match. A failed statement that placed rows has the same effect even when the numbers agree.
void TableWriteRecord::StatementRan(std::int64_t counted, std::int64_t placedBefore, bool failed) {
  const std::int64_t placed = placed_ - placedBefore;
  if (counted != placed || (failed && placed != 0)) ++unplaced_;
}

TableWritesMark TableWriteRecord::Mark(const DatabaseWriteMark& where) const {
  std::vector<std::int64_t> counts;
  counts.reserve(tables_.size());
  for (const Table& table : tables_) counts.push_back(table.count);
  return {where,
          placed_,
          schemaChanges_,
          unplaced_,
          levelsBegun_,
          rollbackStart_ + static_cast<std::int64_t>(rolledBack_.size()),
          std::move(counts)};
}

TableWrites TableWriteRecord::Since(const TableWritesMark& mark,
                                    const DatabaseWriteMark& now) const {
  // Another connection, another schema, another connection's commit: nothing can be placed.
  if (now.connection == 0 || now.connection != mark.mark.connection ||
      now.schema != mark.mark.schema || now.dataVersion != mark.mark.dataVersion ||
      schemaChanges_ != mark.schemaChanges || unplaced_ != mark.unplaced)
    return TableWrites::All();
  // Every row the engine counted must have been placed in its table.
  if (now.changes - mark.mark.changes != placed_ - mark.placed) return TableWrites::All();
  // A level open at the mark (begun before it) and rolled back since took writes from before the
  // mark with it, which the counts cannot show.
  if (mark.rollbacks < rollbackStart_) return TableWrites::All();
  // Begins at the first rollback after the mark: with mark.rollbacks 70 and rollbackStart_ 64, at
  // index 6. If mark.levels is 5, a rolled-back level 6 began after the mark, so the counts
  // already show its writes as new.
  for (std::size_t i = static_cast<std::size_t>(mark.rollbacks - rollbackStart_);
       i < rolledBack_.size(); ++i)
    if (rolledBack_[i] <= mark.levels) return TableWrites::All();
  std::vector<TouchedTable> touched;
  for (std::size_t slot = 0; slot < tables_.size(); ++slot) {
    const Table& table = tables_[slot];
    // A slot beyond the mark's counts belongs to a table first written after the mark, so it
    // starts from 0.
    const std::int64_t before = slot < mark.counts.size() ? mark.counts[slot] : 0;
    if (table.count == before) continue;
    TouchedTable& entry = touched.emplace_back();
    entry.name = table.name;
    // The rows are known for the latest kLogLength writes: the log holds every write since.
    if (before < table.logStart || table.count - before > static_cast<std::int64_t>(kLogLength))
      continue;
    entry.rows.known = true;
    entry.rows.onlyChanges = true;
    // Write numbers become log positions by subtracting logStart. With before 5000, logStart 4096
    // and count 8193, reading starts at index 904 and takes 3193 entries. A single insert or
    // delete among them turns onlyChanges false.
    for (auto it = table.log.begin() + (before - table.logStart); it != table.log.end(); ++it) {
      entry.rows.rows.push_back(it->first);
      entry.rows.onlyChanges = entry.rows.onlyChanges && it->second;
    }
    // Sorting puts equal ids side by side, which std::unique needs: 7, 3, 7 becomes 3, 7.
    std::sort(entry.rows.rows.begin(), entry.rows.rows.end());
    entry.rows.rows.erase(std::unique(entry.rows.rows.begin(), entry.rows.rows.end()),
                          entry.rows.rows.end());
  }
  return TableWrites(std::move(touched));
}

}  // namespace galv

/*
 * Remembers each row's key and place as Note reads them, and later compares only the rows written
 * since with that copy. Whatever cannot be settled, such as no note, a closed database or a failed
 * read, answers that the order does not hold.
 */
#include "tableviews/row_order_mark.h"

#include <algorithm>

#include "modeldb/column_names.h"
#include "platform/dao/dao_database.h"

namespace galv {

void RowOrderMark::Note(CDaoDatabase& db, const std::vector<std::string>& tables) {
  // Dropped first, so a failed read leaves no older note behind.
  Forget();
  if (!db.IsOpen()) return;
  // Taken before the rows are read: a write in between then counts as later than the mark.
  const TableWritesMark mark = db.TablesMark();
  std::vector<Table> noted;
  for (const std::string& name : tables) {
    std::optional<std::vector<KeyAndPlace>> rows =
        KeysAndPlacesOfTable(db, name, column::kBranchID, column::kRow);
    if (!rows) return;
    noted.push_back({name, std::move(*rows)});
  }
  mark_ = mark;
  tables_ = std::move(noted);
}

void RowOrderMark::Forget() {
  mark_.reset();
  tables_.clear();
}

bool RowOrderMark::Holds(CDaoDatabase& db) const {
  if (!mark_ || !db.IsOpen()) return false;
  const TableWrites written = db.WritesSince(*mark_);
  if (written.IsAll()) return false;
  return std::all_of(tables_.begin(), tables_.end(),
                     [&](const Table& table) { return TableHolds(db, written, table); });
}

bool RowOrderMark::TableHolds(CDaoDatabase& db, const TableWrites& written,
                              const Table& table) const {
  if (!written.Touched(table.name)) return true;
  const TableRowWrites rows = written.RowsOf(table.name);
  // Without the list of written rows, or with rows added or deleted, comparing proves nothing.
  if (!rows.known || !rows.onlyChanges) return false;
  const std::optional<std::vector<KeyAndPlace>> now =
      KeysAndPlacesOfRows(db, table.name, column::kBranchID, column::kRow, rows.rows);
  if (!now) return false;
  // The same rows are in the table: each written one must be found as it was noted.
  return std::all_of(now->begin(), now->end(), [&](const KeyAndPlace& row) {
    // The binary search relies on the noted rows ascending by row id.
    const auto noted = std::lower_bound(
        table.rows.begin(), table.rows.end(), row.rowId,
        [](const KeyAndPlace& kept, std::int64_t rowId) { return kept.rowId < rowId; });
    return noted != table.rows.end() && *noted == row;
  });
}

}  // namespace galv

#include "document/unit_switch_record.h"

#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

namespace {

std::vector<std::string> TableNames(CDaoDatabase& db) {
  std::vector<std::string> names;
  SqliteStatement query(db.Connection(),
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite!_%' ESCAPE '!' ORDER BY name");
  while (query.Step()) names.push_back(query.ColumnText(0));
  return names;
}

// The columns of a table that hold numbers by their declared type (texts are not converted).
std::vector<std::string> NumberColumns(CDaoDatabase& db, const std::string& table) {
  std::vector<std::string> columns;
  SqliteStatement query(db.Connection(),
                        "SELECT name FROM pragma_table_info(?) WHERE type NOT LIKE '%TEXT%' AND "
                        "type NOT LIKE '%CHAR%' AND type NOT LIKE '%CLOB%'");
  query.Bind(1, std::string_view(table));
  while (query.Step()) columns.push_back(query.ColumnText(0));
  return columns;
}

SqlValue ReadValue(const SqliteStatement& query, int column) {
  if (query.IsNull(column)) return SqlValue();
  // Whole numbers stay whole; anything else is read as the double it is stored as.
  const double number = query.ColumnDouble(column);
  const std::int64_t whole = query.ColumnInt64(column);
  if (static_cast<double>(whole) == number) return SqlValue(whole);
  return SqlValue(number);
}

TableValues ReadTable(CDaoDatabase& db, const std::string& table) {
  TableValues values;
  values.columns = NumberColumns(db, table);
  if (values.columns.empty()) return values;
  std::string sql = "SELECT rowid";
  for (const std::string& column : values.columns) sql += ", " + QuoteIdentifier(column);
  sql += " FROM " + QuoteIdentifier(table);
  SqliteStatement query(db.Connection(), sql);
  while (query.Step()) {
    std::vector<SqlValue>& row = values.rows[query.ColumnInt64(0)];
    row.reserve(values.columns.size());
    for (std::size_t c = 0; c < values.columns.size(); ++c)
      row.push_back(ReadValue(query, static_cast<int>(c + 1)));
  }
  return values;
}

}  // namespace

DatabaseValues CUnitSwitchRecord::ReadNumbers(CDaoDatabase& db) {
  return ReadNumbers(db, TableNames(db));
}

DatabaseValues CUnitSwitchRecord::ReadNumbers(CDaoDatabase& db,
                                              const std::vector<std::string>& tables) {
  DatabaseValues values;
  for (const std::string& table : tables)
    if (db.TableExists(table)) values.emplace(table, ReadTable(db, table));
  return values;
}

void CUnitSwitchRecord::Keep(const DatabaseValues& before, const DatabaseValues& after) {
  for (const auto& [table, was] : before) {
    const auto now = after.find(table);
    if (now == after.end() || now->second.columns != was.columns) continue;
    TableCells* cells = nullptr;
    for (const auto& [row, values] : was.rows) {
      const auto changed = now->second.rows.find(row);
      if (changed == now->second.rows.end()) continue;
      for (std::size_t c = 0; c < values.size(); ++c) {
        if (values[c] == changed->second[c]) continue;
        if (cells == nullptr) {
          cells = &tables_[table];
          cells->columns = was.columns;
        }
        cells->cells.push_back({row, c, values[c], changed->second[c]});
      }
    }
  }
}

std::vector<std::string> CUnitSwitchRecord::Tables() const {
  std::vector<std::string> names;
  for (const auto& [table, cells] : tables_) names.push_back(table);
  return names;
}

int CUnitSwitchRecord::Restore(CDaoDatabase& db, const DatabaseValues& current) const {
  int written = 0;
  for (const auto& [table, kept] : tables_) {
    const auto now = current.find(table);
    if (now == current.end() || now->second.columns != kept.columns) continue;
    // One statement per column, used for every row.
    std::vector<SqliteStatement> updates(kept.columns.size());
    // The cells of a row lie together. A row is given back only when none of its cells changed
    // since, so that its values (inputs and what follows from them) stay one whole.
    for (std::size_t first = 0; first < kept.cells.size();) {
      std::size_t end = first;
      while (end < kept.cells.size() && kept.cells[end].row == kept.cells[first].row) ++end;
      const auto row = now->second.rows.find(kept.cells[first].row);
      bool unchanged = row != now->second.rows.end();
      for (std::size_t i = first; unchanged && i < end; ++i)
        unchanged = row->second[kept.cells[i].column] == kept.cells[i].after;
      for (std::size_t i = first; unchanged && i < end; ++i) {
        const Cell& cell = kept.cells[i];
        SqliteStatement& update = updates[cell.column];
        if (!update.IsPrepared())
          update = SqliteStatement(db.Connection(), "UPDATE " + QuoteIdentifier(table) +
                                                        " SET " +
                                                        QuoteIdentifier(kept.columns[cell.column]) +
                                                        " = ? WHERE rowid = ?");
        update.Bind(1, cell.before);
        update.Bind(2, cell.row);
        update.Run();
        ++written;
      }
      first = end;
    }
  }
  return written;
}

std::size_t CUnitSwitchRecord::Size() const {
  std::size_t size = 0;
  for (const auto& [table, kept] : tables_) size += kept.cells.size();
  return size;
}

}  // namespace galv

#include "document/unit_switch_record.h"

#include <string_view>
#include <variant>

#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::string_view kPointTablePrefix = "FanCurvePointTable";

// How the rows of a table are known (see the header).
struct RowIdentity {
  enum Kind { kRowId, kColumn, kOrder } kind = kRowId;
  const char* column = nullptr;
};

RowIdentity IdentityOf(const std::string& table) {
  if (table == "JunctionData") return {RowIdentity::kColumn, "Junction Number"};
  if (table.rfind(kPointTablePrefix, 0) == 0) return {RowIdentity::kOrder};
  return {};
}

// The table whose keys an undo key names, and its rows' identity is that key.
const char* TableOfKeys(UndoKeyTable table) {
  switch (table) {
    case UndoKeyTable::kBranch: return "BranchData";
    case UndoKeyTable::kFan: return "FanData";
    case UndoKeyTable::kFixedQ: return "FixedQData";
    case UndoKeyTable::kCurve: return "FanCurveData";
    case UndoKeyTable::kTemplate: return "BranchTemplateData";
    case UndoKeyTable::kLabel: return "LabelData";
    case UndoKeyTable::kFireSource: return "Sorvanta Contaminants";
  }
  return nullptr;
}

std::vector<std::string> TableNames(CDaoDatabase& db) {
  std::vector<std::string> names;
  SqliteStatement query(db.Connection(),
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite!_%' ESCAPE '!' ORDER BY name");
  while (query.Step()) names.push_back(query.ColumnText(0));
  return names;
}

// The columns that name rows by key: the table's own key and the references to the rows an
// undo re-creates under new keys. No conversion changes them, and an undo may.
bool HoldsKeys(const std::string& column) {
  return column == "BranchID" || column == "FanID" || column == "FanCurveID" ||
         column == "FixedQID";
}

// The columns of a table that hold numbers by their declared type (texts are not converted),
// keys left out.
std::vector<std::string> NumberColumns(CDaoDatabase& db, const std::string& table) {
  std::vector<std::string> columns;
  SqliteStatement query(db.Connection(),
                        "SELECT name FROM pragma_table_info(?) WHERE pk = 0 AND type NOT LIKE "
                        "'%TEXT%' AND type NOT LIKE '%CHAR%' AND type NOT LIKE '%CLOB%'");
  query.Bind(1, std::string_view(table));
  while (query.Step())
    if (std::string column = query.ColumnText(0); !HoldsKeys(column))
      columns.push_back(std::move(column));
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
  const RowIdentity identity = IdentityOf(table);
  std::string sql = "SELECT rowid, ";
  sql += identity.kind == RowIdentity::kColumn ? QuoteIdentifier(identity.column) : "rowid";
  for (const std::string& column : values.columns) sql += ", " + QuoteIdentifier(column);
  sql += " FROM " + QuoteIdentifier(table) + " ORDER BY rowid";
  SqliteStatement query(db.Connection(), sql);
  std::int64_t order = 0;
  while (query.Step()) {
    const std::int64_t key = identity.kind == RowIdentity::kOrder ? order++ : query.ColumnInt64(1);
    TableValues::Row& row = values.rows[key];
    row.rowid = query.ColumnInt64(0);
    row.values.reserve(values.columns.size());
    for (std::size_t c = 0; c < values.columns.size(); ++c)
      row.values.push_back(ReadValue(query, static_cast<int>(c + 2)));
  }
  return values;
}

// A digest of a row's values (FNV-1a over their storage class and bytes): equal rows give equal
// digests, and different ones, for all that matters, different digests.
std::uint64_t Digest(const std::vector<SqlValue>& values) {
  std::uint64_t digest = 14695981039346656037ull;
  const auto mix = [&digest](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      digest ^= bytes[i];
      digest *= 1099511628211ull;
    }
  };
  for (const SqlValue& value : values) {
    const unsigned char kind = static_cast<unsigned char>(value.index());
    mix(&kind, 1);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) mix(whole, sizeof *whole);
    if (const auto* real = std::get_if<double>(&value)) mix(real, sizeof *real);
    if (const auto* text = std::get_if<std::string>(&value)) mix(text->data(), text->size());
  }
  return digest;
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
  for (const auto& [table, now] : after) {
    TableRecord& record = tables_[table];
    record.columns = now.columns;
    record.digests.reserve(now.rows.size());
    for (const auto& [key, row] : now.rows) record.digests.emplace(key, Digest(row.values));
    const auto was = before.find(table);
    if (was == before.end() || was->second.columns != now.columns) continue;
    for (const auto& [key, row] : was->second.rows) {
      const auto changed = now.rows.find(key);
      if (changed == now.rows.end()) continue;
      for (std::size_t c = 0; c < row.values.size(); ++c)
        if (row.values[c] != changed->second.values[c])
          record.cells.push_back({key, c, row.values[c]});
    }
  }
}

std::vector<std::string> CUnitSwitchRecord::Tables() const {
  std::vector<std::string> names;
  for (const auto& [table, record] : tables_) names.push_back(table);
  return names;
}

int CUnitSwitchRecord::Restore(CDaoDatabase& db, const DatabaseValues& current,
                               const DatabaseValues& reconverted) const {
  int written = 0;
  for (const auto& [table, record] : tables_) {
    const auto now = current.find(table);
    const auto back = reconverted.find(table);
    if (now == current.end() || back == reconverted.end() ||
        now->second.columns != record.columns || back->second.columns != record.columns)
      continue;
    // What each row still as the conversion left it held before: its values now, with the
    // values the conversion changed given back.
    std::unordered_map<std::int64_t, std::vector<SqlValue>> targets;
    for (const auto& [key, row] : now->second.rows) {
      const auto digest = record.digests.find(key);
      if (digest != record.digests.end() && digest->second == Digest(row.values))
        targets.emplace(key, row.values);
    }
    for (const Cell& cell : record.cells)
      if (const auto target = targets.find(cell.row); target != targets.end())
        target->second[cell.column] = cell.before;
    // One statement per column, used for every row.
    std::vector<SqliteStatement> updates(record.columns.size());
    for (const auto& [key, target] : targets) {
      const auto row = back->second.rows.find(key);
      if (row == back->second.rows.end()) continue;
      for (std::size_t c = 0; c < target.size(); ++c) {
        if (row->second.values[c] == target[c]) continue;
        SqliteStatement& update = updates[c];
        if (!update.IsPrepared())
          update = SqliteStatement(db.Connection(), "UPDATE " + QuoteIdentifier(table) + " SET " +
                                                        QuoteIdentifier(record.columns[c]) +
                                                        " = ? WHERE rowid = ?");
        update.Bind(1, target[c]);
        update.Bind(2, row->second.rowid);
        update.Run();
        ++written;
      }
    }
  }
  return written;
}

std::size_t CUnitSwitchRecord::Size() const {
  std::size_t size = 0;
  for (const auto& [table, record] : tables_) size += record.cells.size();
  return size;
}

void CUnitSwitchRecord::RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) {
  const UndoKeyRenaming renaming{table, oldKey, newKey};
  RenameKeys(std::span(&renaming, 1));
}

void CUnitSwitchRecord::RenameKeys(std::span<const UndoKeyRenaming> renamings) {
  // The digests and the curves' point tables, one renaming after the other.
  for (const UndoKeyRenaming& r : renamings) {
    if (const auto keyed = tables_.find(TableOfKeys(r.table)); keyed != tables_.end()) {
      if (auto digest = keyed->second.digests.extract(r.oldKey); !digest.empty()) {
        digest.key() = r.newKey;
        keyed->second.digests.insert(std::move(digest));
      }
    }
    // A curve's points live in the table named after it.
    if (r.table != UndoKeyTable::kCurve) continue;
    auto points = tables_.extract(std::string(kPointTablePrefix) + FormatInt(r.oldKey));
    if (points.empty()) continue;
    points.key() = std::string(kPointTablePrefix) + FormatInt(r.newKey);
    tables_.insert(std::move(points));
  }
  // The changed cells: each row once through the renamings of its table.
  for (std::size_t t = 0; t < kUndoKeyTables; ++t) {
    const auto table = static_cast<UndoKeyTable>(t);
    const auto keyed = tables_.find(TableOfKeys(table));
    if (keyed == tables_.end()) continue;
    const UndoKeyChain chain(renamings, table);
    if (chain.Empty()) continue;
    for (Cell& cell : keyed->second.cells) cell.row = chain.Follow(cell.row);
  }
}

}  // namespace galv

/*
 * Turns a database into sorted rows of text in which generated keys are replaced by labels, so
 * that two databases with the same content under different keys compare equal. Snapshot first
 * reads the tables into memory and works out each column's role from the plan. Take then ranks the
 * keyed tables, which fills the labels, and only after that renders the rows, since references and
 * table names are written with those labels. DescribeDifferences compares two such results.
 */
#include "tests/support/table_snapshot.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace galv::test {

namespace {

// The type says which member counts: whole for an integer, text for a real, text or blob, neither
// for NULL.
struct Value {
  int type = SQLITE_NULL;
  std::int64_t whole = 0;
  std::string text;  // the text, the real's digits or the blob in hex
};

// What the plan makes of a column, worked out once per table.
struct ColumnRole {
  bool ignored = false;
  bool ownKey = false;                     // the table's own key
  const std::string* reference = nullptr;  // the keyed table its keys name
  bool namesTable = false;                 // holds the names of tables named after keys
};

// Columns, roles and the values of each row run in parallel, so one index serves all three.
struct Table {
  std::vector<std::string> columns;
  std::vector<ColumnRole> roles;
  std::vector<std::vector<Value>> rows;
  int Column(const std::string& name) const {
    const auto it = std::find(columns.begin(), columns.end(), name);
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
  }
};

using Labels = std::map<std::string, std::map<std::int64_t, std::string>>;

// Makes any name usable as an SQL identifier by doubling the quotes inside it: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

Table ReadTable(sqlite3* db, const std::string& name) {
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "SELECT * FROM " + Quoted(name);
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
  Table table;
  const int count = sqlite3_column_count(stmt);
  for (int i = 0; i < count; ++i) table.columns.emplace_back(sqlite3_column_name(stmt, i));
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // The new values start out as NULL, so a NULL column needs no branch below.
    std::vector<Value>& row = table.rows.emplace_back(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      Value& value = row[static_cast<size_t>(i)];
      value.type = sqlite3_column_type(stmt, i);
      if (value.type == SQLITE_INTEGER) {
        value.whole = sqlite3_column_int64(stmt, i);
      } else if (value.type == SQLITE_FLOAT) {
        char digits[40];
        // 17 significant digits tell any two different doubles apart: 0.1 becomes
        // 0.10000000000000001, and a change in the last bit shows.
        std::snprintf(digits, sizeof digits, "%.17g", sqlite3_column_double(stmt, i));
        value.text = digits;
      } else if (value.type == SQLITE_TEXT) {
        value.text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      } else if (value.type == SQLITE_BLOB) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, i));
        for (int b = 0; b < sqlite3_column_bytes(stmt, i); ++b) {
          char hex[3];
          std::snprintf(hex, sizeof hex, "%02x", bytes[b]);
          value.text += hex;
        }
      }
    }
  }
  sqlite3_finalize(stmt);
  return table;
}

// Marks each value with its type, so that the integer 1, the real 1 and the text 1 differ: 1, 1r
// and '1'.
std::string Render(const Value& value) {
  switch (value.type) {
    case SQLITE_INTEGER: return std::to_string(value.whole);
    case SQLITE_FLOAT: return value.text + "r";
    case SQLITE_TEXT: return "'" + value.text + "'";
    case SQLITE_BLOB: return "x" + value.text;
    default: return "NULL";
  }
}

class Snapshot {
 public:
  Snapshot(CDaoDatabase& db, const SnapshotPlan& plan) : plan_(plan) {
    sqlite3* connection = db.Connection();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(connection,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite\\_%' ESCAPE '\\'",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      tables_[name] = ReadTable(connection, name);
    }
    sqlite3_finalize(stmt);
    for (auto& [name, table] : tables_) table.roles = Roles(name, table);
  }

  TablesText Take() {
    // The plan's order matters: ranking a row renders its references, and a positive key into a
    // table not yet ranked comes out as "?". FanData therefore stands after BranchData and
    // FanCurveData in the model's plan.
    for (const SnapshotPlan::Keyed& keyed : plan_.keyed) Rank(keyed);
    TablesText text;
    for (const auto& [name, table] : tables_) {
      // Goes under the renamed table: with key 7 labelled #2, FanCurvePointTable7 becomes
      // FanCurvePointTable#2. Tables whose positive keys no row holds share one name ending in
      // "?", and their rows gather there.
      std::vector<std::string>& rows = text[RenamedTable(name)];
      for (const std::vector<Value>& row : table.rows) rows.push_back(RenderRow(name, table, row));
      // Sorted, so the order in which rows are stored makes no difference.
      std::sort(rows.begin(), rows.end());
    }
    return text;
  }

 private:
  // The named-table rule a table name falls under, with the key its name carries.
  std::optional<std::pair<const SnapshotPlan::NamedTables*, std::int64_t>> NamedRule(
      const std::string& name) const {
    for (const SnapshotPlan::NamedTables& rule : plan_.namedTables) {
      // The name must start with the prefix and go on after it; compare gives 0 only for a match.
      if (name.size() <= rule.prefix.size() || name.compare(0, rule.prefix.size(), rule.prefix))
        continue;
      const std::string digits = name.substr(rule.prefix.size());
      // The rest must be digits alone, and at most 15 of them keeps stoll within range.
      // FanCurvePointTable12 gives key 12, while FanCurvePointTableName is no such table.
      if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 15)
        continue;
      return std::make_pair(&rule, std::stoll(digits));
    }
    return std::nullopt;
  }

  // Gives the label Rank assigned to a key. Without one, zero and negative keys keep their number,
  // so 0 stays "0" while an unmatched 7 becomes "?".
  std::string Label(const std::string& target, std::int64_t key) const {
    const auto table = labels_.find(target);
    if (table != labels_.end()) {
      const auto label = table->second.find(key);
      if (label != table->second.end()) return label->second;
    }
    // A key no row holds (a reference left by a row's deletion) names nothing: which number it
    // was does not matter, as a re-created row takes a new one.
    return key <= 0 ? std::to_string(key) : "?";
  }

  std::string RenamedTable(const std::string& name) const {
    if (const auto rule = NamedRule(name))
      return rule->first->prefix + Label(rule->first->target, rule->second);
    return name;
  }

  std::vector<ColumnRole> Roles(const std::string& table, const Table& read) const {
    // Worked out once, as the rule depends on the table and not on the column.
    const auto rule = NamedRule(table);
    std::vector<ColumnRole> roles(read.columns.size());
    for (size_t i = 0; i < read.columns.size(); ++i) {
      const std::string& column = read.columns[i];
      ColumnRole& role = roles[i];
      // An ignored entry may give a prefix instead of a full name, so FanPointID is left out of
      // FanCurvePointTable12 and its like as well.
      for (const auto& [ignoredTable, ignoredColumn] : plan_.ignored)
        role.ignored = role.ignored ||
                       (ignoredColumn == column &&
                        (ignoredTable == table || (rule && ignoredTable == rule->first->prefix)));
      for (const SnapshotPlan::Keyed& keyed : plan_.keyed)
        role.ownKey = role.ownKey || (keyed.table == table && keyed.key == column);
      for (const SnapshotPlan::Reference& reference : plan_.references)
        if (reference.table == table && reference.column == column)
          role.reference = &reference.target;
      for (const SnapshotPlan::NamedTables& named : plan_.namedTables)
        role.namesTable = role.namesTable || (named.target == table && named.nameColumn == column);
    }
    return roles;
  }

  // One value with the keys it holds renamed (withKey: the row's own key as well).
  std::string RenderValue(const std::string& table, const ColumnRole& role, const Value& value,
                          bool withKey) const {
    // While ranking, the own key is left blank: its label does not exist yet, and the number would
    // make the order depend on the key. This test comes first, so a column that is both key and
    // reference counts as key.
    if (role.ownKey)
      return withKey && value.type == SQLITE_INTEGER ? Label(table, value.whole) : "";
    // A reference that holds NULL or something other than an integer is rendered as it is.
    if (value.type == SQLITE_INTEGER && role.reference != nullptr)
      return Label(*role.reference, value.whole);
    if (value.type == SQLITE_TEXT && role.namesTable && NamedRule(value.text))
      return "'" + RenamedTable(value.text) + "'";
    return Render(value);
  }

  std::string RenderRow(const std::string& name, const Table& table, const std::vector<Value>& row,
                        bool withKey = true) const {
    std::string text;
    for (size_t i = 0; i < table.columns.size(); ++i) {
      if (table.roles[i].ignored) continue;
      // Testing the text rather than the index avoids a leading separator when the first columns
      // are ignored.
      if (!text.empty()) text += " | ";
      text += table.columns[i];
      text += '=';
      text += RenderValue(name, table.roles[i], row[i], withKey);
    }
    return text;
  }

  // The rows of the table a row's name column names, as part of that row's text.
  std::string NamedContent(const std::string& target, const Table& table,
                           const std::vector<Value>& row) const {
    // Lets Rank tell apart two rows that match in their own columns but whose named tables differ,
    // such as two curves with different points.
    std::string content;
    for (const SnapshotPlan::NamedTables& rule : plan_.namedTables) {
      if (rule.target != target) continue;
      const int column = table.Column(rule.nameColumn);
      if (column < 0) continue;
      const auto named = tables_.find(row[static_cast<size_t>(column)].text);
      // A name with no table behind it adds nothing to the text.
      if (named == tables_.end()) continue;
      std::vector<std::string> rows;
      for (const std::vector<Value>& point : named->second.rows)
        rows.push_back(RenderRow(named->first, named->second, point));
      std::sort(rows.begin(), rows.end());
      for (const std::string& point : rows) content += " [" + point + "]";
    }
    return content;
  }

  // Numbers a table's rows by the order of their content, not of their keys. If key 5 holds
  // Name='b' and key 9 holds Name='a', key 9 becomes #1 and key 5 becomes #2.
  void Rank(const SnapshotPlan::Keyed& keyed) {
    const auto found = tables_.find(keyed.table);
    // A database may lack a table of the plan; its keys then get no labels.
    if (found == tables_.end()) return;
    const Table& table = found->second;
    const int keyColumn = table.Column(keyed.key);
    if (keyColumn < 0) return;
    std::vector<std::pair<std::string, std::int64_t>> ranked;
    for (const std::vector<Value>& row : table.rows)
      ranked.emplace_back(
          RenderRow(keyed.table, table, row, false) + NamedContent(keyed.table, table, row),
          row[static_cast<size_t>(keyColumn)].whole);
    // Pairs compare by text first and by key second, so rows with equal text are numbered in key
    // order.
    std::sort(ranked.begin(), ranked.end());
    std::map<std::int64_t, std::string>& labels = labels_[keyed.table];
    for (size_t i = 0; i < ranked.size(); ++i)
      labels[ranked[i].second] = "#" + std::to_string(i + 1);
  }

  // Held by reference, and the column roles point into it too, so the plan must outlive the
  // snapshot.
  const SnapshotPlan& plan_;
  std::map<std::string, Table> tables_;
  // Table name to key to label, such as "#3"; Rank fills it and Label reads it.
  Labels labels_;
};

}  // namespace

TablesText SnapshotTables(CDaoDatabase& db, const SnapshotPlan& plan) {
  return Snapshot(db, plan).Take();
}

// Lists the tables that differ, with "-" before rows only expected has and "+" before rows only
// actual has. Equal snapshots give an empty text.
std::string DescribeDifferences(const TablesText& expected, const TablesText& actual) {
  std::string text;
  auto describe = [&](const std::string& name, const std::vector<std::string>* want,
                      const std::vector<std::string>* got) {
    text += "table " + name + ":\n";
    // Rows are looked up by presence, not by number: if a row stands twice on one side and once on
    // the other, only the table's heading appears.
    for (const std::string& row : want ? *want : std::vector<std::string>())
      if (!got || std::find(got->begin(), got->end(), row) == got->end())
        text += "  - " + row + "\n";
    for (const std::string& row : got ? *got : std::vector<std::string>())
      if (!want || std::find(want->begin(), want->end(), row) == want->end())
        text += "  + " + row + "\n";
  };
  // Covers the tables in expected, including those missing from actual; the loop after it adds the
  // ones only actual has.
  for (const auto& [name, rows] : expected) {
    const auto other = actual.find(name);
    if (other == actual.end())
      describe(name, &rows, nullptr);
    else if (other->second != rows)
      describe(name, &rows, &other->second);
  }
  for (const auto& [name, rows] : actual)
    if (expected.find(name) == expected.end()) describe(name, nullptr, &rows);
  return text;
}

}  // namespace galv::test

#include "modeldb/table_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>

#include "modeldb/column_names.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_error_codes.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

bool DeleteAllRecords(CModelRecordset& set) {
  // With a WHERE clause the engine deletes row by row and tells the record of writes of each
  // row (platform/dao/table_writes.h); emptied at once, the table could not be placed, and every
  // reader that keeps what it read would have to read everything again.
  set.m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(set.TableName()) + " WHERE true");
  if (set.IsOpen()) set.Requery();
  return true;
}

std::vector<std::int64_t> RowIdsOfBranches(CModelRecordset& set,
                                           std::span<const std::int32_t> branchIds,
                                           std::span<const std::int32_t> passedOver) {
  const std::unordered_set<std::int32_t> skip(passedOver.begin(), passedOver.end());
  std::vector<std::int64_t> rowIds;
  rowIds.reserve(branchIds.size());
  SqliteStatement read(set.m_pDatabase->Connection(),
                       "SELECT rowid, " + QuoteIdentifier(column::kBranchID) + " FROM " +
                           QuoteIdentifier(set.TableName()) + " ORDER BY rowid");
  while (read.Step()) {
    const auto branch = static_cast<std::int32_t>(read.ColumnInt64(1));
    if (skip.count(branch) != 0) continue;
    if (rowIds.size() == branchIds.size() || branchIds[rowIds.size()] != branch) return {};
    rowIds.push_back(read.ColumnInt64(0));
  }
  if (rowIds.size() != branchIds.size()) return {};
  return rowIds;
}

namespace {

// Whether two numbers are the same value to the bit (0 and -0 differ).
bool SameNumber(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

int UpdateResultRows(CModelRecordset& set, std::span<const ResultColumn> columns,
                     ResultValues&& values, WrittenResultRows& written) {
  const std::size_t width = columns.size();
  std::size_t numberWidth = 0, textWidth = 0;
  for (const ResultColumn& column : columns)
    ++(column.kind == ResultColumn::kText ? textWidth : numberWidth);
  const std::size_t rows = written.rowIds.size();
  if (width == 0 || values.numbers.size() != rows * numberWidth ||
      values.texts.size() != rows * textWidth ||
      written.values.numbers.size() != rows * numberWidth ||
      written.values.texts.size() != rows * textWidth)
    return -1;
  // The engine stores no infinity or NaN: refused as a write through the set refuses it.
  for (const double number : values.numbers)
    if (!std::isfinite(number)) ThrowDaoError(dao_error::kNumericOverflow);
  // The rows where a value differs, and the columns where one does in any of them: the others
  // hold what they are given already.
  std::vector<std::size_t> changed;
  std::vector<bool> columnChanged(width, false);
  for (std::size_t row = 0; row < rows; ++row) {
    std::size_t number = row * numberWidth, text = row * textWidth;
    bool rowChanged = false;
    for (std::size_t c = 0; c < width; ++c) {
      const bool differs =
          columns[c].kind == ResultColumn::kText
              ? values.texts[text] != written.values.texts[text]
              : !SameNumber(values.numbers[number], written.values.numbers[number]);
      ++(columns[c].kind == ResultColumn::kText ? text : number);
      if (!differs) continue;
      columnChanged[c] = true;
      rowChanged = true;
    }
    if (rowChanged) changed.push_back(row);
  }
  if (changed.empty()) return 0;
  // Each column's place among the numbers or the texts of a row, for the columns written.
  struct SetColumn {
    std::size_t column;
    std::size_t offset;
  };
  std::vector<SetColumn> setColumns;
  for (std::size_t c = 0, number = 0, text = 0; c < width; ++c) {
    const std::size_t offset = columns[c].kind == ResultColumn::kText ? text++ : number++;
    if (columnChanged[c]) setColumns.push_back({c, offset});
  }
  // The changed rows go many to a statement: a statement per row spends most of its time on
  // starting and ending the statement.
  sqlite3* db = set.m_pDatabase->Connection();
  const std::string table = QuoteIdentifier(set.TableName());
  const std::size_t setWidth = setColumns.size();
  constexpr std::size_t kParameters = 999;
  const std::size_t perStatement = std::max<std::size_t>(1, kParameters / (setWidth + 1));
  const auto statementFor = [&](std::size_t count) {
    std::string sql = "UPDATE " + table + " SET ";
    for (std::size_t i = 0; i < setWidth; ++i)
      sql += (i == 0 ? "" : ", ") + QuoteIdentifier(columns[setColumns[i].column].name) +
             " = v.column" + std::to_string(i + 2);
    sql += " FROM (VALUES ";
    std::string tuple = "(?";
    for (std::size_t i = 0; i < setWidth; ++i) tuple += ", ?";
    tuple += ")";
    for (std::size_t i = 0; i < count; ++i) sql += (i == 0 ? "" : ", ") + tuple;
    return SqliteStatement(db, sql + ") AS v WHERE " + table + ".rowid = v.column1");
  };
  SqliteStatement full;
  for (std::size_t first = 0; first < changed.size(); first += perStatement) {
    const std::size_t count = std::min(perStatement, changed.size() - first);
    SqliteStatement tail;
    if (count == perStatement && !full.IsPrepared()) full = statementFor(count);
    if (count != perStatement) tail = statementFor(count);
    SqliteStatement& update = count == perStatement ? full : tail;
    int parameter = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t row = changed[first + i];
      update.Bind(++parameter, written.rowIds[row]);
      for (const SetColumn& column : setColumns) {
        const std::size_t number = row * numberWidth + column.offset;
        switch (columns[column.column].kind) {
          case ResultColumn::kText:
            update.Bind(++parameter,
                        std::string_view(values.texts[row * textWidth + column.offset]));
            break;
          case ResultColumn::kWhole:
            update.Bind(++parameter, static_cast<std::int64_t>(values.numbers[number]));
            break;
          case ResultColumn::kReal: update.Bind(++parameter, values.numbers[number]); break;
        }
      }
    }
    update.Run();
  }
  written.values = std::move(values);
  // The current record shows the stored values again.
  if (set.IsOnLiveRecord()) set.SetBookmark(set.GetBookmark());
  return static_cast<int>(changed.size());
}

}  // namespace galv

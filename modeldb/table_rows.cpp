#include "modeldb/table_rows.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "modeldb/column_names.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_error_codes.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"

namespace galv {

bool DeleteAllRecords(CModelRecordset& set) {
  set.m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(set.TableName()));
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

int UpdateResultRows(CModelRecordset& set, std::span<const ResultColumn> columns,
                     const std::vector<double>& numbers, WrittenResultRows& written) {
  const std::size_t width = columns.size();
  if (width == 0 || numbers.size() != written.numbers.size()) return 0;
  // The engine stores no infinity or NaN: refused as a write through the set refuses it.
  for (const double number : numbers)
    if (!std::isfinite(number)) ThrowDaoError(dao_error::kNumericOverflow);
  std::vector<std::size_t> changed;
  for (std::size_t row = 0; row < written.rowIds.size(); ++row)
    if (!std::equal(numbers.begin() + static_cast<std::ptrdiff_t>(row * width),
                    numbers.begin() + static_cast<std::ptrdiff_t>((row + 1) * width),
                    written.numbers.begin() + static_cast<std::ptrdiff_t>(row * width)))
      changed.push_back(row);
  if (changed.empty()) return 0;
  // The changed rows go many to a statement: a statement per row spends most of its time on
  // starting and ending the statement.
  sqlite3* db = set.m_pDatabase->Connection();
  const std::string table = QuoteIdentifier(set.TableName());
  constexpr std::size_t kParameters = 999;
  const std::size_t perStatement = std::max<std::size_t>(1, kParameters / (width + 1));
  const auto statementFor = [&](std::size_t rows) {
    std::string sql = "UPDATE " + table + " SET ";
    for (std::size_t c = 0; c < width; ++c)
      sql += (c == 0 ? "" : ", ") + QuoteIdentifier(columns[c].name) + " = v.column" +
             std::to_string(c + 2);
    sql += " FROM (VALUES ";
    std::string tuple = "(?";
    for (std::size_t c = 0; c < width; ++c) tuple += ", ?";
    tuple += ")";
    for (std::size_t i = 0; i < rows; ++i) sql += (i == 0 ? "" : ", ") + tuple;
    return SqliteStatement(db, sql + ") AS v WHERE " + table + ".rowid = v.column1");
  };
  SqliteStatement full;
  for (std::size_t first = 0; first < changed.size(); first += perStatement) {
    const std::size_t rows = std::min(perStatement, changed.size() - first);
    SqliteStatement tail;
    if (rows == perStatement && !full.IsPrepared()) full = statementFor(rows);
    if (rows != perStatement) tail = statementFor(rows);
    SqliteStatement& update = rows == perStatement ? full : tail;
    int parameter = 0;
    for (std::size_t i = 0; i < rows; ++i) {
      const std::size_t row = changed[first + i];
      update.Bind(++parameter, written.rowIds[row]);
      for (std::size_t c = 0; c < width; ++c) {
        const double number = numbers[row * width + c];
        if (columns[c].whole)
          update.Bind(++parameter, static_cast<std::int64_t>(number));
        else
          update.Bind(++parameter, number);
      }
    }
    update.Run();
  }
  written.numbers = numbers;
  // The current record shows the stored values again.
  if (set.IsOnLiveRecord()) set.SetBookmark(set.GetBookmark());
  return static_cast<int>(changed.size());
}

}  // namespace galv

#pragma once
// Whole-table operations of the result tables, which each simulation run empties and rewrites,
// and the writing of a later run's values over the rows an earlier run left.
//
// Tests: tests/document/simulation_rerun_test.cpp, tests/modeldb/result_tables_test.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/model_recordset.h"

namespace galv {

// Deletes every row of the recordset's table in one statement and requeries the set (empty
// afterwards). True.
bool DeleteAllRecords(CModelRecordset& set);

// A column a result writer fills: its name, and whether it holds real numbers, whole numbers
// or text.
struct ResultColumn {
  enum Kind { kReal, kWhole, kText };
  std::string_view name;
  Kind kind = kReal;
};

// The values a result writer gives the columns of its rows, row after row: one number for each
// real or whole column and one text for each text column, each kind in the order of the columns.
struct ResultValues {
  std::vector<double> numbers;
  std::vector<std::string> texts;
  bool operator==(const ResultValues&) const = default;
};

// The rows a result writer left in its table: each row's id, the branch it belongs to (the
// table's key) and the values of every other column as the writer wrote them, in the writer's
// order; and the branches whose rows it left as they were (ascending).
struct WrittenResultRows {
  std::vector<std::int64_t> rowIds;
  std::vector<std::int32_t> branchIds;
  ResultValues values;
  std::vector<std::int32_t> passedOver;
  bool Empty() const { return rowIds.empty(); }
};

// The ids of the rows of the recordset's table that belong to the branches, in the order of
// the ids, as a writer that has just added one row per branch leaves them (rows of other
// branches are passed over). Empty when the table's rows, taken in the order they were added,
// do not belong to exactly those branches in that order.
std::vector<std::int64_t> RowIdsOfBranches(CModelRecordset& set,
                                           std::span<const std::int32_t> branchIds,
                                           std::span<const std::int32_t> passedOver);

// Writes values (for the rows of `written` in their order) into the columns of the set's table,
// only in the rows where one differs, to the bit, from what `written` holds (and there only the
// columns where one differs in any of those rows), and makes `written` hold them. Answers the
// number of rows written; -1, with nothing written and `values` left as they are, when the
// values are not as many as `written` holds (the caller then writes its rows anew). A number
// that is infinite or not a number raises 3349 before anything is written. The set's current
// record shows the stored values again.
int UpdateResultRows(CModelRecordset& set, std::span<const ResultColumn> columns,
                     ResultValues&& values, WrittenResultRows& written);

}  // namespace galv

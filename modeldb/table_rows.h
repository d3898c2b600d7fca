#pragma once
// Whole-table operations of the result tables, which each simulation run empties and rewrites,
// and the writing of a later run's numbers over the rows an earlier run left.
//
// Tests: tests/document/simulation_rerun_test.cpp.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "modeldb/model_recordset.h"

namespace galv {

// Deletes every row of the recordset's table in one statement and requeries the set (empty
// afterwards). True.
bool DeleteAllRecords(CModelRecordset& set);

// A column a result writer fills with a number: its name, and whether it holds whole numbers.
struct ResultColumn {
  std::string_view name;
  bool whole = false;
};

// The rows a result writer left in its table: each row's id, the branch it belongs to and the
// numbers of the writer's result columns (row after row, one per column), in the writer's order.
struct WrittenResultRows {
  std::vector<std::int64_t> rowIds;
  std::vector<std::int32_t> branchIds;
  std::vector<double> numbers;
  bool Empty() const { return rowIds.empty(); }
};

// The ids of the rows of the recordset's table that belong to the branches, in the order of
// the ids, as a writer that has just added one row per branch leaves them (rows of other
// branches are passed over). Empty when the table's rows, taken in the order they were added,
// do not belong to exactly those branches in that order.
std::vector<std::int64_t> RowIdsOfBranches(CModelRecordset& set,
                                           std::span<const std::int32_t> branchIds,
                                           std::span<const std::int32_t> passedOver);

// Writes numbers (row after row, one per column, for the rows of `written` in their order) into
// the result columns of the set's table, only in the rows where one differs from what `written`
// holds, and makes `written` hold them. Answers the number of rows written. A number that is
// infinite or not a number raises 3349 before anything is written. The set's current record
// shows the stored values again.
int UpdateResultRows(CModelRecordset& set, std::span<const ResultColumn> columns,
                     const std::vector<double>& numbers, WrittenResultRows& written);

}  // namespace galv

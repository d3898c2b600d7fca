#pragma once
// Where a results view's rows stood when it last put them in the branch table's order: the
// database's mark of writes then, and every row's branch and place ([Row]) in the tables the
// order is made of, so that after a later run the view knows whether ordering again would give
// the order it holds. Writes that changed rows in place and left each written row's branch and
// place as they were leave the order as it was (a run writing its results again, a value typed
// into a branch). Anything else counts as moving a row: rows added or deleted, a branch or a
// place written, more rows written than the database's record keeps, another connection.
//
// Cases: tests/tableviews/branch_results_after_run_test.cpp.
#include <optional>
#include <string>
#include <vector>

#include "modeldb/row_keys.h"
#include "platform/dao/table_writes.h"

namespace galv {

class CDaoDatabase;

class RowOrderMark {
 public:
  // The rows were just put in order from these tables (each keyed by branch, with a [Row]):
  // notes them as they stand; nothing is noted when one cannot be read.
  void Note(CDaoDatabase& db, const std::vector<std::string>& tables);
  void Forget();
  // Whether nothing written to the tables since the note can have moved a row.
  bool Holds(CDaoDatabase& db) const;

 private:
  struct Table {
    std::string name;
    std::vector<KeyAndPlace> rows;  // by row id ascending
  };
  bool TableHolds(CDaoDatabase& db, const TableWrites& written, const Table& table) const;

  std::optional<TableWritesMark> mark_;
  std::vector<Table> tables_;
};

}  // namespace galv

#pragma once
// Where a drawing view's branch and junction records stand against the model, so that after a
// run they are brought up to it by reading only the rows written since they were read, as the
// database's record of writes names them (platform/dao/table_writes.h), instead of both maps
// whole.
//
// A map read whole notes the database's write mark; a refresh reads again every branch and
// junction whose row was written since the older of the two marks, each as the whole read makes
// it (branch_fetch.h: FetchBranchRecord; the junction table's LoadJunction), and leaves everything
// else as it is, the view state of the records included. Writes it cannot place row by row make
// it answer "whole" and touch nothing more, so the caller reads both maps whole: rows added or
// deleted, more rows written than the record keeps, a table the records read beside those a
// run writes (groups, the fire run's data), the units changed, another connection, a branch
// that changed its place in the order or a junction that changed its group (the groups of the
// branches shown in it follow it).
//
// Cases: tests/view3d/records_after_run_test.cpp.
#include <cstdint>
#include <optional>

#include "networkviews/network_records.h"
#include "platform/dao/table_writes.h"

namespace galv {

class ModelDocument;

// What a refresh did.
struct RecordsRefresh {
  bool whole = false;    // nothing placed row by row: the caller reads both maps whole
  bool changed = false;  // records were read again: the values they show may differ
  bool moved = false;    // what places a branch or a junction in a drawing differs
};

class RecordsInStep {
 public:
  // The branch map, or the junction map, was just read whole.
  void BranchesRead(ModelDocument& doc);
  void JunctionsRead(ModelDocument& doc);

  // Brings the records up to the model by reading the rows written since; with whole in the
  // answer nothing is noted until the maps are read whole again.
  RecordsRefresh Refresh(ModelDocument& doc, BranchRecordMap& branches,
                         JunctionRecordMap& junctions);

  // Whether any branch came to take the fire run's kept results of another airway, or of none,
  // since the branch map was read whole (a branch of the run deleted, split or back, a run;
  // FireArea::ResultsTie): the records that took them, or lack them, are then read whole again.
  bool FireResultsMoved(ModelDocument& doc) const;

 private:
  bool BringUp(ModelDocument& doc, BranchRecordMap& branches, JunctionRecordMap& junctions,
               RecordsRefresh& refresh);

  std::optional<TableWritesMark> branchesRead_;
  std::optional<TableWritesMark> junctionsRead_;
  int units_ = -1;             // the model's units when the branches were read
  std::uint64_t fireTie_ = 0;  // the branches' airways of the fire results when they were read
};

}  // namespace galv

#pragma once
// The branch results table: the per-branch results of the last simulation run ([BranchResults]),
// read-only. While the model has changed since that run its text is grey; a new run reloads
// the rows in the order of the branch input table and turns them black again (a run after which
// no row of either table was added, deleted or given another branch or place leaves the rows as
// they stand, without reading them). It carries the group filter of the branch tables, Find
// Branch and Go to Branch, the fan or fixed quantity of the selected branch and the reversal of
// the branches whose flow came out negative.
//
// Cases: tests/tableviews/branch_results_view_test.cpp, branch_results_after_run_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "tableviews/branch_table_view.h"
#include "tableviews/row_order_mark.h"

namespace galv {

class CBranchResultsSet;

class CBranchResultsView : public CBranchTableView<CDisplayTableView> {
 public:
  static constexpr const char* kViewName = "BranchResultsView";

  explicit CBranchResultsView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "BRVZoom"; }
  unsigned GetCaptionStringId() const override;

  void OnInitialUpdate() override;

  bool BuildColumnList() override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;
  int GetSavedZoom() override;

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  void OnFanOrFixedQ();

  // How often the rows were put in the branch table's order after a run (each time read whole).
  int RowOrderings() const { return rowOrderings_; }

 protected:
  bool FetchRecordsets() override;

 private:
  // After a run: the rows in the branch table's order, their [Row] their place. Passed over when
  // nothing written to the results or the branch table since the rows were last put in order
  // moved a row (row_order_mark.h) and the rows are those it left.
  void OrderRowsAfterRun();

  CBranchResultsSet* set_ = nullptr;
  RowOrderMark ordered_;                   // where the tables stood after the last ordering
  std::vector<std::int32_t> orderedRows_;  // and the rows it left
  int rowOrderings_ = 0;
};

}  // namespace galv

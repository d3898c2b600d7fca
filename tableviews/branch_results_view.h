#pragma once
// The branch results table: the per-branch results of the last simulation run ([BranchResults]),
// read-only. While the model has changed since that run its text is grey; a new run reloads
// the rows in the order of the branch input table and turns them black again. It carries the
// group filter of the branch tables, Find Branch and Go to Branch, the fan or fixed quantity of
// the selected branch and the reversal of the branches whose flow came out negative.
//
// Cases: tests/tableviews/branch_results_view_test.cpp.
#include <cstdint>
#include <string>

#include "tableviews/branch_table_view.h"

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

 protected:
  void FetchRecordsets() override;

 private:
  CBranchResultsSet* set_ = nullptr;
};

}  // namespace galv

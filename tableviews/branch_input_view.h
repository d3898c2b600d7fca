#pragma once
// The branch input table: one row per branch of [BranchData] in [Row] order, one column per
// branch field, the main place where a model is typed in. Every edit goes to the document as one
// undoable change; rows come and go through the document's branch operations.
//
// Beyond the tables of branch values (branch_values_view.h: column styles, cells that follow
// the branch's type and airway profile, the keys, the shared commands) it has
//   - the From/To check of a new branch end: a branch that would join the same junctions in the
//     same direction is refused, one that would end where it starts or join them the other way
//     round is asked about, on every path a value is stored;
//   - a double click on FQi, which edits the branch's fan or fixed quantity;
//   - the shock resistance, which follows from the shock loss factor, the area and the air
//     density: stored within the same change when the area, a dimension it comes from or the
//     factor is stored (a shock resistance typed in without a factor is left as typed);
//   - the group filter of the branch tables and a filter of excluded branches
//     ("ShowExcludedBranches").
//
// Cases: tests/tableviews/branch_input_view_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "tableviews/branch_table_view.h"
#include "tableviews/branch_values_view.h"

namespace galv {

// The model setting that keeps the excluded branches shown in the table.
inline constexpr const char* kShowExcludedItem = "ShowExcludedBranches";

class CBranchInputDataSet;

class CBranchInputView : public CBranchTableView<CBranchValuesView> {
 public:
  static constexpr const char* kViewName = "BranchInputView";

  explicit CBranchInputView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "BIVZoom"; }
  std::string GetFrozenItemName() const override { return "BIVFrozen"; }
  unsigned GetCaptionStringId() const override;

  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  bool BuildColumnList() override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  std::int32_t CreateRecord() override;
  bool DeleteRecords(int firstRow, int lastRow) override;
  bool InsertRecords(int row, int count, std::vector<std::int32_t>& newIDs) override;
  unsigned GetEditActionId() const override;

  // ==== Filters ===============================================================================
  bool IsShowingExcluded() const { return showExcluded_; }
  // Which branches are excluded now, and the rows hidden accordingly.
  void ApplyExcludedFilter();
  // The branch tables' settings and whether the excluded branches show.
  std::function<void()> KeepSettings() override;

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  void OnShowExcludedBranches();
  void OnEditBranchData();
  void OnFanOrFixedQ() override;
  void OnTemplateFromBranch();
  void OnAddBranchesFromTemplate();

 protected:
  bool FetchRecordsets() override;
  CModelRecordset* ValuesSet() const override;
  int RecordType(std::int32_t id) override;
  void RunFactorSelection(int row, bool kFactor) override;
  bool RecordRow(std::int32_t id, std::int32_t& row) override;
  bool IsHiddenByView(std::int32_t id) const override { return excluded_.count(id) != 0; }
  bool HidesAnyByView() const override { return !excluded_.empty(); }
  void RefilterBranchByView(std::int32_t id) override;
  void ApplyFilters() override;
  // Deleted branches leave their rows' numbers as they were, gaps and all, so that an undo
  // brings each branch back to the row it had (see PlaceAddedRecord).
  void StoreOrderAfterDelete() override {}

 private:
  // The branch of a row, -1 outside the table.
  std::int32_t BranchOfRow(int row) const { return RecordOfRow(row); }
  // The shock resistance from the branch's shock loss factor and area and the model's air
  // density, as part of the change being recorded; factorStored: the factor itself was stored
  // (a factor of 0 then clears the shock resistance too).
  void UpdateShockResistance(std::int32_t branch, bool factorStored);
  // Which branches are excluded and hidden now (the rows follow at the next ApplyRowFilters).
  void UpdateExcluded();

  CBranchInputDataSet* set_ = nullptr;
  bool showExcluded_ = true;
  std::unordered_set<std::int32_t> excluded_;
};

}  // namespace galv

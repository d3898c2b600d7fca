#pragma once
// The branch input table: one row per branch of [BranchData] in [Row] order, one column per
// branch field, the main place where a model is typed in. Every edit goes to the document as one
// undoable change; rows come and go through the document's branch operations.
//
// Beyond the editable table base it has
//   - cells that follow the branch: values that do not apply to the branch's type or airway
//     profile are empty static cells, computed values (FQi, the calculated resistance, an
//     automatic length, area or rib height) static;
//   - the From/To check of a new branch end: a branch that would join the same junctions in the
//     same direction is refused, one that would end where it starts or join them the other way
//     round is asked about, on every path a value is stored;
//   - the Enter key, which stops only at the data-entry columns and appends a branch after the
//     last one; Shift+Enter inserts a branch; F3 and a double click choose a K factor or R per
//     L; the keypad's 1 to 4 set the type; Delete removes the selected whole rows; a double
//     click on FQi edits the branch's fan or fixed quantity; 
//   - the shock resistance, which follows from the shock loss factor, the area and the air
//     density: stored within the same change when the area, a dimension it comes from or the
//     factor is stored (a shock resistance typed in without a factor is left as typed);
//   - the group filter of the branch tables and a filter of excluded branches
//     ("ShowExcludedBranches").
//
// Cases: tests/tableviews/branch_input_view_test.cpp.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "tableviews/model/branch_table_view.h"

namespace galv {

class CBranchInputDataSet;

class CBranchInputView : public CBranchTableView<CEditTableView> {
 public:
  static constexpr const char* kViewName = "BranchInputView";

  explicit CBranchInputView(CGalvwinDoc& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "BIVZoom"; }
  std::string GetFrozenItemName() const override { return "BIVFrozen"; }
  unsigned GetCaptionStringId() const override;

  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  bool BuildColumnList() override;
  int GetHeaderLineCount() override { return 4; }
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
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

  // ==== Keys and the mouse ====================================================================
  bool ProcessKeys(GridKey key, unsigned modifiers) override;
  bool OnCellDoubleClick(int row, int col) override;
  // The next cell after (row, col), along the row and then the following rows, that can be
  // edited and lies in a data-entry column; false (row, col unchanged) when there is none.
  bool FindNextEntryCell(int& row, int& col);
  bool IsEntryColumn(const std::string& name) const;

  // ==== Filters ===============================================================================
  bool IsShowingExcluded() const { return showExcluded_; }
  // Which branches are excluded now, and the rows hidden accordingly.
  void ApplyExcludedFilter();

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  void OnShowExcludedBranches();
  void OnExecuteSimulation();
  void OnEditBranchData();
  void OnFanOrFixedQ();
  void OnTemplateFromBranch();
  void OnAddBranchesFromTemplate();
  // F3, the double click and the commands: the K factor (R per L) selection for the branch of
  // (row, col) (0, 0: the current cell) when col is the "KFactor" ("RPerL") column. 0 for
  // another column; else 1 (the selection ran when the branch's type takes the value).
  int SelectKFactorForCell(int row, int col);
  int SelectRPerLForCell(int row, int col);

 protected:
  void FetchRecordsets() override;
  bool IsHiddenByView(std::int32_t id) const override { return excluded_.count(id) != 0; }
  void ApplyFilters() override;
  // Deleted branches leave their rows' numbers as they were, gaps and all, so that an undo
  // brings each branch back to the row it had (see PlaceAddedBranch).
  void StoreOrderAfterDelete() override {}

 private:
  // The branch of a row, -1 outside the table.
  std::int32_t BranchOfRow(int row) const;
  // Shift+Enter: a blank branch after the current row.
  void InsertBranchAfterCurrent();
  // The keypad's type keys: the type's text stored into the current "Type" cell.
  bool SetTypeOfCurrentCell(unsigned typeStringId);
  // The shock resistance from the branch's shock loss factor and area and the model's air
  // density, as part of the change being recorded; factorStored: the factor itself was stored
  // (a factor of 0 then clears the shock resistance too).
  void UpdateShockResistance(std::int32_t branch, bool factorStored);
  int SelectFactorForCell(int row, int col, const std::string& column);
  // A branch another's change added takes its place among the rows.
  void PlaceAddedBranch(std::int32_t branch);
  // The current cell's row and column name, false without a current data cell.
  bool CurrentCell(int& row, std::string& name) const;
  // Which branches are excluded and hidden now (the rows follow at the next ApplyRowFilters).
  void UpdateExcluded();

  CBranchInputDataSet* set_ = nullptr;
  std::vector<std::string> entryColumns_;
  bool showExcluded_ = true;
  std::unordered_set<std::int32_t> excluded_;
};

}  // namespace galv

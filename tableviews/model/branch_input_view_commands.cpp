// The branch input table: its commands and when each is enabled.
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "resources/command_ids.h"
#include "tableviews/model/branch_input_view.h"
#include "tableviews/model/grid_command_ids.h"

namespace galv {

namespace {
constexpr const char* kShowExcludedItem = "ShowExcludedBranches";
}  // namespace

bool CBranchInputView::OnCommand(unsigned id) {
  switch (id) {
    case ID_ADD_BRANCH: OnAppendRow(); return true;
    case ID_INSERT_BRANCHES: OnInsertRows(); return true;
    case ID_DELETE_BRANCHES: OnDeleteRows(); return true;
    case ID_SHOW_EXCLUDED_BRANCHES: OnShowExcludedBranches(); return true;
    case ID_EXECUTE_SIMULATION: OnExecuteSimulation(); return true;
    case ID_EDIT_BRANCH_DATA: OnEditBranchData(); return true;
    default: return CBranchTableView<CEditTableView>::OnCommand(id);
  }
}

bool CBranchInputView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_ADD_BRANCH:
    case ID_EXECUTE_SIMULATION: state.enabled = true; return true;
    case ID_INSERT_BRANCHES:
    case ID_DELETE_BRANCHES: state.enabled = CanChangeSelectedRows(); return true;
    case ID_SHOW_EXCLUDED_BRANCHES:
      state.enabled = true;
      state.checked = showExcluded_;
      return true;
    case ID_EDIT_BRANCH_DATA: state.enabled = HasOneSelectedRow(); return true;
    // Units are not converted while the fire feature is on (the fire data has no conversion).
    case ID_UNIT_CONVERSION: state.enabled = !MainFrame().IsSorvaEnabled(); return true;
    // The grid's copy and paste do not serve this table; find and replace only while every
    // branch is shown.
    case grid_commands::kEditCopy:
    case grid_commands::kEditPaste: state.enabled = false; return true;
    case grid_commands::kEditFind:
    case grid_commands::kEditReplace:
      CBranchTableView<CEditTableView>::OnUpdateCommand(id, state);
      state.enabled = state.enabled && GetGroupMode() == 0;
      return true;
    default: return CBranchTableView<CEditTableView>::OnUpdateCommand(id, state);
  }
}

void CBranchInputView::OnShowExcludedBranches() {
  showExcluded_ = !showExcluded_;
  ApplyExcludedFilter();
  GetDoc().SetMiscInt(kShowExcludedItem, showExcluded_ ? 1 : 0, true);
  GetDoc().UpdateAllViews(this, HINT_REPAINT, nullptr);
}

void CBranchInputView::OnExecuteSimulation() {
  // A value still being typed is part of the model that is solved, or stops the run.
  if (!StoreCurrentCell()) return;
  GetDoc().OnExecuteSimulation();
}

void CBranchInputView::OnEditBranchData() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  // No sender: this view applies the dialog's changes like any other.
  CUpdateBatch batch(GetDoc());
  GetDoc().EditBranchData(BranchOfRow(row));
}

}  // namespace galv

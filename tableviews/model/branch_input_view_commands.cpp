// The branch input table: its commands and when each is enabled.
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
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
    case ID_FAN_OR_FIXEDQ: OnFanOrFixedQ(); return true;
    case ID_TEMPLATE_FROM_BRANCH: OnTemplateFromBranch(); return true;
    case ID_ADD_BRANCHES_FROM_TEMPLATE: OnAddBranchesFromTemplate(); return true;
    case ID_SELECT_KFACTOR:
    case ID_SELECT_RPERL: {
      int row = 0;
      std::string name;
      if (!StoreCurrentCell() || !CurrentCell(row, name)) return true;
      const int col = FindColumnByName(name);
      if (id == ID_SELECT_KFACTOR)
        SelectKFactorForCell(row, col);
      else
        SelectRPerLForCell(row, col);
      return true;
    }
    // The document's dialogs, once the value being typed is in.
    case ID_BRANCH_CODES:
      if (StoreCurrentCell()) GetDoc().OnBranchCodes();
      return true;
    case ID_GROUPS:
      if (StoreCurrentCell()) GetDoc().OnGroups();
      return true;
    default: return CBranchTableView<CEditTableView>::OnCommand(id);
  }
}

bool CBranchInputView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_ADD_BRANCH:
    case ID_EXECUTE_SIMULATION:
    case ID_BRANCH_CODES:
    case ID_GROUPS: state.enabled = true; return true;
    case ID_INSERT_BRANCHES:
    case ID_DELETE_BRANCHES: state.enabled = CanChangeSelectedRows(); return true;
    case ID_SHOW_EXCLUDED_BRANCHES:
      state.enabled = true;
      state.checked = showExcluded_;
      return true;
    case ID_EDIT_BRANCH_DATA:
    case ID_FAN_OR_FIXEDQ:
    case ID_TEMPLATE_FROM_BRANCH: state.enabled = HasOneSelectedRow(); return true;
    case ID_ADD_BRANCHES_FROM_TEMPLATE: state.enabled = GetDoc().GetTemplateCount() > 0; return true;
    // The selections for the current cell of their column, on a branch of their type.
    case ID_SELECT_KFACTOR:
    case ID_SELECT_RPERL: {
      const bool kFactor = id == ID_SELECT_KFACTOR;
      int row = 0;
      std::string name;
      state.enabled = CurrentCell(row, name) && name == (kFactor ? "KFactor" : "RPerL") &&
                      set_ != nullptr &&
                      set_->GetType(BranchOfRow(row)) == (kFactor ? BRANCH_TYPE_KFACTOR
                                                                  : BRANCH_TYPE_R_PER_L);
      return true;
    }
    // Units are not converted while the fire feature is on (the fire data has no conversion).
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

void CBranchInputView::OnFanOrFixedQ() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  bool changed = false;
  {
    CUpdateBatch batch(GetDoc(), this);
    changed = GetDoc().EditFanOrFixedQ(BranchOfRow(row));
  }
  if (changed) Kit().RedrawRow(row);
}

void CBranchInputView::OnTemplateFromBranch() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  if (GetDoc().NewTemplate(BranchOfRow(row)) != 0) Kit().Redraw();
}

void CBranchInputView::OnAddBranchesFromTemplate() {
  if (!StoreCurrentCell()) return;
  int count = 1;
  const std::int32_t templateId = GetDoc().SelectTemplate(&count);
  if (templateId < 1) return;
  // The branches reach this table through the document's changes, each in its row.
  std::vector<std::int32_t> added;
  GetDoc().AddBranchesFromTemplate(templateId, count, added);
  Kit().Redraw();
}

int CBranchInputView::SelectKFactorForCell(int row, int col) {
  return SelectFactorForCell(row, col, "KFactor");
}

int CBranchInputView::SelectRPerLForCell(int row, int col) {
  return SelectFactorForCell(row, col, "RPerL");
}

int CBranchInputView::SelectFactorForCell(int row, int col, const std::string& column) {
  if (row == 0 || col == 0) {
    std::string name;
    if (!CurrentCell(row, name)) return 0;
    col = FindColumnByName(name);
  }
  if (col < 1 || col > GetColCount() || m_columnNames[col] != column) return 0;
  const std::int32_t branch = BranchOfRow(row);
  const bool kFactor = column == "KFactor";
  if (set_ == nullptr ||
      set_->GetType(branch) != (kFactor ? BRANCH_TYPE_KFACTOR : BRANCH_TYPE_R_PER_L))
    return 1;
  {
    CUpdateBatch batch(GetDoc(), this, this, IDS_UNDO_CHANGE_BRANCH);
    if (kFactor)
      GetDoc().SelectKFactor(branch, nullptr);
    else
      GetDoc().SelectRPerL(branch, nullptr);
  }
  Kit().RedrawRow(row);
  return 1;
}

void CBranchInputView::OnEditBranchData() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  // No sender: this view applies the dialog's changes like any other.
  CUpdateBatch batch(GetDoc());
  GetDoc().EditBranchData(BranchOfRow(row));
}

}  // namespace galv

// The branch input table: its commands and when each is enabled.
#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/library_area.h"
#include "document/template_area.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "gridkit/grid_command_ids.h"

namespace galv {

// Routes the table's own commands to handlers and says when each is enabled; an id neither switch
// knows goes on to the branch tables' shared base. Handlers that need one branch ask
// GetSelectedRow first, do nothing when it yields no row, and turn the row into a branch with
// BranchOfRow. The edits themselves run in the document's areas, so a handler at most redraws
// afterwards. The excluded-branches flag is shared by the toggle, its check mark and the closure
// from KeepSettings.
bool CBranchInputView::OnCommand(unsigned id) {
  switch (id) {
    case ID_ADD_BRANCH: OnAppendRow(); return true;
    case ID_INSERT_BRANCHES: OnInsertRows(); return true;
    case ID_DELETE_BRANCHES: OnDeleteRows(); return true;
    case ID_SHOW_EXCLUDED_BRANCHES: OnShowExcludedBranches(); return true;
    case ID_EDIT_BRANCH_DATA: OnEditBranchData(); return true;
    case ID_TEMPLATE_FROM_BRANCH: OnTemplateFromBranch(); return true;
    case ID_ADD_BRANCHES_FROM_TEMPLATE: OnAddBranchesFromTemplate(); return true;
    default: return CBranchTableView<CBranchValuesView>::OnCommand(id);
  }
}

bool CBranchInputView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_ADD_BRANCH: state.enabled = true; return true;
    case ID_INSERT_BRANCHES:
    case ID_DELETE_BRANCHES: state.enabled = CanChangeSelectedRows(); return true;
    case ID_SHOW_EXCLUDED_BRANCHES:
      state.enabled = true;
      state.checked = showExcluded_;
      return true;
    case ID_EDIT_BRANCH_DATA:
    case ID_TEMPLATE_FROM_BRANCH: state.enabled = HasOneSelectedRow(); return true;
    case ID_ADD_BRANCHES_FROM_TEMPLATE:
      state.enabled = GetDoc().Templates().GetTemplateCount() > 0;
      return true;
    // Find and replace only while every branch is shown.
    case grid_commands::kEditFind:
    case grid_commands::kEditReplace:
      // The base answers first and the group mode can only take the permission away: a command the
      // base disabled stays disabled in mode 0 too.
      CBranchTableView<CBranchValuesView>::OnUpdateCommand(id, state);
      state.enabled = state.enabled && GetGroupMode() == 0;
      return true;
    default: return CBranchTableView<CBranchValuesView>::OnUpdateCommand(id, state);
  }
}

std::function<void()> CBranchInputView::KeepSettings() {
  // The flag and the hidden set are copied together, so restoring needs no fresh look at the
  // branches. The closure holds this view's pointer and must not outlive it.
  return [this, base = CBranchTableView<CBranchValuesView>::KeepSettings(), shown = showExcluded_,
          excluded = excluded_] {
    base();
    if (shown == showExcluded_) return;
    showExcluded_ = shown;
    excluded_ = excluded;
    ApplyRowFilters();
  };
}

void CBranchInputView::OnShowExcludedBranches() {
  showExcluded_ = !showExcluded_;
  ApplyExcludedFilter();
  GetDoc().SetMiscInt(kShowExcludedItem, showExcluded_ ? 1 : 0, true);
  GetDoc().UpdateAllViews(this, HINT_REPAINT, nullptr);
}

void CBranchInputView::OnFanOrFixedQ() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  bool changed = false;
  {
    // The inner block ends the batch before the row is redrawn; the result is declared outside it
    // to survive.
    CUpdateBatch batch(GetDoc(), this);
    changed = GetDoc().Fans().EditFanOrFixedQ(BranchOfRow(row));
  }
  if (changed) Kit().RedrawRow(row);
}

void CBranchInputView::OnTemplateFromBranch() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  if (GetDoc().Templates().NewTemplate(BranchOfRow(row)) != 0) Kit().Redraw();
}

void CBranchInputView::OnAddBranchesFromTemplate() {
  int count = 1;
  const std::int32_t templateId = GetDoc().Templates().SelectTemplate(&count);
  // An id below 1 means no template was picked, and nothing is added.
  if (templateId < 1) return;
  // The branches reach this table through the document's changes, each in its row.
  std::vector<std::int32_t> added;
  GetDoc().Templates().AddBranchesFromTemplate(templateId, count, added);
  Kit().Redraw();
}

void CBranchInputView::RunFactorSelection(int row, bool kFactor) {
  const std::int32_t branch = BranchOfRow(row);
  // Opened ahead of the choice of factor, so either selection is recorded under the same undo
  // text.
  CUpdateBatch batch(GetDoc(), this, this, IDS_UNDO_CHANGE_BRANCH);
  if (kFactor)
    GetDoc().Libraries().SelectKFactor(branch, nullptr);
  else
    GetDoc().Libraries().SelectRPerL(branch, nullptr);
}

void CBranchInputView::OnEditBranchData() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  // No sender: this view applies the dialog's changes like any other.
  GetDoc().Branches().EditBranchData(BranchOfRow(row));
}

}  // namespace galv

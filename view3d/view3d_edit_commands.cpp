// The three-dimensional view's commands that change the model, and their update rules.
#include "view3d/view3d_edit_commands.h"

#include <algorithm>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/template_area.h"
#include "document/undo_item_state.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "networkviews/branch_selection_ops.h"
#include "networkviews/view_records.h"

namespace galv {

bool VisualEditCommands::OnCommand(unsigned id) {
  ModelDocument& doc = view_.Doc();
  switch (id) {
    case ID_EDIT_UNDO: doc.UndoLast(); return true;
    case ID_EDIT_REDO: doc.RedoLast(); return true;
    case ID_DELETE_BRANCHES: DeleteSelectedBranches(false); return true;
    // Greyed here: nothing is reversed from this window.
    case ID_REVERSE_NEGATIVE_BRANCHES: return true;
    case ID_EDIT_BRANCH: OnEditBranch(); return true;
    case ID_TEMPLATE_FROM_BRANCH: OnTemplateFromBranch(); return true;
    case ID_CONFIRM_TEMPLATE_USE: ApplyTemplateToSelection(); return true;
    case ID_EDIT_FAN_OR_FIXEDQ: OnEditFanOrFixedQ(); return true;
    case ID_BRANCH_CONTAMINANT: OnBranchContaminant(); return true;
    case ID_TEMPLATE_TO_BRANCH:
    case ID_TOGGLE_BRANCH_FLAG: return true;
    default: return false;
  }
}

bool VisualEditCommands::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  ModelDocument& doc = view_.Doc();
  switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: SetUndoItemState(doc.GetUndoRedo(), id == ID_EDIT_REDO, state); return true;
    // Deletes the selected branches and the picked one; on even while there are none (then it
    // deletes nothing).
    case ID_DELETE_BRANCHES: return true;
    // The branches of negative flow are reversed from the tables and the schematic, not here.
    case ID_REVERSE_NEGATIVE_BRANCHES: state.enabled = false; return true;
    // The status pane that tells the results are out of date.
    case ID_INDICATOR_MODIFIED: state.enabled = doc.IsModifiedSinceSimulation() != 0; return true;
    case ID_EDIT_BRANCH:
    case ID_TEMPLATE_FROM_BRANCH:
    case ID_EDIT_FAN_OR_FIXEDQ: return true;
    // 32797 has no handler here: with templates in the model it is on and does nothing.
    case ID_CONFIRM_TEMPLATE_USE:
    case ID_TEMPLATE_TO_BRANCH:
      state.enabled = doc.Templates().GetTemplateCount() >= 1;
      return true;
    case ID_BRANCH_CONTAMINANT: state.enabled = doc.IsModifiedSinceSimulation() == 0; return true;
    case ID_TOGGLE_BRANCH_FLAG: state.enabled = false; return true;
    default: return false;
  }
}

// ---- the selection --------------------------------------------------------------------------------

std::vector<std::int32_t> VisualEditCommands::CollectSelectedBranches() const {
  const int pickedBranch = view_.PickedBranch();
  std::vector<std::int32_t> ids;
  for (const auto& [id, selected] : view_.Selection())
    if (selected || id == pickedBranch) ids.push_back(id);
  if (pickedBranch != -1 && std::find(ids.begin(), ids.end(), pickedBranch) == ids.end())
    ids.insert(std::lower_bound(ids.begin(), ids.end(), pickedBranch), pickedBranch);
  return ids;
}

bool VisualEditCommands::ConfirmBranchList() {
  return galv::ConfirmBranchList(view_.Doc(), view_.Branches(), CollectSelectedBranches());
}

bool VisualEditCommands::DeleteSelectedBranches(bool redraw) {
  // 1-2. The selected branches and the picked one, deleted after the user saw them listed.
  const std::vector<std::int32_t> ids = CollectSelectedBranches();
  bool deleted = false;
  if (!ids.empty() && ConfirmBranchList()) {
    // A deletion that cannot be written is told as branches not deleted.
    FaultReportStore notDeleted(LoadResString(IDS_BRANCHES_NOT_DELETED));
    // Until every view has shown the deletion.
    LongOperation busy(BranchArea::DeletingText(ids.size()));
    // No sender: this view applies the deletion from the document's batch like any other.
    CUpdateBatch batch(view_.Doc());
    deleted = view_.Doc().Branches().DeleteBranches(ids);
  }
  // 3.
  view_.ClearPickedBranch();
  if (deleted || redraw != deleted) view_.Invalidate();
  return deleted;
}

void VisualEditCommands::ApplyTemplateToSelection() {
  if (ApplyChosenTemplate(view_.Doc(), CollectSelectedBranches(), kTemplateNoticeSetting,
                          [&] { return ConfirmBranchList(); }))
    view_.Invalidate();
}

// ---- the picked branch ------------------------------------------------------------------------

void VisualEditCommands::OnEditBranch() {
  ModelDocument& doc = view_.Doc();
  const int branch = view_.PickedBranch();
  std::int32_t from = 0, to = 0;
  if (CBranchInputDataSet* table = doc.Tables().GetBranchInputDataSet())
    table->GetFromTo(branch, from, to);
  // Sent by this view: it takes the change itself.
  const bool changed = doc.Branches().EditBranchData(branch, view_.Sender());
  if (changed) {
    if (CJunctionDataSet* junctions = doc.Tables().GetJunctionDataSet())
      for (std::int32_t end : {from, to})
        if (junctions->GetBranchesAttached(end) < 1) view_.Junctions().erase(end);
    view_.ReloadJunctions();
    view_.ReloadGroupStatus();
  }
  // After the junctions: the branch takes the fire step shown, and they with it.
  view_.ReloadBranch(branch);
  view_.ClearPickedBranch();
  if (!changed) return;
  view_.SceneChanged();
  view_.Invalidate();
}

void VisualEditCommands::OnTemplateFromBranch() {
  if (view_.Doc().Templates().NewTemplate(view_.PickedBranch()) != 0) view_.Invalidate();
}

void VisualEditCommands::OnEditFanOrFixedQ() {
  ModelDocument& doc = view_.Doc();
  bool changed = false;
  {
    CUpdateBatch batch(doc, view_.Sender());
    changed = doc.Fans().EditFanOrFixedQ(view_.PickedBranch());
  }
  if (!changed) return;
  view_.ReloadBranch(view_.PickedBranch());
  view_.SceneChanged();
  view_.Invalidate();
}

void VisualEditCommands::OnBranchContaminant() {
  ModelDocument& doc = view_.Doc();
  bool changed = false;
  {
    CUpdateBatch batch(doc, view_.Sender());
    changed = doc.Contaminants().EditContaminant(view_.PickedBranch());
  }
  if (changed) view_.Invalidate();
}

}  // namespace galv

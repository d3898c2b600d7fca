// The schematic's editor: its commands (the edit modes, the items' commands of the context
// menus, deleting, finding) with their enabling, and the operations on the current items and
// the selection.
#include <algorithm>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/find_dialog_data.h"
#include "document/model_document.h"
#include "document/junction_area.h"
#include "document/label_area.h"
#include "document/main_frame_services.h"
#include "document/schematic_edit_strings.h"
#include "document/template_area.h"
#include "document/transit_time_area.h"
#include "document/update_batch.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_selection_ops.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view_context.h"
#include "schematic/schematic_group_selection.h"
#include "schematic/schematic_record_updates.h"

namespace galv {

namespace {

const EditModeCommand* FindModeCommand(unsigned id) {
  for (const EditModeCommand& command : EditModeCommands())
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

// ---- commands ------------------------------------------------------------------------------------

bool SchematicEditor::OnCommand(unsigned id) {
  if (const EditModeCommand* command = FindModeCommand(id)) {
    if (command->mode == EditModeMergeJunctions)
      OnModeJoin();
    else
      SetMode(command->mode);
    return true;
  }
  switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
      // Undo while a branch is drawn takes the branch back, and nothing else.
      if (!branchInProgress_) return false;
      EndBranch(true);
      EndGesture();
      return true;
    case ID_DELETE_BRANCHES: DeleteSelectedBranches(); return true;
    case ID_FIND_BRANCH: OnFindBranchInSchematic(); return true;
    case ID_TRANSIT_TIME: {
      // The selected branches (and the current one) seed the dialog's junction list; no sender:
      // the view takes what it stored from the batch like every other view.
      CUpdateBatch batch(Doc());
      Doc().TransitTimes().OnTransitTime(CollectSelectedBranches());
      return true;
    }
    case ID_SHOW_SPLIT_BRANCH_WARNING: {
      int& shown = ctx_.settings.showSplitBranchWarning;
      shown = shown != 0 ? 0 : 1;
      Doc().SetMiscInt(kShowSplitBranchWarningItem, shown, true);
      return true;
    }
    case ID_DELETE_JUNCTIONS: DeleteCurrentJunction(); return true;
    case ID_EDIT_JUNCTION: EditCurrentJunction(); return true;
    case ID_TOGGLE_JUNCTION_VISIBLE: {
      bool changed = false;
      {
        CUpdateBatch batch(Doc());
        changed = Doc().Junctions().ToggleJunctionVisible(ctx_.marks.currentJunction) != 0;
      }
      if (changed) {
        ctx_.records.ReloadJunctionMap();
        Repaint();
      }
      return true;
    }
    case ID_DELETE_LABEL: DeleteCurrentLabel(); return true;
    case ID_EDIT_LABEL: EditCurrentLabel(); return true;
    case ID_CURRENT_LABEL_FONT: ChooseCurrentLabelFont(); return true;
    case ID_EDIT_BRANCH: EditCurrentBranch(); return true;
    case ID_TEMPLATE_FROM_BRANCH:
      if (Doc().Templates().NewTemplate(ctx_.marks.currentBranch) != 0) Repaint();
      return true;
    case ID_CONFIRM_TEMPLATE_USE:
      if (ApplyChosenTemplate(Doc(), ctx_.branches, CollectSelectedBranches(),
                              kTemplateNoticeSetting))
        Repaint();
      return true;
    case ID_EDIT_FAN_OR_FIXEDQ: EditCurrentFanOrFixedQ(); return true;
    case ID_BRANCH_CONTAMINANT: {
      bool changed = false;
      {
        CUpdateBatch batch(Doc());
        changed = Doc().Contaminants().EditContaminant(ctx_.marks.currentBranch);
      }
      if (changed) Repaint();
      return true;
    }
    case ID_TOGGLE_BRANCH_FLAG: {
      BranchRecord* record = ctx_.branches.Find(ctx_.marks.currentBranch);
      if (record == nullptr) return true;
      std::uint8_t& flag = record->data.m_byDisplayParameter;
      flag = flag != 0 ? 0 : 1;
      Doc().Branches().SetBranchDisplayParameter(ctx_.marks.currentBranch, flag);
      Repaint();
      return true;
    }
    default: return false;
  }
}

bool SchematicEditor::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  state = {};
  const bool blocked = IsEditingBlocked();
  const bool mode3d = ctx_.geometry.Mode3d();
  if (const EditModeCommand* command = FindModeCommand(id)) {
    const int mode = command->mode;
    state.checked = ctx_.modes.editMode == mode;
    switch (mode) {
      case EditModeAddJunction:
      case EditModeAddBranch:
      case EditModeAddLabel: state.enabled = !blocked && !mode3d; break;
      case EditModeContaminant: {
        const bool fire = MainFrame().IsSorvaEnabled();
        state.enabled = !fire && !blocked && Doc().IsModifiedSinceSimulation() == 0;
        state.checked = !fire && ctx_.modes.editMode == mode;
        break;
      }
      case EditModeMergeJunctions:
        state.enabled = !blocked && Doc().Junctions().GetJunctionCount() != 0;
        break;
      case EditModeRotate: state.enabled = mode3d; break;
      default: state.enabled = !blocked; break;
    }
    return true;
  }
  const bool junction = ctx_.marks.currentJunction != -1;
  const bool branch =
      ctx_.marks.currentBranch != -1 && ctx_.branches.Contains(ctx_.marks.currentBranch);
  const bool label = ctx_.marks.currentLabel != -1;
  switch (id) {
    case ID_DELETE_BRANCHES:
    case ID_FIND_BRANCH:
    case ID_TRANSIT_TIME: return true;
    case ID_SHOW_SPLIT_BRANCH_WARNING:
      state.checked = ctx_.settings.showSplitBranchWarning != 0;
      return true;
    case ID_DELETE_JUNCTIONS:
    case ID_EDIT_JUNCTION:
    case ID_TOGGLE_JUNCTION_VISIBLE: state.enabled = junction; return true;
    case ID_DELETE_LABEL:
    case ID_EDIT_LABEL:
    case ID_CURRENT_LABEL_FONT: state.enabled = label; return true;
    case ID_EDIT_BRANCH:
    case ID_TEMPLATE_FROM_BRANCH:
    case ID_EDIT_FAN_OR_FIXEDQ: state.enabled = branch; return true;
    case ID_CONFIRM_TEMPLATE_USE:
      state.enabled = branch && Doc().Templates().GetTemplateCount() >= 1;
      return true;
    case ID_BRANCH_CONTAMINANT:
      state.enabled = branch && Doc().IsModifiedSinceSimulation() == 0;
      return true;
    case ID_TOGGLE_BRANCH_FLAG: {
      const BranchRecord* record = ctx_.branches.Find(ctx_.marks.currentBranch);
      state.enabled = record != nullptr;
      state.checked = record != nullptr && record->data.m_byDisplayParameter != 0;
      return true;
    }
    // The template's fields have no command here (the fire's critical conditions are the fire
    // results' browsing's, schematic_fire_browsing.cpp).
    case ID_TEMPLATE_TO_BRANCH: state.enabled = false; return true;
    default: return false;
  }
}

// ---- the selection ---------------------------------------------------------------------------------

std::vector<std::int32_t> SchematicEditor::CollectSelectedBranches() const {
  std::vector<std::int32_t> ids;
  ctx_.branches.ForEach([&](const BranchRecord& record) {
    if (record.view.selected || record.data.m_nBranchID == ctx_.marks.currentBranch)
      ids.push_back(record.data.m_nBranchID);
  });
  return ids;
}

bool SchematicEditor::DeleteSelectedBranches() {
  // The selected branches and the current one; more than one are confirmed in a list first.
  const std::vector<std::int32_t> ids = CollectSelectedBranches();
  if (ids.empty()) {
    AfxMessageBox(IDS_NOTHING_TO_DELETE, MB_OK);
    return false;
  }
  if (ids.size() > 1 && !ConfirmBranchList(Doc(), ctx_.branches, ids)) return false;
  {
    // No sender: the view takes the deletion from the batch like every other view.
    CUpdateBatch batch(Doc());
    Doc().Branches().DeleteBranches(ids);
  }
  ctx_.marks.currentBranch = -1;
  // What was done, told: the deletion stops at a branch that cannot go.
  const long gone = std::count_if(ids.begin(), ids.end(),
                                  [&](std::int32_t id) { return !ctx_.branches.Contains(id); });
  Host().SetStatusText(FormatString1(LoadResString(IDS_DELETED_BRANCHES), FormatInt(gone)));
  Repaint();
  return gone > 0;
}

void SchematicEditor::DeleteCurrentItem() {
  if (ctx_.marks.currentJunction != -1)
    DeleteCurrentJunction();
  else if (ctx_.marks.currentLabel != -1)
    DeleteCurrentLabel();
  else
    DeleteSelectedBranches();
}

// ---- the current items ------------------------------------------------------------------------------

bool SchematicEditor::DeleteCurrentJunction() {
  bool deleted = false;
  {
    CUpdateBatch batch(Doc());
    deleted = Doc().Junctions().DeleteJunction(ctx_.marks.currentJunction, false) == 1;
  }
  if (!deleted) return false;
  ctx_.marks.currentJunction = -1;
  ctx_.records.UpdateModelExtents();
  Repaint();
  return true;
}

bool SchematicEditor::DeleteCurrentLabel() {
  int deleted = 0;
  {
    CUpdateBatch batch(Doc());
    deleted = Doc().Labels().DeleteLabel(ctx_.marks.currentLabel);
  }
  ctx_.marks.currentLabel = -1;
  if (deleted != 1) return false;
  Repaint();
  return true;
}

bool SchematicEditor::EditCurrentJunction() {
  bool edited = false;
  {
    CUpdateBatch batch(Doc());
    edited = Doc().Junctions().EditJunction(ctx_.marks.currentJunction);
  }
  if (!edited) return false;
  ctx_.records.UpdateModelExtents();
  Repaint();
  return true;
}

bool SchematicEditor::EditCurrentLabel() {
  int edited = 0;
  {
    CUpdateBatch batch(Doc());
    edited = Doc().Labels().EditLabel(ctx_.marks.currentLabel);
  }
  if (edited != 1) return false;
  Repaint();
  return true;
}

bool SchematicEditor::ChooseCurrentLabelFont() {
  int stored = 0;
  {
    CUpdateBatch batch(Doc());
    stored = Doc().Labels().ChooseLabelFont(ctx_.marks.currentLabel, kScreenPixelsPerInch);
  }
  if (stored < 1) return false;
  ctx_.records.ReloadLabels();
  Repaint();
  return true;
}

bool SchematicEditor::EditCurrentBranch() {
  bool edited = false;
  {
    // No sender: the ends, the junctions they left and the group follow from the batch.
    CUpdateBatch batch(Doc());
    edited = Doc().Branches().EditBranchData(ctx_.marks.currentBranch);
  }
  ctx_.marks.currentBranch = -1;
  if (edited) Repaint();
  return edited;
}

bool SchematicEditor::EditCurrentFanOrFixedQ() {
  bool edited = false;
  {
    CUpdateBatch batch(Doc());
    edited = Doc().Fans().EditFanOrFixedQ(ctx_.marks.currentBranch);
  }
  if (edited) Repaint();
  return edited;
}

// ---- find in the schematic ---------------------------------------------------------------------------

void SchematicEditor::OnFindBranchInSchematic() {
  FindBranchInSchematicDialogData asked;
  if (DoModalDialog(IDD_FIND_BRANCH_IN_SCHEMATIC, asked) != IDOK) return;
  int a = asked.from, b = asked.to;
  if (asked.branch > 0) {
    std::int32_t from = 0, to = 0;
    if (!Doc().Branches().GetBranchFromTo(asked.branch, &from, &to)) {
      AfxMessageBox(IDS_FIND_NOT_IN_SCHEMATIC, MB_OK);
      return;
    }
    a = from;
    b = to;
  } else if (a < 1 && b > 0) {
    std::swap(a, b);
  }
  if (a < 1) {
    AfxMessageBox(IDS_FIND_NOT_IN_SCHEMATIC, MB_OK);
    return;
  }
  ctx_.groupSelection.MarkBranchesAtJunctions(a, b);
  int marked = 0;
  ctx_.branches.ForEach([&](const BranchRecord& record) { marked += record.view.marked; });
  if (marked == 0) {
    AfxMessageBox(IDS_FIND_NOT_IN_SCHEMATIC, MB_OK);
    return;
  }
  // The pointer goes to the junction, or to the middle of the two.
  if (asked.branch <= 0 && window_ != nullptr) {
    ctx_.view.Layout();
    const auto pointOf = [&](int number) -> std::optional<LogicalPoint> {
      const auto found = ctx_.junctions.find(number);
      if (found == ctx_.junctions.end()) return std::nullopt;
      return found->second.point;
    };
    const std::optional<LogicalPoint> first = pointOf(a);
    const std::optional<LogicalPoint> second = b > 0 ? pointOf(b) : first;
    if (first && second) {
      const double x = (static_cast<double>(first->x) + static_cast<double>(second->x)) * 0.5;
      const double y = (static_cast<double>(first->y) + static_cast<double>(second->y)) * 0.5;
      window_->MovePointer(ctx_.view.Transform().ToDevice(x, y));
    }
  }
  Repaint();
}

}  // namespace galv

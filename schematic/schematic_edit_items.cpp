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
#include "document/network_edit_strings.h"
#include "document/schematic_edit_strings.h"
#include "document/template_area.h"
#include "document/transit_time_area.h"
#include "document/update_batch.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_selection_ops.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_group_selection.h"
#include "schematic/schematic_record_updates.h"

namespace galv {

namespace {

// Null means that the id is no edit mode command. OnCommand and OnUpdateCommand both ask here
// before their own switch, so an id found in the mode table never reaches the cases there.
const EditModeCommand* FindModeCommand(unsigned id) {
  for (const EditModeCommand& command : EditModeCommands())
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

// ---- commands ------------------------------------------------------------------------------------

bool SchematicEditor::OnCommand(unsigned id) {
  if (const EditModeCommand* command = FindModeCommand(id)) {
    // Merging junctions starts through OnModeJoin instead of SetMode; the other modes are simply
    // set.
    if (command->mode == EditModeMergeJunctions)
      OnModeJoin();
    else
      SetMode(command->mode);
    return true;
  }
  switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
      // Undo while a branch is drawn takes the branch back, and nothing else. A junction drag
      // under way is dropped first, so that its action is the one undone.
      if (!branchInProgress_) {
        // DragJunction opens the undo action on the first move, so a press that has not moved yet
        // has no action to close and is left alone.
        if (const JunctionDrag* drag = In<JunctionDrag>(); drag != nullptr && drag->moved)
          EndGesture();
        // False tells the caller that the command was not handled here, which leaves the actual
        // undo or redo to it.
        return false;
      }
      // Redo comes this way too: while a branch is in progress, both commands take it back and
      // return true, so that no earlier action is undone or redone by the same command.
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
      // The reference points into the view's settings, so the flip takes effect there at once: 0
      // becomes 1 and any other value becomes 0. It must be stored as well, because
      // OnLeftUpAddBranch reads the stored item back over the setting when a release ends a
      // branch.
      int& shown = view_.ChangeSettings().showSplitBranchWarning;
      shown = shown != 0 ? 0 : 1;
      Doc().SetMiscInt(kShowSplitBranchWarningItem, shown, true);
      return true;
    }
    case ID_DELETE_JUNCTIONS: DeleteCurrentJunction(); return true;
    case ID_EDIT_JUNCTION: EditCurrentJunction(); return true;
    case ID_TOGGLE_JUNCTION_VISIBLE: {
      bool changed = false;
      {
        // The inner block closes the batch before the junction map is reloaded and the view
        // repainted; the result is declared outside it to outlive the batch.
        CUpdateBatch batch(Doc());
        changed = Doc().Junctions().ToggleJunctionVisible(view_.EditMarks().currentJunction) != 0;
      }
      if (changed) {
        view_.Records().ReloadJunctionMap();
        Repaint();
      }
      return true;
    }
    case ID_DELETE_LABEL: DeleteCurrentLabel(); return true;
    case ID_EDIT_LABEL: EditCurrentLabel(); return true;
    case ID_CURRENT_LABEL_FONT: ChooseCurrentLabelFont(); return true;
    case ID_EDIT_BRANCH: EditCurrentBranch(); return true;
    case ID_TEMPLATE_FROM_BRANCH:
      if (Doc().Templates().NewTemplate(view_.EditMarks().currentBranch) != 0) Repaint();
      return true;
    case ID_CONFIRM_TEMPLATE_USE:
      // The confirmation is passed as a callback, so ApplyChosenTemplate decides whether and when
      // to ask. The ids it gets include the current branch, while the callback lists the selected
      // branches only.
      if (ApplyChosenTemplate(Doc(), CollectSelectedBranches(), kTemplateNoticeSetting,
                              [&] { return ConfirmSelectedBranches(); }))
        Repaint();
      return true;
    case ID_EDIT_FAN_OR_FIXEDQ: EditCurrentFanOrFixedQ(); return true;
    case ID_BRANCH_CONTAMINANT: {
      bool changed = false;
      {
        CUpdateBatch batch(Doc());
        changed = Doc().Contaminants().EditContaminant(view_.EditMarks().currentBranch);
      }
      if (changed) Repaint();
      return true;
    }
    case ID_TOGGLE_BRANCH_FLAG: {
      BranchRecord* record = view_.ChangeBranches().Find(view_.EditMarks().currentBranch);
      // Without a record in this view there is no flag to flip: nothing is stored, yet the command
      // still counts as handled.
      if (record == nullptr) return true;
      // The flag is flipped in the view's own record and the same value is then stored in the
      // document, so the two agree when the view repaints.
      std::uint8_t& flag = record->data.m_byDisplayParameter;
      flag = flag != 0 ? 0 : 1;
      Doc().Branches().SetBranchDisplayParameter(view_.EditMarks().currentBranch, flag);
      Repaint();
      return true;
    }
    default: return false;
  }
}

// The result says only whether the id is known here; whether the item is on or ticked is in the
// state. An unknown id returns false with the state just reset.
bool SchematicEditor::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  // Cleared first, so that nothing the caller left in the state shows through in cases that set
  // only one of its fields or none.
  state = {};
  const bool blocked = IsEditingBlocked();
  const bool mode3d = view_.Geometry().Mode3d();
  if (const EditModeCommand* command = FindModeCommand(id)) {
    const int mode = command->mode;
    state.checked = view_.Modes().editMode == mode;
    switch (mode) {
      case EditModeAddJunction:
      case EditModeAddBranch:
      // New items can be placed only in the flat view. Rotation needs the 3D view, so it and these
      // three modes are never enabled together.
      case EditModeAddLabel: state.enabled = !blocked && !mode3d; break;
      case EditModeContaminant: {
        const bool fire = MainFrame().IsSorvaEnabled();
        // Needs a model unchanged since its simulation, besides editing not being blocked.
        state.enabled = !fire && !blocked && Doc().IsModifiedSinceSimulation() == 0;
        // Replaces the tick set above: while IsSorvaEnabled holds, the item is unticked even if
        // this is the current mode.
        state.checked = !fire && view_.Modes().editMode == mode;
        break;
      }
      case EditModeMergeJunctions:
        state.enabled = !blocked && Doc().Junctions().GetJunctionCount() != 0;
        break;
      // The block on editing is not asked here, so the picture can still be turned while editing
      // is blocked.
      case EditModeRotate: state.enabled = mode3d; break;
      default: state.enabled = !blocked; break;
    }
    return true;
  }
  const bool junction = view_.EditMarks().currentJunction != -1;
  // Having a current number is not enough for a branch: the view must also hold a record of it,
  // otherwise the branch commands are greyed.
  const bool branch = view_.EditMarks().currentBranch != -1 &&
                      view_.Branches().Contains(view_.EditMarks().currentBranch);
  const bool label = view_.EditMarks().currentLabel != -1;
  switch (id) {
    case ID_DELETE_BRANCHES:
    case ID_FIND_BRANCH:
    case ID_TRANSIT_TIME: return true;
    case ID_SHOW_SPLIT_BRANCH_WARNING:
      state.checked = view_.Settings().showSplitBranchWarning != 0;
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
    // The template's fields (32797) have no handler: with templates in the model the item is on
    // and does nothing.
    case ID_CONFIRM_TEMPLATE_USE:
    case ID_TEMPLATE_TO_BRANCH:
      state.enabled = branch && Doc().Templates().GetTemplateCount() >= 1;
      return true;
    case ID_BRANCH_CONTAMINANT:
      state.enabled = branch && Doc().IsModifiedSinceSimulation() == 0;
      return true;
    case ID_TOGGLE_BRANCH_FLAG: {
      const BranchRecord* record = view_.Branches().Find(view_.EditMarks().currentBranch);
      state.enabled = record != nullptr;
      state.checked = record != nullptr && record->data.m_byDisplayParameter != 0;
      return true;
    }
    default: return false;
  }
}

// ---- the selection ---------------------------------------------------------------------------------

std::vector<std::int32_t> SchematicEditor::CollectSelectedBranches() const {
  // One test covers both conditions, so a branch that is selected and current is taken once. With
  // 4 and 7 selected and 7 current the result holds 4 and 7; with 9 current it holds 9 as well,
  // provided the view has a record of it.
  std::vector<std::int32_t> ids;
  view_.ChangeBranches().ForEach([&](const BranchRecord& record) {
    if (record.view.selected || record.data.m_nBranchID == view_.EditMarks().currentBranch)
      ids.push_back(record.data.m_nBranchID);
  });
  return ids;
}

// Unlike CollectSelectedBranches, this leaves out the current branch unless it is selected itself.
bool SchematicEditor::ConfirmSelectedBranches() {
  std::vector<std::int32_t> selected;
  view_.ChangeBranches().ForEach([&](const BranchRecord& record) {
    if (record.view.selected) selected.push_back(record.data.m_nBranchID);
  });
  return ConfirmBranchList(Doc(), view_.Branches(), selected, 2);
}

bool SchematicEditor::DeleteSelectedBranches() {
  // The selected branches and the current one; more than one are confirmed in the list of the
  // selected ones first.
  const std::vector<std::int32_t> ids = CollectSelectedBranches();
  // A single branch goes without a question. A refusal returns before anything is changed, so the
  // selection and the current branch stay.
  if (ids.size() > 1 && !ConfirmSelectedBranches()) return false;
  if (ids.empty()) return false;
  bool deleted = false;
  {
    // A deletion that cannot be written is told as branches not deleted.
    FaultReportStore notDeleted(LoadResString(IDS_BRANCHES_NOT_DELETED));
    // Until every view has shown the deletion.
    LongOperation busy(BranchArea::DeletingText(ids.size()));
    // No sender: the view takes the deletion from the batch like every other view.
    CUpdateBatch batch(Doc());
    // The three locals end in reverse order: the batch first, then the busy display, then the
    // fault store. What the batch does on closing therefore still runs under the other two, which
    // depends on the order of their declarations.
    deleted = Doc().Branches().DeleteBranches(ids);
  }
  // Cleared whether or not the deletion succeeded.
  view_.EditMarks().currentBranch = -1;
  Repaint();
  return deleted;
}

// Handles one kind of item per call: a current junction comes before a current label, and both
// come before the branches. With a junction current, selected branches are not passed to the
// deletion.
void SchematicEditor::DeleteCurrentItem() {
  if (view_.EditMarks().currentJunction != -1)
    DeleteCurrentJunction();
  else if (view_.EditMarks().currentLabel != -1)
    DeleteCurrentLabel();
  else
    DeleteSelectedBranches();
}

// ---- the current items ------------------------------------------------------------------------------

bool SchematicEditor::DeleteCurrentJunction() {
  bool deleted = false;
  {
    CUpdateBatch batch(Doc());
    // Only a result of 1 counts as deleted; after any other the junction stays current and the
    // view is not repainted.
    deleted = Doc().Junctions().DeleteJunction(view_.EditMarks().currentJunction, false) == 1;
  }
  if (!deleted) return false;
  view_.EditMarks().currentJunction = -1;
  view_.Records().UpdateModelExtents();
  Repaint();
  return true;
}

bool SchematicEditor::DeleteCurrentLabel() {
  int deleted = 0;
  {
    CUpdateBatch batch(Doc());
    deleted = Doc().Labels().DeleteLabel(view_.EditMarks().currentLabel);
  }
  // The label stops being current whatever the result, unlike a junction, which is given up only
  // once deleted.
  view_.EditMarks().currentLabel = -1;
  if (deleted != 1) return false;
  Repaint();
  return true;
}

bool SchematicEditor::EditCurrentJunction() {
  // No batch around it: the dialog's change is written before the dialog is left, and shown
  // again should it not be. No sender: the view takes it from the dialog's batch like every
  // other view.
  const bool edited = Doc().Junctions().EditJunction(view_.EditMarks().currentJunction);
  if (!edited) return false;
  view_.Records().UpdateModelExtents();
  Repaint();
  return true;
}

bool SchematicEditor::EditCurrentLabel() {
  int edited = 0;
  {
    CUpdateBatch batch(Doc());
    edited = Doc().Labels().EditLabel(view_.EditMarks().currentLabel);
  }
  if (edited != 1) return false;
  Repaint();
  return true;
}

bool SchematicEditor::ChooseCurrentLabelFont() {
  int stored = 0;
  {
    CUpdateBatch batch(Doc());
    stored = Doc().Labels().ChooseLabelFont(view_.EditMarks().currentLabel, kScreenPixelsPerInch);
  }
  if (stored < 1) return false;
  // The view keeps its own label records, so they are read again before the repaint, which would
  // otherwise draw the old font.
  view_.Records().ReloadLabels();
  Repaint();
  return true;
}

bool SchematicEditor::EditCurrentBranch() {
  // No sender: the ends, the junctions they left and the group follow from the dialog's batch.
  const bool edited = Doc().Branches().EditBranchData(view_.EditMarks().currentBranch);
  // The branch stops being current even when the dialog changed nothing, so its number has to be
  // passed on before this line.
  view_.EditMarks().currentBranch = -1;
  if (edited) Repaint();
  return edited;
}

bool SchematicEditor::EditCurrentFanOrFixedQ() {
  bool edited = false;
  {
    CUpdateBatch batch(Doc());
    // The branch stays current afterwards, unlike in EditCurrentBranch.
    edited = Doc().Fans().EditFanOrFixedQ(view_.EditMarks().currentBranch);
  }
  if (edited) Repaint();
  return edited;
}

// ---- find in the schematic ---------------------------------------------------------------------------

void SchematicEditor::OnFindBranchInSchematic() {
  // The search runs either by branch number or by one or two junction numbers. Either way it ends
  // in a pair of junctions, a and b, whose branches are marked; a value below 1 means not given.
  FindBranchInSchematicDialogData asked;
  if (DoModalDialog(IDD_FIND_BRANCH_IN_SCHEMATIC, asked) != IDOK) return;
  int a = asked.from, b = asked.to;
  // A branch number wins over typed junctions, which its two ends replace.
  if (asked.branch > 0) {
    std::int32_t from = 0, to = 0;
    if (!Doc().Branches().GetBranchFromTo(asked.branch, &from, &to)) {
      AfxMessageBox(IDS_FIND_NO_BRANCH_IN_SCHEMATIC, MB_OK);
      return;
    }
    a = from;
    b = to;
  } else if (a < 1 && b > 0) {
    // With only the second junction given, it becomes the first: from 0 and to 12 turn into a = 12
    // and b = 0, a search at one junction.
    std::swap(a, b);
  }
  // After the swap this means that no usable junction was given at all.
  if (a < 1) {
    AfxMessageBox(IDS_FIND_NO_BRANCH_IN_SCHEMATIC, MB_OK);
    return;
  }
  view_.GroupSelection().MarkBranchesAtJunctions(a, b);
  // Counts the marked records, so that a search that marks nothing ends in the message and leaves
  // the pointer where it is.
  int marked = 0;
  view_.ChangeBranches().ForEach([&](const BranchRecord& record) { marked += record.view.marked; });
  if (marked == 0) {
    AfxMessageBox(IDS_FIND_NO_BRANCH_IN_SCHEMATIC, MB_OK);
    return;
  }
  // The pointer goes to the junction, or to the middle of the two.
  if (asked.branch <= 0 && window_ != nullptr) {
    // The junctions' points come from the layout, so it is brought up to date before they are
    // read.
    view_.Layout();
    const auto pointOf = [&](int number) -> std::optional<LogicalPoint> {
      // Empty both for a junction the view does not know and for one without a point; the pointer
      // then stays put, but the marks are still painted.
      const auto found = view_.Junctions().find(number);
      if (found == view_.Junctions().end()) return std::nullopt;
      return found->second.point;
    };
    const std::optional<LogicalPoint> first = pointOf(a);
    // With one junction the second point equals the first, so the middle below is the junction
    // itself. Points (100, 40) and (300, 80) give (200, 60).
    const std::optional<LogicalPoint> second = b > 0 ? pointOf(b) : first;
    if (first && second) {
      const double x = (static_cast<double>(first->x) + static_cast<double>(second->x)) * 0.5;
      const double y = (static_cast<double>(first->y) + static_cast<double>(second->y)) * 0.5;
      window_->MovePointer(view_.Transform().ToDevice(x, y));
    }
  }
  Repaint();
}

}  // namespace galv

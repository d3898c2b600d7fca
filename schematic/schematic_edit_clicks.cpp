// The schematic's editor: what a left or right press does in each mode (select, add a junction
// or a branch, the item modes, labels, joining junctions) and the item menus.
#include <cmath>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/junction_area.h"
#include "document/label_area.h"
#include "document/network_edit_area.h"
#include "document/schematic_edit_strings.h"
#include "document/template_area.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "dialogs/dialog_strings.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "schematic/junction_rounding.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_hit_tests.h"
#include "schematic/schematic_record_updates.h"

namespace galv {

// ---- left press --------------------------------------------------------------------------------

bool SchematicEditor::PressActsOnTheModel(int mode) {
  switch (mode) {
    case EditModeAddJunction:
    case EditModeAddBranch:
    case EditModeAddLabel:
    case EditModeMergeJunctions: return true;
    default: return false;
  }
}

bool SchematicEditor::StoreTypedEdits() { return window_ == nullptr || window_->StoreTypedEdits(); }

void SchematicEditor::OnLeftDown(const PointerEvent& event) {
  const bool mode3d = view_.Geometry().Mode3d();
  if (IsEditingBlocked() && !mode3d) return;
  if (captured_) return;  // the second end of a new branch is taken on its release
  if (PressActsOnTheModel(view_.Modes().editMode) && !StoreTypedEdits()) return;
  const DevicePoint& point = event.point;
  switch (view_.Modes().editMode) {
    case EditModeSelect: OnClickSelect(event); return;
    case EditModeAddJunction:
      // The split notice is a new branch's alone: a junction added on a branch here tells none.
      AddJunctionAtPoint(point);
      branchSplitDuringAdd_ = false;
      return;
    case EditModeAddBranch:
      if (branchInProgress_) return;
      branchSplitDuringAdd_ = false;
      OnClickAddBranch(point, ModifierKeys{});
      if (branchInProgress_) {
        Begin(NewBranchLine{});
        Capture();
      }
      return;
    case EditModeFanFixedQ:
    case EditModeContaminant:
    case EditModeDelete:
    case EditModeEdit: OnClickItem(point); return;
    case EditModeAddLabel: OnClickLabel(point); return;
    case EditModeZoomWindow:
      Begin(ZoomBand{{point, point}});
      Capture();
      return;
    case EditModeMergeJunctions: MergeStep(point); return;
    case EditModeRotate:
      // Outside 3-D mode (reachable only while a pan suspends the mode) nothing turns.
      if (!mode3d) return;
      view_.ChangeAngles().liveX = view_.Angles().angleX;
      view_.ChangeAngles().liveY = view_.Angles().angleY;
      Capture();
      Begin(Rotation{point, {view_.Angles().angleX, view_.Angles().angleY}, false});
      if (window_ != nullptr) window_->SetEditCursor(EditCursor::Rotating);
      return;
    default: return;
  }
}

void SchematicEditor::OnClickSelect(const PointerEvent& event) {
  const DevicePoint& point = event.point;
  // 1. A junction: current, and a drag may follow.
  if (const int junction = view_.HitTests().HitTestJunction(point); junction != -1) {
    if (junction != view_.EditMarks().currentJunction) Repaint();
    view_.EditMarks().currentJunction = junction;
    if (view_.Geometry().Mode3d()) return;
    view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
    Begin(JunctionDrag{.junction = junction});
    Capture();
    return;
  }
  if (view_.EditMarks().currentJunction != -1) {
    view_.EditMarks().currentJunction = -1;
    Repaint();
  }
  // 2. A branch: current, selected (Shift: deselected); the others keep their state.
  if (const int branch = view_.HitTests().HitTestBranch(point); branch != -1) {
    view_.EditMarks().currentBranch = branch;
    if (BranchRecord* record = view_.ChangeBranches().Find(branch))
      record->view.selected = !Shift(event.keys);
    Repaint();
    return;
  }
  // 3. A label: current, and a drag may follow.
  const int label =
      window_ != nullptr
          ? view_.HitTests().HitTestLabel(point, window_->TextMeasure(), window_->PixelsPerInch())
          : -1;
  if (label != -1) {
    if (label != view_.EditMarks().currentLabel) Repaint();
    view_.EditMarks().currentLabel = label;
    view_.EditMarks().currentBranch = view_.EditMarks().currentJunction = -1;
    int x = 0, y = 0;
    const WorldPoint world = World(point);
    LabelDrag& drag = Begin(LabelDrag{});
    if (Doc().Labels().GetLabelStart(label, x, y) != 0) {
      drag.grab[0] = x - world.x;
      drag.grab[1] = y - world.y;
    }
    Capture();
    return;
  }
  // 4. Nothing: a selection band starts.
  if (view_.EditMarks().currentLabel != -1) {
    view_.EditMarks().currentLabel = -1;
    Repaint();
  }
  Begin(SelectionBand{{point, point}});
  Capture();
}

int SchematicEditor::HitJunctionSnapped(const DevicePoint& point) {
  const int junction = view_.HitTests().HitTestJunction(point);
  if (junction != -1 || view_.Settings().snapToGrid == 0) return junction;
  const WorldPoint snapped = SnappedWorld(point);
  return view_.HitTests().HitTestJunction(view_.Transform().ToDevice(snapped.x, snapped.y));
}

int SchematicEditor::AddJunctionAtPoint(const DevicePoint& point) {
  // 1. A junction under the point (or at its snapped point) is taken as it is.
  const int junction = HitJunctionSnapped(point);
  // No sending view: this view takes the changes from the batch like every other.
  CUpdateBatch batch(Doc());
  if (junction != -1) {
    if (!branchInProgress_) {
      if (junction != view_.EditMarks().currentJunction) Repaint();
      view_.EditMarks().currentJunction = junction;
      view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
      Begin(JunctionDrag{.junction = junction});
      Capture();
    }
    return junction;
  }
  // 2. A branch under the point is split there.
  if (const int branch = view_.HitTests().HitTestBranch(point); branch != -1) {
    const JunctionPoint at = RoundedJunctionPoint(World(point));
    const int made = Doc().NetworkEdits().SplitBranchAtPoint(branch, at.x, at.y);
    if (made == -1) return -1;
    // The junction answered is one written: one that cannot be raises the database's error.
    batch.Commit();
    branchSplitDuringAdd_ = true;
    if (view_.EditMarks().currentJunction < 1) view_.EditMarks().currentJunction = made;
    view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
    Repaint();
    return made;
  }
  // 3. Empty space makes a junction only for the end of a new branch.
  if (view_.Modes().editMode == EditModeAddJunction) return -1;
  const int axis = view_.Geometry().AxisView();
  int made = -1;
  {
    CUndoRecording undo(Doc(), IDS_UNDO_ADD_JUNCTION);
    made = Doc().Junctions().CreateJunction();
    if (made == -1) return -1;
    Doc().Junctions().MoveJunction(made, RoundedJunctionPoint(SnappedWorld(point)), axis, 1);
    // The coordinate the view does not show: the start junction's in a section, the active
    // group's height in the plan.
    double x = 0.0, y = 0.0, z = 0.0;
    if (depthSourceJunction_ > 0 &&
        Doc().Junctions().GetJunctionPosition(depthSourceJunction_, x, y, z)) {
      if (axis == AxisCross) Doc().Junctions().SetJunctionX(made, x);
      if (axis == AxisLong) Doc().Junctions().SetJunctionY(made, y);
    }
    if (axis == AxisPlan) Doc().Junctions().SetJunctionDefaultZ(made);
  }
  batch.Commit();
  view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
  Repaint();
  return made;
}

// ---- a new branch ------------------------------------------------------------------------------

template <class Edit>
int SchematicEditor::ForBranch(Edit&& edit) {
  CKTRUndoRedo& stacks = *Doc().GetUndoRedo();
  const CKTRUndoAction* before = stacks.PeekUndo();
  const int result = edit();
  // The actions above the one on top before (a split makes several), oldest first.
  std::vector<CKTRUndoAction*> undo;
  const int count = stacks.GetUndoCount();
  stacks.ForEachAction([&](CKTRUndoAction& action) {
    if (static_cast<int>(undo.size()) < count) undo.push_back(&action);
  });
  auto made = undo.begin();
  for (auto it = undo.begin(); it != undo.end(); ++it)
    if (*it == before) made = it + 1;
  branchActions_.insert(branchActions_.end(), made, undo.end());
  return result;
}

int SchematicEditor::OnClickAddBranch(const DevicePoint& point, const ModifierKeys& keys) {
  if (branchInProgress_) {
    // The end: a junction there, or one made there (on a branch, or on empty space with the
    // start's third coordinate).
    int end = HitJunctionSnapped(point);
    if (end == -1) end = ForBranch([&] { return AddJunctionAtPoint(point); });
    return CompleteBranch(end, keys) ? 0 : -1;
  }
  // The start.
  branchActions_.clear();
  view_.EditMarks().currentJunction = HitJunctionSnapped(point);
  view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
  // In a section empty space gives no start: its depth would be unknown.
  if (view_.EditMarks().currentJunction == -1 && view_.HitTests().HitTestBranch(point) == -1 &&
      view_.Geometry().AxisView() < 0)
    return -1;
  const int start = ForBranch([&] { return AddJunctionAtPoint(point); });
  if (start == -1) {
    EndBranch(false);
    return -1;
  }
  rubberLineStart_ = point;
  branchInProgress_ = true;
  branchStart_ = start;
  depthSourceJunction_ = start;
  view_.EditMarks().currentJunction = start;
  Begin(NewBranchLine{});
  Repaint();
  return 0;
}

bool SchematicEditor::CompleteBranch(int end, const ModifierKeys& keys) {
  const int start = branchStart_;
  // No end (or the start again): no branch; the junctions made for it stay.
  if (end == -1 || end == start) {
    EndBranch(false);
    return false;
  }
  int existing = -1;
  if (Doc().Branches().FindBranchBetween(start, end, &existing) != 0) {
    view_.EditMarks().currentJunction = view_.EditMarks().currentBranch =
        view_.EditMarks().currentLabel = -1;
    EndBranch(false);
    AfxMessageBox(IDS_BRANCH_PAIR_TAKEN, MB_OK);
    return false;
  }
  int added = -1;
  if (keys.ctrl) {
    // Ctrl: the branch from a template the user chooses (Cancel adds none).
    int count = 1;
    const std::int32_t chosen = Doc().Templates().SelectTemplate(&count);
    if (chosen > 0)
      added =
          ForBranch([&] { return Doc().Templates().AddBranchFromTemplate(chosen, start, end); });
  } else {
    added = ForBranch([&] {
      CUpdateBatch batch(Doc());
      const int id = Doc().Branches().AddBranch(start, end);
      // A branch that cannot be written raises the database's error.
      batch.Commit();
      return id;
    });
  }
  view_.EditMarks().currentJunction = view_.EditMarks().currentLabel = -1;
  view_.EditMarks().currentBranch = added > 0 ? added : -1;
  EndBranch(false);
  return added > 0;
}

void SchematicEditor::EndBranch(bool abandon) {
  branchInProgress_ = false;
  branchStart_ = -1;
  depthSourceJunction_ = 0;
  ClearOverlay();
  CKTRUndoRedo& stacks = *Doc().GetUndoRedo();
  // Only the actions still on top of the stack, in the order they were made, are the branch's
  // (an undo from the menu in between took them off).
  std::size_t onTop = 0;
  {
    std::vector<std::unique_ptr<CKTRUndoAction>> popped;
    for (auto it = branchActions_.rbegin(); it != branchActions_.rend(); ++it) {
      if (stacks.PeekUndo() != *it) break;
      popped.push_back(stacks.PopUndo());
    }
    onTop = popped.size();
    for (auto it = popped.rbegin(); it != popped.rend(); ++it) stacks.Push(std::move(*it), true);
  }
  if (abandon) {
    // What was made for the branch goes again, and no redo of it stays.
    for (std::size_t i = 0; i < onTop; ++i) {
      Doc().UndoLast();
      stacks.PopRedo();
    }
  } else if (onTop > 0) {
    // One action for the branch and the junctions made for its ends (those of a branch refused
    // or not made too): one undo takes it all.
    auto joined = std::make_unique<CKTRUndoAction>(IDS_UNDO_ADD_BRANCH);
    std::vector<std::unique_ptr<CKTRUndoAction>> parts;
    for (std::size_t i = 0; i < onTop; ++i) parts.push_back(stacks.PopUndo());
    joined->m_nID1 = parts.front()->m_nID1;
    joined->m_nID2 = parts.front()->m_nID2;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
      for (std::unique_ptr<CKTRElement>& element : (*it)->m_elements)
        joined->AddElement(std::move(element));
    stacks.Push(std::move(joined), true);
  }
  branchActions_.clear();
  Repaint();
}

// ---- the item modes ----------------------------------------------------------------------------

void SchematicEditor::OnClickItem(const DevicePoint& point) {
  const int mode = view_.Modes().editMode;
  const bool junctions = mode == EditModeDelete || mode == EditModeEdit;
  const bool labels = junctions;
  if (junctions) {
    if (const int junction = view_.HitTests().HitTestJunction(point); junction != -1) {
      // The item clicked, as the picture shows it, is the one acted on, once what was typed into
      // the model's windows is stored (a coordinate typed for it may move it).
      if (!StoreTypedEdits()) return;
      const bool changed = junction != view_.EditMarks().currentJunction;
      view_.EditMarks().currentJunction = junction;
      view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
      const bool done = mode == EditModeDelete ? DeleteCurrentJunction() : EditCurrentJunction();
      if (!done && changed) Repaint();
      return;
    }
  }
  if (const int branch = view_.HitTests().HitTestBranch(point); branch != -1) {
    if (!StoreTypedEdits()) return;
    const bool changed = branch != view_.EditMarks().currentBranch;
    view_.EditMarks().currentBranch = branch;
    view_.EditMarks().currentJunction = view_.EditMarks().currentLabel = -1;
    bool done = false;
    switch (mode) {
      case EditModeFanFixedQ: done = EditCurrentFanOrFixedQ(); break;
      case EditModeContaminant: {
        CUpdateBatch batch(Doc());
        done = Doc().Contaminants().EditContaminant(branch);
        break;
      }
      case EditModeDelete: done = DeleteSelectedBranches(); break;
      case EditModeEdit: done = EditCurrentBranch(); break;
      default: break;
    }
    if (!done && changed) Repaint();
    return;
  }
  if (!labels || window_ == nullptr) return;
  const int label =
      view_.HitTests().HitTestLabel(point, window_->TextMeasure(), window_->PixelsPerInch());
  if (label == -1 || !StoreTypedEdits()) return;
  const bool changed = label != view_.EditMarks().currentLabel;
  view_.EditMarks().currentLabel = label;
  view_.EditMarks().currentJunction = view_.EditMarks().currentBranch = -1;
  const bool done = mode == EditModeDelete ? DeleteCurrentLabel() : EditCurrentLabel();
  if (!done && changed) Repaint();
}

void SchematicEditor::OnClickLabel(const DevicePoint& point) {
  const int label =
      window_ != nullptr
          ? view_.HitTests().HitTestLabel(point, window_->TextMeasure(), window_->PixelsPerInch())
          : -1;
  if (label != -1) {
    view_.EditMarks().currentLabel = label;
    view_.EditMarks().currentJunction = view_.EditMarks().currentBranch = -1;
    Repaint();
    return;
  }
  const JunctionPoint at = RoundedJunctionPoint(World(point));
  std::int32_t added = -1;
  {
    CUpdateBatch batch(Doc());
    added = Doc().Labels().AddLabel(at.x, at.y, view_.Geometry().AxisView());
  }
  if (added <= 0) return;
  view_.EditMarks().currentLabel = added;
  view_.EditMarks().currentJunction = view_.EditMarks().currentBranch = -1;
  Repaint();
}

// ---- joining junctions -------------------------------------------------------------------------

void SchematicEditor::MergeStep(const DevicePoint& point) {
  const int junction = HitJunctionSnapped(point);
  if (junction < 1) return;
  if (view_.EditMarks().mergeFirstJunction < 1) {
    view_.EditMarks().mergeFirstJunction = junction;
    Repaint();
    return;
  }
  const int first = view_.EditMarks().mergeFirstJunction;
  int between = -1;
  if (junction == first || Doc().Branches().FindBranchBetween(first, junction, &between) != 0)
    return;
  {
    CUpdateBatch batch(Doc());
    Doc().NetworkEdits().MergeJunctions(first, junction);
  }
  view_.EditMarks().mergeFirstJunction = -1;
  Repaint();
}

void SchematicEditor::PlaceUnplacedJunction(const DevicePoint& point) {
  if (view_.Geometry().Mode3d() || view_.Geometry().AxisView() != AxisPlan) return;
  const int junction = Doc().Junctions().FirstJunctionWithoutXY();
  if (junction == -1) return;
  const JunctionPoint at = RoundedJunctionPoint(SnappedWorld(point));
  // The dialog's change is written in a batch of its own before the dialog is left.
  const bool changed = Doc().Junctions().EditJunctionAtPoint(junction, at.x, at.y);
  if (!changed) return;
  view_.Records().UpdateModelExtents();
  Repaint();
}

// ---- right press: the item menus ---------------------------------------------------------------

void SchematicEditor::OnRightDown(const PointerEvent& event) {
  const bool mode3d = view_.Geometry().Mode3d();
  if (IsEditingBlocked() && !mode3d) return;
  if (captured_) return;
  const DevicePoint& point = event.point;
  switch (view_.Modes().editMode) {
    case EditModeMergeJunctions:
      if (!mode3d && StoreTypedEdits()) PlaceUnplacedJunction(point);
      return;
    case EditModeZoomWindow: rightPress_ = point; return;
    case EditModeRotate: {
      const int branch = view_.HitTests().HitTestBranch(point);
      if (branch == -1) return;
      if (branch != view_.EditMarks().currentBranch) Repaint();
      view_.EditMarks().currentBranch = branch;
      view_.EditMarks().currentJunction = view_.EditMarks().currentLabel = -1;
      ShowItemMenu(IDR_BRANCH_POPUP, point);
      return;
    }
    case EditModeSelect: break;
    default: return;
  }
  // Junctions first (one on a branch is the junction), then branches, then labels.
  if (const int junction = view_.HitTests().HitTestJunction(point); junction != -1) {
    if (junction != view_.EditMarks().currentJunction) Repaint();
    view_.EditMarks().currentJunction = junction;
    view_.EditMarks().currentBranch = view_.EditMarks().currentLabel = -1;
    ShowItemMenu(IDR_JUNCTION_POPUP, point);
    return;
  }
  if (const int branch = view_.HitTests().HitTestBranch(point); branch != -1) {
    view_.EditMarks().currentBranch = branch;
    view_.EditMarks().currentJunction = view_.EditMarks().currentLabel = -1;
    ShowItemMenu(IDR_BRANCH_POPUP, point);
    return;
  }
  if (window_ == nullptr) return;
  const int label =
      view_.HitTests().HitTestLabel(point, window_->TextMeasure(), window_->PixelsPerInch());
  if (label == -1) return;
  if (label != view_.EditMarks().currentLabel) Repaint();
  view_.EditMarks().currentLabel = label;
  view_.EditMarks().currentJunction = view_.EditMarks().currentBranch = -1;
  ShowItemMenu(IDR_LABEL_POPUP, point);
}

void SchematicEditor::ShowItemMenu(unsigned menuId, const DevicePoint& point) {
  if (window_ == nullptr) return;
  ContextMenuRequest request{menuId, point, {}, {}};
  // The items are as the menu holds them, but in the branch menu: the template items greyed
  // while the model has no template, the contaminant item while the results are out of date,
  // and the display flag ticked as the branch has it. In rotate mode only the contaminant item
  // is greyed.
  if (menuId == IDR_BRANCH_POPUP) {
    const bool rotate = view_.Modes().editMode == EditModeRotate;
    if (!rotate && Doc().Templates().GetTemplateCount() < 1) {
      request.greyed.push_back(ID_CONFIRM_TEMPLATE_USE);
      request.greyed.push_back(ID_TEMPLATE_TO_BRANCH);
    }
    if (Doc().IsModifiedSinceSimulation() != 0) request.greyed.push_back(ID_BRANCH_CONTAMINANT);
    const BranchRecord* record = view_.Branches().Find(view_.EditMarks().currentBranch);
    if (!rotate && record != nullptr && record->data.m_byDisplayParameter != 0)
      request.checked.push_back(ID_TOGGLE_BRANCH_FLAG);
  }
  window_->ShowContextMenu(request);
}

}  // namespace galv

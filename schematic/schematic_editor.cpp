// The schematic's editor: the events' dispatch, the modes, the keys and the end of a gesture.
#include "schematic/schematic_editor.h"

#include <cassert>
#include <cmath>

#include "document/branch_area.h"
#include "document/model_document.h"
#include "document/junction_area.h"
#include "document/schematic_edit_strings.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_navigation.h"

namespace galv {

const std::vector<EditModeCommand>& EditModeCommands() {
  static const std::vector<EditModeCommand> commands = {{ID_MODE_SELECT, EditModeSelect},
                                                        {ID_MODE_ADD_JUNCTION, EditModeAddJunction},
                                                        {ID_ADD_JUNCTION, EditModeAddJunction},
                                                        {ID_MODE_ADD_BRANCH, EditModeAddBranch},
                                                        {ID_ADD_BRANCH, EditModeAddBranch},
                                                        {ID_MODE_FAN_FIXEDQ, EditModeFanFixedQ},
                                                        {ID_MODE_ADD_LABEL, EditModeAddLabel},
                                                        {ID_MODE_CONTAMINANT, EditModeContaminant},
                                                        {ID_MODE_ZOOM_WINDOW, EditModeZoomWindow},
                                                        {ID_MODE_DELETE, EditModeDelete},
                                                        {ID_MODE_EDIT, EditModeEdit},
                                                        {ID_MODE_JOIN, EditModeMergeJunctions},
                                                        {ID_MODE_ROTATE, EditModeRotate}};
  return commands;
}

EditCursor CursorOfMode(int mode) {
  switch (mode) {
    case EditModeAddJunction: return EditCursor::AddJunction;
    case EditModeAddBranch: return EditCursor::AddBranch;
    case EditModeFanFixedQ: return EditCursor::FanFixedQ;
    case EditModeAddLabel: return EditCursor::Text;
    case EditModeContaminant: return EditCursor::Contaminant;
    case EditModeZoomWindow: return EditCursor::ZoomWindow;
    case EditModeDelete: return EditCursor::Delete;
    case EditModeEdit: return EditCursor::Edit;
    case EditModeMergeJunctions: return EditCursor::Cross;
    case EditModeRotate: return EditCursor::Rotate;
    default: return EditCursor::Arrow;
  }
}

std::int64_t SnapCoordinate(double value, int spacing, int origin) {
  if (spacing <= 0) return std::llround(value);
  const double k = std::floor((value - origin) / spacing);
  const double lower = origin + k * spacing;
  const double upper = lower + spacing;
  return static_cast<std::int64_t>(value - lower <= upper - value ? lower : upper);
}

SchematicEditor::SchematicEditor(ISchematicEditContext& view) : view_(view) {}

SchematicEditor::~SchematicEditor() = default;

void SchematicEditor::SetWindow(ISchematicEditWindow* window) {
  window_ = window;
  if (window_ != nullptr) window_->SetEditCursor(CursorOfMode(view_.Modes().editMode));
}

ModelDocument& SchematicEditor::Doc() const { return view_.Doc(); }

bool SchematicEditor::IsEditingBlocked() const {
  return view_.Settings().groupMode == GroupModeStatus && view_.Modes().activeGroupOff;
}

// ---- events ------------------------------------------------------------------------------------

void SchematicEditor::OnPointer(const PointerEvent& event) {
  switch (event.action) {
    case PointerAction::LeftDown: OnLeftDown(event); return;
    case PointerAction::LeftUp: OnLeftUp(event); return;
    case PointerAction::Move: OnMove(event); return;
    case PointerAction::MiddleDown: OnMiddleDown(event); return;
    case PointerAction::MiddleUp: OnMiddleUp(); return;
    case PointerAction::RightDown: OnRightDown(event); return;
    case PointerAction::RightUp:
      // A right click (within 4 pixels of its press) in zoom-window mode zooms out around it.
      if (view_.Modes().editMode == EditModeZoomWindow && event.point.x >= rightPress_.x - 4 &&
          event.point.x < rightPress_.x + 4 && event.point.y >= rightPress_.y - 4 &&
          event.point.y < rightPress_.y + 4) {
        const WorldPoint centre = World(event.point);
        view_.Navigation().OnZoomOut();
        CentreOn(centre);
      }
      return;
  }
}

void SchematicEditor::OnKeyDown(const KeyEvent& event) {
  using Request = SchematicGeometry::ScrollRequest;
  const bool mode3d = view_.Geometry().Mode3d();
  // 1. Ctrl or Shift in join mode: select or add-junction mode while the key is held.
  if (view_.Modes().editMode == EditModeMergeJunctions && (event.keys.ctrl || event.keys.shift)) {
    SetMode(event.keys.ctrl ? EditModeSelect : EditModeAddJunction);
    temporaryMode_ = true;
    return;
  }
  // 2. The projection turns by steps in 3-D mode.
  if (mode3d && event.key == EditKey::Letter) {
    switch (event.letter) {
      case 'W': view_.Navigation().RotateProjection(0); return;
      case 'Z': view_.Navigation().RotateProjection(1); return;
      case 'S': view_.Navigation().RotateProjection(2); return;
      case 'A': view_.Navigation().RotateProjection(3); return;
      default: break;
    }
  }
  switch (event.key) {
    case EditKey::Escape: {
      // 3. A branch being drawn keeps its start until it ends (or its mode does).
      if (!mode3d && branchInProgress_ && view_.Modes().editMode == EditModeAddBranch) return;
      if (branchInProgress_) EndBranch(true);
      EndJunctionDrag();
      view_.EditMarks().currentJunction = view_.EditMarks().currentBranch =
          view_.EditMarks().currentLabel = -1;
      view_.EditMarks().mergeFirstJunction = -1;
      depthSourceJunction_ = 0;
      branchSplitDuringAdd_ = false;
      bool anySelected = false;
      view_.ChangeBranches().ForEach([&](BranchRecord& record) {
        anySelected = anySelected || record.view.selected;
        record.view.selected = record.view.marked = false;
      });
      // A first Esc clears the selection, a second one returns to select mode.
      if (!anySelected && view_.Modes().editMode != EditModeMergeJunctions) SetMode(EditModeSelect);
      EndGesture();
      Repaint();
      return;
    }
    case EditKey::Delete:
      if (StoreTypedEdits()) DeleteCurrentItem();
      return;
    case EditKey::PageUp:
      view_.Navigation().OnScroll(true, event.keys.ctrl ? Request::Top : Request::PageUp);
      return;
    case EditKey::PageDown:
      view_.Navigation().OnScroll(true, event.keys.ctrl ? Request::Bottom : Request::PageDown);
      return;
    case EditKey::Home: view_.Navigation().OnScroll(false, Request::Top); return;
    case EditKey::End: view_.Navigation().OnScroll(false, Request::Bottom); return;
    case EditKey::Left:
      view_.Navigation().OnScroll(false, event.keys.ctrl ? Request::PageUp : Request::LineUp);
      return;
    case EditKey::Right:
      view_.Navigation().OnScroll(false, event.keys.ctrl ? Request::PageDown : Request::LineDown);
      return;
    case EditKey::Up: view_.Navigation().OnScroll(true, Request::LineUp); return;
    case EditKey::Down: view_.Navigation().OnScroll(true, Request::LineDown); return;
    default: return;
  }
}

void SchematicEditor::OnKeyUp(const KeyEvent& event) {
  if (!temporaryMode_ || event.keys.ctrl || event.keys.shift) return;
  temporaryMode_ = false;
  OnModeJoin();
}

void SchematicEditor::OnCaptureLost() {
  captured_ = false;
  // What the pointer had done stays done; a branch not yet ended is taken back.
  EndJunctionDrag();
  if (LabelDrag* drag = In<LabelDrag>(); drag != nullptr && drag->moved)
    DragLabel(*drag, drag->point, true);
  if (branchInProgress_) EndBranch(true);
  if (In<Rotation>() != nullptr) EndRotation();
  if (modeBeforePan_) OnMiddleUp();
  EndGesture();
  Repaint();
}

void SchematicEditor::OnClose() {
  EndJunctionDrag();
  if (branchInProgress_) EndBranch(true);
  EndGesture();
  window_ = nullptr;
}

void SchematicEditor::OnFault() {
  // A junction drag's undo action closes as it stands.
  if (JunctionDrag* drag = In<JunctionDrag>(); drag != nullptr && drag->moved) {
    drag->moved = false;
    Doc().EndUndo();
  }
  if (LabelDrag* drag = In<LabelDrag>()) drag->moved = false;
  if (branchInProgress_) {
    branchInProgress_ = false;
    branchStart_ = -1;
    depthSourceJunction_ = 0;
    branchActions_.clear();
  }
  // A pan gives the mode back; a rotation ends unstored.
  if (In<Rotation>() != nullptr) Begin(std::monostate{});
  OnMiddleUp();
  EndGesture();
  Repaint();
}

// ---- modes -------------------------------------------------------------------------------------

void SchematicEditor::SetMode(int mode) {
  // A new branch does not outlive its mode.
  if (branchInProgress_) EndBranch(true);
  if (captured_) EndGesture();
  view_.SetEditMode(mode);
  if (view_.EditMarks().mergeFirstJunction >= 1) {
    view_.EditMarks().mergeFirstJunction = -1;
    Repaint();
  }
  if (window_ != nullptr) window_->SetEditCursor(CursorOfMode(mode));
}

void SchematicEditor::OnModeJoin() {
  if (view_.Modes().editMode == EditModeMergeJunctions) return;
  if (Doc().Junctions().GetJunctionCount() <= 0) {
    AfxMessageBox(IDS_MERGE_NO_JUNCTIONS, MB_OK);
    return;
  }
  SetMode(EditModeMergeJunctions);
}

// ---- helpers -----------------------------------------------------------------------------------

void SchematicEditor::Capture() {
  if (captured_) return;
  captured_ = true;
  if (window_ != nullptr) window_->CapturePointer();
}

void SchematicEditor::Release() {
  if (!captured_) return;
  captured_ = false;
  if (window_ != nullptr) window_->ReleasePointer();
}

void SchematicEditor::EndGesture() {
  // A junction drag that has moved and is ended before its release (Esc, a mode change, a lost
  // capture, the view closed) is dropped where the pointer left it: its undo action closes. A
  // pan and a rotation last until their own buttons come up or the capture is lost: this
  // releases the pointer only.
  EndJunctionDrag();
  if (In<Pan>() == nullptr && In<Rotation>() == nullptr) Begin(std::monostate{});
  ClearOverlay();
  UnstageJunction();
  Release();
}

void SchematicEditor::GestureChanged() {
  view_.EditMarks().rotateActive = In<Rotation>() != nullptr;
}

void SchematicEditor::ClearOverlay() {
  if (window_ != nullptr) window_->ShowOverlay(nullptr);
}

WorldPoint SchematicEditor::World(const DevicePoint& point) const {
  return view_.Transform().ToWorld(point.x, point.y);
}

WorldPoint SchematicEditor::SnappedWorld(const DevicePoint& point) const {
  WorldPoint world = World(point);
  const SchematicSettings& s = view_.Settings();
  if (s.snapToGrid == 0 || view_.Geometry().Mode3d()) return world;
  const int axis = view_.Geometry().AxisView();
  // Across the drawing: X in the plan and the long section, Y in the cross section; up the
  // drawing: Y in the plan, Z in both sections.
  const bool cross = axis == AxisCross;
  const bool plan = axis != AxisLong && !cross;
  const int showAcross = cross ? s.showYGridlines : s.showXGridlines;
  const int spacingAcross = cross ? s.yGridSpacing : s.xGridSpacing;
  const int originAcross = cross ? s.yGridOrigin : s.xGridOrigin;
  const int showUp = plan ? s.showYGridlines : s.showZGridlines;
  const int spacingUp = plan ? s.yGridSpacing : s.zGridSpacing;
  const int originUp = plan ? s.yGridOrigin : s.zGridOrigin;
  if (showAcross != 0)
    world.x = static_cast<double>(SnapCoordinate(world.x, spacingAcross, originAcross));
  if (showUp != 0) world.y = static_cast<double>(SnapCoordinate(world.y, spacingUp, originUp));
  return world;
}

void SchematicEditor::Repaint() { view_.Repaint(); }

}  // namespace galv

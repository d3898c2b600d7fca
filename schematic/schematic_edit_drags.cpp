// The schematic's editor: what moves with the pointer captured and what the release does
// (junction and label drags, the selection band, the zoom window, the new branch's rubber line,
// the middle-button pan and the rotation of the projection).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/model_document.h"
#include "document/junction_area.h"
#include "document/label_area.h"
#include "document/network_edit_area.h"
#include "document/schematic_edit_strings.h"
#include "document/update_batch.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/junction_rounding.h"
#include "schematic/paint_state.h"
#include "schematic/world_painter.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_hit_tests.h"
#include "schematic/schematic_navigation.h"
#include "schematic/schematic_record_updates.h"

namespace galv {

namespace {

// The rubber band and the rubber line stand out from every background the view offers.
constexpr Colorref kOverlayColour = Rgb(255, 0, 255);

}  // namespace

void SchematicEditor::OnMove(const PointerEvent& event) {
  if (!captured_) return;
  const DevicePoint& point = event.point;
  const int mode = view_.Modes().editMode;
  if (Rotation* rotation = In<Rotation>()) {
    Rotate(*rotation, point);
    return;
  }
  if (Pan* pan = In<Pan>()) {
    const WorldPoint last = World(pan->last), now = World(point);
    const auto dx = static_cast<std::int64_t>(now.x - last.x);
    const auto dy = static_cast<std::int64_t>(now.y - last.y);
    pan->last = point;
    pan->moved = true;
    if (dx == 0 && dy == 0) return;
    const LogicalPoint origin = view_.Geometry().Origin();
    view_.ChangeGeometry().SetOrigin(origin.x - dx, origin.y - dy);
    view_.Navigation().UpdateScrollBars();
    // The first step draws the drawing as a pan shows it (its lines only); each further step
    // moves that picture.
    if (pan->drawn)
      view_.Scrolled();
    else
      view_.Redraw();
    pan->drawn = true;
    return;
  }
  if (In<NewBranchLine>() != nullptr && mode == EditModeAddBranch && branchInProgress_) {
    DrawRubberLine(point);
    return;
  }
  if (JunctionDrag* drag = In<JunctionDrag>();
      drag != nullptr && (mode == EditModeSelect || mode == EditModeAddJunction)) {
    DragJunction(*drag, point);
    return;
  }
  if (LabelDrag* drag = In<LabelDrag>(); drag != nullptr && mode == EditModeSelect) {
    const WorldPoint snapped = SnappedWorld(point);
    DragLabel(*drag, {snapped.x + drag->grab[0], snapped.y + drag->grab[1]}, false);
    return;
  }
  if (SelectionBand* band = In<SelectionBand>()) DrawBand(*band, point);
  if (ZoomBand* band = In<ZoomBand>()) DrawBand(*band, point);
}

void SchematicEditor::OnLeftUp(const PointerEvent& event) {
  if (!captured_) return;
  const int mode = view_.Modes().editMode;
  if (In<Rotation>() != nullptr) {
    EndRotation();
    return;
  }
  if (JunctionDrag* drag = In<JunctionDrag>();
      drag != nullptr && (mode == EditModeSelect || mode == EditModeAddJunction)) {
    // The drop: the drag's undo action takes the junction back to where it was, with its
    // lengths. A release without a move changes nothing.
    if (drag->moved) {
      drag->point = SnappedWorld(event.point);
      DropJunction(*drag, event.point);
    }
    EndGesture();
    view_.Records().UpdateModelExtents();
    Repaint();
    return;
  }
  if (LabelDrag* drag = In<LabelDrag>(); drag != nullptr && mode == EditModeSelect) {
    if (drag->moved) {
      const WorldPoint snapped = SnappedWorld(event.point);
      DragLabel(*drag, {snapped.x + drag->grab[0], snapped.y + drag->grab[1]}, true);
    }
    EndGesture();
    Repaint();
    return;
  }
  if (const SelectionBand* band = In<SelectionBand>(); band != nullptr && mode == EditModeSelect) {
    EndBand(*band, event);
    return;
  }
  if (const ZoomBand* band = In<ZoomBand>(); band != nullptr && mode == EditModeZoomWindow) {
    EndZoomWindow(*band, event);
    return;
  }
  if (mode == EditModeAddBranch) {
    OnLeftUpAddBranch(event);
    return;
  }
  EndGesture();
}

// ---- junction and label drags -----------------------------------------------------------------

void SchematicEditor::DragJunction(JunctionDrag& drag, const DevicePoint& point) {
  const int junction = drag.junction;
  const int axis = view_.Geometry().AxisView();
  drag.point = SnappedWorld(point);
  drag.last = point;
  const JunctionPoint at = RoundedJunctionPoint(drag.point);
  bool changed = false;
  if (!drag.moved) {
    // The first move opens the drag's undo action and records the new place, which the other
    // views take; the action stays open until the drop.
    drag.moved = true;
    changed = Doc().NetworkEdits().BeginJunctionDrag(junction, at, axis, view_.Sender());
  } else {
    // Later moves store the place only.
    changed = Doc().Junctions().MoveJunction(junction, at, axis, 0);
  }
  view_.Records().ReloadJunctionRecord(junction);
  if (!changed) return;
  // The junction and its branches are drawn over the picture of the rest.
  if (view_.EditMarks().draggedJunction != junction) StageJunction(junction);
  junctionOverlay_.SetPoint({static_cast<double>(at.x), static_cast<double>(at.y)});
  if (window_ != nullptr) window_->ShowOverlay(&junctionOverlay_);
}

void SchematicEditor::StageJunction(int junction) {
  // The far end of each branch at the junction, as the view lays it out.
  view_.Layout();
  std::vector<LogicalPoint> ends;
  view_.ChangeBranches().ForEach([&](const BranchRecord& record) {
    if (!record.view.drawn) return;
    const bool from = record.data.m_nFrom == junction, to = record.data.m_nTo == junction;
    if (from == to) return;  // not at the junction, or a loop that moves whole
    ends.push_back(from ? LogicalPoint{record.view.x2, record.view.y2}
                        : LogicalPoint{record.view.x1, record.view.y1});
  });
  junctionOverlay_.SetFarEnds(std::move(ends));
  const SchematicSettings& settings = view_.Settings();
  junctionOverlay_.SetStyle(ForegroundColour(settings.fgColor),
                            std::max(settings.penWidthScreen, 0));
  // The picture of the rest, once.
  view_.EditMarks().draggedJunction = junction;
  view_.Redraw();
}

void SchematicEditor::UnstageJunction() {
  if (view_.EditMarks().draggedJunction == -1) return;
  view_.EditMarks().draggedJunction = -1;
  view_.Redraw();
}

void JunctionDragOverlay::DrawOverlay(ISchematicCanvas& canvas, const WorldTransform& transform) {
  WorldPainter painter(canvas, transform);
  canvas.SetPen(colour_, width_);
  for (const LogicalPoint& end : farEnds_)
    painter.Line(point_.x, point_.y, static_cast<double>(end.x), static_cast<double>(end.y));
  // The junction: a small square about its point.
  const DevicePoint at = transform.ToDevice(point_.x, point_.y);
  canvas.SetBrush(colour_);
  canvas.Rectangle({at.x - 2, at.y - 2, at.x + 3, at.y + 3});
}

void SchematicEditor::DropJunction(JunctionDrag& drag, const DevicePoint& release) {
  if (!drag.moved) return;
  const int junction = drag.junction;
  drag.moved = false;
  UnstageJunction();
  // The last place recorded; the branches found at the release point, and the others at the
  // junction, take their lengths inside the drag's action, which closes.
  Doc().NetworkEdits().DropDraggedJunction(
      junction, RoundedJunctionPoint(drag.point), view_.Geometry().AxisView(),
      [&] {
        view_.Records().ReloadJunctionRecord(junction);
        return view_.HitTests().HitTestAllBranches(release);
      },
      view_.Sender());
  view_.Records().ReloadJunctionRecord(junction);
}

void SchematicEditor::EndJunctionDrag() {
  if (JunctionDrag* drag = In<JunctionDrag>(); drag != nullptr && drag->moved)
    DropJunction(*drag, drag->last);
}

void SchematicEditor::DragLabel(LabelDrag& drag, const WorldPoint& point, bool drop) {
  const int label = view_.EditMarks().currentLabel;
  const JunctionPoint at = RoundedJunctionPoint(point);
  drag.point = point;
  int moved = 0;
  if (drop || !drag.moved) {
    // The view takes the move itself; the other views hear of it.
    CUpdateBatch batch(Doc(), view_.Sender());
    moved = Doc().Labels().MoveLabel(label, at.x, at.y, drop ? 2 : 1);
  } else {
    moved = Doc().Labels().MoveLabel(label, at.x, at.y, 0);
  }
  drag.moved = true;
  if (moved <= 0) return;
  view_.Records().ReloadLabels();
  Repaint();
}

// ---- bands -------------------------------------------------------------------------------------

DevicePoint SchematicEditor::BandEnd(const Band& band, const DevicePoint& release) const {
  const bool inside = release.x >= 0 && release.y >= 0 && release.x < view_.Modes().clientWidth &&
                      release.y < view_.Modes().clientHeight;
  return inside ? release : band.end;
}

void SchematicEditor::DrawBand(Band& band, const DevicePoint& point) {
  // Kept inside the client area.
  band.end = {std::min(point.x, std::max(view_.Modes().clientWidth - 1, 0)),
              std::min(point.y, std::max(view_.Modes().clientHeight - 1, 0))};
  band.end.x = std::max(band.end.x, 0);
  band.end.y = std::max(band.end.y, 0);
  bandOverlay_.SetBand(band.start, band.end, kOverlayColour);
  if (window_ != nullptr) window_->ShowOverlay(&bandOverlay_);
}

void SchematicEditor::EndBand(Band band, const PointerEvent& event) {
  const DevicePoint end = BandEnd(band, event.point);
  const WorldPoint a = World(band.start), b = World(end);
  if (a.x != b.x || a.y != b.y)
    SelectBranchesInRect(a.x, a.y, b.x, b.y, event.point.x > band.start.x, Shift(event.keys));
  EndGesture();
  view_.Records().UpdateModelExtents();
  Repaint();
}

bool SchematicEditor::SelectBranchesInRect(double x1, double y1, double x2, double y2, bool window,
                                           bool shift) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  const auto inside = [&](std::int64_t x, std::int64_t y) {
    return x >= left && x <= right && y >= bottom && y <= top;
  };
  std::vector<BranchRecord*> found;
  view_.ChangeBranches().ForEach([&](BranchRecord& record) {
    const BranchViewState& v = record.view;
    if (!v.drawn) return;
    const bool from = inside(v.x1, v.y1), to = inside(v.x2, v.y2);
    // Left to right: a window takes what lies wholly inside; right to left: a crossing takes
    // what it touches.
    if (window ? (from && to) : (from || to)) found.push_back(&record);
  });
  for (BranchRecord* record : found) record->view.selected = !shift;
  return !found.empty();
}

void SchematicEditor::EndZoomWindow(Band band, const PointerEvent& event) {
  const DevicePoint& point = event.point;
  const bool click = point.x >= band.start.x - 4 && point.x < band.start.x + 4 &&
                     point.y >= band.start.y - 4 && point.y < band.start.y + 4;
  EndGesture();
  if (click) {
    const WorldPoint centre = World(point);
    view_.Navigation().OnZoomIn();
    CentreOn(centre);
    return;
  }
  const WorldPoint a = World(band.start), b = World(BandEnd(band, point));
  if (a.x != b.x || a.y != b.y)
    view_.Navigation().ZoomToRect(std::llround(a.x), std::llround(a.y), std::llround(b.x),
                                  std::llround(b.y));
  Repaint();
}

void SchematicEditor::CentreOn(const WorldPoint& point) {
  SchematicGeometry& geometry = view_.ChangeGeometry();
  const std::int64_t x = std::llround(point.x) - geometry.ExtentX(true) / 2;
  const std::int64_t y = std::llround(point.y) - geometry.ExtentY(true) / 2;
  geometry.SetOrigin(std::max<std::int64_t>(x, kMinOrigin), std::max<std::int64_t>(y, kMinOrigin));
  view_.Navigation().AfterZoom();
}

// ---- the new branch's line ----------------------------------------------------------------------

void SchematicEditor::DrawRubberLine(const DevicePoint& point) {
  view_.Layout();
  const auto found = view_.Junctions().find(branchStart_);
  if (found == view_.Junctions().end() || !found->second.point) return;
  const WorldTransform transform = view_.Transform();
  const LogicalPoint start = *found->second.point;
  const WorldPoint end = SnappedWorld(point);
  lineOverlay_.SetLine(
      transform.ToDevice(static_cast<double>(start.x), static_cast<double>(start.y)),
      transform.ToDevice(end.x, end.y), kOverlayColour);
  if (window_ != nullptr) window_->ShowOverlay(&lineOverlay_);
}

void SchematicEditor::OnLeftUpAddBranch(const PointerEvent& event) {
  if (branchInProgress_) {
    // The release ends the branch unless it is still at the start junction (then a click at
    // the end will).
    view_.Layout();
    bool atStart = false;
    const auto found = view_.Junctions().find(branchStart_);
    if (found != view_.Junctions().end() && found->second.point) {
      const PickBox box = view_.HitTests().GetPickBox(event.point);
      const LogicalPoint start = *found->second.point;
      atStart = std::abs(static_cast<double>(start.x) - box.x) < box.halfWidth &&
                std::abs(static_cast<double>(start.y) - box.y) < box.halfHeight;
    }
    if (!atStart) {
      OnClickAddBranch(event.point, event.keys);
      int warn = view_.Settings().showSplitBranchWarning;
      Doc().GetMiscInt(kShowSplitBranchWarningItem, warn, true);
      view_.ChangeSettings().showSplitBranchWarning = warn;
      if (warn != 0 && branchSplitDuringAdd_) {
        // A notice, however it is closed; its ticked box stops it being shown again.
        WarningDialogData notice{0, IDS_SPLIT_BRANCH_WARNING};
        DoModalDialog(IDD_SHOW_WARNING, notice);
        view_.ChangeSettings().showSplitBranchWarning = notice.doNotShowAgain != 0 ? 0 : 1;
        Doc().SetMiscInt(kShowSplitBranchWarningItem, view_.Settings().showSplitBranchWarning,
                         true);
      }
      branchSplitDuringAdd_ = false;
    }
  }
  if (branchInProgress_) return;
  EndGesture();
}

// ---- pan and rotation ---------------------------------------------------------------------------

void SchematicEditor::OnMiddleDown(const PointerEvent& event) {
  if (captured_) return;
  modeBeforePan_ = view_.Modes().editMode;
  view_.SetEditMode(EditModeRotate);
  if (window_ != nullptr) window_->SetEditCursor(EditCursor::Rotating);
  Begin(Pan{.last = event.point});
  Capture();
  view_.EditMarks().panActive = true;
}

void SchematicEditor::OnMiddleUp() {
  if (!modeBeforePan_) return;
  const int mode = *modeBeforePan_;
  modeBeforePan_.reset();
  view_.SetEditMode(mode);
  if (window_ != nullptr) window_->SetEditCursor(CursorOfMode(mode));
  view_.EditMarks().panActive = false;
  bool moved = false;
  if (const Pan* pan = In<Pan>()) {
    moved = pan->moved;
    Begin(std::monostate{});
  }
  // A rotation begun while the mode was suspended keeps the pointer until its own release.
  if (In<Rotation>() == nullptr) Release();
  if (moved) Repaint();
}

void SchematicEditor::Rotate(Rotation& rotation, const DevicePoint& point) {
  if (!view_.Geometry().Mode3d()) return;
  const WorldPoint a = World(rotation.start), b = World(point);
  const double extentX =
      static_cast<double>(std::max<std::int64_t>(view_.Geometry().ExtentX(true), 1));
  const double extentY =
      static_cast<double>(std::max<std::int64_t>(view_.Geometry().ExtentY(true), 1));
  // A drag across the whole window turns the picture once around.
  view_.ChangeAngles().liveX =
      rotation.startAngles[0] + 2.0 * std::numbers::pi * (b.y - a.y) / extentY;
  view_.ChangeAngles().liveY =
      rotation.startAngles[1] + 2.0 * std::numbers::pi * (b.x - a.x) / extentX;
  rotation.moved = true;
  view_.InvalidateLayout();
  Repaint();
}

void SchematicEditor::EndRotation() {
  const Rotation* rotation = In<Rotation>();
  const bool moved = rotation != nullptr && rotation->moved;
  Begin(std::monostate{});
  Release();
  if (window_ != nullptr) window_->SetEditCursor(CursorOfMode(view_.Modes().editMode));
  if (!moved) return;
  // The angles are stored only now.
  view_.ChangeAngles().angleX = view_.Angles().liveX;
  view_.ChangeAngles().angleY = view_.Angles().liveY;
  Doc().SetMiscString(schematic_settings::kAngleX, FormatFixed(view_.Angles().angleX, 6), true);
  Doc().SetMiscString(schematic_settings::kAngleY, FormatFixed(view_.Angles().angleY, 6), true);
  view_.InvalidateLayout();
  Repaint();
}

}  // namespace galv

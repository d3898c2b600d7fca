#pragma once
// The schematic's editor: the edit mode in force and the gestures of the pointer and the keys,
// as a state machine fed with events of our own (schematic_edit_events.h), so that every
// gesture is tested without a window. It edits the model only through the document's
// operations, each inside a change batch and an undo action, and keeps the view's current
// items, selection and window in step.
//
// The gestures: a left press acts in the mode in force (select, add a junction, start or end a
// new branch, place a label, edit, delete, join, zoom window, rotate); moves with the pointer
// captured drag a junction or a label, draw the band or the new branch's rubber line, or turn
// the projection; the release ends them. The middle button pans in every mode, the right
// button opens the item's menu (or zooms out in zoom-window mode). Esc, Delete, the scrolling
// keys and, in 3-D mode, W, Z, S and A act as keys. A press or key that acts on the model finds
// what was typed into the model's windows stored first, as every command does.
//
// What one gesture records is one undo action: a junction drag (its place recorded at the first
// move and at the drop, stored unrecorded in between, and the lengths that follow it), a new
// branch with the junctions made for its ends, a split, a join. A new branch that is abandoned
// (Esc, a mode change, a lost capture, the view closed) takes back what was made for it and
// leaves nothing on the stacks; a lost capture ends any gesture as its release would, or
// abandons it.
//
// Cases: tests/schematic/schematic_editor_test.cpp, schematic_edit_items_test.cpp;
// tests/ui/schematic_editing_test.cpp.
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"
#include "schematic/network_layout.h"
#include "schematic/projection.h"
#include "schematic/schematic_edit_events.h"
#include "schematic/schematic_overlay.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

class CViewBase;
class ModelDocument;
class CKTRUndoAction;
class SchematicGroupSelection;
class SchematicHitTests;
class SchematicNavigation;
class SchematicRecordUpdates;

// `SchematicEditMode` values 1 to 11 (schematic_view_marks.h) and the commands that choose them.
struct EditModeCommand {
  unsigned id;
  int mode;
};
const std::vector<EditModeCommand>& EditModeCommands();
// The pointer shape of a mode.
EditCursor CursorOfMode(int mode);

// The setting that shows the notice after a new branch split another (1 on, 0 off).
inline constexpr const char* kShowSplitBranchWarningItem = "ShowSplitBranchWarning";

// A world coordinate snapped to the nearer line of a grid (a tie to the lower line).
std::int64_t SnapCoordinate(double value, int spacing, int origin);

// A line from a junction's point to the pointer (the new branch's rubber line).
class LineOverlay : public ISchematicOverlay {
 public:
  void SetLine(const DevicePoint& from, const DevicePoint& to, Colorref colour) {
    from_ = from;
    to_ = to;
    colour_ = colour;
  }
  void DrawOverlay(ISchematicCanvas& canvas, const WorldTransform&) override {
    canvas.SetPen(colour_, 1, PenStyle::Solid);
    canvas.Polyline({from_, to_});
  }

 private:
  DevicePoint from_, to_;
  Colorref colour_ = 0;
};

// A junction being dragged and its branches, drawn over the picture of the rest of the
// drawing: a line from the junction's point to the far end of each branch, and a mark on the
// junction. The points are the view's (world units of the axis view).
class JunctionDragOverlay : public ISchematicOverlay {
 public:
  void SetStyle(Colorref colour, int width) {
    colour_ = colour;
    width_ = width;
  }
  void SetFarEnds(std::vector<LogicalPoint> ends) { farEnds_ = std::move(ends); }
  void SetPoint(const WorldPoint& point) { point_ = point; }
  void DrawOverlay(ISchematicCanvas& canvas, const WorldTransform& transform) override;

 private:
  std::vector<LogicalPoint> farEnds_;
  WorldPoint point_;
  Colorref colour_ = 0;
  int width_ = 0;
};

// What the editor reads of the view and may change in it.
class ISchematicEditContext {
 public:
  // The document's face: every edit goes through it.
  virtual ModelDocument& Doc() = 0;
  // The view as the sender of a batch it applies to its records itself.
  virtual CViewBase* Sender() = 0;
  // Reads the settings (snapping, the group mode); the split notice's switch is changed by its
  // command and its notice.
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  // The geometry (a pan moves the window) and the projection's angles (a rotation turns them).
  virtual const SchematicGeometry& Geometry() const = 0;
  virtual SchematicGeometry& ChangeGeometry() = 0;
  virtual const ProjectionAngles& Angles() const = 0;
  virtual ProjectionAngles& ChangeAngles() = 0;
  // The records: the junctions read, the branches' selection marks set.
  virtual const BranchRecordMap& Branches() const = 0;
  virtual BranchRecordMap& ChangeBranches() = 0;
  virtual const JunctionRecordMap& Junctions() const = 0;
  // The editor's own marks (the current items, the gestures that move the picture).
  virtual SchematicEditMarks& EditMarks() = 0;
  // Reads the modes (the client area, the active group); the edit mode is the editor's.
  virtual const SchematicViewModes& Modes() const = 0;
  virtual void SetEditMode(int mode) = 0;
  // The parts the gestures end in.
  virtual SchematicNavigation& Navigation() = 0;
  virtual SchematicHitTests& HitTests() = 0;
  virtual SchematicRecordUpdates& Records() = 0;
  virtual SchematicGroupSelection& GroupSelection() = 0;
  // The state of any of the view's commands (the item menu's).
  virtual bool OnUpdateCommand(unsigned id, ViewCommandState& state) const = 0;
  // The mapping of the current slot onto the client area, and the layout.
  virtual WorldTransform Transform() const = 0;
  virtual const NetworkIndex& Layout() = 0;
  // The layout made again when next needed; the picture drawn again (with its values
  // formatted again, as it is, or moved at the same scale).
  virtual void InvalidateLayout() = 0;
  virtual void Repaint() = 0;
  virtual void Redraw() = 0;
  virtual void Scrolled() = 0;

 protected:
  ~ISchematicEditContext() = default;
};

class SchematicEditor {
 public:
  explicit SchematicEditor(ISchematicEditContext& view);
  ~SchematicEditor();
  SchematicEditor(const SchematicEditor&) = delete;
  SchematicEditor& operator=(const SchematicEditor&) = delete;

  void SetWindow(ISchematicEditWindow* window);

  // ==== Events (schematic_editor.cpp) ==========================================================
  void OnPointer(const PointerEvent& event);
  void OnKeyDown(const KeyEvent& event);
  void OnKeyUp(const KeyEvent& event);
  // The window lost the pointer to another (a dialog, another program): the gesture ends.
  void OnCaptureLost();
  // The view closes: a gesture under way ends, a new branch is abandoned.
  void OnClose();
  // A database fault ended an event's work (the model answers no read, takes no write): the
  // gesture under way ends where it stands without touching the model. A drag drops nothing; a
  // new branch stops, what was made for it staying in the model as its own undo steps.
  void OnFault();

  // ==== Modes (schematic_editor.cpp) ===========================================================
  // A mode command: the mode set (a branch being drawn abandoned, the first junction of a join
  // forgotten). Join mode needs junctions (message otherwise).
  void SetMode(int mode);
  void OnModeJoin();
  bool HasCapture() const { return captured_; }
  bool BranchInProgress() const { return branchInProgress_; }
  bool TemporaryModeActive() const { return temporaryMode_; }

  // ==== Commands (schematic_edit_items.cpp) ====================================================
  // The editor's commands (modes, item commands, delete, find); false for others.
  bool OnCommand(unsigned id);
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;
  // The selected branches and the current one, in the order of the branch records.
  std::vector<std::int32_t> CollectSelectedBranches() const;
  // The confirmation list of the selected branches (the current one not among them): shown for
  // two or more, false without it for fewer.
  bool ConfirmSelectedBranches();
  // Deletes the selected branches and the current one; with more than one, only after the user
  // confirmed the list of the selected ones (so one selected and another current delete
  // nothing). Nothing to delete does nothing. True when branches were deleted.
  bool DeleteSelectedBranches();
  // Delete key and delete mode: the current junction, else the current label, else the branches.
  void DeleteCurrentItem();
  bool EditCurrentBranch();
  bool EditCurrentJunction();
  bool EditCurrentLabel();
  // The font dialog for the current label; answers whether a font was stored.
  bool ChooseCurrentLabelFont();
  bool EditCurrentFanOrFixedQ();
  bool DeleteCurrentJunction();
  bool DeleteCurrentLabel();
  // Find in the schematic (the dialog asks a branch number or one or two junctions).
  void OnFindBranchInSchematic();

 private:
  // ---- the gesture in force: one at a time ------------------------------------------------------
  // A junction drag: the junction, whether its undo action is open (from the first move to the
  // drop), and where the pointer put it last (the world point, snapped, and the client point).
  struct JunctionDrag {
    int junction = -1;
    bool moved = false;
    WorldPoint point{};
    DevicePoint last{};
  };
  // A label drag: the label's start minus the pressed world point, and where it is now.
  struct LabelDrag {
    bool moved = false;
    double grab[2] = {0.0, 0.0};
    WorldPoint point{};
  };
  // A band: its corners in client points.
  struct Band {
    DevicePoint start, end;
  };
  struct SelectionBand : Band {};
  struct ZoomBand : Band {};
  // The new branch's rubber line, from its start junction to the pointer.
  struct NewBranchLine {};
  // A middle-button pan: the last point, whether it moved the window and whether the picture of
  // the pan was drawn since the button went down.
  struct Pan {
    DevicePoint last{};
    bool moved = false;
    bool drawn = false;
  };
  // A rotation of the projection in 3-D mode: the pressed point, the angles there, whether it
  // turned.
  struct Rotation {
    DevicePoint start{};
    double startAngles[2] = {0.0, 0.0};
    bool moved = false;
  };
  using Gesture = std::variant<std::monostate, JunctionDrag, LabelDrag, SelectionBand, ZoomBand,
                               NewBranchLine, Pan, Rotation>;

  // Editing is blocked while only switched-on groups show and the active group is off.
  bool IsEditingBlocked() const;

  // ---- clicks (schematic_edit_clicks.cpp) ------------------------------------------------------
  // Whether a left press in the mode acts on the model at once (a new junction, branch or label,
  // a join): it is a command of the view, and what was typed into the model's windows is stored
  // before it (StoreTypedEdits), as the Delete key's deletion and the right press that places a
  // junction have it too. A press in an item mode (edit, delete, fan or fixed quantity,
  // contaminant) stores once it has found the item under the pointer, as the picture shows it,
  // and then acts on that item. A press in select mode picks an item (a junction dragged from
  // there is a change of its own, which a value waiting in one of its fields goes over only with
  // the user's word).
  static bool PressActsOnTheModel(int mode);
  // What was typed into the model's windows stored; false when a value was refused.
  bool StoreTypedEdits();
  void OnLeftDown(const PointerEvent& event);
  void OnClickSelect(const PointerEvent& event);
  int HitJunctionSnapped(const DevicePoint& point);
  int AddJunctionAtPoint(const DevicePoint& point);
  // The first end of a new branch (a new undo action stays open) or its completion.
  int OnClickAddBranch(const DevicePoint& point, const ModifierKeys& keys);
  bool CompleteBranch(int end, const ModifierKeys& keys);
  // Runs an edit made for the new branch and notes the undo actions it made.
  template <class Edit>
  int ForBranch(Edit&& edit);
  // The new branch ends: its actions joined into one "Add Branch" action (added, refused or not
  // made: the junctions made for its ends stay), or taken back (abandon: its mode changed, the
  // pointer lost, the view closed, Undo chosen).
  void EndBranch(bool abandon);
  void OnClickItem(const DevicePoint& point);
  void OnClickLabel(const DevicePoint& point);
  void MergeStep(const DevicePoint& point);
  void PlaceUnplacedJunction(const DevicePoint& point);
  void OnRightDown(const PointerEvent& event);
  void ShowItemMenu(unsigned menuId, const DevicePoint& point);

  // ---- drags (schematic_edit_drags.cpp) -----------------------------------------------------------
  void OnMove(const PointerEvent& event);
  void OnLeftUp(const PointerEvent& event);
  void DragJunction(JunctionDrag& drag, const DevicePoint& point);
  // The junction and its branches drawn by the drag's overlay over the picture of the rest; the
  // picture of the whole again.
  void StageJunction(int junction);
  void UnstageJunction();
  // The drop at a client point: the last place recorded, the lengths given, the action closed.
  void DropJunction(JunctionDrag& drag, const DevicePoint& release);
  // A drag ended otherwise than by its release drops the junction where the pointer left it.
  void EndJunctionDrag();
  void DragLabel(LabelDrag& drag, const WorldPoint& point, bool drop);
  void DrawBand(Band& band, const DevicePoint& point);
  void EndBand(Band band, const PointerEvent& event);
  bool SelectBranchesInRect(double x1, double y1, double x2, double y2, bool window, bool shift);
  void EndZoomWindow(Band band, const PointerEvent& event);
  // The window's middle moved to a world point (after a zoom step around it).
  void CentreOn(const WorldPoint& point);
  // The band's end corner for a release: the release point, or the band's last corner when
  // the release lies outside the client area.
  DevicePoint BandEnd(const Band& band, const DevicePoint& release) const;
  void DrawRubberLine(const DevicePoint& point);
  void OnLeftUpAddBranch(const PointerEvent& event);
  void OnMiddleDown(const PointerEvent& event);
  void OnMiddleUp();
  void Rotate(Rotation& rotation, const DevicePoint& point);
  void EndRotation();

  // ---- helpers --------------------------------------------------------------------------------------
  void Capture();
  void Release();
  void EndGesture();
  void ClearOverlay();
  // The world point of a client point, snapped when "SnapToGrid" is on.
  WorldPoint SnappedWorld(const DevicePoint& point) const;
  WorldPoint World(const DevicePoint& point) const;
  void Repaint();
  bool Shift(const ModifierKeys& keys) const { return keys.shift; }
  ModelDocument& Doc() const;

  ISchematicEditContext& view_;
  ISchematicEditWindow* window_ = nullptr;

  bool captured_ = false;
  bool temporaryMode_ = false;
  // The edit mode the middle button suspended, given back when it comes up. It outlasts the pan
  // itself: Esc releases the pointer, but the mode stays suspended (and the picture drawn as a
  // pan) until the button is up.
  std::optional<int> modeBeforePan_;
  // A new branch: its start junction chosen, its undo action open.
  bool branchInProgress_ = false;
  // An end of the new branch split a branch: the release that adds it shows the split notice.
  // Set by the split, cleared where the add ends (the add-junction click, the branch's release,
  // Esc).
  bool branchSplitDuringAdd_ = false;
  int branchStart_ = -1;
  int depthSourceJunction_ = 0;
  DevicePoint rubberLineStart_;
  // The undo actions made for the new branch so far (its ends), oldest first: joined with the
  // branch into one action when it is added, taken back when it is abandoned.
  std::vector<const CKTRUndoAction*> branchActions_;
  DevicePoint rightPress_;

  // The gesture starts (the one before it forgotten); the view's rotation flag, which the paint
  // reads, follows it.
  template <class G>
  G& Begin(G gesture) {
    gesture_ = std::move(gesture);
    GestureChanged();
    return std::get<G>(gesture_);
  }
  template <class G>
  G* In() {
    return std::get_if<G>(&gesture_);
  }
  void GestureChanged();
  Gesture gesture_;

  BandOverlay bandOverlay_;
  LineOverlay lineOverlay_;
  JunctionDragOverlay junctionOverlay_;
};

}  // namespace galv

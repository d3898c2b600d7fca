#pragma once
// The schematic view of a model, without its window: the two-dimensional drawing of the network
// in plan, in two vertical sections or in a projected three-dimensional mode. It keeps the
// records it draws (branches by BranchID, junctions by number, group status, labels), its
// display settings and the window of each view slot (view_geometry.h), follows the document's
// change batches record by record, and answers the commands of zoom, scrolling, axis view and
// group mode. The window (schematic/ui) shows it, hands it pointer and scroll events and paints
// what it draws.
//
// The view keeps no model data beyond its records: every change goes through the document, and
// every setting is an item of the model's settings, written back the moment a command changes
// it. Opening, painting and resizing the window write nothing but the settings a model that
// never showed a schematic lacks; fitting the window to its client area stays in memory.
// Applying a change batch refreshes records only: what follows from a change (an automatic
// length after a junction moved) is the document's, inside the batch that made the change.
//
// Painting reads the records and the model and writes neither: the value texts it draws are
// formatted once whenever the values change (a change of parameter, results or model), the
// fans come from the view's own list, and printing everything maps the whole network onto the
// page without touching the window on the screen.
//
// Cases: tests/schematic/schematic_view_open_test.cpp, schematic_view_updates_test.cpp,
// schematic_view_commands_test.cpp, schematic_paint_test.cpp, schematic_print_test.cpp;
// tests/ui/schematic_window_test.cpp, schematic_drawing_test.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/model_view_base.h"
#include "platform/host/host.h"
#include "schematic/network_layout.h"
#include "modeldb/label_record.h"
#include "schematic/branch_values.h"
#include "schematic/projection.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_finders.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_records.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_window_host.h"
#include "schematic/view_command_state.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

class CGalvwinDoc;
class CKTRAction;
struct DxfExportOptions;
class WorldPainter;
struct PaintState;
struct LegendRow;
class SchematicEditor;

// A printed page's parts (device pixels): the drawing's rectangle (the page less its margins),
// the part of it the network is fitted into, clear of the title block and the legend, and the
// window printed there.
struct SchematicPrintLayout {
  DeviceRect page;
  DeviceRect network;
  WorldTransform window;
};

// The view's page layout when printing: margins in inches, the orientation.
struct SchematicPageSetup {
  double leftMargin = 1.0, rightMargin = 1.0, topMargin = 1.0, bottomMargin = 1.0;
  bool landscape = false;
};

// `SchematicEditMode`: the mode a left press acts in (schematic_editor.h).
enum SchematicEditMode : int {
  EditModeSelect = 1,
  EditModeAddJunction = 2,
  EditModeAddBranch = 3,
  EditModeFanFixedQ = 4,
  EditModeAddLabel = 5,
  EditModeContaminant = 6,
  EditModeZoomWindow = 7,
  EditModeDelete = 8,
  EditModeEdit = 9,
  EditModeMergeJunctions = 10,
  EditModeRotate = 11,
};

// The state of a command: enabled, and ticked where it has a tick.
using SchematicCommandState = ViewCommandState;

// The font description of the schematic's texts on the screen and printers: "Arial", light.
LogFont DefaultScreenFont();

class CSchematicView : public CModelViewBase, private IGeometryStore {
 public:
  // The pick box of the hit tests: 8 device pixels each way.
  static constexpr int kPickPixels = 8;

  // Attaches the view to the model document.
  explicit CSchematicView(CGalvwinDoc& doc);
  ~CSchematicView() override;
  CSchematicView(const CSchematicView&) = delete;
  CSchematicView& operator=(const CSchematicView&) = delete;

  CGalvwinDoc& GetDoc() const { return doc_; }
  // The window that shows the view (null: none).
  void SetWindow(ISchematicWindow* window) { window_ = window; }

  // ==== Opening (schematic_view_open.cpp) ====================================================
  // Loads the records and the settings, fits every slot to the network when the model never
  // showed a schematic (and stores the geometry), else reads the stored geometry.
  void OnInitialUpdate();
  // Each refills its records from the document behind a wait cursor.
  void ReloadBranchMap();
  void ReloadJunctionMap();
  void ReloadGroupMap();
  void ReloadLabels();
  // The network's extents from the junctions at the branches' ends (after junctions were
  // added, moved or deleted).
  void UpdateModelExtents();
  // The caption of the view's frame: the document's title and " - Schematic".
  std::string GetCaption() const;

  // ==== Document updates (schematic_view_updates.cpp) ========================================
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;
  // Applies one change record of a batch; whether the view must repaint.
  bool ApplyChange(const CKTRAction& change);
  // Record operations: each on one record, nothing when the record is missing (or present, for
  // the adds).
  void AddBranchRecord(int branchId);
  bool ReloadBranchRecord(int branchId);
  void RemoveBranchRecord(int branchId);
  void AddJunctionRecord(int number);
  void ReloadJunctionRecord(int number);
  void RemoveJunctionRecord(int number);
  void RenumberJunctionRecord(int oldNumber, int newNumber);
  // Selection and marks.
  void SelectBranchesOfGroup(std::int32_t group);
  void MarkBranchesAtJunctions(int a, int b);
  void SelectContaminatedBranches();
  // "GroupMode" (0 to 2): stored, the other views told (HINT_GROUP_MODE), repainted.
  void SetGroupMode(int mode);
  // The level bar's group list with the active group selected.
  void FillLevelCombo();
  // The level bar's choice made the active group.
  void OnLevelChanged();

  // ==== The window onto the world (schematic_view_window.cpp) ================================
  // The client area changed: the current slot's window fitted to it (in memory).
  void OnClientResized(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // The mapping of the current slot onto the client area.
  WorldTransform Transform() const;
  void UpdateScrollBars();
  void OnScroll(bool vertical, SchematicGeometry::ScrollRequest request, int thumb = 0);
  // A wheel turn (rotation above 0: away from the user) with the keys held.
  void OnMouseWheel(int rotation, const ModifierKeys& keys);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoomReset();
  void OnZoomPrevious();
  // The window to a world rectangle (the zoom-window gesture); false when it is too small.
  bool ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  // The axis view (0 plan, -1 long section, -2 cross section), leaving 3-D mode.
  void SetAxisView(int axisView);
  void OnToggle3dMode();
  void RotateProjection(int step);
  // After zooming out and zooming to the network: gridlines too close together are spaced out
  // or hidden, as the user answers.
  void ThinGridlines();
  // "x = %d, y = %d" (and its section twins) of a client point; shown in the status bar.
  std::string CoordinatesText(const DevicePoint& point) const;
  void ShowCoordinates(const DevicePoint& point);

  // ==== Finding and painting (schematic_view_find.cpp) =======================================
  // The world point of a client point and the half sizes of 8 pixels.
  PickBox GetPickBox(const DevicePoint& point) const;
  int HitTestJunction(const DevicePoint& point);
  int HitTestBranch(const DevicePoint& point);
  std::vector<int> HitTestAllBranches(const DevicePoint& point);
  int HitTestLabel(const DevicePoint& point, ITextMeasure& measure, int pixelsPerInch);
  // The layout of the network in the current view, made again when something it depends on
  // changed.
  const NetworkIndex& Layout();
  // Something the layout depends on changed: it is made again when next needed.
  void InvalidateLayout() { layoutValid_ = false; }
  LayoutContext GetLayoutContext() const;

  // ==== Painting (schematic_paint.cpp) =======================================================
  // Draws the view onto the canvas: the background, then the window of the current view
  // mapped onto the whole canvas.
  void Paint(ISchematicCanvas& canvas);
  // The mapping of the current slot's window onto a device rectangle.
  WorldTransform Transform(const DeviceRect& device) const;
  // The layers of one paint of the window mapped by the transform (printing: for paper; the
  // title block and the legend are the page's, PrintPage).
  void PaintWindow(ISchematicCanvas& canvas, const WorldTransform& transform, bool printing);
  // The letter size of a paint in points: the printer's, or the screen's with the bonus of the
  // window's zoom.
  int LetterPoints(bool printing) const;
  // Formats the value text of every laid-out branch, of its fixed quantity and of every fan
  // (the paint does when the values changed).
  void RefreshValueTexts();
  // The shown values changed (parameter, colour mode, results): formatted again and drawn.
  void ValuesChanged() { Repaint(); }
  // The window only changed (zoom, scrolling, size): drawn again as it is.
  void Redraw();
  // The window only moved over the world at the same scale (scrolling, a pan): the window may
  // move the picture it has and paint what came into view.
  void Scrolled();

  // ==== Printing (schematic_view_print.cpp) ==================================================
  // The name of the view's page settings.
  static constexpr const char* kPageSetupName = "SchematicView";
  const SchematicPageSetup& PageSetup() const { return pageSetup_; }
  // Reads the view's page settings (added with their defaults when missing); kept as they
  // were when they cannot be read.
  void LoadPageSetup();
  // File > Page Setup: the page-setup dialog over the view's page settings and the printers,
  // the view's printer chosen; on OK the settings are stored and a printer chosen becomes the
  // view's ("SVDefaultPrinter"). The system's default printer is never changed.
  void OnFilePageSetup();
  // The drawing's rectangle on a page of width x height pixels at those resolutions: the page
  // less its margins.
  DeviceRect PrintRect(int width, int height, int ppiX, int ppiY) const;
  // The window printed onto a rectangle: the window shown on the screen, or with `everything`
  // the whole network, widened to at least its height and fitted whole into the middle of the
  // rectangle. The window on the screen stays as it is.
  WorldTransform PrintTransform(const DeviceRect& rect, bool everything) const;
  // A printed page: the drawing's rectangle, the title block and the legend in bands of its
  // own at its top and bottom (by their positions), and the network fitted into the rest.
  SchematicPrintLayout PrintLayout(const DeviceRect& page, const CanvasDevice& device,
                                   bool everything);
  // One printed page onto the drawing's rectangle of a page: nothing without branches, else
  // the page's background, the network clipped to its part of the page, then the title block
  // and the legend.
  void PrintPage(ISchematicCanvas& canvas, const DeviceRect& page, bool everything);
  // The printed legend's rows in the colour mode of a page: the colour ranges of the parameter
  // shown (when its branches take them) with their limits in the decimals of its values, or
  // the branch codes; none otherwise.
  std::vector<LegendRow> PrintedLegendRows(int colourMode);
  // The colour mode of a printed page: none on a printer without colours.
  int PrintedColourMode(const CanvasDevice& device) const;

  // ==== Commands (schematic_view_commands.cpp) ===============================================
  // Runs a command of the view; false when it has none of that id.
  bool OnCommand(unsigned id);
  // The command's state; false when the view leaves it to others.
  bool OnUpdateCommand(unsigned id, SchematicCommandState& state) const;

  // ==== Display options (schematic_view_display.cpp) =========================================
  // The display commands: what is shown and how it is coloured, the display switches, the
  // colour ranges, the view's bars, and the model commands of the view's menus; false for
  // other ids.
  bool OnDisplayCommand(unsigned id);
  bool OnUpdateDisplayCommand(unsigned id, SchematicCommandState& state) const;
  // "CurrentParam": stored when it changes, the values drawn again, the status text refreshed.
  void SetCurrentParam(int parameter);
  // "ColorMode" (0 none, 1 colour ranges, 2 branch codes) and whether the value texts show.
  void SetColorMode(int mode, bool showValuesToo);
  // The shown parameter's name and unit (and the fire time step) in the status pane.
  void ShowParameterStatus();
  std::string ParameterStatus() const;

  // ==== The display dialogs (schematic_view_dialogs.cpp) =====================================
  // Each opens its dialog over the view's settings and, after OK, stores what changed.
  bool OnDialogCommand(unsigned id);
  bool OnUpdateDialogCommand(unsigned id, SchematicCommandState& state) const;
  void OnJunctionRange();
  void OnLetterSize();
  void OnLabelPositions();
  void OnChooseLabelFont();
  void OnBackgroundColors();
  void OnJunctionColors();
  void OnLineHighlight();
  void OnGridSettings();
  void OnZoomWindow();

  // ==== Two parameters at once (schematic_view_dual.cpp) =====================================
  // Display > Two Parameters: the dialog, and when it is confirmed parameter 11; false for
  // other ids. Enabled always, ticked while the two parameters show.
  bool OnDualParameterCommand(unsigned id);
  bool OnUpdateDualParameterCommand(unsigned id, SchematicCommandState& state) const;
  // The two-parameter dialog over "DualParam1", "DualParam2", "DualColor1" and "DualColor2"
  // (each added with the view's value when missing); on OK the view takes the two parameters
  // and colours, stores the four and repaints. Whether the dialog was confirmed.
  bool EditDualParameters();

  // ==== DXF drawings (schematic_view_dxf.cpp) ================================================
  // Both commands are enabled only while the fire feature is off.
  static bool CanExchangeDxf();
  // A drawing's layer added to the model (its file and layer asked), in one batch this view
  // sends; then the view's records read again. False when nothing was imported.
  bool OnImportDxf();
  // Message 868 when the model has no branches, else ExportDxf.
  void OnExportDxf();
  // The file asked (Save As), then the parameter dialog (196); Cancel in either writes nothing.
  // The drawing written with the view's display settings: 1 written, 0 cancelled or failed.
  int ExportDxf();
  // The export's options: the dialog's choice with the view's settings of the moment.
  DxfExportOptions DxfOptions(int parameterIndex, bool junctionNumbers) const;

  // ==== Editing: edit modes, gestures, item commands (schematic_view_editing.cpp) ============
  // The editor of the view (made at first use), fed by the window's pointer and key events.
  SchematicEditor& Editor() const;
  // The editor's commands, asked by OnCommand and OnUpdateCommand first.
  bool OnEditModeCommand(unsigned id);
  bool OnUpdateEditModeCommand(unsigned id, SchematicCommandState& state) const;
  // Editing is blocked while only switched-on groups show and the active group is off.
  bool IsEditingBlocked() const;

  // ==== Fire results by time step (schematic_view_fire.cpp) ==================================
  // The result modes, the time-step commands (kept within 0 to "Max Time Index"), the result
  // kinds that mark branches, the fume-front and heat dialogs of the current branch, and the
  // critical conditions of the current branch or junction; false for another command.
  bool OnFireResultCommand(unsigned id);
  bool OnUpdateFireResultCommand(unsigned id, SchematicCommandState& state) const;
  // A choice in the fire-result bar: its mode, result kind, time step or junction value list.
  void OnFireResultChosen(unsigned listId);
  // The records as the result mode shows them at the time index, marked by the result kind;
  // then repainted.
  void ReloadFireResults();
  // "Max Time Index" of the model's last fire run (0 without one).
  int MaxFireTimeIndex() const;
  // The fire-result bar (shared by every schematic) shows this view's mode, result kind, time
  // steps, time step and junction value: its window became active, or a run changed the steps.
  void ShowFireResultBar();
  // A fire run ended (HINT_FIRE_RUN), whatever its outcome: the fire input shown at time index
  // 0, the run's time steps read again into the bar, the results reloaded.
  void OnFireRunEnded();
  // The critical conditions of the current branch (when its record is in a critical condition
  // at the step loaded) and of the current junction (when the run has its row at the view's time
  // index), each in its dialog and then repainted; whether the dialog was shown.
  bool ShowCurrentBranchCriticalConditions();
  bool ShowCurrentJunctionCriticalConditions();

  // ==== State ================================================================================
  const SchematicSettings& Settings() const { return settings_; }
  SchematicSettings& Settings() { return settings_; }
  SchematicGeometry& Geometry() { return geometry_; }
  const SchematicGeometry& Geometry() const { return geometry_; }
  BranchRecordMap& Branches() { return branches_; }
  JunctionRecordMap& Junctions() { return junctions_; }
  GroupStatusMap& Groups() { return groups_; }
  SchematicLabels& Labels() { return labels_; }
  const ProjectionAngles& Angles() const { return angles_; }
  std::int32_t ActiveGroupID() const { return activeGroup_; }
  bool IsActiveGroupOff() const { return activeGroupOff_; }
  int EditMode() const { return editMode_; }
  bool ValuesCurrent() const { return valuesCurrent_; }
  int currentJunction = -1;
  // The junction a drag holds: it and its branches are left out of the picture (the drag draws
  // them over it) until the drop.
  int draggedJunction = -1;
  int currentBranch = -1;
  int currentLabel = -1;
  int fireResultKind = 0;
  int fireResultMode = 0;
  int timeIndex = 0;
  bool junctionValueShown = false;
  int junctionValueKind = 0;
  bool showValues = true;
  bool rotateActive = false;
  bool panActive = false;
  int mergeFirstJunction = -1;
  const std::vector<SchematicFan>& Fans() const { return fans_; }
  void ReloadFans();
  // The font description of the screen and printers.
  const LogFont& ScreenFont() const { return screenFont_; }
  // How many repaints the view asked its window for (the tests count them).
  int RepaintRequests() const { return repaints_; }

 private:
  // IGeometryStore: the settings of the model.
  void StoreLong(const std::string& name, std::int32_t value) override;
  void StoreInt(const std::string& name, int value) override;

  // Opening: the stored geometry of every slot, its bounds kept around its window.
  void ReadStoredGeometry();
  void ReadProjectionAngles();
  // The projected network's extents (and the fit of the projection slot).
  ProjectedExtents ProjectedNetworkExtents() const;
  Matrix4 CurrentProjection() const;
  // Zoom commands end here: scroll bars and a repaint.
  void AfterZoom();
  // Fits the geometry's current slot to the network shown (the zoom to the network).
  void FitToNetwork(SchematicGeometry& geometry) const;
  // The formats of a parameter's values in the model's units.
  ValueFormat ValueFormatOf(int parameter);
  void FillPaintState(PaintState& state, const WorldPainter& painter, bool printing);
  void FillPrintedBlocks(PaintState& state);
  // Clears the values-current flag and asks the window for a repaint.
  void Repaint();
  void ShowCaption();
  void ApplyBatch(const CKTRMultiAction& batch);
  // Fire results: the mode, the time index and the result kind set (each reloads when it
  // changed); the result-kind list's position shown as its parameter.
  void SetFireResultMode(int mode);
  void SetFireTimeIndex(int index);
  void SetFireResultKind(int kind);
  void ShowResultKindPosition(int position);

  // Editing (schematic_view_editing.cpp): the editor works on the view's records and window.
  friend class SchematicEditor;
  struct EditorDeleter {
    void operator()(SchematicEditor* editor) const;
  };
  mutable std::unique_ptr<SchematicEditor, EditorDeleter> editor_;

  CGalvwinDoc& doc_;
  ISchematicWindow* window_ = nullptr;
  SchematicSettings settings_;
  SchematicGeometry geometry_;
  ProjectionAngles angles_;
  BranchRecordMap branches_;
  JunctionRecordMap junctions_;
  GroupStatusMap groups_;
  SchematicLabels labels_;
  std::vector<SchematicFan> fans_;
  LogFont screenFont_ = DefaultScreenFont();
  SchematicPageSetup pageSetup_;
  NetworkIndex index_;
  Matrix4 projection_{};  // of the last layout in 3-D mode
  bool layoutValid_ = false;
  std::int32_t activeGroup_ = -1;
  bool activeGroupOff_ = false;
  int units_ = 1;
  int editMode_ = EditModeSelect;
  bool valuesCurrent_ = false;
  bool reloadBranches_ = false;
  bool reloadJunctions_ = false;
  bool reloadGroups_ = false;
  bool reloadLabels_ = false;
  bool reloadFans_ = false;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int repaints_ = 0;
};

}  // namespace galv

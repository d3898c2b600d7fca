#pragma once
// The schematic view of a model, without its window: the two-dimensional drawing of the network
// in plan, in two vertical sections or in a projected three-dimensional mode. It keeps the
// records it draws (branches by BranchID, junctions by number, group status, labels), its
// display settings and the window of each view slot (view_geometry.h), follows the document's
// change batches record by record, and routes the commands of its menus. The window
// (schematic/ui) shows it, hands it pointer and scroll events and paints what it draws.
//
// The view owns parts that work on its state and delegates to them, each in a file of its own:
// moving the window over the world (SchematicNavigation), the hit tests (SchematicHitTests),
// keeping the records in step with the model (SchematicRecordUpdates), the group mode and the
// selections by group (SchematicGroupSelection), the display commands (SchematicDisplayOptions)
// and dialogs (SchematicDisplayDialogs), the fire results by time step (SchematicFireBrowsing),
// printing (SchematicPrinting), DXF drawings (SchematicDxfExchange), and the edit modes and
// gestures (SchematicEditor).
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
#include "modeldb/label_record.h"
#include "platform/host/host.h"
#include "schematic/branch_values.h"
#include "schematic/network_layout.h"
#include "schematic/projection.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_display_dialogs.h"
#include "schematic/schematic_display_options.h"
#include "schematic/schematic_dxf_exchange.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_finders.h"
#include "schematic/schematic_fire_browsing.h"
#include "schematic/schematic_group_selection.h"
#include "schematic/schematic_hit_tests.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_navigation.h"
#include "schematic/schematic_printing.h"
#include "schematic/schematic_record_updates.h"
#include "schematic/schematic_records.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_window_host.h"
#include "schematic/view_command_state.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

class ModelDocument;
class WorldPainter;
struct PaintState;
struct LegendRow;
class SchematicEditor;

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

class CSchematicView : public CModelViewBase {
 public:
  // Attaches the view to the model document.
  explicit CSchematicView(ModelDocument& doc);
  ~CSchematicView() override;

  ModelDocument& GetDoc() const { return doc_; }
  // The window that shows the view (null: none).
  void SetWindow(ISchematicWindow* window) { window_ = window; }

  // ==== The parts the view delegates to ======================================================
  // Each works on the view's records, settings and window (and is its friend).
  SchematicNavigation& Navigation() { return navigation_; }
  SchematicHitTests& HitTests() { return hitTests_; }
  SchematicRecordUpdates& Records() { return records_; }
  SchematicGroupSelection& GroupSelection() { return groupSelection_; }
  SchematicDisplayOptions& Display() { return display_; }
  SchematicFireBrowsing& FireBrowsing() { return fireBrowsing_; }
  SchematicPrinting& Printing() { return printing_; }
  const SchematicPrinting& Printing() const { return printing_; }
  SchematicDxfExchange& Dxf() { return dxf_; }
  // The editor of the view (made at first use), fed by the window's pointer and key events.
  SchematicEditor& Editor() const;

  // ==== Opening (schematic_view_open.cpp) ====================================================
  // Loads the records and the settings, fits every slot to the network when the model never
  // showed a schematic (and stores the geometry), else reads the stored geometry.
  void OnInitialUpdate();
  // The caption of the view's frame: the document's title and " - Schematic".
  std::string GetCaption() const;

  // ==== Document updates (schematic_view_updates.cpp) ========================================
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;

  // ==== Commands (schematic_view_commands.cpp) ===============================================
  // Runs a command of the view or of one of its parts; false when none has that id.
  bool OnCommand(unsigned id);
  // The command's state; false when the view leaves it to others.
  bool OnUpdateCommand(unsigned id, SchematicCommandState& state) const;

  // ==== The window onto the world (schematic_view_window.cpp) ================================
  // The client area changed: the current slot's window fitted to it (in memory).
  void OnClientResized(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // The mapping of the current slot onto the client area.
  WorldTransform Transform() const;
  // The whole network in the window, and the window to a world rectangle (Navigation()).
  void OnZoomReset() { navigation_.OnZoomReset(); }
  bool ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return navigation_.ZoomToRect(x1, y1, x2, y2);
  }

  // ==== The layout (schematic_view_find.cpp) =================================================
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
  // title block and the legend are the page's, SchematicPrinting::PrintPage).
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
  // The font description of the screen and printers.
  const LogFont& ScreenFont() const { return screenFont_; }
  // How many repaints the view asked its window for (the tests count them).
  int RepaintRequests() const { return repaints_; }

 private:
  friend class SchematicEditor;
  friend class SchematicNavigation;
  friend class SchematicHitTests;
  friend class SchematicRecordUpdates;
  friend class SchematicGroupSelection;
  friend class SchematicDisplayOptions;
  friend class SchematicDisplayDialogs;
  friend class SchematicFireBrowsing;
  friend class SchematicPrinting;
  friend class SchematicDxfExchange;

  // The formats of a parameter's values in the model's units.
  ValueFormat ValueFormatOf(int parameter);
  void FillPaintState(PaintState& state, const WorldPainter& painter, bool printing);
  // Clears the values-current flag and asks the window for a repaint.
  void Repaint();
  void ShowCaption();

  // The geometry writes what changed to the model's settings.
  class SettingsStore : public IGeometryStore {
   public:
    explicit SettingsStore(ModelDocument& doc) : doc_(doc) {}
    void StoreLong(const std::string& name, std::int32_t value) override;
    void StoreInt(const std::string& name, int value) override;

   private:
    ModelDocument& doc_;
  };

  struct EditorDeleter {
    void operator()(SchematicEditor* editor) const;
  };
  mutable std::unique_ptr<SchematicEditor, EditorDeleter> editor_;

  ModelDocument& doc_;
  SettingsStore settingsStore_{doc_};
  ISchematicWindow* window_ = nullptr;
  SchematicSettings settings_;
  SchematicGeometry geometry_{&settingsStore_};
  ProjectionAngles angles_;
  BranchRecordMap branches_;
  JunctionRecordMap junctions_;
  GroupStatusMap groups_;
  SchematicLabels labels_;
  std::vector<SchematicFan> fans_;
  LogFont screenFont_ = DefaultScreenFont();
  NetworkIndex index_;
  Matrix4 projection_{};  // of the last layout in 3-D mode
  bool layoutValid_ = false;
  std::int32_t activeGroup_ = -1;
  bool activeGroupOff_ = false;
  int units_ = 1;
  int editMode_ = EditModeSelect;
  bool valuesCurrent_ = false;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int repaints_ = 0;

  SchematicNavigation navigation_{*this};
  SchematicHitTests hitTests_{*this};
  SchematicRecordUpdates records_{*this};
  SchematicGroupSelection groupSelection_{*this};
  SchematicDisplayOptions display_{*this};
  SchematicDisplayDialogs displayDialogs_{*this};
  SchematicFireBrowsing fireBrowsing_{*this};
  SchematicPrinting printing_{*this};
  SchematicDxfExchange dxf_{*this};
};

}  // namespace galv

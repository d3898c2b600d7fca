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
// and dialogs (SchematicDisplayDialogs), the fire results by time step (FireBrowsing, the schematic's side of it in SchematicFireBrowsing),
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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/model_view_base.h"
#include "modeldb/label_record.h"
#include "platform/host/host.h"
#include "networkviews/branch_values.h"
#include "schematic/network_layout.h"
#include "schematic/projection.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_display_dialogs.h"
#include "schematic/schematic_display_options.h"
#include "schematic/schematic_dxf_exchange.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_finders.h"
#include "schematic/schematic_fire_browsing.h"
#include "schematic/schematic_group_selection.h"
#include "schematic/schematic_hit_tests.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_navigation.h"
#include "schematic/schematic_printing.h"
#include "schematic/schematic_record_updates.h"
#include "networkviews/network_records.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"
#include "schematic/schematic_window_host.h"
#include "networkviews/view_command_state.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

class ModelDocument;
class WorldPainter;
struct PaintState;
struct LegendRow;
class SchematicEditor;

// The font description of the schematic's texts on the screen and printers: "Arial", light.
LogFont DefaultScreenFont();

class CSchematicView : public CModelViewBase,
                       private SchematicViewMarks,
                       private ISchematicNavigationContext,
                       private ISchematicHitTestContext,
                       private ISchematicRecordContext,
                       private ISchematicGroupContext,
                       private ISchematicDisplayContext,
                       private ISchematicDialogsContext,
                       private ISchematicFireContext,
                       private ISchematicPrintingContext,
                       private ISchematicDxfContext,
                       private ISchematicEditContext {
 public:
  // Attaches the view to the model document.
  explicit CSchematicView(ModelDocument& doc);
  ~CSchematicView() override;

  ModelDocument& GetDoc() const { return doc_; }
  // The window that shows the view (null: none).
  void SetWindow(ISchematicWindow* window) { window_ = window; }

  // ==== The parts the view delegates to ======================================================
  // Each sees the view through a context of its own, declared in its header, that names what
  // it reads and what it may change; the view implements them privately.
  SchematicNavigation& Navigation() override { return navigation_; }
  SchematicHitTests& HitTests() override { return hitTests_; }
  SchematicRecordUpdates& Records() override { return records_; }
  SchematicGroupSelection& GroupSelection() override { return groupSelection_; }
  SchematicDisplayOptions& Display() override { return display_; }
  galv::FireBrowsing& FireBrowsing() { return fireBrowsing_; }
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
  // No database error leaves it: an update that cannot read keeps the records read last.
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;

  // ==== Commands (schematic_view_commands.cpp) ===============================================
  // Runs a command of the view or of one of its parts; false when none has that id.
  bool OnCommand(unsigned id);
  // The command's state; false when the view leaves it to others.
  bool OnUpdateCommand(unsigned id, SchematicCommandState& state) const override;
  // The view's settings as they are (its display settings, the window of each slot, the
  // projection's angles, with the edit mode and the value texts the display commands set beside
  // them): the step returned puts them back and asks for the picture they give, reading nothing
  // of the model. A command that could not store what it changed of them leaves the view as the
  // model holds it (model_document.h, Settings).
  std::function<void()> KeepSettings();

  // ==== The window onto the world (schematic_view_window.cpp) ================================
  // The client area changed: the current slot's window fitted to it, once the view has read its
  // geometry (stored with the model's settings when it is next drawn, Paint).
  void OnClientResized(int width, int height);
  int ClientWidth() const { return modes_.clientWidth; }
  int ClientHeight() const { return modes_.clientHeight; }
  // The mapping of the current slot onto the client area.
  WorldTransform Transform() const override;
  // The whole network in the window, and the window to a world rectangle (Navigation()).
  void OnZoomReset() { navigation_.OnZoomReset(); }
  bool ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return navigation_.ZoomToRect(x1, y1, x2, y2);
  }

  // ==== The layout (schematic_view_find.cpp) =================================================
  // The layout of the network in the current view, made again when something it depends on
  // changed.
  const NetworkIndex& Layout() override;
  // Something the layout depends on changed: it is made again when next needed.
  void InvalidateLayout() override { layoutValid_ = false; }
  LayoutContext GetLayoutContext() const override;

  // ==== Painting (schematic_paint.cpp) =======================================================
  // Draws the view onto the canvas: the background, then the window of the current view
  // mapped onto the whole canvas; then stores the window fitted to the client area where it
  // changed (SchematicGeometry::StoreScreenExtent).
  void Paint(ISchematicCanvas& canvas);
  // The mapping of the current slot's window onto a device rectangle.
  WorldTransform Transform(const DeviceRect& device) const;
  // The layers of one paint of the window mapped by the transform (printing: for paper, with
  // the title block and the legend last).
  void PaintWindow(ISchematicCanvas& canvas, const WorldTransform& transform,
                   bool printing) override;
  // The letter size of a paint in points: the printer's, or the screen's with the bonus of the
  // window's zoom.
  int LetterPoints(bool printing) const override;
  // Formats the value text of every laid-out branch, of its fixed quantity and of every fan
  // (the paint does when the values changed).
  void RefreshValueTexts();
  // The shown values changed (parameter, colour mode, results): formatted again and drawn.
  void ValuesChanged() { Repaint(); }
  // The window only changed (zoom, scrolling, size): drawn again as it is.
  void Redraw() override;
  // The window only moved over the world at the same scale (scrolling, a pan): the window may
  // move the picture it has and paint what came into view.
  void Scrolled() override;

  // ==== State ================================================================================
  const SchematicSettings& Settings() const override { return settings_; }
  SchematicSettings& Settings() { return settings_; }
  SchematicGeometry& Geometry() { return geometry_; }
  const SchematicGeometry& Geometry() const override { return geometry_; }
  BranchRecordMap& Branches() { return branches_; }
  const BranchRecordMap& Branches() const override { return branches_; }
  JunctionRecordMap& Junctions() { return junctions_; }
  const JunctionRecordMap& Junctions() const override { return junctions_; }
  GroupStatusMap& Groups() { return groups_; }
  const GroupStatusMap& Groups() const override { return groups_; }
  SchematicLabels& Labels() { return labels_; }
  const SchematicLabels& Labels() const { return labels_; }
  const ProjectionAngles& Angles() const override { return angles_; }
  std::int32_t ActiveGroupID() const { return modes_.activeGroup; }
  bool IsActiveGroupOff() const { return modes_.activeGroupOff; }
  int EditMode() const { return modes_.editMode; }
  bool ValuesCurrent() const { return modes_.valuesCurrent; }
  // The marks: the current items, the fire results shown, what moves the picture (set by the
  // editor's gestures, the fire browsing and the display commands).
  const SchematicViewMarks& Marks() const override { return *this; }
  // Tests only: the current branch and junction set as they are, where a user sets them with
  // the editor's clicks.
  void SetCurrentItemsForTest(int branch, int junction);
  // Tests only: the fire result mode and time index shown set as they are, without loading the
  // step.
  void SetFireStepForTest(int mode, int index) {
    fireResultMode = mode;
    timeIndex = index;
  }
  const std::vector<SchematicFan>& Fans() const override { return fans_; }
  // The font description of the screen and printers.
  const LogFont& ScreenFont() const { return screenFont_; }
  // How many repaints the view asked its window for (the tests count them).
  int RepaintRequests() const { return repaints_; }

 private:
  // The formats of a parameter's values in the model's units.
  ValueFormat ValueFormatOf(int parameter) override;
  void FillPaintState(PaintState& state, const WorldPainter& painter, bool printing) override;
  // Clears the values-current flag and asks the window for a repaint.
  void Repaint() override;
  void ShowCaption();
  // The work of OnUpdate.
  void ApplyUpdate(CViewBase* sender, long hint, CObject* hintObject);

  // What the parts read of the view and may change in it (their contexts).
  ModelDocument& Doc() override { return doc_; }
  ISchematicWindow* Window() override { return window_; }
  CViewBase* Sender() override { return this; }
  const SchematicViewModes& Modes() const override { return modes_; }
  SchematicSettings& ChangeSettings() override { return settings_; }
  SchematicGeometry& ChangeGeometry() override { return geometry_; }
  ProjectionAngles& ChangeAngles() override { return angles_; }
  BranchRecordMap& ChangeBranches() override { return branches_; }
  JunctionRecordMap& ChangeJunctions() override { return junctions_; }
  GroupStatusMap& ChangeGroups() override { return groups_; }
  SchematicLabels& ChangeLabels() override { return labels_; }
  void SetFans(std::vector<SchematicFan> fans) override { fans_ = std::move(fans); }
  void SetEditMode(int mode) override { modes_.editMode = mode; }
  void SetActiveGroup(std::int32_t group, bool off) override;
  void SetShowValues(bool show) override { showValues = show; }
  void SetFireResultKind(int kind) override { fireResultKind = kind; }
  SchematicEditMarks& EditMarks() override { return *this; }
  void BranchDeleted(int branchId) override;
  void JunctionDeleted(int number) override;
  void InvalidateValues() override { modes_.valuesCurrent = false; }

  // The geometry writes what changed to the model's settings.
  class SettingsStore : public IGeometryStore {
   public:
    explicit SettingsStore(ModelDocument& doc) : doc_(doc) {}
    void StoreLong(const std::string& name, std::int32_t value) override;
    void StoreInt(const std::string& name, int value) override;
    // Stored without a word when it cannot be: a resize is not the user's action.
    void StoreFitted(const std::string& name, std::int32_t value) override;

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
  // The view has read its geometry (OnInitialUpdate): the window is fitted to the client area
  // from then on.
  bool opened_ = false;
  SchematicViewModes modes_;
  int repaints_ = 0;

  // The editor's context, for the editor made at first use (Editor() const).
  ISchematicEditContext& editContext_{*this};

  SchematicNavigation navigation_{*this};
  SchematicHitTests hitTests_{*this};
  SchematicRecordUpdates records_{*this};
  SchematicGroupSelection groupSelection_{*this};
  SchematicDisplayOptions display_{*this};
  SchematicDisplayDialogs displayDialogs_{*this};
  SchematicFireBrowsing fireView_{*this};
  galv::FireBrowsing fireBrowsing_{fireView_, *this};
  SchematicPrinting printing_{*this};
  SchematicDxfExchange dxf_{*this};
};

}  // namespace galv

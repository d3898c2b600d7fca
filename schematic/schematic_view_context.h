#pragma once
// What a part of the schematic view sees of the view (schematic_view.h): the document's face,
// the window, the records and settings it draws from, the marks and modes it may change, what
// the view does for it (repaints, the layout, the mapping onto the client area) and the other
// parts it calls. The view makes one context and hands it to each part it owns; a part reaches
// the view through it alone, never through the view's members.
//
// Cases: tests/schematic/schematic_view_commands_test.cpp, schematic_editor_test.cpp (the parts
// driven through the view).
#include <cstdint>
#include <vector>

#include "networkviews/branch_values.h"
#include "schematic/network_layout.h"
#include "schematic/projection.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_labels.h"
#include "networkviews/network_records.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_window_host.h"
#include "networkviews/fire_browsing.h"
#include "networkviews/view_command_state.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

class CViewBase;
class ModelDocument;
class ISchematicCanvas;
class WorldPainter;
struct PaintState;
class SchematicNavigation;
class SchematicHitTests;
class SchematicRecordUpdates;
class SchematicGroupSelection;
class SchematicDisplayOptions;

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

// The view's marks, public on the view: its current items, the fire results shown and what
// moves the picture. The editor and the fire browsing set them; the paint reads them.
struct SchematicViewMarks : FireBrowsingState {
  int currentJunction = -1;
  // The junction a drag holds: it and its branches are left out of the picture (the drag draws
  // them over it) until the drop.
  int draggedJunction = -1;
  int currentBranch = -1;
  int currentLabel = -1;
  // The result kind that marks branches at the fire time step shown (0 none, 1 critical,
  // 2 backflow, 3 recirculation); the rest of the fire results shown is the base's.
  int fireResultKind = 0;
  bool showValues = true;
  // A rotation drag in 3-D mode, and a middle-button pan, are under way (the editor's gestures;
  // the paint and the projection follow them).
  bool rotateActive = false;
  bool panActive = false;
  int mergeFirstJunction = -1;
};

// The view's modes, read through the view's accessors and set by its parts.
struct SchematicViewModes {
  // The `SchematicEditMode` in force (the editor's, and the navigation's 3-D and zoom modes).
  int editMode = EditModeSelect;
  // The model's active group and whether it is off (the group selection and the updates).
  std::int32_t activeGroup = -1;
  bool activeGroupOff = false;
  // The value texts are formatted for the values shown (cleared by whatever changes them).
  bool valuesCurrent = false;
  // The model's units (1 metric).
  int units = 1;
  // The client area of the window, in pixels.
  int clientWidth = 0;
  int clientHeight = 0;
};

// What the view does for its parts.
class ISchematicViewActions {
 public:
  // The picture drawn again with its values formatted again.
  virtual void Repaint() = 0;
  // The picture drawn again as it is (the window only changed).
  virtual void Redraw() = 0;
  // The window moved over the world at the same scale.
  virtual void Scrolled() = 0;
  // The layout made again when next needed, and the layout itself.
  virtual void InvalidateLayout() = 0;
  virtual const NetworkIndex& Layout() = 0;
  virtual LayoutContext GetLayoutContext() const = 0;
  // The mapping of the current slot onto the client area.
  virtual WorldTransform Transform() const = 0;
  // Painting for the printer: the layers, the letter size, the paint's state and the formats.
  virtual void PaintWindow(ISchematicCanvas& canvas, const WorldTransform& transform,
                           bool printing) = 0;
  virtual int LetterPoints(bool printing) const = 0;
  virtual void FillPaintState(PaintState& state, const WorldPainter& painter, bool printing) = 0;
  virtual ValueFormat ValueFormatOf(int parameter) = 0;
  // The state of any of the view's commands.
  virtual bool OnUpdateCommand(unsigned id, ViewCommandState& state) const = 0;

 protected:
  ~ISchematicViewActions() = default;
};

// The context the view hands to each of its parts.
struct SchematicViewContext {
  // The document's face (every change goes through it) and the window (null: none).
  ModelDocument& doc;
  ISchematicWindow* const& window;
  ISchematicViewActions& view;
  // The view as the sender of its own changes (it applies them itself, not on the update).
  CViewBase* sender;
  // What the view draws: the parts keep them in step with the model.
  SchematicSettings& settings;
  SchematicGeometry& geometry;
  ProjectionAngles& angles;
  BranchRecordMap& branches;
  JunctionRecordMap& junctions;
  GroupStatusMap& groups;
  SchematicLabels& labels;
  std::vector<SchematicFan>& fans;
  SchematicViewMarks& marks;
  SchematicViewModes& modes;
  // The parts that others call.
  SchematicNavigation& navigation;
  SchematicHitTests& hitTests;
  SchematicRecordUpdates& records;
  SchematicGroupSelection& groupSelection;
  SchematicDisplayOptions& display;
};

}  // namespace galv

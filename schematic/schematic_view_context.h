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
#include "schematic/schematic_view_marks.h"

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

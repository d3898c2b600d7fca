#pragma once
// The schematic view's hit tests: the junction, branch or label under a client point, within a
// pick box of 8 device pixels each way, over the network as the view lays it out.
//
// Cases: tests/schematic/schematic_view_commands_test.cpp, schematic_finders_test.cpp.
#include <vector>

#include "networkviews/network_records.h"
#include "schematic/network_layout.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_finders.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

// What the hit tests read of the view and may change in it.
class ISchematicHitTestContext {
 public:
  // The records, settings, geometry and modes (the active group) the tests search.
  virtual const BranchRecordMap& Branches() const = 0;
  virtual const JunctionRecordMap& Junctions() const = 0;
  virtual const SchematicSettings& Settings() const = 0;
  virtual const SchematicGeometry& Geometry() const = 0;
  virtual const SchematicViewModes& Modes() const = 0;
  // The labels, each of which takes the box it is tested with.
  virtual SchematicLabels& ChangeLabels() = 0;
  // The mapping of the current slot onto the client area, and the layout the tests search
  // (made again when something it depends on changed) with its context.
  virtual WorldTransform Transform() const = 0;
  virtual const NetworkIndex& Layout() = 0;
  virtual LayoutContext GetLayoutContext() const = 0;

 protected:
  ~ISchematicHitTestContext() = default;
};

class SchematicHitTests {
 public:
  // The pick box of the hit tests: 8 device pixels each way.
  static constexpr int kPickPixels = 8;

  explicit SchematicHitTests(ISchematicHitTestContext& view) : view_(view) {}

  // The world point of a client point and the half sizes of 8 pixels.
  PickBox GetPickBox(const DevicePoint& point) const;
  int HitTestJunction(const DevicePoint& point);
  int HitTestBranch(const DevicePoint& point);
  std::vector<int> HitTestAllBranches(const DevicePoint& point);
  int HitTestLabel(const DevicePoint& point, ITextMeasure& measure, int pixelsPerInch);

 private:
  ISchematicHitTestContext& view_;
};

}  // namespace galv

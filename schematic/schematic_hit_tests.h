#pragma once
// The schematic view's hit tests: the junction, branch or label under a client point, within a
// pick box of 8 device pixels each way, over the network as the view lays it out.
//
// Cases: tests/schematic/schematic_view_commands_test.cpp, schematic_finders_test.cpp.
#include <vector>

#include "schematic/schematic_canvas.h"
#include "schematic/schematic_finders.h"
#include "schematic/schematic_labels.h"

namespace galv {

struct SchematicViewContext;

class SchematicHitTests {
 public:
  // The pick box of the hit tests: 8 device pixels each way.
  static constexpr int kPickPixels = 8;

  explicit SchematicHitTests(const SchematicViewContext& context) : ctx_(context) {}

  // The world point of a client point and the half sizes of 8 pixels.
  PickBox GetPickBox(const DevicePoint& point) const;
  int HitTestJunction(const DevicePoint& point);
  int HitTestBranch(const DevicePoint& point);
  std::vector<int> HitTestAllBranches(const DevicePoint& point);
  int HitTestLabel(const DevicePoint& point, ITextMeasure& measure, int pixelsPerInch);

 private:
  const SchematicViewContext& ctx_;
};

}  // namespace galv

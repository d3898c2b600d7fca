// The schematic view's hit tests over the network as it is laid out.
#include "schematic/schematic_hit_tests.h"

#include "schematic/letter_height.h"
#include "schematic/schematic_view.h"

namespace galv {

PickBox SchematicHitTests::GetPickBox(const DevicePoint& point) const {
  const WorldTransform transform = view_.Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  const double reach = transform.WorldLength(kPickPixels);
  return {world.x, world.y, reach, reach};
}

int SchematicHitTests::HitTestJunction(const DevicePoint& point) {
  const NetworkIndex& index = view_.Layout();
  return FindJunctionAt(view_.junctions_, &index, view_.GetLayoutContext(), GetPickBox(point),
                        view_.settings_.groupMode);
}

int SchematicHitTests::HitTestBranch(const DevicePoint& point) {
  const NetworkIndex& index = view_.Layout();
  return FindBranchAt(view_.branches_, view_.junctions_, &index, view_.GetLayoutContext(),
                      GetPickBox(point), view_.settings_.groupMode);
}

std::vector<int> SchematicHitTests::HitTestAllBranches(const DevicePoint& point) {
  view_.Layout();
  return FindBranchesAt(view_.branches_, view_.junctions_, view_.GetLayoutContext(),
                        GetPickBox(point), view_.geometry_.AxisView(), view_.settings_.groupMode);
}

int SchematicHitTests::HitTestLabel(const DevicePoint& point, ITextMeasure& measure,
                                    int pixelsPerInch) {
  LabelHitContext context;
  context.axisView = view_.geometry_.AxisView();
  context.groupMode = view_.settings_.groupMode;
  context.activeGroup = view_.activeGroup_;
  context.displayLabels = view_.settings_.displayLabels != 0;
  context.zoomBonus =
      LetterZoomBonus(view_.geometry_.ExtentX(false),
                      view_.geometry_.RightBound(false) - view_.geometry_.LeftBound());
  context.pixelsPerInch = pixelsPerInch;
  const WorldTransform transform = view_.Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  return HitTestLabelText(view_.labels_, context, transform, measure, world.x, world.y);
}

}  // namespace galv

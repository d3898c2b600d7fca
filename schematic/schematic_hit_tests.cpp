// The schematic view's hit tests over the network as it is laid out.
#include "schematic/schematic_hit_tests.h"

#include "schematic/letter_height.h"
#include "schematic/schematic_window_host.h"

namespace galv {

PickBox SchematicHitTests::GetPickBox(const DevicePoint& point) const {
  const WorldTransform transform = view_.Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  // Converted from pixels, so the tolerance looks the same on screen at every zoom: where a pixel
  // spans 2.5 world units, the reach is 20.
  const double reach = transform.WorldLength(kPickPixels);
  return {world.x, world.y, reach, reach};
}

int SchematicHitTests::HitTestJunction(const DevicePoint& point) {
  // Fetched before the records are searched, because bringing the layout up to date also renews
  // the points and drawn flags the finder reads.
  const NetworkIndex& index = view_.Layout();
  return FindJunctionAt(view_.Junctions(), &index, view_.GetLayoutContext(), GetPickBox(point),
                        view_.Settings().groupMode);
}

int SchematicHitTests::HitTestBranch(const DevicePoint& point) {
  const NetworkIndex& index = view_.Layout();
  return FindBranchAt(view_.Branches(), view_.Junctions(), &index, view_.GetLayoutContext(),
                      GetPickBox(point), view_.Settings().groupMode);
}

std::vector<int> SchematicHitTests::HitTestAllBranches(const DevicePoint& point) {
  // Called for its effect alone: FindBranchesAt reads the drawn flags but takes no index.
  view_.Layout();
  return FindBranchesAt(view_.Branches(), view_.Junctions(), view_.GetLayoutContext(),
                        GetPickBox(point), view_.Geometry().AxisView(), view_.Settings().groupMode);
}

// The measure and the resolution must be those the labels are drawn with, or the box tested
// differs from the text seen. No layout is needed, as labels carry their own positions.
int SchematicHitTests::HitTestLabel(const DevicePoint& point, ITextMeasure& measure,
                                    int pixelsPerInch) {
  LabelHitContext context;
  context.axisView = view_.Geometry().AxisView();
  context.groupMode = view_.Settings().groupMode;
  context.activeGroup = view_.Modes().activeGroup;
  context.displayLabels = view_.Settings().displayLabels != 0;
  context.zoomBonus =
      LetterZoomBonus(view_.Geometry().ExtentX(false),
                      view_.Geometry().RightBound(false) - view_.Geometry().LeftBound());
  context.pixelsPerInch = pixelsPerInch;
  const WorldTransform transform = view_.Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  return HitTestLabelText(view_.ChangeLabels(), context, transform, measure, world.x, world.y);
}

}  // namespace galv

// The schematic view's hit tests over the network as it is laid out.
#include "schematic/schematic_hit_tests.h"

#include "schematic/letter_height.h"
#include "schematic/schematic_view_context.h"

namespace galv {

PickBox SchematicHitTests::GetPickBox(const DevicePoint& point) const {
  const WorldTransform transform = ctx_.view.Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  const double reach = transform.WorldLength(kPickPixels);
  return {world.x, world.y, reach, reach};
}

int SchematicHitTests::HitTestJunction(const DevicePoint& point) {
  const NetworkIndex& index = ctx_.view.Layout();
  return FindJunctionAt(ctx_.junctions, &index, ctx_.view.GetLayoutContext(), GetPickBox(point),
                        ctx_.settings.groupMode);
}

int SchematicHitTests::HitTestBranch(const DevicePoint& point) {
  const NetworkIndex& index = ctx_.view.Layout();
  return FindBranchAt(ctx_.branches, ctx_.junctions, &index, ctx_.view.GetLayoutContext(),
                      GetPickBox(point), ctx_.settings.groupMode);
}

std::vector<int> SchematicHitTests::HitTestAllBranches(const DevicePoint& point) {
  ctx_.view.Layout();
  return FindBranchesAt(ctx_.branches, ctx_.junctions, ctx_.view.GetLayoutContext(),
                        GetPickBox(point), ctx_.geometry.AxisView(), ctx_.settings.groupMode);
}

int SchematicHitTests::HitTestLabel(const DevicePoint& point, ITextMeasure& measure,
                                    int pixelsPerInch) {
  LabelHitContext context;
  context.axisView = ctx_.geometry.AxisView();
  context.groupMode = ctx_.settings.groupMode;
  context.activeGroup = ctx_.modes.activeGroup;
  context.displayLabels = ctx_.settings.displayLabels != 0;
  context.zoomBonus = LetterZoomBonus(ctx_.geometry.ExtentX(false),
                                      ctx_.geometry.RightBound(false) - ctx_.geometry.LeftBound());
  context.pixelsPerInch = pixelsPerInch;
  const WorldTransform transform = ctx_.view.Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  return HitTestLabelText(ctx_.labels, context, transform, measure, world.x, world.y);
}

}  // namespace galv

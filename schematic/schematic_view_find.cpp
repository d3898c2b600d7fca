// The schematic view: the layout of the network and the hit tests.
#include "document/galvwin_doc.h"
#include "schematic/letter_height.h"
#include "schematic/schematic_view.h"

namespace galv {

LayoutContext CSchematicView::GetLayoutContext() const {
  LayoutContext context{settings_, groups_};
  context.activeGroup = activeGroup_;
  context.axisView = geometry_.AxisView();
  context.projection = geometry_.Mode3d() ? &projection_ : nullptr;
  return context;
}

const NetworkIndex& CSchematicView::Layout() {
  if (!layoutValid_) {
    if (geometry_.Mode3d()) projection_ = CurrentProjection();
    LayOutNetwork(branches_, junctions_, GetLayoutContext(), index_);
    layoutValid_ = true;
  }
  return index_;
}

PickBox CSchematicView::GetPickBox(const DevicePoint& point) const {
  const WorldTransform transform = Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  const double reach = transform.WorldLength(kPickPixels);
  return {world.x, world.y, reach, reach};
}

int CSchematicView::HitTestJunction(const DevicePoint& point) {
  const NetworkIndex& index = Layout();
  return FindJunctionAt(junctions_, &index, GetLayoutContext(), GetPickBox(point),
                        settings_.groupMode);
}

int CSchematicView::HitTestBranch(const DevicePoint& point) {
  const NetworkIndex& index = Layout();
  return FindBranchAt(branches_, junctions_, &index, GetLayoutContext(), GetPickBox(point),
                      settings_.groupMode);
}

std::vector<int> CSchematicView::HitTestAllBranches(const DevicePoint& point) {
  Layout();
  return FindBranchesAt(branches_, junctions_, GetLayoutContext(), GetPickBox(point),
                        geometry_.AxisView(), settings_.groupMode);
}

int CSchematicView::HitTestLabel(const DevicePoint& point, ITextMeasure& measure,
                                 int pixelsPerInch) {
  LabelHitContext context;
  context.axisView = geometry_.AxisView();
  context.groupMode = settings_.groupMode;
  context.activeGroup = activeGroup_;
  context.displayLabels = settings_.displayLabels != 0;
  context.zoomBonus = LetterZoomBonus(geometry_.ExtentX(false),
                                      geometry_.RightBound(false) - geometry_.LeftBound());
  context.pixelsPerInch = pixelsPerInch;
  const WorldTransform transform = Transform();
  const WorldPoint world = transform.ToWorld(point.x, point.y);
  return HitTestLabelText(labels_, context, transform, measure, world.x, world.y);
}

}  // namespace galv

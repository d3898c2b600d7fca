// The schematic view: the layout of the network in the current view.
#include "schematic/schematic_view.h"

namespace galv {

LayoutContext CSchematicView::GetLayoutContext() const {
  LayoutContext context{settings_, groups_};
  context.activeGroup = modes_.activeGroup;
  context.axisView = geometry_.AxisView();
  context.projection = geometry_.Mode3d() ? &projection_ : nullptr;
  return context;
}

const NetworkIndex& CSchematicView::Layout() {
  if (!layoutValid_) {
    if (geometry_.Mode3d()) projection_ = navigation_.CurrentProjection();
    LayOutNetwork(branches_, junctions_, GetLayoutContext(), index_);
    layoutValid_ = true;
  }
  return index_;
}

}  // namespace galv

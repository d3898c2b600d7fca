// The schematic view: its client area and the mapping of the current slot onto it (moving the
// window is SchematicNavigation's).
#include <algorithm>

#include "schematic/schematic_view.h"

namespace galv {

void CSchematicView::OnClientResized(int width, int height) {
  modes_.clientWidth = width;
  modes_.clientHeight = height;
  // Before the view has read its geometry there is no window to fit (and none to store).
  if (!opened_) return;
  geometry_.FitViewport(width, height);
  navigation_.UpdateScrollBars();
}

WorldTransform CSchematicView::Transform() const {
  const SlotGeometry& slot = geometry_.Current();
  const DeviceRect client{0, 0, std::max(modes_.clientWidth, 1), std::max(modes_.clientHeight, 1)};
  return WorldTransform(static_cast<double>(slot.origin.x), static_cast<double>(slot.origin.y),
                        static_cast<double>(slot.screenExtent.x),
                        static_cast<double>(slot.screenExtent.y), client);
}

}  // namespace galv

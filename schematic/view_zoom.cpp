// Zooming the current slot's window: steps in and out, the previous window, a rectangle, and
// the start of zoom to the network.
#include <algorithm>

#include "schematic/view_geometry.h"

namespace galv {

// Refused only when both extents are at the minimum; with one there, ZoomIn still shrinks the
// other and clamps this one.
bool SchematicGeometry::CanZoomIn() const {
  return !(Current().extent.x == kMinExtent && Current().extent.y == kMinExtent);
}

bool SchematicGeometry::CanZoomOut() const {
  return !(Current().extent.x == kMaxExtent && Current().extent.y == kMaxExtent);
}

// Takes half of each extent off with half, else a tenth, and moves the origin by half of that:
// extent 1000 at origin 200 becomes 900 at 250, if the far edge allows.
bool SchematicGeometry::ZoomIn(bool half) {
  if (!CanZoomIn()) return false;
  const std::int64_t divisor = half ? 2 : 10;
  const LogicalPoint extent = Current().extent, origin = Current().origin;
  const std::int64_t x = std::max(extent.x - extent.x / divisor, kMinExtent);
  const std::int64_t y = std::max(extent.y - extent.y / divisor, kMinExtent);
  // The centre stays, but the window keeps 50 units of the network's far edges.
  const std::int64_t originX = std::min(origin.x + (extent.x - x) / 2, RightBound(true) - 50);
  const std::int64_t originY = std::min(origin.y + (extent.y - y) / 2, TopBound(true) - 50);
  SetPrevOrigin(origin.x, origin.y);
  SetPrevExtent(extent.x, extent.y);
  SetOrigin(originX, originY);
  SetExtent(x, y);
  useStoredBounds_ = true;
  return true;
}

// The step is a share of the current extent, so it does not exactly undo ZoomIn: 1000 goes in to
// 900, then out to 990.
bool SchematicGeometry::ZoomOut(bool half) {
  if (!CanZoomOut()) return false;
  const std::int64_t divisor = half ? 2 : 10;
  const LogicalPoint extent = Current().extent, origin = Current().origin;
  const std::int64_t x = std::min(extent.x + extent.x / divisor, kMaxExtent);
  const std::int64_t y = std::min(extent.y + extent.y / divisor, kMaxExtent);
  // Half the growth goes before the origin, which holds the centre until kMinOrigin stops it.
  const std::int64_t originX = std::max(origin.x - (x - extent.x) / 2, kMinOrigin);
  const std::int64_t originY = std::max(origin.y - (y - extent.y) / 2, kMinOrigin);
  SetPrevOrigin(origin.x, origin.y);
  SetPrevExtent(extent.x, extent.y);
  SetOrigin(originX, originY);
  SetExtent(x, y);
  // The bounds the new window passes are widened to it.
  if (originY < BottomBound()) SetBottomBound(originY, true);
  if (originX < LeftBound()) SetLeftBound(originX, true);
  if (originY + y > TopBound(false)) SetTopBound(BottomBound() + y, true);
  if (originX + x > RightBound(false)) SetRightBound(LeftBound() + x, true);
  return true;
}

// Swaps the current window with the recorded one, so a second call goes back again. Only the
// extents are compared: when they are equal nothing happens, even if the origins differ.
bool SchematicGeometry::ZoomPrevious() {
  const SlotGeometry& slot = Current();
  if (slot.prevExtent == slot.extent) return false;
  // Copied first, so that no setter below can replace a value still to be stored.
  const LogicalPoint extent = slot.extent, origin = slot.origin;
  const LogicalPoint prevExtent = slot.prevExtent, prevOrigin = slot.prevOrigin;
  SetPrevExtent(extent.x, extent.y);
  SetPrevOrigin(origin.x, origin.y);
  SetExtent(prevExtent.x, prevExtent.y);
  SetOrigin(prevOrigin.x, prevOrigin.y);
  return true;
}

// Takes any two opposite corners: (500, 80) and (100, 300) ask for origin (100, 80) and extent 400
// by 220. A side shorter than kMinExtent is refused before anything is stored.
bool SchematicGeometry::ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                   std::int64_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < kMinExtent || y2 - y1 < kMinExtent) return false;
  const LogicalPoint extent = Current().extent, origin = Current().origin;
  SetPrevOrigin(origin.x, origin.y);
  SetPrevExtent(extent.x, extent.y);
  SetExtent(std::max(x2 - x1, kMinExtent), std::max(y2 - y1, kMinExtent));
  SetOrigin(std::min(x1, kMaxOrigin), std::min(y1, kMaxOrigin));
  if (x1 < LeftBound()) SetLeftBound(x1, true);
  if (y1 < BottomBound()) SetBottomBound(y1, true);
  if (y2 > TopBound(false)) SetTopBound(y2, true);
  if (x2 > RightBound(false)) SetRightBound(x2, true);
  return true;
}

// Leaves the current extent and origin alone. The previous extent becomes equal to the current
// one, so ZoomPrevious returns false until one of them changes.
void SchematicGeometry::BeginZoomReset() {
  useStoredBounds_ = false;
  const LogicalPoint extent = Current().extent;
  SetPrevExtent(extent.x, extent.y);
  SetPrevOrigin(LeftBound(), BottomBound());
}

}  // namespace galv

/*
 * Fixes one scale and the window corner's whole pixel at construction; the conversions both ways
 * then work from these two, so a point and its inverse share the same corner.
 */
#include "schematic/world_transform.h"

#include <algorithm>
#include <cmath>

namespace galv {

WorldTransform::WorldTransform(double originX, double originY, double extentX, double extentY,
                               const DeviceRect& device)
    : originX_(originX), originY_(originY), device_(device) {
  // An 800 by 600 device with extent 1000 by 500 gives 0.8 and 1.2, so 0.8 is used; an extent not
  // above zero counts as 1.0.
  const double sx = extentX > 0 ? device.Width() / extentX : 1.0;
  const double sy = extentY > 0 ? device.Height() / extentY : 1.0;
  scale_ = std::min(sx, sy);
  // An empty or inverted device rectangle ends here; the inverse mapping and the lengths divide by
  // the scale.
  if (!(scale_ > 0)) scale_ = 1.0;
  // floor(v + 0.5) rounds halves upwards on both sides of zero, which keeps the grid even there;
  // ToDevice must round the same way.
  cornerX_ = std::floor(originX_ * scale_ + 0.5);
  cornerY_ = std::floor(originY_ * scale_ + 0.5);
}

WorldPoint WorldTransform::ToDeviceExact(double x, double y) const {
  return {device_.left + (x * scale_ - cornerX_), device_.bottom - (y * scale_ - cornerY_)};
}

DevicePoint WorldTransform::ToDevice(double x, double y) const {
  // The point's pixel on the world's grid, then its place from the corner's: whole numbers, so
  // that the difference is exact however far from the world's origin the window lies.
  const double px = std::floor(x * scale_ + 0.5) - cornerX_;
  const double py = std::floor(y * scale_ + 0.5) - cornerY_;
  return {device_.left + static_cast<int>(px), device_.bottom - static_cast<int>(py)};
}

WorldPoint WorldTransform::ToWorldExact(double x, double y) const {
  return {(x - device_.left + cornerX_) / scale_, (device_.bottom - y + cornerY_) / scale_};
}

WorldPoint WorldTransform::ToWorld(int x, int y) const {
  const WorldPoint p = ToWorldExact(x, y);
  return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)};
}

double WorldTransform::WorldLength(double pixels) const { return std::abs(pixels) / scale_; }

// Uses the fitted scale, so the axis with room to spare shows more than its extent.
double WorldTransform::Right() const { return originX_ + device_.Width() / scale_; }

double WorldTransform::Top() const { return originY_ + device_.Height() / scale_; }

}  // namespace galv

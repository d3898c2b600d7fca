#include "schematic/world_transform.h"

#include <algorithm>
#include <cmath>

namespace galv {

WorldTransform::WorldTransform(double originX, double originY, double extentX, double extentY,
                               const DeviceRect& device)
    : originX_(originX), originY_(originY), device_(device) {
  const double sx = extentX > 0 ? device.Width() / extentX : 1.0;
  const double sy = extentY > 0 ? device.Height() / extentY : 1.0;
  scale_ = std::min(sx, sy);
  if (!(scale_ > 0)) scale_ = 1.0;
}

WorldPoint WorldTransform::ToDeviceExact(double x, double y) const {
  return {device_.left + (x - originX_) * scale_, device_.bottom - (y - originY_) * scale_};
}

DevicePoint WorldTransform::ToDevice(double x, double y) const {
  const WorldPoint p = ToDeviceExact(x, y);
  return {static_cast<int>(std::floor(p.x + 0.5)), static_cast<int>(std::floor(p.y + 0.5))};
}

WorldPoint WorldTransform::ToWorldExact(double x, double y) const {
  return {originX_ + (x - device_.left) / scale_, originY_ + (device_.bottom - y) / scale_};
}

WorldPoint WorldTransform::ToWorld(int x, int y) const {
  const WorldPoint p = ToWorldExact(x, y);
  return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)};
}

double WorldTransform::WorldLength(double pixels) const { return std::abs(pixels) / scale_; }

double WorldTransform::Right() const { return originX_ + device_.Width() / scale_; }

double WorldTransform::Top() const { return originY_ + device_.Height() / scale_; }

}  // namespace galv

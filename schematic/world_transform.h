#pragma once
// The mapping between the schematic's world (model units, y rising upwards) and a device
// (pixels, y falling downwards): the window of one view slot, origin at its lower left corner
// and its fitted extent, laid onto a device rectangle at one scale for both axes. The window's
// lower left corner lands on the rectangle's lower left corner. The same mapping serves the
// screen (the client rectangle) and a printed page (the page less its margins).
//
// The device's pixels lie on a grid fixed in the world at the scale (world point x on pixel
// round(x * scale), less the pixel of the window's corner): every point of a window moved at one
// scale lands the same whole number of pixels from where it landed before, so that a picture
// moved by that many pixels is the picture a paint at the new place makes. A point therefore
// lands within a pixel of its exact place (the corner on it exactly), not half a pixel.
//
// Cases: tests/schematic/world_transform_test.cpp.
#include <cstdint>

namespace galv {

struct DevicePoint {
  int x = 0;
  int y = 0;
  bool operator==(const DevicePoint&) const = default;
};

struct WorldPoint {
  double x = 0.0;
  double y = 0.0;
};

struct DeviceRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const DeviceRect&) const = default;
};

class WorldTransform {
 public:
  WorldTransform() = default;
  // origin: the window's lower left corner; extent: its fitted width and height (world units).
  WorldTransform(double originX, double originY, double extentX, double extentY,
                 const DeviceRect& device);

  // Pixels per world unit (the smaller of the two axes' scales, so the whole window shows).
  double Scale() const { return scale_; }
  // The device point of a world point before it is rounded to a pixel; ToDevice rounds it.
  WorldPoint ToDeviceExact(double x, double y) const;
  DevicePoint ToDevice(double x, double y) const;
  // The world point of a device point: the inverse of ToDeviceExact.
  WorldPoint ToWorldExact(double x, double y) const;
  // The world point of a device point, each coordinate rounded to the nearest whole unit.
  WorldPoint ToWorld(int x, int y) const;
  // The world length of a device length (a magnitude, always positive).
  double WorldLength(double pixels) const;
  // The visible world rectangle: left, bottom, right, top.
  double Left() const { return originX_; }
  double Bottom() const { return originY_; }
  double Right() const;
  double Top() const;

  bool operator==(const WorldTransform&) const = default;

 private:
  double originX_ = 0.0, originY_ = 0.0;
  DeviceRect device_{0, 0, 1, 1};
  double scale_ = 1.0;
  // The pixels of the window's corner on the world's grid of pixels.
  double cornerX_ = 0.0, cornerY_ = 0.0;
};

}  // namespace galv

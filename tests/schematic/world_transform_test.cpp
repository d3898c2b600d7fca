// The mapping between the world (y up) and a device (y down) at one scale.
#include "schematic/world_transform.h"

#include <cmath>

#include <gtest/gtest.h>

namespace galv::test {
namespace {

TEST(WorldTransformTest, TheWindowsLowerLeftCornerLandsOnTheDevicesLowerLeftCorner) {
  // 1000 x 750 world units from (-200, 50) onto 800 x 600 pixels: 0.8 pixels per unit.
  const WorldTransform t(-200, 50, 1000, 750, DeviceRect{0, 0, 800, 600});
  EXPECT_DOUBLE_EQ(t.Scale(), 0.8);
  EXPECT_EQ(t.ToDevice(-200, 50), (DevicePoint{0, 600}));
  EXPECT_EQ(t.ToDevice(800, 800), (DevicePoint{800, 0}));
  // The world's y rises upwards: a higher point is nearer the device's top.
  EXPECT_LT(t.ToDevice(0, 500).y, t.ToDevice(0, 400).y);
  EXPECT_DOUBLE_EQ(t.Left(), -200);
  EXPECT_DOUBLE_EQ(t.Right(), 800);
  EXPECT_DOUBLE_EQ(t.Top(), 800);
}

TEST(WorldTransformTest, PointsGoBothWaysWithinHalfAPixelOrHalfAUnit) {
  struct Case {
    double ox, oy, ex, ey;
    DeviceRect device;
  };
  const Case cases[] = {
      {0, 0, 1000, 1000, {0, 0, 500, 500}},              // 2 units per pixel
      {-35, 120, 50, 40, {0, 0, 800, 640}},              // 16 pixels per unit
      {-1000000000, 0, 1000000000, 1, {0, 0, 1000, 1}},  // the widest window
      {5000, -7000, 333, 250, {36, 36, 600, 500}},       // a page with margins
  };
  for (const Case& c : cases) {
    const WorldTransform t(c.ox, c.oy, c.ex, c.ey, c.device);
    for (int x = c.device.left; x <= c.device.right; x += 37)
      for (int y = c.device.top; y <= c.device.bottom; y += 41) {
        const WorldPoint exact = t.ToWorldExact(x, y);
        EXPECT_EQ(t.ToDevice(exact.x, exact.y), (DevicePoint{x, y}));
        // The rounded world point maps back to within half a unit's width in pixels.
        const WorldPoint rounded = t.ToWorld(x, y);
        const WorldPoint back = t.ToDeviceExact(rounded.x, rounded.y);
        EXPECT_LE(std::abs(back.x - x), t.Scale() / 2 + 1e-9);
        EXPECT_LE(std::abs(back.y - y), t.Scale() / 2 + 1e-9);
        EXPECT_EQ(rounded.x, std::floor(rounded.x));
      }
  }
}

TEST(WorldTransformTest, AWindowMovedAtOneScaleMovesEveryPointByTheSameWholePixels) {
  // Mended: each point was rounded from its exact place on its own, so a window moved by a
  // fraction of a pixel moved some points a pixel more than others, and the moved picture was
  // not the picture of a paint at the new place.
  // 0.87 pixels a unit; windows moved by 0.3 units to 1000 units.
  const DeviceRect device{0, 0, 870, 870};
  const WorldTransform from(-200, 50, 1000, 1000, device);
  for (double move : {0.3, 1.0, 7.0, 99.5, 1000.0}) {
    const WorldTransform to(-200 + move, 50 - move / 2, 1000, 1000, device);
    const WorldPoint a = from.ToDeviceExact(0, 0), b = to.ToDeviceExact(0, 0);
    const double dx = b.x - a.x, dy = b.y - a.y;
    EXPECT_EQ(dx, std::round(dx)) << move;
    EXPECT_EQ(dy, std::round(dy)) << move;
    for (double x = -250; x < 1000; x += 13.7)
      for (double y = 20; y < 1100; y += 29.3) {
        const DevicePoint p = from.ToDevice(x, y), q = to.ToDevice(x, y);
        EXPECT_EQ(q.x - p.x, dx) << move << " " << x;
        EXPECT_EQ(q.y - p.y, dy) << move << " " << y;
        // Within a pixel of the exact place.
        const double exactX = (x - to.Left()) * to.Scale();
        const double exactY = device.bottom - (y - to.Bottom()) * to.Scale();
        EXPECT_LT(std::abs(q.x - exactX), 1.0);
        EXPECT_LT(std::abs(q.y - exactY), 1.0);
      }
  }
}

TEST(WorldTransformTest, AnExtentOfTheOtherAspectShowsAllOfItAtTheSmallerScale) {
  // A window twice as wide as the device's aspect: the width decides the scale.
  const WorldTransform t(0, 0, 2000, 500, DeviceRect{0, 0, 400, 400});
  EXPECT_DOUBLE_EQ(t.Scale(), 0.2);
  EXPECT_EQ(t.ToDevice(2000, 0), (DevicePoint{400, 400}));
  EXPECT_DOUBLE_EQ(t.WorldLength(8), 40.0);
  EXPECT_DOUBLE_EQ(t.WorldLength(-8), 40.0);
}

}  // namespace
}  // namespace galv::test

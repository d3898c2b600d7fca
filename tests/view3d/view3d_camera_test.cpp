// The camera of the three-dimensional view: the turn of yaw and pitch, the presets, the
// projections and the pick region, and the mouse's rotation, panning, wheel zoom and flight.
#include <cmath>

#include <gtest/gtest.h>

#include "view3d/view3d_camera.h"

namespace galv::test {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const C3DVector& actual, const C3DVector& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A camera of a new view in a window of 800 x 600 pixels, looking at the origin.
VisualCamera NewCamera() {
  VisualCamera camera;
  camera.Resize(800, 600);
  camera.InitDefaults();
  camera.Compose();
  return camera;
}

TEST(VisualCamera, APlanLooksStraightDownWithNorthUpAndEastToTheRight) {
  VisualCamera camera = NewCamera();
  ExpectNear(camera.eye, {0, 0, 1000});
  ExpectNear(camera.up, {0, 1, 0});
  // The target in the middle of the window, a point east of it to the right, north above.
  const VisualCamera::WindowPoint middle = camera.Project({0, 0, 0});
  EXPECT_NEAR(middle.x, 400, 0.01);
  EXPECT_NEAR(middle.y, 300, 0.01);
  EXPECT_GT(camera.Project({100, 0, 0}).x, 400);
  EXPECT_LT(camera.Project({0, 100, 0}).y, 300);
  // Rows (cy, -sy cp, sy sp), (sy, cy cp, -cy sp), (0, sp, cp) at yaw pi, pitch pi/2.
  const CMatrix3 r = camera.Rotation();
  const float expected[9] = {-1, 0, 0, 0, 0, 1, 0, 1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(r.m[i], expected[i], kTolerance) << i;
}

TEST(VisualCamera, TheAxisPresetsTurnTheEyeToTheSections) {
  struct Case {
    const char* what;
    void (VisualCamera::*preset)();
    float pitch, yaw;
    C3DVector eyeOffset;
  };
  const Case cases[] = {
      {"plan", &VisualCamera::SetPlanView, 1.5707964f, 3.1415927f, {0, 0, 1000}},
      {"long section: from the south", &VisualCamera::SetLongView, 0, 3.1415927f, {0, -1000, 0}},
      {"cross section: from the east", &VisualCamera::SetCrossView, 0, -1.5707964f, {1000, 0, 0}},
  };
  for (const Case& c : cases) {
    VisualCamera camera = NewCamera();
    (camera.*c.preset)();
    camera.Compose();
    EXPECT_FLOAT_EQ(camera.pitch, c.pitch) << c.what;
    EXPECT_FLOAT_EQ(camera.yaw, c.yaw) << c.what;
    ExpectNear(camera.eyeOffset, c.eyeOffset, 0.1f);
    EXPECT_NEAR(camera.up.Dot(camera.eyeOffset), 0, 0.01) << c.what;
  }
}

TEST(VisualCamera, RotatingDownPastVerticalStopsAtAQuarterTurn) {
  VisualCamera camera = NewCamera();
  camera.Rotate(0, 10000);
  EXPECT_FLOAT_EQ(camera.pitch, 1.5707964f);
  camera.Rotate(0, -100000);
  EXPECT_FLOAT_EQ(camera.pitch, -1.5707964f);
  // Sideways: yaw -= dx x 0.005.
  camera.Rotate(100, 0);
  EXPECT_NEAR(camera.yaw, 3.1415927f - 0.5f, 1e-5);
}

TEST(VisualCamera, PanningMovesTheTargetOrTheParallelWindowWithThePointer) {
  VisualCamera camera = NewCamera();
  // Perspective: k = |eye offset| + 1000 = 2000; the target moves along the last frame's side
  // (west in a plan, so the scene follows the pointer east) and up.
  camera.Pan(10, 0);
  ExpectNear(camera.target, {-20, 0, 0});
  camera.Pan(0, 5);
  ExpectNear(camera.target, {-20, 10, 0});
  // Parallel: the window moves by a thousandth of its size per pixel.
  camera.orthographic = true;
  camera.Pan(10, 0);
  EXPECT_FLOAT_EQ(camera.orthoLeft, -1020);
  EXPECT_FLOAT_EQ(camera.orthoRight, 980);
  camera.Pan(0, 10);
  EXPECT_NEAR(camera.orthoTop, 1000 + 10 * 2000 * 0.001f * (800.0f / 600), 1e-3);
}

TEST(VisualCamera, TheWheelBringsTheEyeAStepCloserOrFlysThroughWhenClose) {
  VisualCamera camera = NewCamera();
  camera.Wheel(120, 400, 300);
  EXPECT_NEAR(camera.eyeOffsetBase.Length(), 1000 * std::sqrt(1 - 120 / 2000.0f), 0.01);
  camera.Wheel(-120, 400, 300);
  EXPECT_NEAR(camera.eyeOffsetBase.Length(),
              1000 * std::sqrt(1 - 120 / 2000.0f) * std::sqrt(1 + 120 / 2000.0f), 0.01);
  // A turn of several notches in one message below 2000 is one step of its size.
  for (int delta : {240, 1999, -480, -5000}) {
    VisualCamera turned = NewCamera();
    turned.Wheel(delta, 400, 300);
    EXPECT_NEAR(turned.eyeOffsetBase.Length(), 1000 * std::sqrt(1 - delta / 2000.0f), 0.05)
        << delta;
  }
  // Close to the target, forward moves the target through the scene (down, in a plan).
  camera.eyeOffsetBase = {0, 20, 0};
  camera.Compose();
  camera.Wheel(120, 400, 300);
  EXPECT_FLOAT_EQ(camera.eyeOffsetBase.Length(), 20);
  ExpectNear(camera.target, {0, 0, -12});
}

// Fault guarded: a wheel turn of 2000 or more in one message made the zoom factor zero or not a
// number, and the view was lost; a large turn now acts as that many notches.
TEST(VisualCamera, ALargeWheelTurnNeverLosesTheView) {
  for (int delta : {2000, 2400, 32767, -32768, 5000}) {
    VisualCamera camera = NewCamera();
    camera.Wheel(delta, 400, 300);
    camera.Compose();
    const float length = camera.eyeOffsetBase.Length();
    EXPECT_TRUE(std::isfinite(length)) << delta;
    EXPECT_GT(length, 0) << delta;
    EXPECT_TRUE(std::isfinite(camera.eye.x) && std::isfinite(camera.target.z)) << delta;
  }
  // Twenty notches in one message are twenty notches.
  VisualCamera one = NewCamera(), many = NewCamera();
  one.Wheel(2400, 400, 300);
  for (int i = 0; i < 20; ++i) many.Wheel(120, 400, 300);
  EXPECT_NEAR(one.eyeOffsetBase.Length(), many.eyeOffsetBase.Length(), 0.01);
}

TEST(VisualCamera, TheParallelZoomNeverInvertsItsWindow) {
  struct Case {
    const char* what;
    float amount;
    int x, y;
    float left, right;  // expected
  };
  const Case cases[] = {
      // a = 240: e = 48; at the middle both sides move by e.
      {"in at the middle", 240, 400, 300, -952, 952},
      // At the left edge the left side stays and the right one moves twice as far.
      {"in at the left edge", 240, 0, 300, -1000, 904},
      {"out at the middle", -240, 400, 300, -1048, 1048},
  };
  for (const Case& c : cases) {
    VisualCamera camera = NewCamera();
    camera.orthographic = true;
    camera.ZoomOrthoAt(c.amount, c.x, c.y);
    EXPECT_NEAR(camera.orthoLeft, c.left, 1e-3) << c.what;
    EXPECT_NEAR(camera.orthoRight, c.right, 1e-3) << c.what;
  }
  // A step wider than the window shrinks by tenths; below 1 unit nothing changes.
  VisualCamera narrow = NewCamera();
  narrow.orthographic = true;
  narrow.orthoLeft = -0.5f, narrow.orthoRight = 0.5f;
  narrow.ZoomOrthoAt(2 * 120, 400, 300);
  EXPECT_FLOAT_EQ(narrow.orthoLeft, -0.5f);
  EXPECT_FLOAT_EQ(narrow.orthoRight, 0.5f);
  for (int i = 0; i < 200; ++i) {
    VisualCamera& c = narrow;
    c.orthoLeft = -1000, c.orthoRight = 1000, c.orthoTop = 1000, c.orthoBottom = -1000;
    c.ZoomOrthoAt(static_cast<float>(i * 500), i * 4 % 800, i * 3 % 600);
    EXPECT_LE(c.orthoLeft, c.orthoRight) << i;
    EXPECT_GE(c.orthoTop, c.orthoBottom) << i;
  }
}

TEST(VisualCamera, ThePickRegionMapsTheClickedPixelOntoTheWholeView) {
  VisualCamera camera = NewCamera();
  const C3DVector point{120, -60, 0};
  const VisualCamera::WindowPoint shown = camera.Project(point);
  const GlMatrix clip =
      MultiplyGl(MultiplyGl(camera.PickMatrix(shown.x, shown.y, 1, 1), camera.Projection()),
                 camera.ModelView());
  double v[4];
  for (int row = 0; row < 4; ++row)
    v[row] =
        clip[row] * point.x + clip[4 + row] * point.y + clip[8 + row] * point.z + clip[12 + row];
  EXPECT_NEAR(v[0] / v[3], 0, 1e-6);
  EXPECT_NEAR(v[1] / v[3], 0, 1e-6);
  // The pick frustum holds the point and leaves out one 2 pixels away.
  const Frustum frustum = VisualCamera::FrustumOf(clip);
  EXPECT_TRUE(SphereInFrustum(frustum, point, 0));
  const float unitsPerPixel = 1.0f / static_cast<float>(camera.PixelsPerUnitAt(1000));
  EXPECT_FALSE(SphereInFrustum(frustum, point + C3DVector(2 * unitsPerPixel, 0, 0), 0));
}

TEST(VisualCamera, TheFarPlaneIsFarAfterAResize) {
  VisualCamera camera;
  camera.ResetProjection(800, 600);
  EXPECT_FLOAT_EQ(camera.farPlane, 100000);
  camera.Resize(800, 600);
  EXPECT_FLOAT_EQ(camera.farPlane, 100000000);
  // A height of 0 leaves the aspect as it was.
  camera.aspect = 1.5f;
  camera.clientHeight = 0;
  camera.Compose();
  EXPECT_FLOAT_EQ(camera.aspect, 1.5f);
}

}  // namespace
}  // namespace galv::test

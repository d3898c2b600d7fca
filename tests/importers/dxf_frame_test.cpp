// The model frame of imported drawings: the first import's fit, and a later import's, kept or
// widened, as one table of extents.
#include <string>

#include <gtest/gtest.h>

#include "importers/dxf_frame.h"

namespace galv::test {
namespace {

// Checks how a model frame, a factor and a slide per axis, is chosen so that drawing coordinates
// fit the model's range. A table runs each starting frame through the first or the later fit,
// which changes it in place, and compares the result with the expected frame. Further tests cover
// the widest extent taken, a midpoint with a fraction, and the conversion both ways.
struct Range {
  double min, max;
};

// Builds the extent from two opposite corners. An axis left out collapses to 0, so it fits a frame
// without a slide and the case tests the other axes alone.
DxfExtent ExtentOf(Range x, Range y = {0, 0}, Range z = {0, 0}) {
  DxfExtent extent;
  extent.Add(DxfPoint{x.min, y.min, z.min});
  extent.Add(DxfPoint{x.max, y.max, z.max});
  return extent;
}

// The existing extent is read only when later is true, so first-import cases leave it empty.
struct FrameCase {
  const char* name;
  bool later;
  DxfExtent drawing;
  DxfExtent existing;  // drawing units
  DxfFrame before;
  DxfFrame after;
};

// Slides are in model units, after the division by the factor: 1e11 to 1.25e11 has half-width
// 1.25e10, still 1.25e9 at factor 10, so the factor is 100 and the slide 1.125e11 / 100 = 1.125e9.
TEST(DxfFrameTest, TheFrameFitsTheDrawingAndKeepsWhatFits) {
  const FrameCase cases[] = {
      {"inside the range: nothing changes",
       false,
       ExtentOf({-5e8, 5e8}, {0, 1e9}),
       {},
       {1, {}},
       {1, {}}},
      {"X from 0 to 3e9: factor 10, no slide", false, ExtentOf({0, 3e9}), {}, {1, {}}, {10, {}}},
      {"X from 1.5e9 to 1.6e9: slide X of the midpoint",
       false,
       ExtentOf({1.5e9, 1.6e9}),
       {},
       {1, {}},
       {1, {1.55e9, 0, 0}}},
      {"Y below the range with factor 100: slide of the midpoint over the factor",
       false,
       ExtentOf({0, 0}, {-3e11, -2e11}),
       {},
       {100, {}},
       {100, {0, -2.5e9, 0}}},
      {"a wide drawing far out: factor and slide",
       false,
       ExtentOf({1e11, 1.25e11}),
       {},
       {1, {}},
       {100, {1.125e9, 0, 0}}},
      {"a slide of the model kept where the axis fits it",
       false,
       ExtentOf({0, 10}, {0, 10}),
       {},
       {1, {0, 5, 0}},
       {1, {0, 5, 0}}},
      {"a factor of 0 counts as 1", false, ExtentOf({0, 10}), {}, {0, {}}, {1, {}}},
      {"later: the drawing fits the model's frame",
       true,
       ExtentOf({1.5e9, 1.6e9}),
       ExtentOf({1.5e9, 1.6e9}),
       {1, {1.55e9, 0, 0}},
       {1, {1.55e9, 0, 0}}},
      {"later: a drawing beside the model's widens the factor",
       true,
       ExtentOf({1e9, 2.5e9}),
       ExtentOf({-1e9, 1e9}),
       {1, {}},
       {10, {}}},
      {"later: a drawing far off gets a slide, the factor stays",
       true,
       ExtentOf({4e9, 4.5e9}),
       ExtentOf({2.9e9, 3e9}),
       {1, {2.95e9, 0, 0}},
       {1, {3.7e9, 0, 0}}},
      {"later: an axis the common extent fits keeps its origin as the factor grows",
       true,
       ExtentOf({0, 4e9}, {1.5e9, 1.6e9}),
       ExtentOf({0, 1e9}, {1.5e9, 1.6e9}),
       {1, {0, 1.55e9, 0}},
       {10, {0, 1.55e8, 0}}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    DxfFrame frame = c.before;
    // A refusal ends the whole test here, as the frame would mean nothing to the checks below.
    ASSERT_TRUE(c.later ? FitDxfLaterImport(c.drawing, c.existing, frame)
                        : FitDxfFirstImport(c.drawing, frame));
    EXPECT_EQ(frame.factor, c.after.factor);
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(frame.slide[axis], c.after.slide[axis]) << axis;
    EXPECT_TRUE(DxfExtentFits(c.drawing, frame));
    if (c.later) {
      // A later import must also keep what the model already holds inside the frame.
      EXPECT_TRUE(DxfExtentFits(c.existing, frame));
    }
  }
}

TEST(DxfFrameTest, ADrawingWiderThanTheLargestFactorCanTakeIsRefused) {
  DxfFrame frame;
  EXPECT_FALSE(FitDxfFirstImport(ExtentOf({-1e300, 1e300}), frame));
  // The fit starts from the frame it is given, so each call gets a fresh one.
  frame = {};
  // The common extent, 0 to 2e30, has half-width 1e30, still 1e21 at factor 1e9.
  EXPECT_FALSE(FitDxfLaterImport(ExtentOf({1e30, 2e30}), ExtentOf({0, 1}), frame));
  // The widest a model keeps: 2e18 at factor 1e9.
  frame = {};
  EXPECT_TRUE(FitDxfFirstImport(ExtentOf({-1e18, 1e18}), frame));
  EXPECT_EQ(frame.factor, kDxfMaxFactor);
}

TEST(DxfFrameTest, AMidpointCutShortStillFits) {
  // The half-width is exactly the range, and the midpoint's fraction is cut off: the slide alone
  // would leave the largest value half a unit outside.
  DxfFrame frame;
  // The midpoint 4e9 + 0.5 cut to 4e9 would put the top at 1e9 + 0.5.
  const DxfExtent extent = ExtentOf({3e9 + 0.5, 5e9 + 0.5});
  ASSERT_TRUE(FitDxfFirstImport(extent, frame));
  EXPECT_TRUE(DxfExtentFits(extent, frame));
}

TEST(DxfFrameTest, TheFrameTakesDrawingCoordinatesIntoTheModelAndBack) {
  const DxfFrame frame{10, {1.5e8, -20, 0.5}};
  // 1.6e9 / 10 - 1.5e8 = 1e7: the factor divides first, then the slide is taken off.
  EXPECT_EQ(frame.ToModel(1.6e9, 0), 1e7);
  EXPECT_EQ(frame.ToModel(0, 1), 20);
  EXPECT_EQ(frame.ToDrawing(frame.ToModel(123.0, 2), 2), 123.0);
}

}  // namespace
}  // namespace galv::test

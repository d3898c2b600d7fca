// Zooming a view slot's window: the steps and their limits, the previous window, a zoom
// rectangle and the start of zoom to the network.
#include <string>

#include <gtest/gtest.h>

#include "tests/schematic/recording_geometry_store.h"

#include "schematic/view_geometry.h"

namespace galv::test {
namespace {

// The zooms act on the current slot, while Plan() reads the plan slot whatever is current. No test
// here sets an axis view, so they rely on the plan being the slot a new geometry starts with.
class ViewZoomTest : public ::testing::Test {
 protected:
  ViewZoomTest() {
    NetworkExtents network;
    network.minX = 0;
    network.minY = 0;
    // With a tenth of the size as margin, the network's bounds run from -1000 to 9000 on both
    // axes; the expected origins and bounds below rest on these numbers.
    network.sizeX = 10000;
    network.sizeY = 10000;
    geometry_.SetNetwork(network);
  }
  SlotGeometry& Plan() { return geometry_.Slot(ViewSlot::Plan); }
  // Writes the slot directly, so nothing reaches the store, and the previous window, the bounds
  // and the stored-bounds flag stay as an earlier step left them. Equal extents stand for a window
  // that fitting did not change.
  void SetWindow(LogicalPoint origin, LogicalPoint extent) {
    Plan().origin = origin;
    Plan().extent = Plan().screenExtent = extent;
  }

  // Declared before the geometry, which holds its address, so that it is built first and destroyed
  // last.
  RecordingGeometryStore store_;
  SchematicGeometry geometry_{&store_};
};

TEST_F(ViewZoomTest, StepsShrinkAndGrowTheWindowAboutItsCentreWithinTheLimits) {
  struct Case {
    const char* name;
    bool in;
    bool half;
    LogicalPoint extent;
    LogicalPoint expected;
  };
  // A tenth of 60 is 6, leaving 54. An axis at 50 stays there while the other still shrinks, and
  // the step counts as a change. Half as much again of 1400000000 would be 2100000000, so it is
  // held at 2000000000.
  const Case cases[] = {
      {"in a tenth", true, false, {60, 60}, {54, 54}},
      {"in to the least", true, false, {55, 55}, {50, 50}},
      {"in by half", true, true, {1000, 400}, {500, 200}},
      {"in: one axis at its least", true, false, {50, 1000}, {50, 900}},
      {"out a tenth", false, false, {1000, 500}, {1100, 550}},
      {"out by half to the most", false, true, {1400000000, 100}, {2000000000, 150}},
  };
  for (const Case& c : cases) {
    SetWindow({1000, 1000}, c.extent);
    const bool changed = c.in ? geometry_.ZoomIn(c.half) : geometry_.ZoomOut(c.half);
    EXPECT_TRUE(changed) << c.name;
    EXPECT_EQ(Plan().extent, c.expected) << c.name;
    EXPECT_EQ(Plan().prevExtent, c.extent) << c.name;
    EXPECT_EQ(Plan().prevOrigin, (LogicalPoint{1000, 1000})) << c.name;
    // The centre stays (to the unit the halves allow) unless an origin limit held it.
    if (c.expected.x < 1000000000) {
      // Half the change in width goes to each side: from 60 to 54 the origin moves to 1003, from
      // 1000 to 1100 it moves back to 950.
      EXPECT_EQ(Plan().origin.x, 1000 + (c.extent.x - c.expected.x) / 2) << c.name;
    }
  }
}

TEST_F(ViewZoomTest, TheStepsAreOffAtTheirLimits) {
  SetWindow({0, 0}, {50, 50});
  EXPECT_FALSE(geometry_.CanZoomIn());
  EXPECT_FALSE(geometry_.ZoomIn(false));
  EXPECT_TRUE(geometry_.CanZoomOut());
  SetWindow({0, 0}, {kMaxExtent, kMaxExtent});
  EXPECT_FALSE(geometry_.CanZoomOut());
  EXPECT_FALSE(geometry_.ZoomOut(true));
  EXPECT_TRUE(geometry_.CanZoomIn());
}

TEST_F(ViewZoomTest, ZoomingInSetsTheStoredBoundsAndKeepsTheOriginShortOfTheFarEdge) {
  // A window fitted narrower than asked ends at 8990 + 60: a step in by half would move the
  // origin to 9040, past that end less 50, where it is held.
  SetWindow({8990, 0}, {200, 200});
  // The far edge is measured with the fitted 60, not the 200 asked for: 8990 + 200 - 50 is 9140,
  // which would not hold the origin at all.
  Plan().screenExtent = {60, 60};
  geometry_.ZoomIn(true);
  EXPECT_EQ(Plan().origin.x, 8990 + 60 - 50);
  EXPECT_TRUE(geometry_.UseStoredBounds());
  EXPECT_EQ(store_.items["PlanExtentX"], 100);
}

TEST_F(ViewZoomTest, ZoomingOutWidensTheBoundsTheWindowPasses) {
  SetWindow({-1000, -1000}, {12000, 12000});
  geometry_.ZoomOut(true);
  // The width grows by 6000, half of it on each side, so the origin goes from -1000 to -4000, past
  // the network's bound of -1000.
  EXPECT_EQ(Plan().origin, (LogicalPoint{-4000, -4000}));
  EXPECT_EQ(Plan().extent, (LogicalPoint{18000, 18000}));
  EXPECT_TRUE(geometry_.UseStoredBounds());
  EXPECT_EQ(Plan().bounds.left, -4000);
  EXPECT_EQ(Plan().bounds.bottom, -4000);
  EXPECT_EQ(Plan().bounds.right, -4000 + 18000);
  EXPECT_EQ(Plan().bounds.top, -4000 + 18000);
  EXPECT_EQ(store_.items["PlanLeft"], -4000);
  // The origin does not go below -1000000000.
  SetWindow({-999999000, 0}, {1000000000, 100});
  // Growing by 500000000 would put the origin 250000000 lower, at -1249999000.
  geometry_.ZoomOut(true);
  EXPECT_EQ(Plan().origin.x, kMinOrigin);
}

TEST_F(ViewZoomTest, ZoomPreviousSwapsTheWindowsAndDoesNothingWithoutADifference) {
  SetWindow({100, 100}, {1000, 1000});
  Plan().prevOrigin = {100, 100};
  Plan().prevExtent = {1000, 1000};
  EXPECT_FALSE(geometry_.ZoomPrevious());
  geometry_.ZoomIn(true);
  // A copy, since Plan() returns a reference and the swap below overwrites the slot.
  const SlotGeometry zoomed = Plan();
  EXPECT_TRUE(geometry_.ZoomPrevious());
  EXPECT_EQ(Plan().extent, (LogicalPoint{1000, 1000}));
  EXPECT_EQ(Plan().origin, (LogicalPoint{100, 100}));
  EXPECT_EQ(Plan().prevExtent, zoomed.extent);
  EXPECT_EQ(Plan().prevOrigin, zoomed.origin);
  EXPECT_EQ(store_.items["PlanExtentX"], 1000);
  // And back again.
  EXPECT_TRUE(geometry_.ZoomPrevious());
  EXPECT_EQ(Plan().extent, zoomed.extent);
}

TEST_F(ViewZoomTest, AZoomRectangleTakesItsCornersInAnyOrderAndIgnoresOneUnder50) {
  SetWindow({0, 0}, {10000, 10000});
  // 149 - 100 is 49, one short of the least size; one narrow side is enough to refuse the
  // rectangle, and the window stays as it was.
  EXPECT_FALSE(geometry_.ZoomToRect(100, 100, 149, 400));
  EXPECT_FALSE(geometry_.ZoomToRect(100, 100, 400, 149));
  EXPECT_EQ(Plan().extent, (LogicalPoint{10000, 10000}));
  EXPECT_TRUE(geometry_.ZoomToRect(600, 900, 100, 300));
  EXPECT_EQ(Plan().origin, (LogicalPoint{100, 300}));
  EXPECT_EQ(Plan().extent, (LogicalPoint{500, 600}));
  EXPECT_EQ(Plan().prevExtent, (LogicalPoint{10000, 10000}));
  // Beyond the network: the bounds follow the rectangle, stored.
  EXPECT_TRUE(geometry_.ZoomToRect(-5000, 0, 100, 100));
  EXPECT_EQ(geometry_.LeftBound(), -5000);
  EXPECT_EQ(store_.items["PlanLeft"], -5000);
  EXPECT_TRUE(geometry_.UseStoredBounds());
}

TEST_F(ViewZoomTest, ZoomResetStartsFromTheNetworksBoundsAndKeepsTheWindowAsPrevious) {
  SetWindow({300, 300}, {200, 100});
  geometry_.SetUseStoredBounds(true);
  Plan().bounds = {-7, 7, 7, -7};
  geometry_.BeginZoomReset();
  EXPECT_FALSE(geometry_.UseStoredBounds());
  EXPECT_EQ(Plan().prevExtent, (LogicalPoint{200, 100}));
  // The network's bound, 0 less a tenth of 10000, and neither the window's 300 nor the stored -7:
  // the flag has to be cleared before the bounds are read.
  EXPECT_EQ(Plan().prevOrigin, (LogicalPoint{-1000, -1000}));
}

}  // namespace
}  // namespace galv::test

// Where a junction placed on a branch in a plane of the schematic lies in the third axis.
#include <gtest/gtest.h>

#include "document/branch_split_point.h"

namespace galv {
namespace {

TEST(BranchSplitPointTest, TheThirdCoordinateIsTakenAlongTheBranchWhereThePointProjects) {
  const struct {
    const char* what;
    int plane;
    JunctionPoint point;
    Position3 from, to;
    double expected;
  } cases[] = {
      // Fault mended: with both ends at the same Y the plan took a slope of 1, Z2 + (y - Y2),
      // which put a junction a quarter of the way along this branch at the To end's -50.
      {"level in Y", AxisPlan, {25, 0}, {0, 0, 0}, {100, 0, -50}, -12.0},
      {"diagonal", AxisPlan, {50, 50}, {0, 0, 10}, {100, 100, 30}, 20.0},
      {"off the line", AxisPlan, {50, 80}, {0, 0, 10}, {100, 0, 30}, 20.0},
      {"beyond the From end", AxisPlan, {-40, 0}, {0, 0, 10}, {100, 0, 30}, 10.0},
      {"beyond the To end", AxisPlan, {140, 0}, {0, 0, 10}, {100, 0, 30}, 30.0},
      {"a shaft seen from above", AxisPlan, {5, 5}, {5, 5, 0}, {5, 5, -300}, -150.0},
      {"cut toward zero", AxisPlan, {1, 0}, {0, 0, 0}, {3, 0, -10}, -3.0},
      {"longitudinal gives Y", AxisLong, {50, -25}, {0, 0, 0}, {100, 40, -50}, 20.0},
      {"cross-section gives X", AxisCross, {10, 5}, {100, 0, 0}, {300, 20, 10}, 200.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AcrossCoordinateOnBranch(c.plane, c.point, c.from, c.to), c.expected) << c.what;
}

TEST(BranchSplitPointTest, EachPlaneShowsTwoAxesAndLeavesTheThird) {
  EXPECT_EQ(PlaneAxes(AxisPlan), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(PlaneAxes(AxisLong), (std::pair<int, int>{1, 3}));
  EXPECT_EQ(PlaneAxes(AxisCross), (std::pair<int, int>{2, 3}));
  EXPECT_EQ(PlaneAxes(7), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(AxisAcross(AxisPlan), 3);
  EXPECT_EQ(AxisAcross(AxisLong), 2);
  EXPECT_EQ(AxisAcross(AxisCross), 1);
}

}  // namespace
}  // namespace galv

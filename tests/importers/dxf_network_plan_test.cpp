// The junctions and branches a layer's segments become, and the numbers new junctions get.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "importers/dxf_network_plan.h"

namespace galv::test {
namespace {

// One drawing's segments and the plan expected from them. Each pair in branches holds two indexes
// into points, the junction the segment starts at and the one it ends at. In the first case
// (0,0,0) is points[2] and (10,0,0) is points[1], so the first segment is {2, 1}.
struct PlanCase {
  const char* name;
  std::vector<DxfLineSegment> segments;
  std::vector<DxfPoint> points;  // expected, highest first
  std::vector<std::pair<std::uint32_t, std::uint32_t>> branches;
};

TEST(DxfNetworkPlanTest, DistinctEndsBecomeJunctionsHighestFirst) {
  const PlanCase cases[] = {
      {"two segments sharing an end exactly: three junctions, two branches",
       {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}},
       {{10, 5, 0}, {10, 0, 0}, {0, 0, 0}},
       {{2, 1}, {1, 0}}},
      {"ends that differ beyond the first decimal are two junctions",
       {{{0, 0, 0}, {10, 0, 0}}, {{10.04, 0, 0}, {20, 0, 0}}},
       {{20, 0, 0}, {10.04, 0, 0}, {10, 0, 0}, {0, 0, 0}},
       {{3, 2}, {1, 0}}},
      {"ordered by Z, then X, then Y, each descending",
       {{{5, 5, -10}, {5, 9, -10}}, {{1, 1, 0}, {9, 0, -10}}},
       {{1, 1, 0}, {9, 0, -10}, {5, 9, -10}, {5, 5, -10}},
       {{3, 2}, {0, 1}}},
      {"minus zero is zero",
       {{{-0.0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}},
       {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
       {{2, 0}, {2, 1}}},
      {"a segment of no length runs from its junction to itself; a repeated one is a second "
       "branch between the same junctions, either way round",
       {{{0, 0, 0}, {1, 0, 0}},
        {{3, 3, 3}, {3, 3, 3}},
        {{1, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}}},
       {{3, 3, 3}, {1, 0, 0}, {0, 0, 0}},
       {{2, 1}, {0, 0}, {1, 2}, {2, 1}}},
      {"no segments", {}, {}, {}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DxfNetworkPlan plan = PlanDxfNetwork(c.segments);
    // The vectors are compared in order, so a junction in the wrong place fails just as a missing
    // one does. The branch indexes below depend on this order.
    EXPECT_EQ(plan.points, c.points);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> branches;
    // Branches stay in the order of the segments and keep their direction: {1, 2} and {2, 1} are
    // different branches here.
    for (const auto& b : plan.branches) branches.emplace_back(b.from, b.to);
    EXPECT_EQ(branches, c.branches);
  }
}

TEST(DxfNetworkPlanTest, NewJunctionsTakeTheFreeNumbersFromTheStart) {
  const std::set<std::int32_t> used = {1, 2, 3, 4, 5, 8};
  const std::set<std::int32_t> givenUp = {10};
  // A number is unavailable for either reason, so 10 is skipped although no junction uses it.
  const auto taken = [&](std::int32_t n) { return used.count(n) != 0 || givenUp.count(n) != 0; };
  const struct {
    const char* name;
    std::int32_t start;
    std::size_t count;
    std::int32_t max;
    std::vector<std::int32_t> numbers;
  } cases[] = {
      {"the gaps first, a given-up number passed over", 1, 4, 10000, {6, 7, 9, 11}},
      {"from a start of its own", 8, 2, 10000, {9, 11}},
      {"past the last number back to the first", 9, 4, 12, {9, 11, 12, 6}},
      {"a start outside the numbers counts from 1", 0, 1, 10000, {6}},
      {"the numbers run out", 1, 5, 9, {6, 7, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The search wraps once: from 9 with a maximum of 12 it takes 9, skips 10, takes 11 and 12,
    // then goes on from 1 and finds 6. With a maximum of 9 only 6, 7 and 9 are free, so a request
    // for five returns three numbers.
    EXPECT_EQ(PlanJunctionNumbers(c.start, c.count, c.max, taken), c.numbers);
  }
}

}  // namespace
}  // namespace galv::test

// Which branches the layout draws and where, per filter and per view.
#include "schematic/network_layout.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

// Public, because the case lambdas reach the members through a NetworkLayoutTest reference; from a
// derived test class protected members could not be used that way.
class NetworkLayoutTest : public ::testing::Test {
 public:
  NetworkLayoutTest() {
    AddJunctionRecord(junctions_, 1, 0, 0, -10);
    AddJunctionRecord(junctions_, 2, 100, 0, -10, 7, 2);
    // Only X and Y are known, so the plan can place this junction but the long section cannot.
    AddJunctionRecord(junctions_, 3, 100, 50, 0, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN);
    // Has a record but lies beyond the default junction range, so a branch to it is stopped by the
    // range filter alone.
    AddJunctionRecord(junctions_, 20000, 300, 300, 0);
    // Group 1 is on and group 2 off; group 7, used by one case, is left out of the map on purpose.
    groups_[1] = 1;
    groups_[2] = 0;
  }
  // Lays out one branch under the settings; whether it is drawn.
  bool Drawn(const CBranch& branch) {
    // A new map and index each time, so no result of an earlier case carries over. The null last
    // member of the context means no 3-D projection.
    BranchRecordMap branches;
    branches.Add(branch);
    LayoutContext context{settings_, groups_, activeGroup_, axisView_, nullptr};
    NetworkIndex index;
    LayOutNetwork(branches, junctions_, context, index);
    const BranchRecord& record = *branches.Find(branch.m_nBranchID);
    // The filters decide only whether the branch is drawn; its visible state stays true even when
    // it is filtered out.
    EXPECT_TRUE(record.view.visible);
    return record.view.drawn;
  }

  JunctionRecordMap junctions_;
  GroupStatusMap groups_;
  SchematicSettings settings_;
  std::int32_t activeGroup_ = 1;
  int axisView_ = 0;
};

// Each rejected case departs from the plain one so that one filter can be blamed. The end numbered
// -4 ignores the range, for example, so that the missing record is what hides it.
TEST_F(NetworkLayoutTest, ABranchIsDrawnOnlyWhenItPassesEveryFilter) {
  struct Case {
    const char* name;
    CBranch branch;
    std::function<void(NetworkLayoutTest&)> setUp;
    bool drawn;
  };
  // A null setUp keeps the default settings and the plan view.
  const Case cases[] = {
      {"plain", MakeBranch(1, 1, 2, 1), nullptr, true},
      {"IR hidden", MakeBranch(1, 1, 2, 1, BRANCH_FLAG_FIXED_QUANTITY_IR),
       [](NetworkLayoutTest& t) { t.settings_.showIRBranches = 0; }, false},
      {"IR shown", MakeBranch(1, 1, 2, 1, BRANCH_FLAG_FIXED_QUANTITY_IR), nullptr, true},
      {"open end", MakeBranch(1, 1, 0, 1), nullptr, false},
      {"end without a record", MakeBranch(1, 1, 9999, 1), nullptr, false},
      {"end without a record, numbered below 0", MakeBranch(1, 1, -4, 1),
       [](NetworkLayoutTest& t) { t.settings_.ignoreJRange = 1; }, false},
      {"end outside the range", MakeBranch(1, 1, 20000, 1), nullptr, false},
      {"range ignored", MakeBranch(1, 1, 20000, 1),
       [](NetworkLayoutTest& t) { t.settings_.ignoreJRange = 1; }, true},
      {"group off, mode 1", MakeBranch(1, 1, 2, 2),
       [](NetworkLayoutTest& t) { t.settings_.groupMode = GroupModeStatus; }, false},
      {"group missing counts as on", MakeBranch(1, 1, 2, 7),
       [](NetworkLayoutTest& t) { t.settings_.groupMode = GroupModeStatus; }, true},
      {"group off, mode 0", MakeBranch(1, 1, 2, 2), nullptr, true},
      {"not the active group, mode 2", MakeBranch(1, 1, 2, 2),
       [](NetworkLayoutTest& t) { t.settings_.groupMode = GroupModeActive; }, false},
      {"the active group, mode 2", MakeBranch(1, 1, 2, 1),
       [](NetworkLayoutTest& t) { t.settings_.groupMode = GroupModeActive; }, true},
      {"Z unknown, plan", MakeBranch(1, 1, 3, 1), nullptr, true},
      {"Z unknown, long section", MakeBranch(1, 1, 3, 1),
       [](NetworkLayoutTest& t) { t.axisView_ = AxisLong; }, false},
  };
  // The junctions' numbers sparse (their records looked up in the map), then dense (in a table
  // by number).
  for (const char* numbers : {"sparse", "dense"}) {
    // Fills 4 to 4999 and keeps them, so the dense pass has to come second. Junction 9999 still
    // has no record and 20000 is still out of range, so the expected results hold in both passes.
    if (std::string(numbers) == "dense")
      for (int number = 4; number < 5000; ++number)
        AddJunctionRecord(junctions_, number, 500, 500, 0);
    for (const Case& c : cases) {
      // Reset before setUp, or a filter switched on by one case would leak into the next.
      settings_ = SchematicSettings();
      axisView_ = 0;
      if (c.setUp) c.setUp(*this);
      EXPECT_EQ(Drawn(c.branch), c.drawn) << c.name << ", numbers " << numbers;
    }
  }
}

// The branch runs from junction 2 to junction 1, so x1 and y1 must belong to junction 2 although
// its number is higher.
TEST_F(NetworkLayoutTest, EndPointsAreTheJunctionsPointsInTheViewFromEndFirst) {
  BranchRecordMap branches;
  branches.Add(MakeBranch(1, 2, 1));
  NetworkIndex index;
  LayOutNetwork(branches, junctions_, {settings_, groups_, 1, AxisLong, nullptr}, index);
  // A reference into the map's record, so after the second layout below it shows the new points
  // without another lookup.
  const BranchViewState& view = branches.Find(1)->view;
  // Z -10 made whole by adding 0.5 and cutting toward zero: -9.
  EXPECT_EQ(view.x1, 100);
  EXPECT_EQ(view.y1, -9);
  EXPECT_EQ(view.x2, 0);
  EXPECT_EQ(view.y2, -9);
  // Laying out also marks the junctions that a drawn branch ends at; no branch here uses junction
  // 3.
  EXPECT_TRUE(junctions_[1].branchDrawn);
  EXPECT_FALSE(junctions_[3].branchDrawn);
  // Junction 3 has no Z: no point in the long section.
  EXPECT_FALSE(junctions_[3].point.has_value());
  // In 3-D mode the points are projected: without rotation, X and Y.
  NetworkExtents network;
  // The long section is still passed with the matrix, but the matrix wins: y1 turns from -9, taken
  // from Z, to 0, the Y of junction 2.
  const Matrix4 flat = BuildProjection(network, 0.0, 0.0);
  LayOutNetwork(branches, junctions_, {settings_, groups_, 1, AxisLong, &flat}, index);
  EXPECT_EQ(view.x1, 100);
  EXPECT_EQ(view.y1, 0);
}

}  // namespace
}  // namespace galv::test

// The scene pass of the three-dimensional view: which branches are drawn, ghosted or skipped,
// their frames, half sizes, texts, colours and velocities, and the target a new view takes.
#include <cmath>

#include <gtest/gtest.h>

#include "view3d/view3d_scene.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/view3d/view3d_fixture.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

// The model's colours as a pass asks for them: the ranges of "Quantity" (limits 10, 20, ...
// with colours 3, 5, 7, ...), the code colours (code c has colour c + 8), counting the reads of
// the ranges.
class SceneColours : public ISceneColours {
 public:
  SceneColours() {
    for (int i = 0; i < 8; ++i)
      codes_.codes[i] = static_cast<std::uint8_t>(i),
      codes_.colours[i] = static_cast<std::uint8_t>(i + 8);
  }
  ColorRanges RangesOf(const std::string& name) override {
    ++rangeReads;
    names.push_back(name);
    ColorRanges ranges;
    for (int i = 0; i < 6; ++i) {
      ranges.maxima[i] = 10.0 * (i + 1);
      ranges.colours[i] = static_cast<std::uint8_t>(3 + 2 * i);
    }
    return ranges;
  }
  const BranchCodeColors& CodeColors() override { return codes_; }
  const ColorPalette& Palette() override { return palette_; }
  ColumnDecimals& Decimals() override { return decimals_; }
  int rangeReads = 0;
  std::vector<std::string> names;

 private:
  BranchCodeColors codes_;
  ColorPalette palette_ = TestPalette();
  ColumnDecimals decimals_{1};
};

class ScenePassTest : public ::testing::Test {
 protected:
  // Junctions: 1 (0, 0, 0), 2 (100, 0, 0), 3 (0, 0, -50) below 1, 4 at 1's place, 5 without
  // any known coordinate; branches 10: 1-2 level east, 11: 1-3 straight down, 12: 1-4 of length
  // 0, 13: 1-5 and 14: 1-99 (no such junction), 15: 0-2 (open end).
  ScenePassTest() {
    AddJunctionRecord(junctions_, 1, 0, 0, 0);
    AddJunctionRecord(junctions_, 2, 100, 0, 0);
    AddJunctionRecord(junctions_, 3, 0, 0, -50);
    AddJunctionRecord(junctions_, 4, 0, 0, 0);
    AddJunctionRecord(junctions_, 5, 7, 8, 9, 0);
    const int ends[][3] = {{10, 1, 2}, {11, 1, 3}, {12, 1, 4}, {13, 1, 5}, {14, 1, 99}, {15, 0, 2}};
    for (const auto& e : ends) {
      CBranch b = MakeBranch(e[0], e[1], e[2], 7);
      b.m_dQuantity = 25;
      b.m_dArea = 4;
      b.m_byBranchCode = 2;
      branches_.Add(b);
    }
  }
  std::vector<SceneBranch> Pass() {
    return RunScenePass(branches_, junctions_, groups_, selected_, states_, settings_, origin_,
                        colours_, pass_);
  }
  const SceneBranch* Find(const std::vector<SceneBranch>& scene, int id) {
    for (const SceneBranch& b : scene)
      if (b.branchId == id) return &b;
    return nullptr;
  }

  // Two decimals in every column.
  struct TwoDecimals : ForwardingMainFrame {
    int GetColumnPrecision(const std::string&, int) override { return 2; }
  } mainFrame_;
  BranchRecordMap branches_;
  JunctionRecordMap junctions_;
  GroupStatusMap groups_;
  std::map<int, bool> selected_;
  std::unordered_map<int, VisualBranchState> states_;
  SceneSettings settings_;
  SceneOrigin origin_;
  SceneColours colours_;
  ScenePassState pass_;
};

TEST_F(ScenePassTest, BranchesWithoutTwoPlacedEndsAreSkipped) {
  pass_.recentre = true;
  const std::vector<SceneBranch> scene = Pass();
  // 12 has length 0; 13 ends at a junction of no known place; 14 at none; 15 is open.
  ASSERT_EQ(scene.size(), 2u);
  EXPECT_EQ(scene[0].branchId, 10);
  EXPECT_EQ(scene[1].branchId, 11);
  // The first branch drawn takes the camera's target to its From end, once.
  EXPECT_FALSE(pass_.recentre);
  EXPECT_EQ(pass_.target, C3DVector(0, 0, 0));
  EXPECT_TRUE(pass_.scenePrepared);
  EXPECT_TRUE(pass_.coloursValid);
  // The branch of length 0 still gets its colour and text.
  EXPECT_TRUE(states_.count(12) != 0);
  EXPECT_FALSE(states_.count(14) != 0);
}

TEST_F(ScenePassTest, AVerticalBranchTurnsStraightDownAndALevelOneRunsEast) {
  const std::vector<SceneBranch> scene = Pass();
  const SceneBranch* level = Find(scene, 10);
  const SceneBranch* shaft = Find(scene, 11);
  ASSERT_NE(level, nullptr);
  ASSERT_NE(shaft, nullptr);
  EXPECT_FLOAT_EQ(level->length, 100);
  EXPECT_NEAR(level->frame.yaw, 0, 1e-6);
  EXPECT_NEAR(level->frame.pitch, 0, 1e-6);
  EXPECT_NEAR(level->At(100, 0, 0).x, 100, 1e-3);
  // Yaw 0 and pitch -90 degrees: the branch's x runs down.
  EXPECT_FLOAT_EQ(shaft->frame.yaw, 0);
  EXPECT_NEAR(shaft->frame.pitch * 180 / 3.1415927f, -90, 1e-4);
  EXPECT_NEAR(shaft->At(50, 0, 0).z, -50, 1e-3);
  // Across stays level, up turns horizontal.
  EXPECT_NEAR(shaft->frame.acrossY.z, 0, 1e-6);
  // Diagonal up to the north-west at 45 degrees: the frame's x runs along it (the yaw is -225
  // degrees, a turn of 135).
  const C3DVector up = C3DVector(-1, 1, std::sqrt(2.0f)).Normalised();
  const BranchFrame diagonal = BranchFrameOf(up);
  EXPECT_NEAR(std::remainder(diagonal.yaw * 180 / 3.1415927f, 360.0f), 135, 1e-3);
  EXPECT_NEAR(diagonal.pitch * 180 / 3.1415927f, 45, 1e-3);
  EXPECT_NEAR((diagonal.alongX - up).Length(), 0, 1e-5);
  EXPECT_NEAR(diagonal.upZ.Dot(up), 0, 1e-5);
  EXPECT_GT(diagonal.upZ.z, 0);
}

TEST(SceneTubes, HalfSizesComeFromTheProfileOrTheAreaOrAreOne) {
  struct Case {
    const char* what;
    int profile;
    double diameter, width, height, area;
    float w, h;
  };
  const Case cases[] = {
      {"round", 1, 4, 9, 9, 9, 2, 2},
      {"rectangle", 0, 0, 6, 4, 0, 3, 2},
      {"arched", 2, 0, 6, 4, 0, 3, 2},
      {"no sizes: the area's square", 0, 0, 0, 4, 16, 2, 2},
      {"nothing at all", 0, 0, 0, 0, 0, 1, 1},
      {"round of no diameter", 1, 0, 6, 4, 36, 3, 3},
  };
  for (const Case& c : cases) {
    CBranch b;
    b.m_nAirwayProfile = c.profile;
    b.m_dDiameter = c.diameter;
    b.m_dWidth = c.width;
    b.m_dHeight = c.height;
    b.m_dArea = c.area;
    const auto [w, h] = TubeHalfSizes(b);
    EXPECT_FLOAT_EQ(w, c.w) << c.what;
    EXPECT_FLOAT_EQ(h, c.h) << c.what;
  }
}

TEST_F(ScenePassTest, GroupModesGhostTheBranchesNotShown) {
  branches_.Find(10)->data.m_nGroupID = 7;
  branches_.Find(11)->data.m_nGroupID = 8 + 0x10000;  // the low 16 bits are group 8
  groups_[7] = 1;
  groups_[8] = 0;
  struct Case {
    int mode;
    std::int32_t active;
    bool ghost10, ghost11;
  };
  const Case cases[] = {
      {0, -1, false, false}, {1, -1, false, true}, {2, 7, false, true}, {2, 8, true, true}};
  for (const Case& c : cases) {
    settings_.groupMode = c.mode;
    settings_.activeGroup = c.active;
    const std::vector<SceneBranch> scene = Pass();
    EXPECT_EQ(Find(scene, 10)->ghost, c.ghost10) << c.mode << " " << c.active;
    EXPECT_EQ(Find(scene, 11)->ghost, c.ghost11) << c.mode << " " << c.active;
  }
  // A group the status map lacks counts as switched off.
  groups_.erase(7);
  settings_.groupMode = 1;
  EXPECT_TRUE(Find(Pass(), 10)->ghost);
}

TEST_F(ScenePassTest, ColourModesColourByNothingRangesOrCodes) {
  settings_.currentParameter = 0;  // Quantity 25.00: the third range, colour 7 (blue)
  const ColorPalette palette = TestPalette();
  struct Case {
    int mode;
    Colorref colour;
  };
  const Case cases[] = {{0, 0}, {1, palette[7]}, {2, palette[10]}};
  for (const Case& c : cases) {
    settings_.colourMode = c.mode;
    pass_.coloursValid = false;
    EXPECT_EQ(Find(Pass(), 10)->colour, c.colour) << c.mode;
  }
  // Parameters without ranges of their own are black in mode 1; Fumes has ranges.
  settings_.colourMode = 1;
  for (int parameter : {6, 7, 11, 13, 16, 24}) {
    settings_.currentParameter = parameter;
    pass_.scenePrepared = false;
    EXPECT_EQ(Find(Pass(), 10)->colour, 0u) << parameter;
  }
  settings_.currentParameter = 25;
  pass_.scenePrepared = false;
  colours_.names.clear();
  Pass();
  EXPECT_EQ(colours_.names, std::vector<std::string>{"Fumes"});
}

// Fault guarded: the colour ranges were read from the model once for every branch of a pass;
// now once for the pass.
TEST_F(ScenePassTest, TheColourRangesAreReadOncePerPass) {
  settings_.colourMode = 1;
  settings_.currentParameter = 0;
  Pass();
  EXPECT_EQ(colours_.rangeReads, 1);
  // A pass with its colours valid reads nothing.
  Pass();
  EXPECT_EQ(colours_.rangeReads, 1);
}

TEST_F(ScenePassTest, TextsAndColoursAreMadeOnlyWhenOutOfDate) {
  settings_.currentParameter = 0;
  Pass();
  EXPECT_EQ(branches_.Find(10)->view.valueText, "25.00");
  // The value changes; while the scene is prepared the text stays.
  branches_.Find(10)->data.m_dQuantity = 5;
  Pass();
  EXPECT_EQ(Find(Pass(), 10)->label, "25.00");
  pass_.scenePrepared = false;
  EXPECT_EQ(Find(Pass(), 10)->label, "5.00");
  // Velocity: quantity / area / parallel factor, metric; times 1000 in an imperial model.
  EXPECT_DOUBLE_EQ(branches_.Find(10)->data.m_dVelocity, 1.25);
  EXPECT_FLOAT_EQ(Find(Pass(), 10)->arrowSpeed, static_cast<float>(1.25 / 3.4));
  settings_.metric = false;
  EXPECT_FLOAT_EQ(Find(Pass(), 10)->arrowSpeed, static_cast<float>(1250 / 196.850394));
}

TEST_F(ScenePassTest, TheSelectionIsCopiedIntoTheRecordsAndMissingEntriesAreMade) {
  selected_[11] = true;
  const std::vector<SceneBranch> scene = Pass();
  EXPECT_TRUE(Find(scene, 11)->selected);
  EXPECT_FALSE(Find(scene, 10)->selected);
  EXPECT_TRUE(branches_.Find(11)->view.selected);
  EXPECT_EQ(selected_.count(10), 1u);
  EXPECT_FALSE(selected_[10]);
}

// The selection's entries are those of each branch's own id, whether the branches come in the
// order of their ids or not, the map holds ids of no branch, or the entries are made by the pass.
TEST_F(ScenePassTest, EachBranchReadsItsOwnSelectionEntryInAnyOrder) {
  // After 10 to 15: 9 and 40, both level from 1 to 2.
  for (int id : {9, 40}) branches_.Add(MakeBranch(id, 1, 2, 7));
  selected_ = {{9, true}, {12, true}, {40, false}, {41, true}};
  struct Expected {
    int id;
    bool selected;
  };
  const Expected kExpected[] = {{9, true}, {10, false}, {11, false}, {12, true}, {40, false}};
  for (int round = 0; round < 2; ++round) {
    const std::vector<SceneBranch> scene = Pass();
    for (const Expected& e : kExpected) {
      EXPECT_EQ(branches_.Find(e.id)->view.selected, e.selected) << e.id << " round " << round;
      if (const SceneBranch* drawn = Find(scene, e.id)) {
        EXPECT_EQ(drawn->selected, e.selected) << e.id << " round " << round;
      }
    }
    // Entries for the branches that reached the selection (not 13, 14, 15: no placed ends), the
    // one of no branch kept.
    EXPECT_EQ(selected_,
              (std::map<int, bool>{
                  {9, true}, {10, false}, {11, false}, {12, true}, {40, false}, {41, true}}))
        << "round " << round;
  }
  ASSERT_NE(Find(Pass(), 9), nullptr);
  EXPECT_TRUE(Find(Pass(), 9)->selected);
}

TEST_F(ScenePassTest, TheOriginKeepsFarCoordinatesPrecise) {
  // A mine at coordinates of millions: measured from the middle of its junctions.
  JunctionRecordMap far;
  AddJunctionRecord(far, 1, 7654321.25, 1234567.5, -300);
  AddJunctionRecord(far, 2, 7654331.25, 1234567.5, -310);
  const SceneOrigin origin = SceneOriginOf(far);
  EXPECT_DOUBLE_EQ(origin.x, 7654326);
  const std::optional<C3DVector> p = JunctionScenePoint(far[1].data, origin);
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(p->x, -4.75f);
  EXPECT_FLOAT_EQ(p->z, 5);
  // An unknown coordinate counts as 0; no known coordinate, no point.
  AddJunctionRecord(far, 3, 10, 20, 30, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN);
  EXPECT_FLOAT_EQ(JunctionScenePoint(far[3].data, SceneOrigin{})->z, 0);
  AddJunctionRecord(far, 4, 10, 20, 30, 0);
  EXPECT_FALSE(JunctionScenePoint(far[4].data, SceneOrigin{}).has_value());
}

}  // namespace
}  // namespace galv::test

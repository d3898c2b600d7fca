// The labels of the three-dimensional view: when they are drawn at all, where, how much of the
// text, and how they fade.
#include <gtest/gtest.h>

#include "view3d/view3d_labels.h"

namespace galv::test {
namespace {

class LabelsTest : public ::testing::Test {
 protected:
  LabelsTest() {
    camera_.Resize(800, 600);
    camera_.InitDefaults();
    camera_.Compose();
    SceneBranch& b = scene_.emplace_back();
    b.branchId = 1;
    b.from = {-50, 0, 0};
    b.frame = BranchFrameOf({1, 0, 0});
    b.length = 100;
    b.label = "123456789012";
  }
  std::vector<SceneLabel> Labels() { return CollectLabels(scene_, camera_, rules_); }

  VisualCamera camera_;
  std::vector<SceneBranch> scene_;
  LabelRules rules_{true, false, 0};
};

TEST_F(LabelsTest, ALabelShowsItsFirstNineCharactersAtTheBranchsMiddle) {
  const std::vector<SceneLabel> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "123456789");
  EXPECT_EQ(labels[0].at, C3DVector(0, 0, 0));
  EXPECT_FLOAT_EQ(labels[0].alpha, 1);
}

TEST_F(LabelsTest, NoLabelsInADragInLinePlotOrForAGhost) {
  struct Case {
    const char* what;
    LabelRules rules;
    bool ghost;
  };
  const Case cases[] = {{"labels not allowed", {false, false, 0}, false},
                        {"Line Plot", {true, false, 7}, false},
                        {"ghost", {true, false, 0}, true}};
  for (const Case& c : cases) {
    rules_ = c.rules;
    scene_[0].ghost = c.ghost;
    EXPECT_TRUE(Labels().empty()) << c.what;
  }
  scene_[0].ghost = false;
  rules_ = {true, false, 0};
  scene_[0].label.clear();
  EXPECT_TRUE(Labels().empty());
}

TEST_F(LabelsTest, WithFadingALabelFadesOutAt1500UnitsAndIsGoneBeyond) {
  rules_.fading = true;
  struct Case {
    float distance;
    bool shown;
    float alpha;
  };
  // The start of the branch is 50 units off the target; the eye is straight above the target.
  const Case cases[] = {{100, true, 1 - std::sqrt(100.0f * 100 + 50 * 50) / 1500},
                        {1499.166f, true, 0.0f},
                        {1600, false, 0}};
  for (const Case& c : cases) {
    camera_.eyeOffsetBase = {0, c.distance, 0};
    camera_.Compose();
    const std::vector<SceneLabel> labels = Labels();
    ASSERT_EQ(labels.size(), c.shown ? 1u : 0u) << c.distance;
    if (c.shown) {
      EXPECT_NEAR(labels[0].alpha, c.alpha, 1e-3) << c.distance;
    }
  }
  // In parallel projection the window's width decides: 2484 units wide is fully faded.
  camera_.orthographic = true;
  EXPECT_FLOAT_EQ(LabelFade(camera_, {}, true), 2000.0f / 2484);
  EXPECT_FLOAT_EQ(LabelFade(camera_, {}, false), 0);
}

TEST_F(LabelsTest, ABranchStartingBehindTheEyeHasNoLabel) {
  // Looking north level along the ground from the south, the branch's start behind the eye.
  camera_.SetLongView();
  camera_.target = {0, 100, 0};
  camera_.eyeOffsetBase = {0, 50, 0};
  camera_.Compose();
  scene_[0].from = {0, 0, 0};
  scene_[0].frame = BranchFrameOf({0, 1, 0});
  scene_[0].length = 500;
  EXPECT_TRUE(Labels().empty());
}

}  // namespace
}  // namespace galv::test

// The labels of the schematic: their turned boxes, the label under a point, and the view
// keeping them from the table.
#include "document/label_area.h"
#include "schematic/schematic_labels.h"

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/junction_constants.h"
#include "modeldb/label_set.h"
#include "schematic/letter_height.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

// Ten pixels a character, twenty high, whatever the font; the heights asked for are kept.
class FixedMeasure : public ITextMeasure {
 public:
  DevicePoint TextExtent(const std::string& text, const LogFont&, int pixelHeight) override {
    heights.push_back(pixelHeight);
    return {static_cast<int>(text.size()) * 10, 20};
  }
  std::vector<int> heights;
};

SchematicLabel Label(int id, int x, int y, const std::string& text, int view = 0, int group = 0,
                     int orientation = 0) {
  SchematicLabel entry;
  entry.id = id;
  entry.label.SetStartPoint(x, y);
  entry.label.text = text;
  entry.label.view = view;
  entry.label.group = group;
  entry.label.font.height = 8;
  entry.label.font.orientation = orientation;
  return entry;
}

TEST(LabelBoxTest, AnUnturnedBoxRunsAlongTheTextAndDownFromTheStart) {
  const auto corners = GetLabelBoxCorners(0, 100, 200, 160, 185);
  EXPECT_EQ(corners[0], (LabelPoint{100, 200}));
  EXPECT_EQ(corners[1], (LabelPoint{160, 200}));
  EXPECT_EQ(corners[2], (LabelPoint{160, 185}));
  EXPECT_EQ(corners[3], (LabelPoint{100, 185}));
}

TEST(LabelBoxTest, TheBoundsOfABoxTurnedNinetyDegreesEncloseTheTurnedBox) {
  CLabel label;
  label.SetStartPoint(100, 200);
  label.SetFarCorner(160, 185);
  const auto c = GetLabelBoxCorners(900, 100, 200, 160, 185);
  label.SetBoxCorners(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
  EXPECT_EQ(c[1], (LabelPoint{100, 140}));
  EXPECT_EQ(c[3], (LabelPoint{85, 200}));
  EXPECT_EQ(label.GetBoxMin(), (LabelPoint{85, 140}));
  EXPECT_EQ(label.GetBoxMax(), (LabelPoint{100, 200}));
}

TEST(LetterHeightTest, ScreenLettersGrowAsTheWindowShowsLessOfTheDrawing) {
  EXPECT_EQ(LetterZoomBonus(250, 1000), 3);
  EXPECT_EQ(LetterZoomBonus(251, 1000), 2);
  EXPECT_EQ(LetterZoomBonus(500, 1000), 2);
  EXPECT_EQ(LetterZoomBonus(751, 1000), 1);
  EXPECT_EQ(LetterZoomBonus(752, 1000), 0);
  EXPECT_EQ(PointsToPixels(10, 96), 13);
  EXPECT_EQ(PointsToPixels(8, 600), 67);
}

class LabelHitTest : public ::testing::Test {
 protected:
  int Hit(double x, double y) {
    return HitTestLabelText(labels_, context_, transform_, measure_, x, y);
  }
  SchematicLabels labels_;
  LabelHitContext context_;
  // One pixel a unit.
  WorldTransform transform_{0, 0, 800, 600, DeviceRect{0, 0, 800, 600}};
  FixedMeasure measure_;
};

TEST_F(LabelHitTest, TheFirstLabelOfTheViewWhoseBoxHoldsThePointIsFound) {
  labels_.All() = {Label(4, 100, 200, "Shaft"), Label(2, 120, 195, "Over"),
                   Label(9, 300, 300, "Elsewhere", AxisLong)};
  EXPECT_EQ(Hit(120, 190), 4);
  EXPECT_EQ(Hit(155, 190), 2);
  EXPECT_EQ(Hit(155, 170), -1);
  // The label of the long section counts there only.
  EXPECT_EQ(Hit(310, 290), -1);
  context_.axisView = AxisLong;
  EXPECT_EQ(Hit(310, 290), 9);
  // The box the test made is kept with the label.
  EXPECT_EQ(labels_.All()[0].label.farCorner, (LabelPoint{150, 180}));
}

TEST_F(LabelHitTest, LabelsOfOtherGroupsUnplacedOrHiddenAreNotFound) {
  labels_.All() = {Label(1, 0, 50, "A", 0, 5), Label(2, 100, 50, "B", 0, 0),
                   Label(3, COORD_UNSET, 50, "C")};
  context_.groupMode = 2;
  context_.activeGroup = 1;
  EXPECT_EQ(Hit(5, 40), -1);   // group 5 is not the active group
  EXPECT_EQ(Hit(105, 40), 2);  // no group: always
  context_.groupMode = 1;
  EXPECT_EQ(Hit(5, 40), 1);
  context_.displayLabels = false;
  EXPECT_EQ(Hit(105, 40), -1);
}

TEST_F(LabelHitTest, TheTextIsMeasuredAtTheSizeItIsDrawn) {
  labels_.All() = {Label(1, 0, 50, "A")};
  context_.zoomBonus = 3;
  context_.pixelsPerInch = 96;
  Hit(0, 0);
  // 8 points with a screen bonus of 3 - 1: 10 points, 13 pixels.
  EXPECT_EQ(measure_.heights, (std::vector<int>{13}));
}

TEST_F(SchematicViewTest, TheViewKeepsTheLabelsOfTheTableUntilALabelChangeArrives) {
  CLabelSet& set = *Doc().Tables().GetLabelSet();
  CLabel label;
  label.text = "Intake";
  label.group = 1;
  label.SetStartPoint(10, 20);
  const std::int32_t first = set.AddLabel(label);
  CSchematicView& view = OpenView();
  ASSERT_EQ(view.Labels().All().size(), 1u);
  EXPECT_EQ(view.Labels().All()[0].id, first);
  EXPECT_EQ(view.Labels().All()[0].label.text, "Intake");
  // A row written behind the view's back is not read until a label change arrives.
  label.text = "Return";
  const std::int32_t second = set.AddLabel(label);
  EXPECT_EQ(view.Labels().All().size(), 1u);
  ASSERT_EQ(Doc().Labels().DeleteLabel(first), 1);
  ASSERT_EQ(view.Labels().All().size(), 1u);
  EXPECT_EQ(view.Labels().All()[0].id, second);
}

}  // namespace
}  // namespace galv::test

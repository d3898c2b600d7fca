// The marks of a junction as recorded primitives, one logical unit a pixel and a letter height
// of 20 (node radius 4): the node's shapes, the merge mark, the number and the value with their
// places and colours, and each figure once for a junction shared by several branches.
#include "schematic/junction_marks.h"

#include <gtest/gtest.h>

#include "schematic/recording_canvas.h"
#include "schematic/schematic_view.h"
#include "tests/schematic/paint_fixture.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

// The members are built in declaration order: the painter needs the canvas, and the marks need
// both the painter and the style. Reordering them would hand over objects not yet constructed.
class JunctionMarksTest : public ::testing::Test {
 protected:
  // The body runs after marks_ has been created from style_, so these values count only because
  // the marks read the style when they draw. Tests rely on the same when they change style_ later.
  JunctionMarksTest() {
    style_.h = 20;
    style_.letterPixels = 20;
    style_.font = DefaultScreenFont();
    style_.foreground = Rgb(0, 0, 0);
    style_.penWidth = 2;
    style_.junctionColour = TestColour(11);
    style_.relPressureColour = TestColour(12);
    style_.criticalColour = TestColour(13);
    style_.pressureDecimals = 1;
    style_.temperatureDecimals = 2;
    style_.fumesDecimals = 3;
    style_.methaneDecimals = 0;
    style_.tooLargeText = "[> 99999]";
  }
  // Two attached branches by default give the ordinary circle; passing 1 gives the triangle. The
  // pressure of 12.5 makes the value text "[12.5]" at one decimal.
  static JunctionRecord At(int number, std::int64_t x, std::int64_t y, int attached = 2) {
    JunctionRecord junction;
    junction.data.m_nJunctionNumber = number;
    junction.data.m_nBranchesAttached = attached;
    junction.data.m_dRelativePressure = 12.5;
    junction.point = LogicalPoint{x, y};
    return junction;
  }
  void Draw(const JunctionRecord& junction, bool highlighted) {
    marks_->Draw(junction, highlighted);
  }
  // Starts a new paint. Clearing the canvas alone would not do for a junction drawn before,
  // because the marks remember which figures they have already drawn; a new object forgets them.
  void Begin() {
    canvas_.Reset();
    marks_ = std::make_unique<JunctionMarks>(painter_, style_);
  }

  RecordingCanvas canvas_{DeviceRect{0, 0, 1000, 1000}};
  // World and device are both 1000 wide and high, so a unit is a pixel, but world Y grows upward
  // and device Y downward.
  WorldPainter painter_{canvas_, WorldTransform(0, 0, 1000, 1000, DeviceRect{0, 0, 1000, 1000})};
  JunctionMarkStyle style_;
  std::unique_ptr<JunctionMarks> marks_ = std::make_unique<JunctionMarks>(painter_, style_);
};

TEST_F(JunctionMarksTest, ANodeIsACircleATriangleForOneBranchASquareWhenCurrent) {
  Draw(At(7, 500, 500), false);
  const auto circles = canvas_.OfKind(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  // The radius of 4 about (500, 500) gives 496 to 504. The first corner has the larger world Y
  // because it is the upper left one on the device.
  EXPECT_EQ(circles[0].points[0], PaintFixture::Dev(496, 504));
  EXPECT_EQ(circles[0].points[1], PaintFixture::Dev(504, 496));
  EXPECT_FALSE(circles[0].brush.has_value()) << "hollow";
  EXPECT_EQ(circles[0].pen->width, 2) << "the branches' pen outside a colour mode";
  // One attached branch: a triangle, apex on the junction, base 2r above and 4r wide.
  Begin();
  Draw(At(8, 500, 500, 1), false);
  // With r = 4 the base lies at 500 + 8 and runs from 492 to 508. The first two lines are checked
  // by their ends, the third only by the count.
  ASSERT_EQ(canvas_.lines.size(), 3u);
  EXPECT_EQ(PaintFixture::World(canvas_.lines[0].from), (LPoint{500, 500}));
  EXPECT_EQ(PaintFixture::World(canvas_.lines[0].to), (LPoint{492, 508}));
  EXPECT_EQ(PaintFixture::World(canvas_.lines[1].to), (LPoint{508, 508}));
  // The current junction: a square of side 4r.
  Begin();
  Draw(At(9, 500, 500), true);
  const auto squares = canvas_.OfKind(Kind::Rectangle);
  ASSERT_EQ(squares.size(), 1u);
  // Half of the side of 16 on each side of the junction: 492 to 508.
  EXPECT_EQ(squares[0].points[0], PaintFixture::Dev(492, 508));
  EXPECT_EQ(squares[0].points[1], PaintFixture::Dev(508, 492));
  // The first junction of a merge: a magenta square over the node.
  Begin();
  // Set after Begin, yet it takes effect on the next draw. The number must match the junction
  // drawn below.
  style_.mergeFirstJunction = 10;
  Draw(At(10, 500, 500), false);
  const auto merge = canvas_.OfKind(Kind::Rectangle);
  ASSERT_EQ(merge.size(), 1u);
  EXPECT_EQ(merge[0].brush, Rgb(255, 0, 255));
  EXPECT_FALSE(merge[0].pen.has_value());
  // The merge square is added to the node's circle and does not replace it.
  EXPECT_EQ(canvas_.OfKind(Kind::Ellipse).size(), 1u);
}

// The constructor leaves the value's kind alone, so the pressure shown here comes from the style's
// own defaults.
TEST_F(JunctionMarksTest, TheNumberAndTheValueSitBelowRightAndAboveLeft) {
  Draw(At(7, 500, 500), false);
  const auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "7");
  // Both texts are set off 2 units from the junction, half the node radius. The number hangs from
  // its top left corner and the value from its bottom right, so they grow away from the node and
  // from each other.
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{502, 498}));
  EXPECT_EQ(texts[0].align, AlignLeft | AlignTop);
  EXPECT_EQ(texts[0].font.angle, 0);
  EXPECT_EQ(texts[0].textColour, Rgb(0, 0, 0));
  EXPECT_EQ(texts[1].text, "[12.5]");
  EXPECT_EQ(PaintFixture::World(texts[1].points[0]), (LPoint{498, 502}));
  EXPECT_EQ(texts[1].align, AlignRight | AlignBottom);
}

TEST_F(JunctionMarksTest, TheValueIsThePressureOrTheFireValueChosen) {
  struct Case {
    const char* name;
    bool relPress;
    int kind;
    double value;
    const char* text;
  };
  // The limit itself is still written out; only a value above 99999 gives the replacement text.
  // The other cases show each kind's own decimals: 21.456 at two gives 21.46, and 3.4 at none
  // gives 3.
  const Case cases[] = {{"pressure", true, 0, 12.5, "[12.5]"},
                        {"pressure at the limit", true, 0, 99999, "[99999.0]"},
                        {"pressure above it", true, 0, 100000, "[> 99999]"},
                        {"temperature", false, 1, 21.456, "[21.46]"},
                        {"fumes", false, 2, 0.25, "[0.250]"},
                        {"methane", false, 3, 3.4, "[3]"},
                        {"none", false, 0, 5, ""}};
  for (const Case& c : cases) {
    style_.showRelPress = c.relPress;
    style_.junctionValueKind = c.kind;
    JunctionRecord junction = At(7, 500, 500);
    // All four sources get the same number, so the decimals tell which kind was formatted. Fumes
    // are read from fireFumes, not from data.m_dFumes, which is not set here.
    junction.data.m_dRelativePressure = junction.data.m_dTemperature = junction.data.m_dMethane =
        junction.fireFumes = c.value;
    EXPECT_EQ(JunctionValueText(junction, style_), c.text) << c.name;
  }
}

TEST_F(JunctionMarksTest, InAColourModeTheJunctionCriticalAndPressureColoursAreUsed) {
  style_.colourMode = true;
  Draw(At(7, 500, 500), false);
  auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(canvas_.OfKind(Kind::Ellipse)[0].pen->colour, TestColour(11));
  // Outside a colour mode this pen is 2 wide, as the style says.
  EXPECT_EQ(canvas_.OfKind(Kind::Ellipse)[0].pen->width, 0);
  EXPECT_EQ(texts[0].textColour, TestColour(11));
  EXPECT_EQ(texts[1].textColour, TestColour(12));
  // The current junction's square in black; a critical junction in the critical colour.
  Begin();
  // The critical colour replaces the junction colour for both the node and its number.
  JunctionRecord critical = At(8, 500, 500);
  critical.fireCritical = true;
  Draw(critical, false);
  EXPECT_EQ(canvas_.OfKind(Kind::Ellipse)[0].pen->colour, TestColour(13));
  EXPECT_EQ(canvas_.OfKind(Kind::Text)[0].textColour, TestColour(13));
  Begin();
  Draw(At(9, 500, 500), true);
  EXPECT_EQ(canvas_.OfKind(Kind::Rectangle)[0].pen->colour, Rgb(0, 0, 0));
  // A fire value (not the pressure) in black.
  Begin();
  style_.showRelPress = false;
  style_.junctionValueKind = 1;
  Draw(At(10, 500, 500), false);
  // Index 1 is the value, drawn after the number at index 0.
  EXPECT_EQ(canvas_.OfKind(Kind::Text)[1].textColour, Rgb(0, 0, 0));
}

// No Begin between the draws: the marks must stay the same object for their memory of drawn
// junctions to work.
TEST_F(JunctionMarksTest, AJunctionSharedByBranchesGetsEachFigureOnce) {
  const JunctionRecord junction = At(7, 500, 500);
  Draw(junction, false);
  Draw(junction, false);
  EXPECT_EQ(canvas_.OfKind(Kind::Ellipse).size(), 1u);
  EXPECT_EQ(canvas_.OfKind(Kind::Text).size(), 2u);
  // An end of the current branch: its square as well, the texts still once.
  Draw(junction, true);
  // The square is remembered apart from the circle, so a junction first drawn plain can still gain
  // its square, but only once.
  Draw(junction, true);
  EXPECT_EQ(canvas_.OfKind(Kind::Rectangle).size(), 1u);
  EXPECT_EQ(canvas_.OfKind(Kind::Text).size(), 2u);
}

// The hidden junction has a point and the unplaced one is not hidden, so each is rejected for its
// own reason.
TEST_F(JunctionMarksTest, AJunctionHiddenOrWithoutAPointIsNotDrawn) {
  JunctionRecord hidden = At(7, 500, 500);
  hidden.data.m_nVisible = 0;
  Draw(hidden, false);
  JunctionRecord unplaced = At(8, 500, 500);
  unplaced.point.reset();
  Draw(unplaced, false);
  EXPECT_TRUE(canvas_.primitives.empty());
  // Nodes and numbers switched off: the value alone.
  style_.showNodes = style_.showNumbers = false;
  Draw(At(9, 500, 500), false);
  const auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "[12.5]");
  EXPECT_TRUE(canvas_.OfKind(Kind::Ellipse).empty());
}

}  // namespace
}  // namespace galv::test

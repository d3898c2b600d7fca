// The gridlines, labels, title and legend of the paint as recorded primitives.
#include "schematic/paint_layers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "schematic/letter_height.h"
#include "tests/schematic/paint_fixture.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

TEST(PaintLayersTest, TheFirstGridValueIsAtOrBeyondTheWindowsEdge) {
  struct Case {
    std::int64_t origin, spacing;
    double from;
    std::int64_t first;
  };
  const Case cases[] = {{5, 10, 37, 45},      {5, 10, 35, 35},         {5, 10, -37, -35},
                        {0, 1000, 0.5, 1000}, {100, 7, -1e6, -999997}, {0, 1, 1e9, 1000000000}};
  for (const Case& c : cases)
    EXPECT_EQ(FirstGridValue(c.origin, c.spacing, c.from), c.first) << c.from;
}

class GridlinesTest : public ::testing::Test {
 protected:
  GridlinesTest() {
    f.settings.showXGridlines = f.settings.showYGridlines = f.settings.showZGridlines = 1;
    f.settings.xGridOrigin = 5;
    f.settings.xGridSpacing = 10;
    f.settings.yGridOrigin = 0;
    f.settings.yGridSpacing = 25;
    f.settings.zGridOrigin = 3;
    f.settings.zGridSpacing = 50;
  }
  // The window (37, 0) 100 x 100 on 100 x 100 pixels.
  void Draw(int axisView) {
    f.axisView = axisView;
    f.Reset();
    WorldPainter painter(f.canvas, WorldTransform(37, 0, 100, 100, DeviceRect{0, 0, 100, 100}));
    DrawGridlines(painter, *f.state);
  }
  int Upright() const {
    int count = 0;
    for (const auto& line : f.canvas.lines) count += line.from.x == line.to.x;
    return count;
  }
  int Level() const { return static_cast<int>(f.canvas.lines.size()) - Upright(); }

  PaintFixture f;
};

TEST_F(GridlinesTest, EachAxisViewShowsItsOwnGrids) {
  // Plan: x at 45, 55 ... 135 (10 upright lines), y at 0, 25, 50, 75 (4 level lines).
  Draw(AxisPlan);
  EXPECT_EQ(Upright(), 10);
  EXPECT_EQ(Level(), 4);
  EXPECT_EQ(f.canvas.lines[0].from.x, 8) << "x = 45, 8 pixels into the window";
  // Long section: x upright, z level (3, 53); no y lines.
  Draw(AxisLong);
  EXPECT_EQ(Upright(), 10);
  EXPECT_EQ(Level(), 2);
  // Cross section: y upright (50, 75, 100, 125), z level.
  Draw(AxisCross);
  EXPECT_EQ(Upright(), 4);
  EXPECT_EQ(Level(), 2);
}

TEST_F(GridlinesTest, TheyAreDottedGreyInAColourModeElseBlack) {
  Draw(AxisPlan);
  ASSERT_FALSE(f.canvas.lines.empty());
  EXPECT_EQ(f.canvas.lines[0].pen.style, PenStyle::Dot);
  EXPECT_EQ(f.canvas.lines[0].pen.colour, Rgb(0, 0, 0));
  f.axisView = AxisPlan;
  f.Reset();
  f.state->colourMode = 1;
  WorldPainter painter(f.canvas, WorldTransform(37, 0, 100, 100, DeviceRect{0, 0, 100, 100}));
  DrawGridlines(painter, *f.state);
  EXPECT_EQ(f.canvas.lines[0].pen.colour, Rgb(175, 175, 175));
}

TEST_F(GridlinesTest, LinesCloserThanAPixelAreThinnedToOneAPixel) {
  // A spacing of 1 across a window 100000 wide on 100 pixels: 100 lines, not 100000.
  f.settings.xGridSpacing = 1;
  f.settings.showYGridlines = 0;
  f.Reset();
  WorldPainter painter(f.canvas, WorldTransform(0, 0, 100000, 100000, DeviceRect{0, 0, 100, 100}));
  DrawGridlines(painter, *f.state);
  EXPECT_EQ(f.canvas.lines.size(), 100u);
}

TEST_F(GridlinesTest, TheirDotsLieOnTheSamePixelsOfTheWorldWhereverTheWindowLies) {
  // Mended: the dots of a gridline counted from the window's edge, so a picture moved by an odd
  // number of pixels showed them a pixel beside where a paint at the new place put them.
  // The lines run between whole multiples of 64 pixels of the world, beyond the window.
  for (double bottom : {0.0, 3.0, 70.0, -131.0}) {
    f.axisView = AxisPlan;
    f.Reset();
    const WorldTransform t(37 + bottom / 2, bottom, 100, 100, DeviceRect{0, 0, 100, 100});
    WorldPainter painter(f.canvas, t);
    DrawGridlines(painter, *f.state);
    ASSERT_EQ(f.canvas.lines.size(), 14u) << bottom;
    for (const auto& line : f.canvas.lines) {
      const bool upright = line.from.x == line.to.x;
      const WorldPoint first = t.ToWorldExact(line.from.x, line.from.y);
      const WorldPoint last = t.ToWorldExact(line.to.x, line.to.y);
      const double start = upright ? first.y : first.x, end = upright ? last.y : last.x;
      EXPECT_DOUBLE_EQ(std::fmod(start, 64.0), 0.0) << bottom;
      EXPECT_DOUBLE_EQ(std::fmod(end, 64.0), 0.0) << bottom;
      // From beyond one edge of the window to beyond the other.
      EXPECT_LT(start, upright ? t.Bottom() : t.Left()) << bottom;
      EXPECT_GT(end, upright ? t.Top() : t.Right()) << bottom;
    }
  }
}

class LabelLayerTest : public ::testing::Test {
 protected:
  // A label with its id, text, view, group and point.
  void Label(std::int32_t id, const std::string& text, int view, std::int32_t group, int x, int y,
             int orientation = 0) {
    SchematicLabel entry;
    entry.id = id;
    entry.label.text = text;
    entry.label.view = view;
    entry.label.group = group;
    entry.label.start = {x, y};
    entry.label.font = DefaultScreenFont();
    entry.label.font.height = 10;
    entry.label.font.orientation = orientation;
    entry.label.color = static_cast<std::int32_t>(Rgb(255, 0, 0));
    f.labels.All().push_back(entry);
  }
  std::vector<std::string> Drawn() {
    f.Reset();
    f.state->labelPointBonus = 1;
    f.state->pixelsPerInch = 96;
    WorldPainter painter = f.Painter();
    DrawLabels(painter, *f.state);
    std::vector<std::string> texts;
    for (const auto& t : f.canvas.OfKind(Kind::Text)) texts.push_back(t.text);
    return texts;
  }

  PaintFixture f;
};

TEST_F(LabelLayerTest, OnlyTheLabelsOfTheViewAndItsGroupsShow) {
  f.groups = {{4, 0}, {5, 1}};
  f.activeGroup = 5;
  Label(1, "plan", AxisPlan, 0, 100, 100);
  Label(2, "section", AxisLong, 0, 100, 100);
  Label(3, "group off", AxisPlan, 4, 100, 200);
  Label(4, "group missing", AxisPlan, 9, 100, 300);
  Label(5, "active group", AxisPlan, 5, 100, 400);
  Label(6, "not placed", AxisPlan, 0, 100, 1000000001);
  f.settings.groupMode = GroupModeAll;
  EXPECT_EQ(Drawn(),
            (std::vector<std::string>{"plan", "group off", "group missing", "active group"}));
  // Mode 1 hides a group switched off, not one missing from the groups.
  f.settings.groupMode = GroupModeStatus;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"plan", "group missing", "active group"}));
  // Mode 2 shows the labels of no group and of the active group.
  f.settings.groupMode = GroupModeActive;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"plan", "active group"}));
  f.settings.displayLabels = 0;
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(LabelLayerTest, ALabelHasItsFontColourAndSizeAndTheCurrentOneItsBox) {
  Label(1, "Shaft", AxisPlan, 0, 100, 500, 900);
  f.Reset();
  f.state->labelPointBonus = 1;
  f.state->pixelsPerInch = 96;
  f.state->currentLabel = 1;
  WorldPainter painter = f.Painter();
  DrawLabels(painter, *f.state);
  const auto texts = f.canvas.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].points[0], PaintFixture::Dev(100, 500));
  EXPECT_EQ(texts[0].textColour, Rgb(255, 0, 0));
  EXPECT_EQ(texts[0].font.pixelHeight, PointsToPixels(11, 96));
  // An orientation of 900 turns the text clockwise with the world's y up.
  EXPECT_EQ(texts[0].font.angle, 2700);
  // The box: the text's extent turned by its angle, four lines round its corners.
  const DevicePoint extent = RecordingCanvas::Extent("Shaft", PointsToPixels(11, 96));
  const CLabel& label = f.labels.All()[0].label;
  EXPECT_EQ(label.farCorner, (LabelPoint{100 + extent.x, 500 - extent.y}));
  EXPECT_EQ(label.boxCorners[1], (LabelPoint{100, 500 - extent.x}));
  ASSERT_EQ(f.canvas.lines.size(), 4u);
  EXPECT_EQ(PaintFixture::World(f.canvas.lines[0].from), (LPoint{100, 500}));
  EXPECT_EQ(PaintFixture::World(f.canvas.lines[0].to), (LPoint{100, 500 - extent.x}));
}

class TitleLegendTest : public ::testing::Test {
 protected:
  TitleLegendTest() {
    f.Reset();
    f.state->printing = true;
    f.state->titleLines = {"Program", "mine.gmd", "Quantity (m3/s)", "Printed: now"};
    f.state->legendRows = {{3, "0.00 - 10.00"}, {4, "10.00 - 20.00"}};
  }
  std::vector<RecordingCanvas::Primitive> Texts() { return f.canvas.OfKind(Kind::Text); }
  // The average character width of the recording canvas at height 20.
  static int Cw() { return (20 * 6 + 5) / 10; }

  PaintFixture f;
};

TEST_F(TitleLegendTest, TheTitlesLinesStepDownFromItsPosition) {
  // h = 20, L = 24. Position 4 (bottom left): base y = L/2, the date at base + L.
  f.settings.titlePosition = 4;
  WorldPainter painter = f.Painter();
  DrawTitle(painter, *f.state);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  const int base = 12, l = 24;
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(PaintFixture::World(texts[static_cast<std::size_t>(line)].points[0]),
              (LPoint{Cw(), base + (4 - line) * l}))
        << line;
    EXPECT_EQ(texts[static_cast<std::size_t>(line)].align, AlignLeft | AlignTop);
  }
  EXPECT_EQ(texts[3].text, "Printed: now");
  // Position 3 (top right): right-aligned below the top edge.
  f.canvas.Reset();
  f.settings.titlePosition = 3;
  DrawTitle(painter, *f.state);
  texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{1000 - Cw(), 1000 - l / 2}));
  EXPECT_EQ(texts[0].align, AlignRight | AlignTop);
  // Position 2: centred.
  f.canvas.Reset();
  f.settings.titlePosition = 2;
  DrawTitle(painter, *f.state);
  EXPECT_EQ(Texts()[0].align, AlignCenter | AlignTop);
  EXPECT_EQ(PaintFixture::World(Texts()[0].points[0]).x, 500);
  // 0 and 7: none.
  for (int none : {0, 7}) {
    f.canvas.Reset();
    f.settings.titlePosition = none;
    DrawTitle(painter, *f.state);
    EXPECT_TRUE(Texts().empty()) << none;
  }
}

TEST_F(TitleLegendTest, TheLegendsRowsHaveSwatchesInTheirColours) {
  // Position 6 (bottom right): the first row's text top at n L + L/2, swatches to the left.
  f.settings.legendPosition = 6;
  WorldPainter painter = f.Painter();
  DrawLegend(painter, *f.state);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  const int l = 24, y0 = 2 * l + l / 2, x = 1000 - Cw();
  EXPECT_EQ(texts[0].text, "0.00 - 10.00");
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{x - 7 * Cw(), y0}));
  EXPECT_EQ(PaintFixture::World(texts[1].points[0]), (LPoint{x - 7 * Cw(), y0 - l}));
  EXPECT_EQ(texts[0].align, AlignRight | AlignTop);
  ASSERT_EQ(f.canvas.lines.size(), 2u);
  EXPECT_EQ(PaintFixture::World(f.canvas.lines[0].from), (LPoint{x, y0 - l / 2}));
  EXPECT_EQ(PaintFixture::World(f.canvas.lines[0].to), (LPoint{x - 6 * Cw(), y0 - l / 2}));
  EXPECT_EQ(f.canvas.lines[0].pen.colour, TestColour(3));
  EXPECT_EQ(f.canvas.lines[1].pen.colour, TestColour(4));
  // Position 1: swatch to the right of the left edge, text after it.
  f.canvas.Reset();
  f.settings.legendPosition = 1;
  DrawLegend(painter, *f.state);
  EXPECT_EQ(PaintFixture::World(f.canvas.lines[0].to).x, Cw() + 6 * Cw());
  EXPECT_EQ(PaintFixture::World(Texts()[0].points[0]), (LPoint{8 * Cw(), 1000 - l / 2}));
  f.canvas.Reset();
  f.settings.legendPosition = 0;
  DrawLegend(painter, *f.state);
  EXPECT_TRUE(f.canvas.primitives.empty());
}

}  // namespace
}  // namespace galv::test

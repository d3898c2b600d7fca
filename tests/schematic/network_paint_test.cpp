// The network layer of the paint as recorded primitives (paint_fixture.h: one unit a pixel,
// letter height 20): the lines cut to the window, the colour of a branch in each colour mode,
// what each parameter shows, where the marks and symbols go, the fire markers, the reduced
// paint of a drag, what lies outside the window, and the fans.
#include "schematic/network_paint.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/schematic/paint_fixture.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

// The lines recorded from a device point.
int LinesFrom(const RecordingCanvas& canvas, const DevicePoint& from) {
  int count = 0;
  for (const auto& line : canvas.lines) count += line.from == from;
  return count;
}

TEST(NetworkPaintTest, LaidOutBranchesAreLinesCutToTheWindow) {
  PaintFixture f;
  f.Junction(1, 0, 0);
  f.Junction(2, 100, 0);
  f.Junction(3, 100, 50);
  f.Junction(4, 1000000, 50);
  f.Junction(5, 5000, 5000);
  f.Junction(6, 6000, 5000);
  f.Branch(1, 1, 2);
  f.Branch(2, 2, 3);
  f.Branch(3, 3, 4);  // runs far out of the window
  f.Branch(4, 5, 6);  // wholly outside
  f.Branch(5, 1, 0);  // an open end: not laid out
  f.settings.showJNodes = f.settings.showJNums = 0;
  f.Reset();
  f.state->currentParam = ParamNone;
  f.state->foreground = Rgb(255, 255, 255);
  // The window (-10, -10) 200 x 100 on 400 x 200 pixels: two pixels a unit.
  RecordingCanvas canvas(DeviceRect{0, 0, 400, 200});
  WorldPainter painter(canvas, WorldTransform(-10, -10, 200, 100, DeviceRect{0, 0, 400, 200}));
  DrawNetwork(painter, *f.state);
  ASSERT_EQ(canvas.lines.size(), 3u);
  EXPECT_EQ(canvas.lines[0].from, (DevicePoint{20, 180}));
  EXPECT_EQ(canvas.lines[0].to, (DevicePoint{220, 180}));
  EXPECT_EQ(canvas.lines[1].to, (DevicePoint{220, 80}));
  EXPECT_EQ(canvas.lines[0].pen.colour, Rgb(255, 255, 255));
  // The long branch is cut a few pixels past the window's right edge.
  EXPECT_EQ(canvas.lines[2].from, (DevicePoint{220, 80}));
  EXPECT_GE(canvas.lines[2].to.x, 400);
  EXPECT_LE(canvas.lines[2].to.x, 410);
}

class NetworkPaintCaseTest : public ::testing::Test {
 protected:
  // A level branch from (100, 500) to (600, 500) carrying 15 m3/s.
  NetworkPaintCaseTest() {
    f.Junction(1, 100, 500);
    f.Junction(2, 600, 500);
    BranchRecord& branch = f.Branch(7, 1, 2);
    branch.data.m_dQuantity = 15.0;
    branch.view.valueText = "15.00";
    f.Reset();
    f.state->ranges.maxima = {10, 20, 30, 40, 50, 60};
    f.state->ranges.colours = {3, 4, 5, 6, 7, 8};
    f.state->codes.codes = {1, 2, 5, 0, 0, 0, 0, 0};
    f.state->codes.colours = {9, 10, 11, 0, 0, 0, 0, 0};
    f.state->normalWidth = 1;
    f.state->highlightWidth = 3;
  }
  BranchRecord& Record() { return *f.branches.Find(7); }
  void Paint() {
    f.canvas.Reset();
    WorldPainter painter = f.Painter();
    DrawNetwork(painter, *f.state);
  }
  // The first recorded line: the branch's own.
  RecordingCanvas::Pen LinePen() {
    EXPECT_FALSE(f.canvas.lines.empty());
    return f.canvas.lines.empty() ? RecordingCanvas::Pen{} : f.canvas.lines[0].pen;
  }

  PaintFixture f;
};

TEST_F(NetworkPaintCaseTest, ABranchTakesThePenOfItsColourClass) {
  struct Case {
    const char* name;
    std::function<void(PaintState&, BranchRecord&)> set;
    Colorref colour;
    int width;
  };
  const Case cases[] = {
      {"no colour mode", [](PaintState&, BranchRecord&) {}, Rgb(0, 0, 0), 1},
      {"a range", [](PaintState& s, BranchRecord&) { s.colourMode = 1; }, TestColour(4), 1},
      {"a range, by the value shown without its sign",
       [](PaintState& s, BranchRecord& r) {
         s.colourMode = 1;
         r.view.valueText = "-25.0";
       },
       TestColour(5), 1},
      {"above every range: index 0, which has no pen",
       [](PaintState& s, BranchRecord& r) {
         s.colourMode = 1;
         r.view.valueText = "61";
       },
       Rgb(0, 0, 0), 1},
      {"a parameter without ranges",
       [](PaintState& s, BranchRecord&) {
         s.colourMode = 1;
         s.currentParam = ParamBranchNumber;
       },
       Rgb(0, 0, 0), 1},
      {"selected: the highlight width",
       [](PaintState& s, BranchRecord& r) {
         s.colourMode = 1;
         r.view.selected = true;
       },
       TestColour(4), 3},
      {"a branch code",
       [](PaintState& s, BranchRecord& r) {
         s.colourMode = 2;
         r.data.m_byBranchCode = 2;
       },
       TestColour(10), 1},
      {"recirculating during a fire time step: code 5",
       [](PaintState& s, BranchRecord& r) {
         s.colourMode = 2;
         s.timeIndex = 3;
         r.data.m_byBranchCode = 2;
         r.fire.recirculation = true;
       },
       TestColour(11), 1},
      {"recirculating without a time step: its own code",
       [](PaintState& s, BranchRecord& r) {
         s.colourMode = 2;
         r.data.m_byBranchCode = 2;
         r.fire.recirculation = true;
       },
       TestColour(10), 1},
  };
  for (const Case& c : cases) {
    NetworkPaintCaseTest::f.Reset();
    f.state->ranges.maxima = {10, 20, 30, 40, 50, 60};
    f.state->ranges.colours = {3, 4, 5, 6, 7, 8};
    f.state->codes.codes = {1, 2, 5, 0, 0, 0, 0, 0};
    f.state->codes.colours = {9, 10, 11, 0, 0, 0, 0, 0};
    f.state->normalWidth = 1;
    f.state->highlightWidth = 3;
    BranchRecord saved = Record();
    c.set(*f.state, Record());
    Paint();
    EXPECT_EQ(LinePen().colour, c.colour) << c.name;
    EXPECT_EQ(LinePen().width, c.width) << c.name;
    Record() = saved;
  }
}

TEST_F(NetworkPaintCaseTest, AMarkedBranchLiesOnAHalo) {
  Record().view.marked = true;
  f.state->haloWidth = 8;
  Paint();
  ASSERT_GE(f.canvas.lines.size(), 2u);
  EXPECT_EQ(f.canvas.lines[0].pen.colour, Rgb(128, 255, 0));
  EXPECT_EQ(f.canvas.lines[0].pen.width, 8);
  EXPECT_EQ(f.canvas.lines[1].pen.colour, Rgb(0, 0, 0));
  f.state->fireResultKind = 1;
  f.state->printing = true;
  Paint();
  EXPECT_EQ(f.canvas.lines[0].pen.colour, Rgb(255, 0, 128));
  EXPECT_EQ(f.canvas.lines[0].pen.width, 0);
}

TEST_F(NetworkPaintCaseTest, EachParameterShowsItsTextArrowMarkAndSymbol) {
  struct Case {
    const char* name;
    int parameter;
    int displayParameter;
    bool text, arrow, fixedQuantityMark, symbol;
  };
  const Case cases[] = {
      {"quantity", ParamQuantity, 1, true, true, true, false},
      {"branch numbers without arrows", ParamBranchNumber, 1, true, false, true, false},
      {"line plot", ParamLinePlot, 1, false, false, false, true},
      {"none", ParamNone, 1, false, false, false, true},
      {"display parameter off", ParamQuantity, 0, false, false, true, false},
  };
  BranchRecord& r = Record();
  r.data.m_bySymbol = 1;  // a door
  r.data.m_nFlag = BRANCH_FLAG_FIXED_QUANTITY;
  r.view.elementText = "(0.125)";
  for (const Case& c : cases) {
    f.state->currentParam = c.parameter;
    r.data.m_byDisplayParameter = static_cast<std::uint8_t>(c.displayParameter);
    Paint();
    bool value = false, mark = false;
    for (const auto& t : f.canvas.OfKind(Kind::Text)) {
      // The value text at the midpoint, the fixed quantity's beside its mark a fifth along.
      if (t.text == "15.00") value = t.points[0] == PaintFixture::Dev(350, 500);
      if (t.text == "(0.125)") mark = true;
    }
    EXPECT_EQ(value, c.text) << c.name;
    EXPECT_EQ(mark, c.fixedQuantityMark) << c.name;
    // The arrow's tip 40 % along from the left end; the regulator glyph of the mark a fifth
    // along; the door at four fifths.
    EXPECT_EQ(LinesFrom(f.canvas, PaintFixture::Dev(300, 500)) == 2, c.arrow) << c.name;
    EXPECT_EQ(LinesFrom(f.canvas, PaintFixture::Dev(200, 490)) == 1, c.fixedQuantityMark) << c.name;
    EXPECT_EQ(LinesFrom(f.canvas, PaintFixture::Dev(500, 510)) == 1, c.symbol) << c.name;
  }
  // Without the fixed quantity the symbol shows, but not with symbols off.
  r.data.m_nFlag = 0;
  r.data.m_byDisplayParameter = 1;
  f.state->currentParam = ParamQuantity;
  Paint();
  EXPECT_EQ(LinesFrom(f.canvas, PaintFixture::Dev(500, 510)), 1);
  f.settings.showSymbols = 0;
  Paint();
  EXPECT_EQ(LinesFrom(f.canvas, PaintFixture::Dev(500, 510)), 0);
}

TEST_F(NetworkPaintCaseTest, TwoParametersShowOneAboveAndOneBelowTheLine) {
  f.settings.showJNodes = f.settings.showJNums = 0;
  f.settings.dualParam1 = ParamQuantity;
  f.settings.dualParam2 = ParamBranchNumber;
  f.settings.dualColor1 = 3;
  f.settings.dualColor2 = 12;
  f.state->currentParam = ParamDual;
  f.state->dualFormat1.decimals = 1;
  Paint();
  const auto texts = f.canvas.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "7");
  EXPECT_EQ(texts[0].align, AlignLeft | AlignTop);
  EXPECT_EQ(texts[0].textColour, TestColour(12));
  EXPECT_EQ(texts[1].text, "15.0");
  EXPECT_EQ(texts[1].align, AlignLeft | AlignBottom);
  EXPECT_EQ(texts[1].textColour, TestColour(3));
  // Fixed quantities only (12): no value text.
  f.state->currentParam = ParamFixedQuantities;
  Paint();
  EXPECT_TRUE(f.canvas.OfKind(Kind::Text).empty());
}

TEST_F(NetworkPaintCaseTest, TheFireMarkersAndJunctionsAreLeftOutOfADragsPaint) {
  BranchRecord& r = Record();
  r.data.m_dLength = 500;
  r.fire.fumeFront = true;
  r.fire.fumeFrontFrom = 2;
  r.fire.fumeFrontPosition = 100 / 0.3048;  // feet, in a metric model: 100 m from junction 2
  r.fire.heatSource = true;
  Paint();
  const auto triangles = f.canvas.OfKind(Kind::Polygon);
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_EQ(PaintFixture::World(triangles[0].points[0]), (LPoint{500, 500}));
  EXPECT_EQ(f.canvas.OfKind(Kind::Rectangle).size(), 3u);
  EXPECT_EQ(f.canvas.OfKind(Kind::Ellipse).size(), 2u) << "both junctions";
  EXPECT_EQ(f.canvas.OfKind(Kind::Text).size(), 1u + 4u) << "the value, numbers and pressures";
  // Panning: the lines alone.
  f.state->panActive = true;
  Paint();
  EXPECT_TRUE(f.canvas.OfKind(Kind::Polygon).empty());
  EXPECT_TRUE(f.canvas.OfKind(Kind::Ellipse).empty());
  EXPECT_TRUE(f.canvas.OfKind(Kind::Text).empty());
  EXPECT_EQ(f.canvas.lines.size(), 1u);
  // Turning the projection: no markers or junctions, the value and arrow still.
  f.state->panActive = false;
  f.state->mode3d = f.state->rotateActive = true;
  Paint();
  EXPECT_TRUE(f.canvas.OfKind(Kind::Polygon).empty());
  EXPECT_TRUE(f.canvas.OfKind(Kind::Ellipse).empty());
  EXPECT_EQ(f.canvas.OfKind(Kind::Text).size(), 1u);
  EXPECT_EQ(LinesFrom(f.canvas, PaintFixture::Dev(300, 500)), 2);
}

TEST_F(NetworkPaintCaseTest, WhatLiesOutsideTheWindowIsNotDrawn) {
  // The window (400, 450) 100 x 100: the branch's line crosses it, its midpoint (the value
  // text's point), its arrow and its junctions lie outside.
  Record().data.m_bySymbol = 3;  // a wall at four fifths: (500, 500), on the window's edge
  RecordingCanvas canvas(DeviceRect{0, 0, 200, 200});
  WorldPainter painter(canvas, WorldTransform(400, 450, 100, 100, DeviceRect{0, 0, 200, 200}));
  DrawNetwork(painter, *f.state);
  EXPECT_TRUE(canvas.OfKind(Kind::Text).empty());
  EXPECT_TRUE(canvas.OfKind(Kind::Ellipse).empty());
  EXPECT_EQ(canvas.lines.size(), 2u) << "the line and the wall";
  // A window far from the branch and its figures: nothing at all.
  RecordingCanvas far(DeviceRect{0, 0, 200, 200});
  WorldPainter farPainter(far, WorldTransform(5000, 5000, 100, 100, DeviceRect{0, 0, 200, 200}));
  DrawNetwork(farPainter, *f.state);
  EXPECT_TRUE(far.primitives.empty());
}

TEST_F(NetworkPaintCaseTest, FansOnDrawnBranchesShowTheirFigureAndValue) {
  f.fans = {{11, 7, false, "(1.500)"}, {12, 99, false, "(2.000)"}};
  f.Reset();
  WorldPainter painter = f.Painter();
  DrawFanValues(painter, *f.state);
  auto shapes = f.canvas.OfKind(Kind::Polygon);
  ASSERT_EQ(shapes.size(), 2u) << "the fan on the missing branch is passed over";
  ASSERT_EQ(f.canvas.OfKind(Kind::Text).size(), 1u);
  EXPECT_EQ(f.canvas.OfKind(Kind::Text)[0].text, "(1.500)");
  // A fifth of the way from the left end: the square about (200, 500).
  const LPoint corner = PaintFixture::World(shapes[0].points[0]);
  EXPECT_NEAR(static_cast<double>(corner.x), 206, 1);
  // Switched off: outlined.
  f.fans[0].off = true;
  f.canvas.Reset();
  DrawFanValues(painter, *f.state);
  EXPECT_TRUE(f.canvas.OfKind(Kind::Polygon).empty());
  EXPECT_EQ(f.canvas.lines.size(), 8u);
  // Branch numbers and line plots show no fans.
  for (int parameter : {ParamBranchNumber, ParamLinePlot}) {
    f.state->currentParam = parameter;
    f.canvas.Reset();
    DrawFanValues(painter, *f.state);
    EXPECT_TRUE(f.canvas.primitives.empty()) << parameter;
  }
}

TEST_F(NetworkPaintCaseTest, AFanFigureIsOutlinedWhenTheFanPlacedInItsBranchIsOff) {
  struct Case {
    const char* name;
    std::vector<SchematicFan> fans;
    std::size_t outlines, fills;  // strokes, filled figures
  };
  const Case cases[] = {
      {"one fan running", {{11, 7, false, "(1.5)"}}, 0, 2},
      {"one fan off", {{11, 7, true, "(1.5)"}}, 8, 0},
      // The branch's first fan speaks for every figure of the branch.
      {"first off, second running", {{11, 7, true, "(1.5)"}, {12, 7, false, "(2.5)"}}, 16, 0},
      {"first running, second off", {{11, 7, false, "(1.5)"}, {12, 7, true, "(2.5)"}}, 0, 4},
  };
  for (const Case& c : cases) {
    f.fans = c.fans;
    f.Reset();
    f.canvas.Reset();
    WorldPainter painter = f.Painter();
    DrawFanValues(painter, *f.state);
    EXPECT_EQ(f.canvas.lines.size(), c.outlines) << c.name;
    EXPECT_EQ(f.canvas.OfKind(Kind::Polygon).size(), c.fills) << c.name;
    for (const auto& line : f.canvas.OfKind(Kind::Line))
      EXPECT_TRUE(line.pen.has_value()) << c.name << ": an outline is stroked with the pen";
  }
  // A fixed quantity realised by a booster in a branch whose fan is off: its small fan figure
  // is outlined too; with the fan running it is filled.
  for (bool off : {true, false}) {
    f.fans = {{11, 7, off, "(1.5)"}};
    f.Reset();
    BranchRecord& r = Record();
    r.data.m_nFlag = BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_BOOSTER_RESULT;
    r.view.elementText = "(0.125)";
    f.state->currentParam = ParamQuantity;
    Paint();
    EXPECT_EQ(f.canvas.OfKind(Kind::Polygon).size(), off ? 0u : 2u) << off;
    bool text = false;
    for (const auto& t : f.canvas.OfKind(Kind::Text)) text = text || t.text == "(0.125)";
    EXPECT_TRUE(text) << off;
  }
}

TEST_F(NetworkPaintCaseTest, AFanInAnIRBranchHiddenByTheSettingStillShows) {
  f.fans = {{11, 7, false, "(1.5)"}};
  Record().data.m_nFlag = BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR;
  f.settings.showIRBranches = 0;
  f.Reset();
  ASSERT_FALSE(Record().view.drawn) << "the IR branch is hidden";
  f.canvas.Reset();
  WorldPainter painter = f.Painter();
  DrawFanValues(painter, *f.state);
  // The figure a fifth of the way from the left end, (100, 500), of the hidden line.
  const auto shapes = f.canvas.OfKind(Kind::Polygon);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_NEAR(static_cast<double>(PaintFixture::World(shapes[0].points[0]).x), 206, 1);
  ASSERT_EQ(f.canvas.OfKind(Kind::Text).size(), 1u);
  EXPECT_EQ(f.canvas.OfKind(Kind::Text)[0].text, "(1.5)");
  // Any other filter that hides the branch hides its fan: an end outside the junction range.
  f.settings.ignoreJRange = 0;
  f.settings.jRangeMin = 2;
  f.settings.jRangeMax = 10;
  f.Reset();
  f.canvas.Reset();
  WorldPainter again = f.Painter();
  DrawFanValues(again, *f.state);
  EXPECT_TRUE(f.canvas.primitives.empty());
}

}  // namespace
}  // namespace galv::test

// The figures of a branch as recorded primitives, one logical unit a pixel (device y = 1000 -
// y), letter height 20 (so s = 5): angles, escapements and classes per octant, the flow arrow
// per octant and under backflow, each symbol, the regulator's text, the fan and fixed-quantity
// marks and the fire markers.
#include "schematic/branch_figures.h"

#include <cmath>

#include <gtest/gtest.h>

#include "schematic/recording_canvas.h"
#include "tests/schematic/paint_fixture.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

class BranchFiguresTest : public ::testing::Test {
 protected:
  BranchFiguresTest() {
    style_.letterPixels = 20;
    style_.foreground = Rgb(0, 0, 0);
    style_.fanFill = Rgb(1, 2, 3);
    style_.font = DefaultScreenFont();
  }
  // The record of a branch from `from` to `to` with its anchor.
  static BranchDrawingRecord Record(LPoint from, LPoint to, LPoint anchor, int h = 20,
                                    bool backflow = false) {
    BranchDrawingRecord r;
    r.h = h;
    r.from = from;
    r.to = to;
    BranchAngle(from, to, r.angle, r.escapement);
    r.direction = DirectionClass(from, to);
    r.anchor = anchor;
    r.backflow = backflow;
    return r;
  }
  // The recorded lines in logical points.
  std::vector<std::pair<LPoint, LPoint>> Lines() const {
    std::vector<std::pair<LPoint, LPoint>> lines;
    for (const auto& line : canvas_.lines)
      lines.push_back({PaintFixture::World(line.from), PaintFixture::World(line.to)});
    return lines;
  }

  RecordingCanvas canvas_{DeviceRect{0, 0, 1000, 1000}};
  WorldPainter painter_{canvas_, WorldTransform(0, 0, 1000, 1000, DeviceRect{0, 0, 1000, 1000})};
  FigureStyle style_;
  BranchFigures figures_{painter_, style_};
};

TEST_F(BranchFiguresTest, AnglesEscapementsAndClassesPerOctant) {
  struct Case {
    const char* name;
    LPoint to;  // from (500, 500)
    double degrees;
    int escapement;
    int direction;  // DirectionClass
    int symbol;     // GetSymbolDirection
  };
  const Case cases[] = {
      {"east", {600, 500}, 0, 1, 1, 5},      {"north-east", {600, 600}, 45, 3150, 1, 4},
      {"north", {500, 600}, 90, 2701, 1, 3}, {"north-west", {400, 600}, -45, 450, 2, 2},
      {"west", {400, 500}, 0, 1, 2, 1},      {"south-west", {400, 400}, 45, 3150, 3, 8},
      {"south", {500, 400}, -90, 899, 4, 7}, {"south-east", {600, 400}, -45, 450, 4, 6},
  };
  for (const Case& c : cases) {
    double angle = 0.0;
    int escapement = 0;
    BranchAngle({500, 500}, c.to, angle, escapement);
    EXPECT_NEAR(angle * 180 / M_PI, c.degrees, 1e-6) << c.name;
    EXPECT_EQ(escapement, c.escapement) << c.name;
    EXPECT_EQ(DirectionClass({500, 500}, c.to), c.direction) << c.name;
    EXPECT_EQ(GetSymbolDirection(500, 500, c.to.x, c.to.y, false), c.symbol) << c.name;
    // Under backflow the air runs the other way: the opposite compass class.
    EXPECT_EQ(GetSymbolDirection(500, 500, c.to.x, c.to.y, true), (c.symbol + 3) % 8 + 1) << c.name;
    // The text runs along the line at its angle, never upside down.
    const BranchDrawingRecord r = Record({500, 500}, c.to, {550, 550});
    canvas_.Reset();
    figures_.DrawTextAt(r, "1.5", AlignLeft | AlignTop);
    const auto texts = canvas_.OfKind(Kind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    const int angleTenths =
        texts[0].font.angle > 1800 ? texts[0].font.angle - 3600 : texts[0].font.angle;
    EXPECT_NEAR(angleTenths, c.degrees * 10, 1.0) << c.name;
    EXPECT_EQ(texts[0].points[0], PaintFixture::Dev(550, 550)) << c.name;
    EXPECT_EQ(texts[0].font.pixelHeight, 20) << c.name;
  }
}

TEST_F(BranchFiguresTest, ALineWithinNineUnitsOfLevelTakesTheLevelFigures) {
  EXPECT_EQ(GetSymbolDirection(0, 0, 100, 9, false), 5);
  EXPECT_EQ(GetSymbolDirection(0, 0, 100, 10, false), 4);
  EXPECT_EQ(GetSymbolDirection(0, 0, -100, -9, false), 1);
  EXPECT_EQ(GetSymbolDirection(0, 0, 9, 100, false), 3);
  EXPECT_EQ(GetSymbolDirection(0, 0, 10, 100, false), 4);
  EXPECT_EQ(GetSymbolDirection(0, 0, 9, -100, false), 7);
}

TEST_F(BranchFiguresTest, TheArrowPointsWithTheFlowInEveryOctantAndBarsABackflow) {
  const double length = 20 / 1.7;
  for (int octant = 0; octant < 8; ++octant) {
    const double heading = octant * M_PI / 4;
    const LPoint to{500 + std::lround(100 * std::cos(heading)),
                    500 + std::lround(100 * std::sin(heading))};
    for (bool backflow : {false, true}) {
      canvas_.Reset();
      const BranchDrawingRecord r = Record({500, 500}, to, {540, 520}, 20, backflow);
      figures_.DrawFlowArrow(r);
      const auto lines = Lines();
      ASSERT_EQ(lines.size(), backflow ? 4u : 2u) << octant;
      // Where the air goes.
      const double flow = heading + (backflow ? M_PI : 0.0);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, (LPoint{540, 520})) << octant << " stroke " << i;
        const double dx = static_cast<double>(lines[i].second.x - 540);
        const double dy = static_cast<double>(lines[i].second.y - 520);
        EXPECT_NEAR(std::hypot(dx, dy), length, 0.75) << octant << " stroke " << i;
        // The chevron's strokes lie behind the tip at 30 degrees; the bar's across the line.
        const double cosine = (dx * std::cos(flow) + dy * std::sin(flow)) / std::hypot(dx, dy);
        if (i < 2)
          EXPECT_NEAR(cosine, -std::cos(M_PI / 6), 0.06) << octant << " stroke " << i;
        else
          EXPECT_NEAR(cosine, 0.0, 0.06) << octant << " stroke " << i;
      }
    }
  }
  // Only while values are shown.
  style_.showValues = false;
  canvas_.Reset();
  figures_.DrawFlowArrow(Record({500, 500}, {600, 500}, {540, 500}));
  EXPECT_TRUE(canvas_.lines.empty());
}

TEST_F(BranchFiguresTest, ADoorFacesUpstreamAndItsTwinLiesTowardsLowerX) {
  // Class 1: the air runs towards -x, so the body reaches towards +x.
  figures_.DrawDoorSymbol(Record({600, 500}, {400, 500}, {500, 500}), true);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 12u);
  const LPoint outline[] = {{500, 510}, {505, 510}, {510, 505}, {510, 495}, {505, 490}, {500, 490}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[i].first, outline[i]) << i;
    EXPECT_EQ(lines[i].second, outline[(i + 1) % 6]) << i;
    EXPECT_EQ(lines[i + 6].first, (LPoint{outline[i].x - 15, outline[i].y})) << i;
  }
  // Class 5 (towards +x): the body towards -x, the twin still 3s towards lower x.
  canvas_.Reset();
  figures_.DrawDoorSymbol(Record({400, 500}, {600, 500}, {500, 500}), true);
  const auto east = Lines();
  ASSERT_EQ(east.size(), 12u);
  EXPECT_EQ(east[1].second, (LPoint{490, 505}));
  EXPECT_EQ(east[6].first, (LPoint{485, 510}));
  // Oblique (class 4, 45 degrees): the twin 3 kappa to higher x, 3 sigma up.
  canvas_.Reset();
  figures_.DrawDoorSymbol(Record({400, 400}, {600, 600}, {500, 500}), true);
  const auto oblique = Lines();
  ASSERT_EQ(oblique.size(), 12u);
  const std::int64_t k = std::lround(5 * std::cos(M_PI / 4));
  EXPECT_EQ(oblique[6].first.x - oblique[0].first.x, 3 * k);
  EXPECT_EQ(oblique[6].first.y - oblique[0].first.y, 3 * k);
  // Under backflow the body turns to the other side.
  canvas_.Reset();
  figures_.DrawDoorSymbol(Record({600, 500}, {400, 500}, {500, 500}, 20, true), false);
  EXPECT_EQ(Lines()[1].second, (LPoint{490, 505}));
}

TEST_F(BranchFiguresTest, AWallsSecondBarIsTwoUnitsAwayAtAnyLetterHeight) {
  for (int h : {20, 200}) {
    canvas_.Reset();
    figures_.DrawWallSymbol(Record({400, 500}, {600, 500}, {500, 500}, h), true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << h;
    EXPECT_EQ(lines[0].first, (LPoint{500, 500 + h / 2})) << h;
    EXPECT_EQ(lines[0].second, (LPoint{500, 500 - h / 2 + 1})) << h;
    EXPECT_EQ(lines[1].first, (LPoint{498, 500 + h / 2})) << h;
  }
  canvas_.Reset();
  figures_.DrawWallSymbol(Record({500, 400}, {500, 600}, {500, 500}), true);
  const auto upright = Lines();
  ASSERT_EQ(upright.size(), 2u);
  EXPECT_EQ(upright[0].first, (LPoint{510, 500}));
  EXPECT_EQ(upright[1].first, (LPoint{510, 498}));
  canvas_.Reset();
  figures_.DrawWallSymbol(Record({500, 500}, {500, 500}, {500, 500}), false);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(BranchFiguresTest, ACurtainIsAZigZagAcrossTheBranch) {
  figures_.DrawCurtainSymbol(Record({400, 500}, {600, 500}, {500, 500}));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, (LPoint{500, 510}));
  EXPECT_EQ(lines[1].first, (LPoint{505, 505}));
  EXPECT_EQ(lines[2].first, (LPoint{495, 495}));
  EXPECT_EQ(lines[2].second, (LPoint{499, 491}));
  canvas_.Reset();
  figures_.DrawCurtainSymbol(Record({500, 600}, {500, 400}, {500, 500}));
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, (LPoint{510, 500}));
  EXPECT_EQ(lines[2].second, (LPoint{491, 499}));
}

TEST_F(BranchFiguresTest, TheRegulatorsTextSitsBesideItsPentagon) {
  // An upright branch flowing towards +y, From below To: class 3 with x1 <= x2.
  figures_.DrawBranchSymbolText(Record({500, 400}, {500, 600}, {500, 500}), "(0.5)");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].first, (LPoint{510, 500}));
  EXPECT_EQ(lines[0].second, (LPoint{490, 500}));
  EXPECT_EQ(lines[2].second, (LPoint{495, 490}));
  EXPECT_EQ(lines[5].first, (LPoint{510, 490}));
  auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{500 - 20 - 15, 500 - 20 + 5}));
  EXPECT_EQ(texts[0].align, AlignLeft | AlignTop);
  // The same with the From end one unit right of the To end: class 3 with x1 > x2.
  canvas_.Reset();
  figures_.DrawBranchSymbolText(Record({501, 400}, {500, 600}, {500, 500}), "(0.5)");
  texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{500 + 20 + 15, 500 + 20}));
  // Level, class 1: the pentagon on the +y side reaching towards +x.
  canvas_.Reset();
  figures_.DrawBranchSymbolText(Record({600, 500}, {400, 500}, {500, 500}), "");
  lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].first, (LPoint{500, 490}));
  EXPECT_EQ(lines[2].second, (LPoint{510, 505}));
  EXPECT_EQ(lines[5].first, (LPoint{510, 490}));
  EXPECT_TRUE(canvas_.OfKind(Kind::Text).empty());
}

TEST_F(BranchFiguresTest, AFanIsOutlinedWhenOffAndFilledWhenRunning) {
  const BranchDrawingRecord r = Record({400, 500}, {600, 500}, {500, 500});
  figures_.DrawOffsetText(r, "(1.500)", false, true);
  EXPECT_EQ(canvas_.lines.size(), 8u);
  EXPECT_TRUE(canvas_.OfKind(Kind::Polygon).empty());
  canvas_.Reset();
  figures_.DrawOffsetText(r, "(1.500)", false, false);
  EXPECT_TRUE(canvas_.lines.empty());
  const auto shapes = canvas_.OfKind(Kind::Polygon);
  ASSERT_EQ(shapes.size(), 2u);
  for (const auto& shape : shapes) {
    EXPECT_EQ(shape.brush, Rgb(1, 2, 3)) << "a solid fill, no raster operation";
    EXPECT_FALSE(shape.pen.has_value()) << "no outline";
    EXPECT_EQ(shape.points.size(), 4u);
  }
  // The square about the anchor (c = 20 / 2.3 turned by 45 degrees), the trapezoid beyond it
  // towards the To end (+x).
  const double c = 20 / 2.3, e = c * std::cos(M_PI / 4);
  EXPECT_EQ(
      PaintFixture::World(shapes[0].points[0]),
      (LPoint{static_cast<std::int64_t>(500 + e + 0.5), static_cast<std::int64_t>(500 - e + 0.5)}));
  EXPECT_GT(PaintFixture::World(shapes[1].points[1]).x, 500 + 2 * e - 1);
  const auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]),
            (LPoint{static_cast<std::int64_t>(500 + 2 * e),
                    static_cast<std::int64_t>(500 + 2 * e + 20)}));
  // Right to left the trapezoid lies towards -x.
  canvas_.Reset();
  figures_.DrawOffsetText(Record({600, 500}, {400, 500}, {500, 500}), "", false, false);
  EXPECT_LT(PaintFixture::World(canvas_.OfKind(Kind::Polygon)[1].points[1]).x, 500);
}

TEST_F(BranchFiguresTest, AFixedQuantityShowsItsBoosterOrItsRegulator) {
  const BranchDrawingRecord r = Record({400, 500}, {600, 500}, {460, 500});
  figures_.DrawFixedQuantityMark(r, "(0.250)", true);
  auto shapes = canvas_.OfKind(Kind::Polygon);
  ASSERT_EQ(shapes.size(), 2u);
  // The small fan figure: a third smaller.
  const double small = 20 / 2.3 / 1.5 * std::cos(M_PI / 4);
  EXPECT_EQ(PaintFixture::World(shapes[0].points[0]).x,
            static_cast<std::int64_t>(460 + small + 0.5));
  ASSERT_EQ(canvas_.OfKind(Kind::Text).size(), 1u);
  EXPECT_EQ(canvas_.OfKind(Kind::Text)[0].text, "(0.250)");
  canvas_.Reset();
  figures_.DrawFixedQuantityMark(r, "(0.12345)", false);
  EXPECT_TRUE(canvas_.OfKind(Kind::Polygon).empty());
  EXPECT_EQ(canvas_.lines.size(), 6u);
  EXPECT_EQ(canvas_.lines[0].pen.colour, Rgb(0, 0, 0));
  EXPECT_EQ(canvas_.lines[0].pen.width, 0);
  ASSERT_EQ(canvas_.OfKind(Kind::Text).size(), 1u);
  EXPECT_EQ(canvas_.OfKind(Kind::Text)[0].text, "(0.12345)");
}

TEST_F(BranchFiguresTest, TheFireMarkersAreRedAcrossTheBranchAndBesideItsMiddle) {
  // The front a quarter of the way from (400, 500) to (600, 500).
  figures_.DrawFumeFrontMarker({400, 500}, {600, 500}, 0.25, 23);
  const auto triangles = canvas_.OfKind(Kind::Polygon);
  ASSERT_EQ(triangles.size(), 2u);
  for (const auto& triangle : triangles) {
    EXPECT_EQ(triangle.brush, Rgb(255, 0, 0));
    EXPECT_FALSE(triangle.pen.has_value());
    EXPECT_EQ(PaintFixture::World(triangle.points[0]), (LPoint{450, 500}));
  }
  // Legs 2 x 23 / 2.3 = 20 long at 45 degrees: below the branch, then above it.
  EXPECT_EQ(PaintFixture::World(triangles[0].points[1]), (LPoint{464, 486}));
  EXPECT_EQ(PaintFixture::World(triangles[1].points[1]), (LPoint{464, 514}));
  canvas_.Reset();
  figures_.DrawHeatSourceMarker({400, 500}, {600, 500}, 20);
  const auto boxes = canvas_.OfKind(Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  const Colorref fills[] = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(255, 127, 0)};
  // r = 4, u = 8, w = u + u / 3 - 1 = 9: from 2 units right of the middle, 16 high about it.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[static_cast<std::size_t>(i)].brush, fills[i]) << i;
    EXPECT_EQ(PaintFixture::World(boxes[static_cast<std::size_t>(i)].points[0]),
              (LPoint{502 + 9 * i, 508}))
        << i;
  }
}

}  // namespace
}  // namespace galv::test

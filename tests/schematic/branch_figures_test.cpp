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

// Draws one figure at a time on a canvas that only records, then compares the recorded strokes,
// polygons and texts with points worked out by hand. The order of the members matters: painter_ is
// built on canvas_, and figures_ on painter_ and style_.
class BranchFiguresTest : public ::testing::Test {
 protected:
  // The body runs after figures_ has been built, yet the tests expect these values in the drawing:
  // figures_ reads style_ when it draws. The odd fill colour (1, 2, 3) cannot be mistaken for the
  // black foreground or for the colours of the fire markers.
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
    // Angle, escapement and class come from the same functions the program uses, so a figure test
    // also depends on them; AnglesEscapementsAndClassesPerOctant pins them to fixed numbers.
    BranchAngle(from, to, r.angle, r.escapement);
    r.direction = DirectionClass(from, to);
    r.anchor = anchor;
    r.backflow = backflow;
    return r;
  }
  // The recorded lines in logical points.
  std::vector<std::pair<LPoint, LPoint>> Lines() const {
    // Keeps the order and the direction of the strokes, which the tests rely on: they index the
    // strokes and tell a stroke's first end from its second.
    std::vector<std::pair<LPoint, LPoint>> lines;
    for (const auto& line : canvas_.lines)
      lines.push_back({PaintFixture::World(line.from), PaintFixture::World(line.to)});
    return lines;
  }

  RecordingCanvas canvas_{DeviceRect{0, 0, 1000, 1000}};
  WorldPainter painter_{canvas_, WorldTransform(0, 0, 1000, 1000, DeviceRect{0, 0, 1000, 1000})};
  FigureStyle style_;
  // Works on style_ itself, not on a copy: a test may change a style field between two drawings
  // and see the effect.
  BranchFigures figures_{painter_, style_};
};

TEST_F(BranchFiguresTest, AnglesEscapementsAndClassesPerOctant) {
  struct Case {
    const char* name;
    LPoint to;  // from (500, 500)
    // The angle of the line, not of the travel: it is folded into -90 to 90, so west gives 0 like
    // east, and south-west 45 like north-east.
    double degrees;
    // Tenths of a degree, counted the opposite way to the angle: 45 degrees gives 3600 - 450 =
    // 3150 and -45 gives 450. Level and upright lines are one tenth off the round number: 1, 2701
    // and 899.
    int escapement;
    // Four classes over eight octants, split unevenly: 1 takes east to north, 2 north-west and
    // west, 3 south-west alone, 4 south and south-east. The upright line upwards therefore goes
    // with 1, the one downwards with 4.
    int direction;  // DirectionClass
    // Counts clockwise from west: 1 is west, 3 north, 5 east and 7 south, with the oblique
    // directions on the even numbers.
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
    // The backflow check below moves half way round the eight classes and wraps within 1 to 8: 5
    // gives (5 + 3) % 8 + 1 = 1, and 8 gives 11 % 8 + 1 = 4.
    EXPECT_EQ(GetSymbolDirection(500, 500, c.to.x, c.to.y, false), c.symbol) << c.name;
    // Under backflow the air runs the other way: the opposite compass class.
    EXPECT_EQ(GetSymbolDirection(500, 500, c.to.x, c.to.y, true), (c.symbol + 3) % 8 + 1) << c.name;
    // The text runs along the line at its angle, never upside down.
    const BranchDrawingRecord r = Record({500, 500}, c.to, {550, 550});
    canvas_.Reset();
    figures_.DrawTextAt(r, "1.5", AlignLeft | AlignTop);
    const auto texts = canvas_.OfKind(Kind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    // The recorded angle lies within one full turn, so the upper half is brought below zero before
    // comparing: 3150 becomes -450, the -45 degrees of north-west. The tolerance of 1.0 takes in
    // the odd tenth that level and upright escapements carry.
    const int angleTenths =
        texts[0].font.angle > 1800 ? texts[0].font.angle - 3600 : texts[0].font.angle;
    EXPECT_NEAR(angleTenths, c.degrees * 10, 1.0) << c.name;
    EXPECT_EQ(texts[0].points[0], PaintFixture::Dev(550, 550)) << c.name;
    EXPECT_EQ(texts[0].font.pixelHeight, 20) << c.name;
  }
}

TEST_F(BranchFiguresTest, ALineWithinNineUnitsOfLevelTakesTheLevelFigures) {
  // The two sides of the limit: a rise of 9 on a length of 100 still counts as level, a rise of 10
  // is oblique. The lines below hold the same limit for a leftward line and for lines near the
  // upright, where the small difference is in x.
  EXPECT_EQ(GetSymbolDirection(0, 0, 100, 9, false), 5);
  EXPECT_EQ(GetSymbolDirection(0, 0, 100, 10, false), 4);
  EXPECT_EQ(GetSymbolDirection(0, 0, -100, -9, false), 1);
  EXPECT_EQ(GetSymbolDirection(0, 0, 9, 100, false), 3);
  EXPECT_EQ(GetSymbolDirection(0, 0, 10, 100, false), 4);
  EXPECT_EQ(GetSymbolDirection(0, 0, 9, -100, false), 7);
}

TEST_F(BranchFiguresTest, TheArrowPointsWithTheFlowInEveryOctantAndBarsABackflow) {
  // The length of each stroke at letter height 20, about 11.8 units.
  const double length = 20 / 1.7;
  for (int octant = 0; octant < 8; ++octant) {
    const double heading = octant * M_PI / 4;
    // The end is rounded to whole units, 71 and 71 for an oblique heading, which keeps the branch
    // at 45 degrees exactly.
    const LPoint to{500 + std::lround(100 * std::cos(heading)),
                    500 + std::lround(100 * std::sin(heading))};
    for (bool backflow : {false, true}) {
      canvas_.Reset();
      const BranchDrawingRecord r = Record({500, 500}, to, {540, 520}, 20, backflow);
      figures_.DrawFlowArrow(r);
      const auto lines = Lines();
      // Two strokes make the chevron. The bar of a backflow is two more, drawn from the anchor to
      // either side, which is why all four start at the same point.
      ASSERT_EQ(lines.size(), backflow ? 4u : 2u) << octant;
      // Where the air goes.
      const double flow = heading + (backflow ? M_PI : 0.0);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, (LPoint{540, 520})) << octant << " stroke " << i;
        const double dx = static_cast<double>(lines[i].second.x - 540);
        const double dy = static_cast<double>(lines[i].second.y - 520);
        // Stroke ends are whole units, so each coordinate may be off by 0.5 and the length by
        // about 0.71. The same error across a stroke of 11.8 turns it by about 0.06, the tolerance
        // of the cosines below.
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
  // No Reset is needed between changing the style and drawing beyond clearing the old strokes: the
  // figures object picks up showValues at this call.
  figures_.DrawFlowArrow(Record({500, 500}, {600, 500}, {540, 500}));
  EXPECT_TRUE(canvas_.lines.empty());
}

TEST_F(BranchFiguresTest, ADoorFacesUpstreamAndItsTwinLiesTowardsLowerX) {
  // Class 1: the air runs towards -x, so the body reaches towards +x.
  figures_.DrawDoorSymbol(Record({600, 500}, {400, 500}, {500, 500}), true);
  // Twelve strokes: six for the door's closed outline, then six for the twin in the same order, so
  // stroke i + 6 is stroke i moved.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 12u);
  const LPoint outline[] = {{500, 510}, {505, 510}, {510, 505}, {510, 495}, {505, 490}, {500, 490}};
  // The modulo closes the outline: stroke 5 runs from the last corner back to the first.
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
  // The corner that lay at (510, 505) for class 1 is mirrored to x = 490. The twin's first corner
  // is 500 - 15 = 485, so its shift does not turn round with the body.
  EXPECT_EQ(east[1].second, (LPoint{490, 505}));
  EXPECT_EQ(east[6].first, (LPoint{485, 510}));
  // Oblique (class 4, 45 degrees): the twin 3 kappa to higher x, 3 sigma up.
  canvas_.Reset();
  figures_.DrawDoorSymbol(Record({400, 400}, {600, 600}, {500, 500}), true);
  const auto oblique = Lines();
  ASSERT_EQ(oblique.size(), 12u);
  // The step is rounded before it is tripled: 5 cos 45 = 3.54 becomes 4 and the twin lies 12 away.
  // Tripling first would give 10.6, rounded 11. At 45 degrees the sine step is the same number, so
  // k serves both axes.
  const std::int64_t k = std::lround(5 * std::cos(M_PI / 4));
  EXPECT_EQ(oblique[6].first.x - oblique[0].first.x, 3 * k);
  EXPECT_EQ(oblique[6].first.y - oblique[0].first.y, 3 * k);
  // Under backflow the body turns to the other side.
  canvas_.Reset();
  figures_.DrawDoorSymbol(Record({600, 500}, {400, 500}, {500, 500}, 20, true), false);
  // A branch drawn towards -x with the air turned back has its air towards +x, so this is the same
  // corner as in the class 5 case above.
  EXPECT_EQ(Lines()[1].second, (LPoint{490, 505}));
}

TEST_F(BranchFiguresTest, AWallsSecondBarIsTwoUnitsAwayAtAnyLetterHeight) {
  // A tenfold letter height stretches the bar but must leave the gap between the bars alone: the
  // twin stands at x = 498 for both heights.
  for (int h : {20, 200}) {
    canvas_.Reset();
    figures_.DrawWallSymbol(Record({400, 500}, {600, 500}, {500, 500}, h), true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << h;
    EXPECT_EQ(lines[0].first, (LPoint{500, 500 + h / 2})) << h;
    // The lower end stops one unit short of the full half height: at 20 the bar runs from 510 down
    // to 491, not 490.
    EXPECT_EQ(lines[0].second, (LPoint{500, 500 - h / 2 + 1})) << h;
    EXPECT_EQ(lines[1].first, (LPoint{498, 500 + h / 2})) << h;
  }
  canvas_.Reset();
  figures_.DrawWallSymbol(Record({500, 400}, {500, 600}, {500, 500}), true);
  const auto upright = Lines();
  ASSERT_EQ(upright.size(), 2u);
  // On an upright branch the bar lies level, and its twin is two units down in y instead of two to
  // the left.
  EXPECT_EQ(upright[0].first, (LPoint{510, 500}));
  EXPECT_EQ(upright[1].first, (LPoint{510, 498}));
  canvas_.Reset();
  // Both ends at one point: there is no direction to take an angle from, and the single bar must
  // still be drawn.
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
  // Three joined strokes swing from one side of the branch to the other. The last would reach
  // (500, 490) but stops one unit short along its diagonal, at (499, 491).
  EXPECT_EQ(lines[2].second, (LPoint{499, 491}));
  canvas_.Reset();
  figures_.DrawCurtainSymbol(Record({500, 600}, {500, 400}, {500, 500}));
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // For an upright branch the same points with x and y exchanged, whichever way the air runs:
  // (500, 510) becomes (510, 500) and (499, 491) becomes (491, 499).
  EXPECT_EQ(lines[0].first, (LPoint{510, 500}));
  EXPECT_EQ(lines[2].second, (LPoint{491, 499}));
}

TEST_F(BranchFiguresTest, TheRegulatorsTextSitsBesideItsPentagon) {
  // An upright branch flowing towards +y, From below To: class 3 with x1 <= x2.
  figures_.DrawBranchSymbolText(Record({500, 400}, {500, 600}, {500, 500}), "(0.5)");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  // With s = 5 the first stroke is the bar across the branch, 2s to each side of the anchor. The
  // pentagon then lies below it, upstream, since the air rises: its far corner is 2s down and s to
  // the left, (495, 490).
  EXPECT_EQ(lines[0].first, (LPoint{510, 500}));
  EXPECT_EQ(lines[0].second, (LPoint{490, 500}));
  EXPECT_EQ(lines[2].second, (LPoint{495, 490}));
  EXPECT_EQ(lines[5].first, (LPoint{510, 490}));
  auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  // Left by a letter height and 3s, down by a letter height less s, so the text starts at (465,
  // 485).
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{500 - 20 - 15, 500 - 20 + 5}));
  EXPECT_EQ(texts[0].align, AlignLeft | AlignTop);
  // The same with the From end one unit right of the To end: class 3 with x1 > x2.
  canvas_.Reset();
  // One unit of lean keeps the branch in class 3, as it is within the limit for upright, but it
  // moves the text to the other side of the branch. The test guards that choice between the two
  // rows of class 3.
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
  // An empty text must leave no text primitive at all, not an empty one.
  EXPECT_TRUE(canvas_.OfKind(Kind::Text).empty());
}

TEST_F(BranchFiguresTest, AFanIsOutlinedWhenOffAndFilledWhenRunning) {
  const BranchDrawingRecord r = Record({400, 500}, {600, 500}, {500, 500});
  // The two flags are, in order, the small size and the switched-off state. Off gives two closed
  // figures of four strokes each, hence eight lines and no polygon.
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
  // On a level branch the turn by 45 degrees makes both offsets equal, e = 6.15. The corner is
  // rounded by adding 0.5 and cutting: 506.65 becomes 506 and 494.35 becomes 494.
  EXPECT_EQ(
      PaintFixture::World(shapes[0].points[0]),
      (LPoint{static_cast<std::int64_t>(500 + e + 0.5), static_cast<std::int64_t>(500 - e + 0.5)}));
  EXPECT_GT(PaintFixture::World(shapes[1].points[1]).x, 500 + 2 * e - 1);
  const auto texts = canvas_.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  // The text point is cut without the added 0.5, unlike the corners: 512.3 becomes 512 and 532.3
  // becomes 532.
  EXPECT_EQ(PaintFixture::World(texts[0].points[0]),
            (LPoint{static_cast<std::int64_t>(500 + 2 * e),
                    static_cast<std::int64_t>(500 + 2 * e + 20)}));
  // Right to left the trapezoid lies towards -x.
  canvas_.Reset();
  figures_.DrawOffsetText(Record({600, 500}, {400, 500}, {500, 500}), "", false, false);
  // Only the side is checked here: the outer corner of the second polygon, the trapezoid, must
  // have crossed to the left of the anchor.
  EXPECT_LT(PaintFixture::World(canvas_.OfKind(Kind::Polygon)[1].points[1]).x, 500);
}

TEST_F(BranchFiguresTest, AFixedQuantityShowsItsBoosterOrItsRegulator) {
  // The anchor is off the middle of the branch on purpose: a mark placed at the middle, 500, would
  // not pass for one placed at the anchor, 460.
  const BranchDrawingRecord r = Record({400, 500}, {600, 500}, {460, 500});
  figures_.DrawFixedQuantityMark(r, "(0.250)", true);
  auto shapes = canvas_.OfKind(Kind::Polygon);
  ASSERT_EQ(shapes.size(), 2u);
  // The small fan figure: a third smaller.
  const double small = 20 / 2.3 / 1.5 * std::cos(M_PI / 4);
  // The small offset is 8.70 / 1.5 * cos 45 = 4.10, so the corner is at 464.6, cut to 464.
  EXPECT_EQ(PaintFixture::World(shapes[0].points[0]).x,
            static_cast<std::int64_t>(460 + small + 0.5));
  ASSERT_EQ(canvas_.OfKind(Kind::Text).size(), 1u);
  EXPECT_EQ(canvas_.OfKind(Kind::Text)[0].text, "(0.250)");
  canvas_.Reset();
  figures_.DrawFixedQuantityMark(r, "(0.12345)", false);
  EXPECT_TRUE(canvas_.OfKind(Kind::Polygon).empty());
  // Without a booster the mark is the regulator's figure of six strokes, drawn in the foreground
  // colour with a pen of width 0. The text is passed through as given, with its five decimals.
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
    // Both triangles have their tip on the branch itself, at the front, and open away from it on
    // either side.
    EXPECT_EQ(PaintFixture::World(triangle.points[0]), (LPoint{450, 500}));
  }
  // Legs 2 x 23 / 2.3 = 20 long at 45 degrees: below the branch, then above it.
  EXPECT_EQ(PaintFixture::World(triangles[0].points[1]), (LPoint{464, 486}));
  // The letter height 23 makes 23 / 2.3 a round 10. A leg of 20 at 45 degrees covers 14.14 on each
  // axis: 464.64 is cut to 464, 486.36 to 486 and 514.64 to 514.
  EXPECT_EQ(PaintFixture::World(triangles[1].points[1]), (LPoint{464, 514}));
  canvas_.Reset();
  figures_.DrawHeatSourceMarker({400, 500}, {600, 500}, 20);
  const auto boxes = canvas_.OfKind(Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  const Colorref fills[] = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(255, 127, 0)};
  // r = 4, u = 8, w = u + u / 3 - 1 = 9: from 2 units right of the middle, 16 high about it.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[static_cast<std::size_t>(i)].brush, fills[i]) << i;
    // The boxes stand side by side, each starting where the one before it ends: 502, 511 and 520.
    EXPECT_EQ(PaintFixture::World(boxes[static_cast<std::size_t>(i)].points[0]),
              (LPoint{502 + 9 * i, 508}))
        << i;
  }
}

// ---- every class of the symbol tables, at letter height 40 --------------------------------------
//
// Oblique branches rise or fall 100 in 400 (|a| = atan 0.25), so the rounded and the cut steps
// differ: s = 10, half = 20; sigma = 2, kappa = 10 (rounded, door and regulator); sigma' = 2,
// kappa' = 9 (cut, curtain); gamma = 4, eta = 19 (cut, wall); Sigma = 10, K = 39 (rounded,
// regulator text). Every figure sits at A = (500, 500).

struct ClassCase {
  const char* name;
  LPoint from, to;
  bool backflow;
  int symbolClass;  // the compass class of the air
};

// Each compass class twice: the air from From to To, and the same air on the reversed branch
// under backflow.
std::vector<ClassCase> EveryClass() {
  // Each branch has its middle at (500, 500), where the figures are anchored, and the oblique ones
  // all have the slope of 100 in 400 that the numbers above are worked out for.
  const ClassCase forward[] = {
      {"1 towards -x", {700, 500}, {300, 500}, false, 1},
      {"2 towards -x +y", {700, 450}, {300, 550}, false, 2},
      {"3 towards +y", {500, 300}, {500, 700}, false, 3},
      {"4 towards +x +y", {300, 450}, {700, 550}, false, 4},
      {"5 towards +x", {300, 500}, {700, 500}, false, 5},
      {"6 towards +x -y", {300, 550}, {700, 450}, false, 6},
      {"7 towards -y", {500, 700}, {500, 300}, false, 7},
      {"8 towards -x -y", {700, 550}, {300, 450}, false, 8},
  };
  std::vector<ClassCase> cases;
  for (const ClassCase& c : forward) {
    cases.push_back(c);
    // Swapping the ends and setting backflow turns the air round twice, so the class stays the
    // same. A symbol that followed From and To instead of the air would fail in this half of the
    // sixteen cases.
    cases.push_back({c.name, c.to, c.from, true, c.symbolClass});
  }
  return cases;
}

// The steps of the door and regulator by class: u upstream along the branch, v across it.
struct Steps {
  LPoint u, v;
};
// Opposite classes share v while u changes sign: 1 and 5 both have v = (0, 10). The figures are
// therefore mirrored when the air turns, not rotated, and the side on which the regulator's
// pentagon lies stays put.
Steps StepsOf(int symbolClass) {
  switch (symbolClass) {
    case 1: return {{10, 0}, {0, 10}};
    case 5: return {{-10, 0}, {0, 10}};
    case 3: return {{0, -10}, {-10, 0}};
    case 7: return {{0, 10}, {-10, 0}};
    case 2: return {{10, -2}, {2, 10}};    // (kappa, -sigma), (sigma, kappa)
    case 6: return {{-10, 2}, {2, 10}};    // (-kappa, sigma), (sigma, kappa)
    case 4: return {{-10, -2}, {-2, 10}};  // (-kappa, -sigma), (-sigma, kappa)
    // Also the way out for a number that is not listed, so the function returns a value on each
    // path; the tests pass it 1 to 8.
    default: return {{10, 2}, {-2, 10}};   // 8: (kappa, sigma), (-sigma, kappa)
  }
}

// The point i steps of u and j steps of v from the anchor. For class 2, one u and two v give x =
// 500 + 10 + 4 = 514 and y = 500 - 2 + 20 = 518.
LPoint At(const LPoint& u, std::int64_t i, const LPoint& v, std::int64_t j) {
  return {500 + i * u.x + j * v.x, 500 + i * u.y + j * v.y};
}

// Names the case and the stroke in a failure. The two directions of a class share one name, so the
// backflow has to be added to tell them apart.
std::string Where(const ClassCase& c, std::size_t i) {
  return std::string(c.name) + (c.backflow ? " (backflow)" : "") + " #" + std::to_string(i);
}

TEST_F(BranchFiguresTest, EveryClassDrawsTheDoorAndItsTwinFromTheTableSteps) {
  for (const ClassCase& c : EveryClass()) {
    const BranchDrawingRecord r = Record(c.from, c.to, {500, 500}, 40, c.backflow);
    // Makes sure the case really falls in the class it claims before its points are compared;
    // otherwise a wrong class would show only as a list of wrong corners.
    ASSERT_EQ(GetSymbolDirection(c.from.x, c.from.y, c.to.x, c.to.y, c.backflow), c.symbolClass)
        << Where(c, 0);
    canvas_.Reset();
    figures_.DrawDoorSymbol(r, true);
    const Steps st = StepsOf(c.symbolClass);
    const LPoint u = st.u, v = st.v;
    // A + 2v, A + 2v + u, A + v + 2u, A - v + 2u, A - 2v + u, A - 2v, and closed.
    const LPoint outline[] = {At(u, 0, v, 2),  At(u, 1, v, 2),  At(u, 2, v, 1),
                              At(u, 2, v, -1), At(u, 1, v, -2), At(u, 0, v, -2)};
    // The twin's shift depends on the lie of the branch, not on the way the air runs, so opposite
    // classes share it. It goes to lower x on a level branch but to higher x on an oblique one: in
    // class 2 the corner (504, 520) has its twin at (534, 514).
    LPoint shift;
    switch (c.symbolClass) {
      case 1:
      case 5: shift = {-30, 0}; break;  // (-3s, 0)
      case 3:
      case 7: shift = {0, 30}; break;  // (0, 3s)
      case 2:
      case 6: shift = {30, -6}; break;  // (3 kappa, -3 sigma)
      default: shift = {30, 6}; break;  // (3 kappa, 3 sigma)
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 12u) << Where(c, 0);
    for (std::size_t i = 0; i < 6; ++i) {
      const LPoint& a = outline[i];
      const LPoint& b = outline[(i + 1) % 6];
      EXPECT_EQ(lines[i].first, a) << Where(c, i);
      EXPECT_EQ(lines[i].second, b) << Where(c, i);
      // The twin has to repeat the outline stroke by stroke, both ends moved by the same shift.
      EXPECT_EQ(lines[i + 6].first, (LPoint{a.x + shift.x, a.y + shift.y})) << Where(c, i);
      EXPECT_EQ(lines[i + 6].second, (LPoint{b.x + shift.x, b.y + shift.y})) << Where(c, i);
    }
    // The single door is the first outline alone.
    canvas_.Reset();
    figures_.DrawDoorSymbol(r, false);
    EXPECT_EQ(Lines().size(), 6u) << Where(c, 0);
  }
}

TEST_F(BranchFiguresTest, EveryClassDrawsTheRegulatorsSixStrokesInOrder) {
  for (const ClassCase& c : EveryClass()) {
    canvas_.Reset();
    figures_.DrawBranchSymbolText(Record(c.from, c.to, {500, 500}, 40, c.backflow), "");
    const Steps st = StepsOf(c.symbolClass);
    const LPoint u = st.u, v = st.v;
    // The bar, four strokes that close a pentagon on the +v side with half of the bar, then a
    // slanting stroke from the far -v corner to the notch. In class 1 the bar runs from (500, 480)
    // to (500, 520) and the last stroke from (520, 480) to (510, 500).
    const std::pair<LPoint, LPoint> strokes[] = {
        {At(u, 0, v, -2), At(u, 0, v, 2)}, {At(u, 0, v, 2), At(u, 1, v, 2)},
        {At(u, 1, v, 2), At(u, 2, v, 1)},  {At(u, 2, v, 1), At(u, 1, v, 0)},
        {At(u, 1, v, 0), At(u, 0, v, 0)},  {At(u, 2, v, -2), At(u, 1, v, 0)}};
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u) << Where(c, 0);
    // Compares whole pairs, so a stroke drawn from its other end or out of turn fails although the
    // picture would look the same.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i], strokes[i]) << Where(c, i);
    EXPECT_TRUE(canvas_.OfKind(Kind::Text).empty()) << Where(c, 0);
  }
}

TEST_F(BranchFiguresTest, EveryClassDrawsTheWallAndItsTwinTwoUnitsAway) {
  for (const ClassCase& c : EveryClass()) {
    LPoint b1, b2, shift;
    // A bar has no front, so opposite classes give the same one. The level and upright bars end
    // one unit short on their second side, 481 for 480; the oblique ones are even, 4 and 19 to
    // both sides.
    switch (c.symbolClass) {
      case 1:
      case 5: b1 = {500, 520}, b2 = {500, 481}, shift = {-2, 0}; break;  // half 20
      case 3:
      case 7: b1 = {520, 500}, b2 = {481, 500}, shift = {0, -2}; break;
      case 2:
      case 6: b1 = {504, 519}, b2 = {496, 481}, shift = {-2, 2}; break;  // gamma 4, eta 19
      default: b1 = {504, 481}, b2 = {496, 519}, shift = {-2, -2}; break;
    }
    canvas_.Reset();
    figures_.DrawWallSymbol(Record(c.from, c.to, {500, 500}, 40, c.backflow), true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << Where(c, 0);
    EXPECT_EQ(lines[0].first, b1) << Where(c, 0);
    EXPECT_EQ(lines[0].second, b2) << Where(c, 0);
    // The twin is moved by two units on each axis that the class uses, not by a step of the letter
    // height: for class 4 from (504, 481) to (502, 479).
    EXPECT_EQ(lines[1].first, (LPoint{b1.x + shift.x, b1.y + shift.y})) << Where(c, 1);
    EXPECT_EQ(lines[1].second, (LPoint{b2.x + shift.x, b2.y + shift.y})) << Where(c, 1);
  }
}

TEST_F(BranchFiguresTest, EveryClassDrawsTheCurtainsZigZagWithCutSteps) {
  for (const ClassCase& c : EveryClass()) {
    std::vector<LPoint> points;
    // Four corners for three strokes; like the wall, the curtain looks the same for both ways of
    // the air. The oblique steps are cut before they are doubled, so the first corner of class 2
    // is 2 * 9 = 18 up, where the wall, cut after, has 19.
    switch (c.symbolClass) {
      case 1:
      case 5: points = {{500, 520}, {510, 510}, {490, 490}, {499, 481}}; break;
      case 3:
      case 7: points = {{520, 500}, {510, 510}, {490, 490}, {481, 499}}; break;
      case 2:
      case 6: points = {{504, 518}, {511, 507}, {489, 493}, {496, 482}}; break;  // 2, 9
      default: points = {{496, 518}, {507, 511}, {493, 489}, {504, 482}}; break;
    }
    canvas_.Reset();
    figures_.DrawCurtainSymbol(Record(c.from, c.to, {500, 500}, 40, c.backflow));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u) << Where(c, 0);
    for (std::size_t i = 0; i < 3; ++i) {
      // Each corner but the first and the last is the end of one stroke and the start of the next,
      // so this also checks that the zig-zag has no gap.
      EXPECT_EQ(lines[i].first, points[i]) << Where(c, i);
      EXPECT_EQ(lines[i].second, points[i + 1]) << Where(c, i);
    }
  }
}

TEST_F(BranchFiguresTest, TheRegulatorTextSitsAtTheTablesOffsetInEveryRow) {
  struct Case {
    const char* name;
    LPoint from, to;
    bool backflow;
    // From the anchor to the text's point, with h = 40 and s = 10: the first row is 20 - 40 = -20
    // across and 40 + 30 = 70 up.
    LPoint offset;
  };
  // For upright branches the rows go by the record's own ends, x1 for From and x2 for To, even
  // under backflow: there From stays at 500 although the air enters at 501, and the text goes
  // left. Classes 3 and 7 choose opposite sides for the same lean, so both leans of each are
  // listed.
  const Case cases[] = {
      {"1: (2s - h, h + 3s)", {700, 500}, {300, 500}, false, {-20, 70}},
      {"1 under backflow", {300, 500}, {700, 500}, true, {-20, 70}},
      {"5: (-h, h + 3s)", {300, 500}, {700, 500}, false, {-40, 70}},
      {"3, x1 > x2: (h + 3s, h)", {501, 300}, {500, 700}, false, {70, 40}},
      {"7, x1 <= x2: (h + 3s, h + s)", {500, 700}, {500, 300}, false, {70, 50}},
      {"2", {700, 450}, {300, 550}, false, {-13, 81}},
      {"6", {300, 550}, {700, 450}, false, {-33, 81}},
      {"4", {300, 450}, {700, 550}, false, {-65, 61}},
      {"8", {700, 550}, {300, 450}, false, {-45, 61}},
      // Upright: sigma 10, kappa 0, Sigma 40, K 0 from the angle of the line.
      {"3, x1 <= x2: as 4", {500, 300}, {500, 700}, false, {-70, -30}},
      {"3, x1 < x2 under backflow: as 4", {500, 700}, {501, 300}, true, {-70, -30}},
      {"7, x1 > x2: as 8", {501, 700}, {500, 300}, false, {-70, -30}},
  };
  for (const Case& c : cases) {
    canvas_.Reset();
    const BranchDrawingRecord r = Record(c.from, c.to, {500, 500}, 40, c.backflow);
    figures_.DrawBranchSymbolText(r, "(0.5)");
    const auto texts = canvas_.OfKind(Kind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(PaintFixture::World(texts[0].points[0]), (LPoint{500 + c.offset.x, 500 + c.offset.y}))
        << c.name;
    EXPECT_EQ(texts[0].align, AlignLeft | AlignTop) << c.name;
    EXPECT_EQ(texts[0].textColour, Rgb(0, 0, 0)) << c.name;
    // Turned with the branch's escapement, as its value text is.
    canvas_.Reset();
    figures_.DrawTextAt(r, "1", AlignLeft | AlignTop);
    // The texts taken before the Reset are a copy and can still be compared with the new drawing.
    // Using at() makes a missing text fail with an exception instead of reading past the end.
    EXPECT_EQ(texts[0].font.angle, canvas_.OfKind(Kind::Text).at(0).font.angle) << c.name;
  }
}

TEST_F(BranchFiguresTest, TheArrowsStrokesEndAtTheRoundedTableLengths) {
  // L = 40 / 1.7: L cos 30 = 20.4 and L sin 30 = 11.8 rounded to 20 and 12; the bar 23.5 to 24.
  struct Case {
    const char* name;
    LPoint from, to;
    bool backflow;
    // The far ends in drawing order. The first stroke of the chevron lies to the right of the
    // flow, seen along it with y upwards: at lower y for air towards +x, at higher x for air
    // towards +y. The bar's two halves follow when there is a backflow.
    std::vector<LPoint> ends;
  };
  const Case cases[] = {
      {"towards +x", {300, 500}, {700, 500}, false, {{440, 488}, {440, 512}}},
      {"towards -x", {700, 500}, {300, 500}, false, {{480, 512}, {480, 488}}},
      {"towards +y", {500, 300}, {500, 700}, false, {{472, 480}, {448, 480}}},
      {"towards -y", {500, 700}, {500, 300}, false, {{448, 520}, {472, 520}}},
      {"+x branch under backflow",
       {300, 500},
       {700, 500},
       true,
       {{480, 512}, {480, 488}, {460, 476}, {460, 524}}},
  };
  for (const Case& c : cases) {
    canvas_.Reset();
    figures_.DrawFlowArrow(Record(c.from, c.to, {460, 500}, 40, c.backflow));
    const auto lines = Lines();
    // The count is settled before the loop, which indexes the expected ends by the recorded
    // strokes.
    ASSERT_EQ(lines.size(), c.ends.size()) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].first, (LPoint{460, 500})) << c.name << " #" << i;
      EXPECT_EQ(lines[i].second, c.ends[i]) << c.name << " #" << i;
    }
  }
}

TEST_F(BranchFiguresTest, TheFanFigureTakesTheTablesCornersInEveryLineClassAndSize) {
  struct Case {
    const char* name;
    LPoint from, to;
    // Chosen by the direction of the branch alone. The line's angle is folded and so is the same
    // for both directions of one line; without this flag classes 1 and 3 could not be told apart.
    bool towardsPlusX;  // the trapezoid on the +x side (classes 1 and 4)
  };
  const Case cases[] = {
      {"class 1", {300, 450}, {700, 550}, true},
      {"class 4", {300, 550}, {700, 450}, true},
      {"class 2", {700, 450}, {300, 550}, false},
      {"class 3", {700, 550}, {300, 450}, false},
  };
  for (const Case& c : cases) {
    for (bool small : {false, true}) {
      for (bool off : {false, true}) {
        const BranchDrawingRecord r = Record(c.from, c.to, {500, 500}, 40);
        const std::string name =
            std::string(c.name) + (small ? " small" : "") + (off ? " off" : " running");
        // Half the diagonal of the square, 17.39 at this letter height and 11.59 for the small
        // figure.
        double k = 40 / 2.3;
        if (small) k /= 1.5;
        // The two offsets of a corner once the square is turned with the branch. In class 1 the
        // angle is 14.04 degrees, so e = 14.91 and f = 8.95; in class 4 the angle is negative and
        // the two change places.
        const double e = k * std::cos(M_PI / 4 - r.angle), f = k * std::sin(M_PI / 4 - r.angle);
        auto pt = [](double x, double y) {
          return LPoint{static_cast<std::int64_t>(x + 0.5), static_cast<std::int64_t>(y + 0.5)};
        };
        const double x = 500, y = 500;
        // In class 1 the first corner at full size is (515.41, 491.55), cut to (515, 491).
        const std::vector<LPoint> square{pt(x + e, y - f), pt(x - f, y - e), pt(x - e, y + f),
                                         pt(x + f, y + e)};
        // Shares one edge with the square: its first and last corners are corners of the square,
        // and the two between lie twice as far from the anchor.
        const std::vector<LPoint> trapezoid =
            c.towardsPlusX ? std::vector<LPoint>{pt(x + e, y - f), pt(x + 2 * e, y - 2 * f),
                                                 pt(x + 2 * f, y + 2 * e), pt(x + f, y + e)}
                           : std::vector<LPoint>{pt(x - f, y - e), pt(x - 2 * f, y - 2 * e),
                                                 pt(x - 2 * e, y + 2 * f), pt(x - e, y + f)};
        canvas_.Reset();
        // A pen that no figure sets for itself, so that a stroke in this colour and width can only
        // have used the pen already in force.
        canvas_.SetPen(Rgb(9, 9, 9), 3, PenStyle::Solid);
        figures_.DrawOffsetText(r, "(1.5)", small, off);
        std::vector<std::vector<LPoint>> drawn;
        if (off) {
          // Outlined with the pen in force: each figure closed, four strokes.
          ASSERT_EQ(canvas_.lines.size(), 8u) << name;
          EXPECT_TRUE(canvas_.OfKind(Kind::Polygon).empty()) << name;
          for (std::size_t fig = 0; fig < 2; ++fig) {
            drawn.emplace_back();
            for (std::size_t i = 0; i < 4; ++i) {
              const auto& line = canvas_.lines[fig * 4 + i];
              EXPECT_EQ(line.pen.colour, Rgb(9, 9, 9)) << name;
              EXPECT_EQ(line.pen.width, 3) << name;
              drawn.back().push_back(PaintFixture::World(line.from));
              // Each stroke must end where the next one starts, and the fourth at the start of the
              // first; the starts alone then give the four corners.
              EXPECT_EQ(PaintFixture::World(canvas_.lines[fig * 4 + (i + 1) % 4].from),
                        PaintFixture::World(line.to))
                  << name;
            }
          }
        } else {
          const auto shapes = canvas_.OfKind(Kind::Polygon);
          ASSERT_EQ(shapes.size(), 2u) << name;
          EXPECT_TRUE(canvas_.lines.empty()) << name;
          for (const auto& shape : shapes) {
            EXPECT_FALSE(shape.pen.has_value()) << name;
            EXPECT_EQ(shape.brush, Rgb(1, 2, 3)) << name;
            drawn.emplace_back();
            for (const DevicePoint& p : shape.points)
              drawn.back().push_back(PaintFixture::World(p));
          }
        }
        // Both ways of drawing are brought to the same form, so one pair of expected corner lists
        // serves the outlined and the filled fan.
        ASSERT_EQ(drawn.size(), 2u) << name;
        EXPECT_EQ(drawn[0], square) << name;
        EXPECT_EQ(drawn[1], trapezoid) << name;
        const auto texts = canvas_.OfKind(Kind::Text);
        ASSERT_EQ(texts.size(), 1u) << name;
        // Beside the far corner, a letter height on: the sums cut as a device point.
        const LPoint textAt{
            static_cast<std::int64_t>(x + 2 * f - std::lround(40 * std::sin(r.angle))),
            static_cast<std::int64_t>(y + 2 * e + std::lround(40 * std::cos(r.angle)))};
        // In class 1 at full size x = 500 + 17.90 - 10 = 507.90 and y = 500 + 29.83 + 39 = 568.83,
        // cut to (507, 568). The letter height in the sum stays 40 for the small figure too; only
        // e and f shrink.
        EXPECT_EQ(PaintFixture::World(texts[0].points[0]), textAt) << name;
        EXPECT_EQ(texts[0].align, AlignLeft | AlignTop) << name;
      }
    }
  }
}

TEST_F(BranchFiguresTest, TheFumeFrontsTrianglesHaveTheirLegsAtEveryQuarterTurn) {
  struct Case {
    const char* name;
    LPoint first, second;
    // Measured from the first end, also when that end is the right one: 0.75 of the way from (700,
    // 450) to (300, 550) is (400, 525).
    double share;
    LPoint at;
    // Folded for oblique lines, so the falling and the leftward one have the same angle. An
    // upright line keeps its sign: at a quarter turn up the first triangle lies towards +x, at a
    // quarter turn down towards -x.
    double angle;
  };
  const Case cases[] = {
      {"level", {400, 500}, {600, 500}, 0.25, {450, 500}, 0.0},
      {"upright, second end higher", {500, 400}, {500, 600}, 0.5, {500, 500}, M_PI / 2},
      {"upright, second end lower", {500, 600}, {500, 400}, 0.5, {500, 500}, -M_PI / 2},
      {"oblique, falling", {300, 550}, {700, 450}, 0.5, {500, 500}, std::atan(-0.25)},
      {"oblique, leftwards", {700, 450}, {300, 550}, 0.75, {400, 525}, std::atan(-0.25)},
  };
  for (const Case& c : cases) {
    canvas_.Reset();
    figures_.DrawFumeFrontMarker(c.first, c.second, c.share, 40);
    const auto triangles = canvas_.OfKind(Kind::Polygon);
    ASSERT_EQ(triangles.size(), 2u) << c.name;
    const double leg = 2 * (40 / 2.3);
    // A corner at the end of a leg of 34.78 units. For the level case the first is (450 + 24.59 +
    // 0.5, 500 - 24.59 + 0.5), cut to (475, 475).
    auto end = [&](double direction) {
      return LPoint{static_cast<std::int64_t>(c.at.x + leg * std::cos(direction) + 0.5),
                    static_cast<std::int64_t>(c.at.y + leg * std::sin(direction) + 0.5)};
    };
    const double q = M_PI / 4;
    // The legs stand 45 degrees off the branch, one forwards and one backwards, so each triangle
    // has a right angle at the front. The first lies on the clockwise side of the line and the
    // second mirrors it.
    const std::vector<LPoint> legs[] = {{c.at, end(c.angle - q), end(c.angle - 3 * q)},
                                        {c.at, end(c.angle + q), end(c.angle + 3 * q)}};
    for (std::size_t t = 0; t < 2; ++t) {
      std::vector<LPoint> drawn;
      for (const DevicePoint& p : triangles[t].points) drawn.push_back(PaintFixture::World(p));
      EXPECT_EQ(drawn, legs[t]) << c.name << " triangle " << t;
      EXPECT_EQ(triangles[t].brush, Rgb(255, 0, 0)) << c.name;
    }
  }
}

TEST_F(BranchFiguresTest, TheHeatSourcesBoxesGrowWithTheLetterHeightAndKeepAUnitAtLeast) {
  struct Case {
    int h;
    LPoint from, to;
    LPoint middle;
    // Letter height 3 gives 0.6, rounded to 1. Letter height 1 gives 0.2, which would round to 0,
    // so there the lower limit is what keeps u at 2.
    std::int64_t u;  // 2r, r = h / 5 rounded, at least 1
  };
  const Case cases[] = {{20, {400, 500}, {600, 500}, {500, 500}, 8},
                        {40, {401, 300}, {600, 701}, {501, 501}, 16},  // the mean rounded
                        {3, {400, 500}, {600, 500}, {500, 500}, 2},
                        {1, {400, 500}, {600, 500}, {500, 500}, 2}};
  for (const Case& c : cases) {
    canvas_.Reset();
    // Set again after each Reset; unlike the fire front's triangles, the boxes are expected to
    // carry an outline as well as a fill.
    canvas_.SetPen(Rgb(7, 7, 7), 1, PenStyle::Solid);
    figures_.DrawHeatSourceMarker(c.from, c.to, c.h);
    const auto boxes = canvas_.OfKind(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 3u) << c.h;
    // Whole-number division: u = 16 gives 16 + 5 - 1 = 20, and the smallest u = 2 gives 2 + 0 - 1
    // = 1. With u = 0 the width would be negative, which the lower limit on r rules out.
    const std::int64_t w = c.u + c.u / 3 - 1;
    const Colorref fills[] = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(255, 127, 0)};
    for (std::size_t i = 0; i < 3; ++i) {
      // For letter height 40 the middle is 501, so the boxes start at 506, 526 and 546.
      const std::int64_t left = c.middle.x + c.u / 3 + static_cast<std::int64_t>(i) * w;
      EXPECT_EQ(PaintFixture::World(boxes[i].points[0]), (LPoint{left, c.middle.y + c.u}))
          << c.h << " #" << i;
      // The corner opposite points[0]: one width to the right and u below the middle. It shares
      // its x with the next box, so the row has no gaps.
      EXPECT_EQ(PaintFixture::World(boxes[i].points[1]), (LPoint{left + w, c.middle.y - c.u}))
          << c.h << " #" << i;
      EXPECT_EQ(boxes[i].brush, fills[i]) << c.h << " #" << i;
      ASSERT_TRUE(boxes[i].pen.has_value()) << "outlined with the pen in force";
      EXPECT_EQ(boxes[i].pen->colour, Rgb(7, 7, 7));
    }
  }
}

TEST_F(BranchFiguresTest, AFillLeavesThePenInForceForWhatIsStrokedAfterIt) {
  const RecordingCanvas::Pen pen{Rgb(9, 9, 9), 2, PenStyle::Solid};
  const BranchDrawingRecord r = Record({400, 500}, {600, 500}, {500, 500});
  // The pen of each recorded primitive of one kind, in drawing order; empty where the primitive
  // was drawn without an outline.
  auto pensOf = [&](Kind kind) {
    std::vector<std::optional<RecordingCanvas::Pen>> pens;
    for (const auto& p : canvas_.OfKind(kind)) pens.push_back(p.pen);
    return pens;
  };
  // A running fan, then a switched-off one: the second is outlined with the pen.
  canvas_.SetPen(pen.colour, pen.width, PenStyle::Solid);
  figures_.DrawOffsetText(r, "(1.0)", false, false);
  figures_.DrawOffsetText(r, "(2.0)", false, true);
  const auto outlines = pensOf(Kind::Line);
  // The running fan records polygons and no lines, so all eight belong to the second fan, drawn
  // after a fill had done without the pen.
  ASSERT_EQ(outlines.size(), 8u);
  for (const auto& p : outlines) EXPECT_EQ(p, pen);
  // The fume front's fill, then the heat source's boxes outlined with the pen.
  canvas_.Reset();
  figures_.DrawFumeFrontMarker({400, 500}, {600, 500}, 0.5, 20);
  // The pen is not set again after the Reset: that clears the record and leaves the pen, so a
  // changed pen here would be the doing of the fill before it.
  figures_.DrawHeatSourceMarker({400, 500}, {600, 500}, 20);
  const auto boxes = pensOf(Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& p : boxes) EXPECT_EQ(p, pen);
  // The fixed-quantity mark draws in its own thin pen and gives the pen back.
  for (bool booster : {true, false}) {
    canvas_.Reset();
    figures_.DrawFixedQuantityMark(r, "(0.5)", booster);
    // The wall's single bar sets no pen of its own. It is the last line recorded, so its pen shows
    // what the mark left in force.
    figures_.DrawWallSymbol(r, false);
    const auto lines = pensOf(Kind::Line);
    // Stops before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(lines.empty()) << booster;
    EXPECT_EQ(lines.back(), pen) << booster;
  }
}

}  // namespace
}  // namespace galv::test

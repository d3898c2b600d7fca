// Drawing in logical units onto the canvas: the cut of a segment to a rectangle, the colours of
// the settings, the angle a text escapement turns a text by, and what the clipped primitives
// leave out.
#include "schematic/world_painter.h"

#include <gtest/gtest.h>

#include "schematic/paint_state.h"
#include "schematic/recording_canvas.h"
#include "schematic/segment_clip.h"
#include "schematic/schematic_view.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

TEST(WorldPainterTest, TheBackgroundForegroundAndFanFillFollowTheirSettings) {
  struct Case {
    int value;
    Colorref background;
    Colorref fanFill;  // on a black foreground: the background's inverse
  };
  const Case cases[] = {
      {0, Rgb(255, 255, 255), Rgb(0, 0, 0)},       {1, Rgb(192, 192, 192), Rgb(63, 63, 63)},
      {2, Rgb(112, 112, 112), Rgb(143, 143, 143)}, {3, Rgb(80, 80, 80), Rgb(175, 175, 175)},
      {4, Rgb(0, 0, 0), Rgb(255, 255, 255)},       {9, Rgb(255, 255, 255), Rgb(0, 0, 0)}};
  for (const Case& c : cases) {
    EXPECT_EQ(BackgroundColour(c.value), c.background) << c.value;
    EXPECT_EQ(FanFillColour(0, c.value), c.fanFill) << c.value;
    EXPECT_EQ(FanFillColour(1, c.value), Rgb(255, 255, 255)) << c.value;
  }
  EXPECT_EQ(ForegroundColour(0), Rgb(0, 0, 0));
  EXPECT_EQ(ForegroundColour(1), Rgb(255, 255, 255));
}

TEST(WorldPainterTest, SegmentsAreCutToTheWindow) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    bool kept;
    double cx1, cy1, cx2, cy2;
  };
  // The window 0..100 x 0..100.
  const Case cases[] = {
      {"inside", 10, 10, 90, 20, true, 10, 10, 90, 20},
      {"across", -100, 50, 200, 50, true, 0, 50, 100, 50},
      {"diagonal in from a corner", -50, -50, 50, 50, true, 0, 0, 50, 50},
      {"wholly left", -30, 0, -10, 100, false, 0, 0, 0, 0},
      {"past a corner", -10, 120, 120, -10, true, 10, 100, 100, 10},
      {"beside a corner", 150, 90, 90, 150, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 100, 100), c.kept) << c.name;
    if (!c.kept) continue;
    EXPECT_NEAR(x1, c.cx1, 1e-9) << c.name;
    EXPECT_NEAR(y1, c.cy1, 1e-9) << c.name;
    EXPECT_NEAR(x2, c.cx2, 1e-9) << c.name;
    EXPECT_NEAR(y2, c.cy2, 1e-9) << c.name;
  }
}

TEST(WorldPainterTest, AnEscapementTurnsTheTextClockwiseWithTheWorldsYRising) {
  struct Case {
    int escapement;
    int angle;  // counter-clockwise on the device
  };
  const Case cases[] = {{1, 3599},   {899, 2701}, {2701, 899}, {3150, 450},
                        {450, 3150}, {0, 0},      {3600, 0},   {1800, 1800}};
  for (const Case& c : cases)
    EXPECT_EQ(CanvasAngleOfEscapement(c.escapement), c.angle) << c.escapement;
}

TEST(WorldPainterTest, ALightFontIsDrawnAtTheNormalWeight) {
  LogFont font = DefaultScreenFont();
  EXPECT_EQ(font.weight, 200);
  EXPECT_EQ(MakeCanvasFont(font, 13, 1).weight, 400);
  font.weight = 700;
  EXPECT_EQ(MakeCanvasFont(font, 13, 1).weight, 700);
  font.weight = 0;
  EXPECT_EQ(MakeCanvasFont(font, 0, 1).weight, 400);
  EXPECT_EQ(MakeCanvasFont(font, 0, 1).pixelHeight, 1);
  EXPECT_EQ(MakeCanvasFont(font, 12, 3150).angle, 450);
  EXPECT_EQ(MakeCanvasFont(font, 12, 3150).face, "Arial");
}

TEST(WorldPainterTest, TextsFiguresAndLinesOutsideTheWindowAreLeftOut) {
  // The window (100, 100) 200 x 100 on 400 x 200 pixels: two pixels a unit.
  RecordingCanvas canvas(DeviceRect{0, 0, 400, 200});
  WorldPainter painter(canvas, WorldTransform(100, 100, 200, 100, DeviceRect{0, 0, 400, 200}));
  // A text only when its point is in the window, edges included.
  painter.Text(100, 100, "corner", AlignLeft | AlignTop);
  painter.Text(99, 150, "left of it", AlignLeft | AlignTop);
  painter.Text(300, 200, "far corner", AlignLeft | AlignTop);
  // A rectangle or ellipse only when its first or opposite corner is in the window.
  painter.Rectangle(90, 150, 110, 140);  // the opposite corner inside
  painter.Rectangle(50, 250, 350, 50);   // around the window: neither corner
  painter.Ellipse(290, 190, 310, 170);   // the first corner inside
  // Lines cut a few pixels beyond the window; a line wholly outside is left out.
  painter.Line(0, 150, 1000000, 150);
  painter.Line(0, 0, 50, 50);
  const auto texts = canvas.OfKind(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "corner");
  EXPECT_EQ(texts[0].points[0], (DevicePoint{0, 200}));
  EXPECT_EQ(texts[1].text, "far corner");
  EXPECT_EQ(canvas.OfKind(Kind::Rectangle).size(), 1u);
  EXPECT_EQ(canvas.OfKind(Kind::Ellipse).size(), 1u);
  ASSERT_EQ(canvas.lines.size(), 1u);
  EXPECT_EQ(canvas.lines[0].from, (DevicePoint{-4, 100}));
  EXPECT_EQ(canvas.lines[0].to, (DevicePoint{404, 100}));
}

TEST(WorldPainterTest, ALineCrossingTheWindowIsGivenWholeWhileItsEndsLieWithinReach) {
  // Mended: every line reaching past the window was cut a few pixels beyond it, and the cut end,
  // rounded to a pixel, turned the line a little: another window showed it a pixel aside.
  RecordingCanvas canvas(DeviceRect{0, 0, 400, 200});
  WorldPainter painter(canvas, WorldTransform(100, 100, 200, 100, DeviceRect{0, 0, 400, 200}));
  painter.Line(0, 150, 500, 130);
  painter.Line(250, 120, 250, 600000);  // a million pixels beyond the window: cut
  ASSERT_EQ(canvas.lines.size(), 2u);
  EXPECT_EQ(canvas.lines[0].from, (DevicePoint{-200, 100}));
  EXPECT_EQ(canvas.lines[0].to, (DevicePoint{800, 140}));
  EXPECT_EQ(canvas.lines[1].from, (DevicePoint{300, 160}));
  EXPECT_EQ(canvas.lines[1].to, (DevicePoint{300, -4}));
}

TEST(WorldPainterTest, WhatCrossedTheWindowsEdgeSinceThePictureMovedIsPaintedAgain) {
  // Mended: a picture moved by whole pixels kept the texts and junction marks whose reference
  // point had left the window, and lacked the parts beyond the new strip of those that came
  // in; each is now handed to the canvas to be painted again.
  // The window (100, 100) 200 x 100 on 400 x 200 pixels, moved there from (90, 100).
  RecordingCanvas canvas(DeviceRect{0, 0, 400, 200});
  canvas.movedFrom = WorldTransform(90, 100, 200, 100, DeviceRect{0, 0, 400, 200});
  WorldPainter painter(canvas, WorldTransform(100, 100, 200, 100, DeviceRect{0, 0, 400, 200}));
  struct Case {
    const char* text;
    double x, y;
    bool drawn, again;
  };
  const Case cases[] = {
      {"left the window", 95, 150, false, true},  {"came into it", 295, 150, true, true},
      {"in both windows", 200, 150, true, false}, {"in neither", 50, 150, false, false},
      {"below both", 200, 99, false, false},      {"on the former edge", 90, 150, false, true},
      {"on the new edge", 300, 150, true, true},
  };
  for (const Case& c : cases) {
    canvas.Reset();
    painter.Text(c.x, c.y, c.text, AlignLeft | AlignTop);
    EXPECT_EQ(canvas.OfKind(Kind::Text).size(), c.drawn ? 1u : 0u) << c.text;
    ASSERT_EQ(canvas.repaints.size(), c.again ? 1u : 0u) << c.text;
    if (!c.again) continue;
    EXPECT_EQ(canvas.repaints[0].text, c.text);
    EXPECT_EQ(canvas.repaints[0].points[0], painter.ToDevice(c.x, c.y)) << c.text;
    EXPECT_TRUE(painter.ConcernsText(c.x, c.y)) << c.text;
  }
  // A junction mark by its corners: one that left the window, one partly in both.
  canvas.Reset();
  painter.Ellipse(92, 152, 98, 148);
  painter.Rectangle(97, 152, 103, 148);
  EXPECT_TRUE(canvas.OfKind(Kind::Ellipse).empty());
  EXPECT_EQ(canvas.OfKind(Kind::Rectangle).size(), 1u);
  ASSERT_EQ(canvas.repaints.size(), 1u);
  EXPECT_EQ(canvas.repaints[0].points[0], painter.ToDevice(92, 152));
  EXPECT_EQ(canvas.repaints[0].points[1], painter.ToDevice(98, 148));
  // A paint of its own asks for nothing again.
  canvas.Reset();
  canvas.movedFrom.reset();
  WorldPainter own(canvas, WorldTransform(100, 100, 200, 100, DeviceRect{0, 0, 400, 200}));
  own.Text(295, 150, "came into it", AlignLeft | AlignTop);
  own.Ellipse(92, 152, 98, 148);
  EXPECT_TRUE(canvas.repaints.empty());
  EXPECT_EQ(canvas.OfKind(Kind::Text).size(), 1u);
}

}  // namespace
}  // namespace galv::test

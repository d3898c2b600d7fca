// The first drawing of the schematic: background, and each laid-out branch as a line cut to
// the window.
#include "schematic/plain_network_drawing.h"

#include <gtest/gtest.h>

#include "schematic/network_layout.h"
#include "schematic/recording_canvas.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

TEST(PlainNetworkDrawingTest, TheBackgroundAndForegroundFollowTheirSettings) {
  struct Case {
    int value;
    Colorref background;
  };
  // The last row takes 9, which lies outside 0 to 4, and expects the white of setting 0, so an
  // unknown stored value still gives a defined background.
  const Case cases[] = {{0, Rgb(255, 255, 255)}, {1, Rgb(192, 192, 192)}, {2, Rgb(112, 112, 112)},
                        {3, Rgb(80, 80, 80)},    {4, Rgb(0, 0, 0)},       {9, Rgb(255, 255, 255)}};
  for (const Case& c : cases) EXPECT_EQ(BackgroundColour(c.value), c.background) << c.value;
  EXPECT_EQ(ForegroundColour(0), Rgb(0, 0, 0));
  EXPECT_EQ(ForegroundColour(1), Rgb(255, 255, 255));
}

TEST(PlainNetworkDrawingTest, SegmentsAreCutToTheWindow) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    bool kept;
    // The ends expected after the cut, read only when the segment is kept; the zeros of the
    // refused rows are filler. "Past a corner" runs along x + y = 110, so it meets y = 100 at x =
    // 10 and x = 100 at y = 10. "Beside a corner" runs along x + y = 240, more than the 200 the
    // window can reach, though its two ends lie beyond different sides.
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
    // ClipSegment moves the ends in place, so it gets copies of the constant row.
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 100, 100), c.kept) << c.name;
    if (!c.kept) continue;
    EXPECT_NEAR(x1, c.cx1, 1e-9) << c.name;
    EXPECT_NEAR(y1, c.cy1, 1e-9) << c.name;
    EXPECT_NEAR(x2, c.cx2, 1e-9) << c.name;
    EXPECT_NEAR(y2, c.cy2, 1e-9) << c.name;
  }
}

TEST(PlainNetworkDrawingTest, LaidOutBranchesAreLinesInTheForegroundColour) {
  JunctionRecordMap junctions;
  AddJunctionRecord(junctions, 1, 0, 0, 0);
  AddJunctionRecord(junctions, 2, 100, 0, 0);
  AddJunctionRecord(junctions, 3, 100, 50, 0);
  AddJunctionRecord(junctions, 4, 1000000, 50, 0);
  AddJunctionRecord(junctions, 5, 5000, 5000, 0);
  AddJunctionRecord(junctions, 6, 6000, 5000, 0);
  BranchRecordMap branches;
  branches.Add(MakeBranch(1, 1, 2));
  branches.Add(MakeBranch(2, 2, 3));
  branches.Add(MakeBranch(3, 3, 4));  // runs far out of the window
  branches.Add(MakeBranch(4, 5, 6));  // wholly outside
  branches.Add(MakeBranch(5, 1, 0));  // an open end: not laid out
  SchematicSettings settings;
  settings.bgColor = 4;
  settings.fgColor = 1;
  GroupStatusMap groups;
  NetworkIndex index;
  // The drawing is handed neither the junctions nor the index, so the layout has to run first and
  // leave its result with the branches.
  LayOutNetwork(branches, junctions, {settings, groups, -1, AxisPlan, nullptr}, index);
  // The window (-10, -10) 200 x 100 on 400 x 200 pixels: two pixels a unit.
  const WorldTransform transform(-10, -10, 200, 100, DeviceRect{0, 0, 400, 200});
  RecordingCanvas canvas(DeviceRect{0, 0, 400, 200});
  DrawPlainNetwork(branches, settings, transform, canvas);
  EXPECT_EQ(canvas.clears, (std::vector<Colorref>{Rgb(0, 0, 0)}));
  // Three of the five branches remain: branch 4 lies outside the window and branch 5 has no second
  // junction. The assertion stops the test here if the count is off, as the lines are indexed
  // below.
  ASSERT_EQ(canvas.lines.size(), 3u);
  // World y runs up and pixel y runs down: junction 1 at (0, 0) gives x = (0 + 10) * 2 = 20 and y
  // = 200 - (0 + 10) * 2 = 180.
  EXPECT_EQ(canvas.lines[0].from, (DevicePoint{20, 180}));
  EXPECT_EQ(canvas.lines[0].to, (DevicePoint{220, 180}));
  EXPECT_EQ(canvas.lines[1].to, (DevicePoint{220, 80}));
  EXPECT_EQ(canvas.lines[0].pen.colour, Rgb(255, 255, 255));
  // The long branch is cut a few pixels past the window's right edge.
  EXPECT_EQ(canvas.lines[2].from, (DevicePoint{220, 80}));
  // Uncut, this end would fall at pixel (1000000 + 10) * 2 = 2000020. The test allows some slack
  // beyond 400 rather than fixing the exact cut.
  EXPECT_GE(canvas.lines[2].to.x, 400);
  EXPECT_LE(canvas.lines[2].to.x, 410);
}

TEST_F(SchematicViewTest, PaintingDrawsTheLaidOutNetworkAndWritesNothing) {
  OpenView();
  Reopen();
  CSchematicView& reopened = OpenView();
  // The document must be unmodified before painting, or the last check would prove nothing about
  // Paint.
  ASSERT_FALSE(Doc().IsModified());
  RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
  reopened.Paint(canvas);
  EXPECT_EQ(canvas.lines.size(), 4u);
  EXPECT_TRUE(reopened.ValuesCurrent());
  EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
}  // namespace galv::test

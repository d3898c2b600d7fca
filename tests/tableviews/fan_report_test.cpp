// The fan report without a display: the heights of the blocks, the page break pass as a table of
// cases, and pages drawn on a canvas that records every text and line, on model files with fans
// with and without curves.
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fan_curve_area.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_laws.h"
#include "modeldb/fan_input_data_set.h"
#include "platform/text/number_text.h"
#include "tableviews/fan_report.h"
#include "gridkit/print_pagination.h"
#include "tests/support/scripted_host.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

// ---- heights and page breaks ---------------------------------------------------------------------

TEST(FanReportBlocks, HeightsFollowTheCurveAndItsPoints) {
  struct Case {
    bool hasCurve;
    int points;
    int lineHeight;
    int height;
  };
  for (const Case& c : {Case{false, 0, 10, 85},  // eight lines and half a line
                        Case{false, 0, 11, 93},  // the half line rounds down
                        Case{true, 0, 10, 150},  // a curve without points
                        Case{true, 5, 10, 200},  // (K + 15) lines
                        Case{true, 15, 7, 210}})
    EXPECT_EQ(FanReportBlockHeight(c.hasCurve, c.points, c.lineHeight), c.height)
        << c.hasCurve << " " << c.points << " " << c.lineHeight;
}

TEST(FanReportBlocks, ThePageBreakPass) {
  struct Case {
    const char* what;
    std::vector<int> heights;
    int top, bottom;
    std::vector<int> pages;
  };
  const int L = 10;
  const Case cases[] = {
      {"no blocks, no pages", {}, 100, 300, {}},
      {"blocks that fit share the page", {85, 85}, 100, 300, {0}},
      {"a block not fitting the rest of the page starts the next", {85, 85, 85}, 100, 300, {0, 2}},
      {"a block exactly as high as the room left moves on", {85, 105}, 100, 300, {0, 1}},
      {"a block a unit lower than the room left stays", {85, 104}, 100, 300, {0}},
      {"a block taller than a page first is printed alone", {500, 85}, 100, 300, {0, 1}},
      {"a block taller than a page later is printed alone", {85, 500, 85}, 100, 300, {0, 1, 2}},
      {"two tall blocks, a page each", {500, 500}, 100, 300, {0, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PaginateBlocks(c.heights, L, c.top, c.bottom), c.pages) << c.what;
}

// ---- pages drawn -------------------------------------------------------------------------------

// What a page drew: texts with their anchor, lines and frames.
class RecordingCanvas : public IReportCanvas {
 public:
  struct Text {
    char align;  // 'L' left at x, 'R' ending at x, 'C' centred between x and to
    std::string text;
    int x, y, to;
  };
  struct Rule {
    int x1, y1, x2, y2;
    bool operator==(const Rule&) const = default;
  };
  void TextLeft(const std::string& text, int x, int y) override {
    texts.push_back({'L', text, x, y, 0});
  }
  void TextRight(const std::string& text, int x, int y) override {
    texts.push_back({'R', text, x, y, 0});
  }
  void TextCentred(const std::string& text, int from, int to, int y) override {
    texts.push_back({'C', text, from, y, to});
  }
  // Every letter as wide as the report's character (kW).
  int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 8; }
  void Line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2}); }
  void Frame(int left, int top, int right, int bottom) override {
    frames.push_back({left, top, right, bottom});
  }

  const Text* Find(const std::string& text) const {
    for (const Text& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  bool HasLine(const Rule& rule) const {
    return std::find(lines.begin(), lines.end(), rule) != lines.end();
  }
  std::vector<std::string> TextsStartingWith(const std::string& head) const {
    std::vector<std::string> found;
    for (const Text& t : texts)
      if (t.text.rfind(head, 0) == 0) found.push_back(t.text);
    return found;
  }
  // The fans' first lines ("Fan 3"), in drawing order.
  std::vector<std::string> FanNumbers() const {
    std::vector<std::string> found;
    for (const Text& t : texts)
      if (t.text.size() > 4 && t.text.rfind("Fan ", 0) == 0 &&
          t.text.find_first_not_of("0123456789", 4) == std::string::npos)
        found.push_back(t.text);
    return found;
  }

  std::vector<Text> texts;
  std::vector<Rule> lines;
  std::vector<Rule> frames;
};

constexpr int kL = 20;  // line height
constexpr int kW = 8;   // character width
constexpr ReportRect kRect{100, 200, 1100, 1600};

class FanReportTest : public ::testing::Test {
 protected:
  // A model of those units with junctions 1 to 6 and the branches 1-2 ... 5-6.
  void MakeModel(int units) {
    model_ = std::make_unique<BranchTestModel>(units);
    model_->AddJunctions(1, 6);
    for (int from = 1; from <= 5; ++from) branches_.push_back(model_->AddBranch(from, from + 1));
  }
  CGalvwinDoc& doc() { return model_->doc(); }
  // A fan without a curve on branch index, with a description.
  std::int32_t AddFan(int index, double pressure, const std::string& description = "") {
    const std::int32_t fan = model_->AddFan(branches_[index], pressure);
    CFanInputDataSet& fans = *doc().Tables().GetFanInputDataSet();
    fans.FindFan(fan);
    fans.Edit();
    fans.m_strDescription = description;
    fans.m_dMotorPower = 75.4;
    fans.Update();
    fanIds_.push_back(fan);
    return fan;
  }
  // A curve named `name` with points (quantity, pressure, efficiency) for the fan.
  struct Point {
    double quantity, pressure, efficiency;
    const char* text;
  };
  std::int32_t GiveCurve(std::int32_t fan, const std::string& name,
                         const std::vector<Point>& points) {
    const std::int32_t curve = doc().FanCurves().AssignFanCurve(fan);
    EXPECT_GT(curve, 0);
    CFanCurveSet& curves = *doc().Tables().GetFanCurveSet();
    curves.FindCurve(curve);
    curves.Edit();
    curves.m_strName = name;
    curves.m_strSetting = "blade 12";
    curves.m_strComments = "tested";
    curves.Update();
    auto set = doc().GetFanCurvePointSet(curves.GetPointTableName(curve));
    for (const Point& p : points) set->AddPoint(p.pressure, p.quantity, p.efficiency, p.text);
    return curve;
  }
  FanReportLayout Layout(bool vertical, bool horizontal) const {
    FanReportLayout layout;
    layout.rect = kRect;
    layout.lineHeight = kL;
    layout.charWidth = kW;
    layout.verticalLines = vertical;
    layout.horizontalLines = horizontal;
    return layout;
  }
  RecordingCanvas PrintPage(CFanReport& report, int page) {
    RecordingCanvas canvas;
    std::tm time{};
    report.PrintPage(canvas, page, report.PageFrame(page, time));
    return canvas;
  }

  ScriptedHost host_;
  std::unique_ptr<BranchTestModel> model_;
  std::vector<std::int32_t> branches_;
  std::vector<std::int32_t> fanIds_;
};

TEST_F(FanReportTest, AFanWithoutACurveIsABoxOfEightLinesAndAHalf) {
  MakeModel(1);
  AddFan(0, 0.5, "main");
  CFanReport report(doc(), fanIds_);
  report.Paginate(Layout(true, true), 0, 0);
  ASSERT_EQ(report.PageCount(), 1);
  EXPECT_EQ(report.PageStarts(), (std::vector<int>{0, 1}));
  const RecordingCanvas page = PrintPage(report, 1);
  const std::vector<std::string> expected = {"Fan 1",
                                             "From Junction: 1",
                                             "To Junction: 2",
                                             "Fan Pressure: 0.500 kPa",
                                             "Motor Power: 75 kW",
                                             "Fans in Parallel: N/A",
                                             "Fans in Series: N/A",
                                             "Description: main"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const RecordingCanvas::Text* text = page.Find(expected[i]);
    ASSERT_NE(text, nullptr) << expected[i];
    EXPECT_EQ(text->align, 'L');
    EXPECT_EQ(text->x, kRect.left + kW) << expected[i];
    EXPECT_EQ(text->y, kRect.top + kL / 2 + static_cast<int>(i) * kL) << expected[i];
  }
  // Boxed, closing one line below the last of its lines; no curve section.
  ASSERT_EQ(page.frames.size(), 1u);
  const int bottom = kRect.top + 8 * kL + kL / 2;
  EXPECT_EQ(page.frames[0], (RecordingCanvas::Rule{kRect.left, kRect.top, kRect.right, bottom}));
  EXPECT_TRUE(page.TextsStartingWith("Fan Name").empty());
  EXPECT_TRUE(page.TextsStartingWith("(").empty());
}

TEST_F(FanReportTest, AFanWithACurvePrintsItsNamesAndPointTable) {
  MakeModel(1);
  AddFan(0, 0.0);
  const std::int32_t curved = AddFan(1, 0.0, "curved");
  GiveCurve(curved, "Axial 2000",
            {{10.0, 2.0, 80.0, "low"}, {20.0, 1.5, 75.0, "mid"}, {30.0, 0.5, 0.0, "high"}});
  CFanReport report(doc(), fanIds_);
  report.Paginate(Layout(true, true), 0, 1);
  ASSERT_EQ(report.PageCount(), 1);
  const RecordingCanvas page = PrintPage(report, 1);

  // The second block starts a line below the first one's 8.5 lines.
  const int y = kRect.top + 8 * kL + kL / 2 + kL;
  EXPECT_EQ(page.Find("Fan 2")->y, y + kL / 2);
  EXPECT_EQ(page.Find("Fans in Parallel: 1")->y, y + kL / 2 + 5 * kL);
  EXPECT_TRUE(page.HasLine({kRect.left, y + kL / 2 + 8 * kL, kRect.right, y + kL / 2 + 8 * kL}));
  const int namesY = y + kL / 2 + 8 * kL + kL / 2;
  EXPECT_EQ(page.Find("Fan Name: Axial 2000")->y, namesY);
  EXPECT_EQ(page.Find("Fan Setting: blade 12")->y, namesY + kL);
  EXPECT_EQ(page.Find("Comments: tested")->y, namesY + 2 * kL);
  EXPECT_EQ(page.Find("Number of Points: 3")->y, namesY + 3 * kL);
  ASSERT_EQ(page.frames.size(), 2u);
  EXPECT_EQ(page.frames[1], (RecordingCanvas::Rule{kRect.left, y, kRect.right, y + 18 * kL}));

  // The table: columns 12 characters wide, headings centred, then units.
  const int x1 = kRect.left + 12 * kW, x2 = x1 + 12 * kW, x3 = x2 + 12 * kW, x4 = x1 + 36 * kW;
  const int tableY = namesY + 4 * kL;
  for (int x : {x1, x2, x3, x4}) EXPECT_TRUE(page.HasLine({x, tableY, x, y + 18 * kL})) << x;
  const RecordingCanvas::Text* power = page.Find("Input Power");
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->align, 'C');
  EXPECT_EQ(power->x, x3);
  EXPECT_EQ(power->to, x4);
  EXPECT_EQ(power->y, tableY + 2);
  EXPECT_EQ(page.Find("(m\u00b3/s)")->y, tableY + kL + 2);
  EXPECT_NE(page.Find("( % )"), nullptr);
  EXPECT_NE(page.Find("(kW)"), nullptr);
  EXPECT_EQ(page.Find("Description")->x, x4);

  // One line per point, right-aligned in its column. The input power is the curve editor's:
  // quantity x pressure / (efficiency / 100).
  const int firstPoint = tableY + 2 * kL;
  struct Row {
    const char* quantity;
    const char* pressure;
    const char* efficiency;
    const char* power;
    const char* text;
  };
  const Row rows[] = {{"10.00", "2.000", "80", "25.00", "low"},
                      {"20.00", "1.500", "75", "40.00", "mid"},
                      {"30.00", "0.500", "0", "0.00", "high"}};
  for (int i = 0; i < 3; ++i) {
    const int lineY = firstPoint + i * kL;
    const Row& row = rows[i];
    for (auto [text, x] : {std::pair{row.quantity, x1 - 1}, std::pair{row.pressure, x2 - 1},
                           std::pair{row.efficiency, x3 - 1}, std::pair{row.power, x4 - 1}}) {
      bool found = false;
      for (const RecordingCanvas::Text& t : page.texts)
        found |= t.text == text && t.align == 'R' && t.x == x && t.y == lineY;
      EXPECT_TRUE(found) << text << " at " << lineY;
    }
    EXPECT_EQ(page.Find(row.text)->x, x4 + 2 * kW);
    // A rule above every point line (the first has the headings' rule).
    EXPECT_TRUE(page.HasLine({kRect.left, lineY, kRect.right, lineY})) << i;
  }
  EXPECT_EQ(firstPoint + 3 * kL, y + 18 * kL);
}

TEST_F(FanReportTest, WithoutTheVerticalLineOptionFansAreSeparatedByRules) {
  MakeModel(1);
  AddFan(0, 0.0);
  const std::int32_t curved = AddFan(1, 0.0);
  GiveCurve(curved, "A", {{10.0, 2.0, 80.0, ""}, {20.0, 1.0, 70.0, ""}});
  const std::int32_t empty = AddFan(2, 0.0);
  GiveCurve(empty, "B", {});
  CFanReport report(doc(), fanIds_);
  report.Paginate(Layout(false, false), 0, 2);
  const RecordingCanvas page = PrintPage(report, 1);
  EXPECT_TRUE(page.frames.empty());
  const int y1 = kRect.top, y2 = y1 + 8 * kL + kL / 2 + kL, y3 = y2 + 17 * kL + kL;
  for (int y : {y1, y2, y3}) EXPECT_TRUE(page.HasLine({kRect.left, y, kRect.right, y})) << y;
  // The closing rules: below the last point, and at the bottom of a curve without points.
  EXPECT_TRUE(page.HasLine({kRect.left, y2 + 17 * kL, kRect.right, y2 + 17 * kL}));
  EXPECT_TRUE(page.HasLine({kRect.left, y3 + 15 * kL, kRect.right, y3 + 15 * kL}));
  // No column rules and, without the horizontal option, no rule between the two points.
  for (const RecordingCanvas::Rule& line : page.lines) EXPECT_EQ(line.y1, line.y2);
  const int firstPoint = y2 + 15 * kL;
  EXPECT_FALSE(page.HasLine({kRect.left, firstPoint + kL, kRect.right, firstPoint + kL}));
  EXPECT_NE(page.Find("Number of Points: 0"), nullptr);
}

TEST_F(FanReportTest, AnImperialModelPrintsItsUnits) {
  MakeModel(0);
  const std::int32_t fan = AddFan(0, 2.5);
  GiveCurve(fan, "Imperial", {{100.0, 5.0, 50.0, ""}});
  CFanReport report(doc(), fanIds_);
  report.Paginate(Layout(true, true), 0, 0);
  const RecordingCanvas page = PrintPage(report, 1);
  EXPECT_NE(page.Find("Fan Pressure: 2.500 in.w.g."), nullptr);
  EXPECT_NE(page.Find("Motor Power: 75 hp"), nullptr);
  EXPECT_NE(page.Find("(kcfm)"), nullptr);
  EXPECT_NE(page.Find("(in. w.g.)"), nullptr);
  EXPECT_NE(page.Find("(hp)"), nullptr);
  // The curve editor's horsepower, not the value 100 times too small of a division by the
  // efficiency as a number of percent.
  EXPECT_NE(page.Find(FormatFixed(FanInputPower(100.0, 5.0, 50.0, 0), 2)), nullptr);
  EXPECT_NE(page.Find("157.58"), nullptr);
}

TEST_F(FanReportTest, SelectedRowsPrintOnlyTheirFansNumberedByTheirRows) {
  MakeModel(1);
  for (int i = 0; i < 5; ++i) AddFan(i, 0.1 * (i + 1));
  CFanReport report(doc(), fanIds_);
  report.Paginate(Layout(true, true), 2, 3);
  EXPECT_EQ(report.PageStarts(), (std::vector<int>{2, 4}));
  const RecordingCanvas page = PrintPage(report, 1);
  EXPECT_EQ(page.FanNumbers(), (std::vector<std::string>{"Fan 3", "Fan 4"}));
  EXPECT_NE(page.Find("From Junction: 3"), nullptr);
  EXPECT_EQ(page.Find("From Junction: 2"), nullptr);
}

TEST_F(FanReportTest, ATallBlockGetsAPageOfItsOwnAndThePageTextsCountThePages) {
  MakeModel(1);
  AddFan(0, 0.0);
  const std::int32_t tall = AddFan(1, 0.0);
  std::vector<Point> points;
  for (int i = 1; i <= 80; ++i) points.push_back({i * 1.0, 100.0 / i, 60.0, ""});
  GiveCurve(tall, "Tall", points);
  AddFan(2, 0.0);
  CFanReport report(doc(), fanIds_);
  report.Paginate(Layout(true, true), 0, 2);
  ASSERT_EQ(report.PageCount(), 3);
  EXPECT_EQ(report.PageStarts(), (std::vector<int>{0, 1, 2, 3}));
  const RecordingCanvas second = PrintPage(report, 2);
  // Printed whole, past the bottom margin.
  ASSERT_EQ(second.frames.size(), 1u);
  EXPECT_EQ(second.frames[0].y2, kRect.top + 95 * kL);
  EXPECT_GT(second.frames[0].y2, kRect.bottom);
  const ReportPageFrame frame = report.PageFrame(2, std::tm{});
  EXPECT_EQ(frame.pageText, "Page 2 of 3");
  EXPECT_EQ(frame.reportTitle, "Fan Report");
  EXPECT_EQ(frame.documentName, model_->path().string());
  EXPECT_FALSE(frame.fileTime.empty());
  // The header above the rectangle and the footer below it.
  EXPECT_EQ(second.Find("Page 2 of 3")->y, kRect.bottom + 1);
  EXPECT_EQ(second.Find("Fan Report")->y, kRect.top - 2 * kL);
  EXPECT_TRUE(second.HasLine({kRect.left, kRect.bottom, kRect.right, kRect.bottom}));
  // A page the pass did not make draws nothing.
  EXPECT_TRUE(PrintPage(report, 4).texts.empty());
}

// The header's second line: the file's path whole at the left and the file's time at the right,
// whatever the page's width (on a narrow page the path gave way from its start to the time).
TEST(ReportPageFrameTest, TheHeadersPathPrintsWholeBesideTheFileTime) {
  ReportPageFrame frame;
  frame.applicationTitle = "Galvwin";
  frame.reportTitle = "Fan Report";
  frame.documentName = "/tmp/galvtest-4UynRn/a-long-folder-name-for-the-mine/mine.gmd";
  frame.fileTime = "Thu Dec 17 03:34:52 2026";
  for (const int width : {1000, 500, 320}) {
    SCOPED_TRACE(width);
    RecordingCanvas canvas;
    DrawReportPageFrame(canvas, {100, 200, 100 + width, 1600}, kL, frame);
    const RecordingCanvas::Text* time = canvas.Find(frame.fileTime);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->x, 100 + width);
    const RecordingCanvas::Text* path = canvas.Find(frame.documentName);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->align, 'L');
    EXPECT_EQ(path->x, 100);
    EXPECT_EQ(path->y, time->y);
  }
}

// Mended: the page-start table held 50 pages of row indexes in single bytes, so that a model's
// 600 fans over more than 50 pages (or beyond row 255) lost their pages.
TEST_F(FanReportTest, SixHundredFansOverMoreThanFiftyPagesKeepEveryRow) {
  MakeModel(1);
  for (int i = 0; i < 600; ++i) AddFan(i % 5, 0.0);
  CFanReport report(doc(), fanIds_);
  FanReportLayout layout = Layout(true, true);
  layout.rect.bottom = layout.rect.top + 4 * (8 * kL + kL / 2 + kL);  // four fans a page
  report.Paginate(layout, 0, 599);
  ASSERT_EQ(report.PageCount(), 150);
  EXPECT_EQ(report.PageStarts()[64], 256);
  EXPECT_EQ(report.PageStarts().back(), 600);
  const RecordingCanvas last = PrintPage(report, 150);
  EXPECT_EQ(last.FanNumbers(),
            (std::vector<std::string>{"Fan 597", "Fan 598", "Fan 599", "Fan 600"}));
}

}  // namespace
}  // namespace galv::test

// The printed fan report.
#include "tableviews/fan_report.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <filesystem>
#include <utility>

#include "platform/text/format_string.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/model_document.h"
#include "fantables/fan_curve_strings.h"
#include "fantables/fan_laws.h"
#include "network/fan_record.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tableviews/model_table_strings.h"
#include "gridkit/print_page_texts.h"
#include "gridkit/print_pagination.h"
#include "gridkit/report_strings.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace {

// The fan's lines, then (with a curve) a rule, half a line, the curve's four lines, the table's
// two heading lines and the rule below them.
constexpr int kFanLines = 8;
// Counted in whole lines: 8 for the fan, 4 for the curve and 2 for the headings make 14. The half
// line above the fan's text and the half line below the curve's rule make the fifteenth. Adding a
// printed line to DrawFan or DrawPointTable means changing this count too.
constexpr int kCurveLinesAbovePoints = 15;

// A column heading on one line.
std::string Heading(unsigned id) {
  // The resource text may break a heading over several lines, but the table gives each heading a
  // single line.
  std::string text = LoadResString(id);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

// Must agree with what DrawFan draws, since Paginate places blocks by this height and DrawFan
// returns it. With a line height of 20, a fan without a curve takes 8 * 20 + 10 = 170, and one
// with a curve of 3 points takes (3 + 15) * 20 = 360.
int FanReportBlockHeight(bool hasCurve, int pointCount, int lineHeight) {
  if (!hasCurve) return kFanLines * lineHeight + lineHeight / 2;
  return (std::max(pointCount, 0) + kCurveLinesAbovePoints) * lineHeight;
}

CFanReport::CFanReport(ModelDocument& doc, std::vector<std::int32_t> fanIds)
    : doc_(doc), fanIds_(std::move(fanIds)) {}

// Takes the fans' texts and curves into blocks_ so that Paginate and PrintPage work on the same
// data; it has to run before them. Rows are 0-based and inclusive, and are clamped to the list:
// with 4 fans, rows -1 to 9 become 0 to 3. A last row before the first leaves no blocks.
void CFanReport::Read(int firstRow, int lastRow) {
  firstRow_ = std::max(firstRow, 0);
  lastRow = std::min(lastRow, static_cast<int>(fanIds_.size()) - 1);
  blocks_.clear();
  // Kept with the texts, so the unit names and the input power are chosen by the units in force at
  // this reading.
  units_ = doc_.GetUnits();
  for (int row = firstRow_; row <= lastRow; ++row) {
    const std::int32_t fan = fanIds_[row];
    Block block;
    doc_.Fans().FormatFanRow(fan, block.texts);
    block.curve = doc_.Fans().GetFanCurveID(fan);
    // Curve ids start at 1. Without a curve the name, setting, comments and points stay empty, and
    // only the fan's own lines are drawn.
    if (block.curve >= 1) {
      doc_.FanCurves().GetFanCurveNames(block.curve, block.name, block.setting, block.comments);
      doc_.FanCurves().LoadFanCurvePoints(block.curve, block.points);
    }
    blocks_.push_back(std::move(block));
  }
}

void CFanReport::Paginate(const FanReportLayout& layout) {
  layout_ = layout;
  // At least 1, so that every block has a height and the columns a width.
  layout_.lineHeight = std::max(layout.lineHeight, 1);
  layout_.charWidth = std::max(layout.charWidth, 1);
  pageStarts_.clear();
  std::vector<int> heights;
  for (const Block& block : blocks_)
    heights.push_back(FanReportBlockHeight(
        block.curve >= 1, static_cast<int>(block.points.m_points.size()), layout_.lineHeight));
  const ReportRect& r = layout_.rect;
  // PaginateBlocks gives block indexes, and firstRow_ turns them into table rows.
  for (int start : PaginateBlocks(heights, layout_.lineHeight, r.top, r.bottom))
    pageStarts_.push_back(firstRow_ + start);
  // The closing entry is the row after the last block, so page p covers pageStarts_[p - 1] up to
  // but not including pageStarts_[p]. With firstRow_ 2, five blocks and starts 0 and 3, the list
  // is 2, 5, 7: page 1 prints rows 2 to 4, page 2 rows 5 and 6.
  if (!pageStarts_.empty()) pageStarts_.push_back(firstRow_ + static_cast<int>(heights.size()));
}

ReportPageFrame CFanReport::PageFrame(int page, const std::tm& printTime) const {
  return DocumentReportFrame(doc_, LoadResString(IDS_FAN_REPORT_TITLE), printTime, page,
                             PageCount());
}

// Pages count from 1, and one outside the range draws nothing, not even the frame. Blocks are
// stacked with one line between them, the same line height that Paginate handed to PaginateBlocks.
void CFanReport::PrintPage(IReportCanvas& canvas, int page, const ReportPageFrame& frame) {
  if (page < 1 || page > PageCount()) return;
  DrawReportPageFrame(canvas, layout_.rect, layout_.lineHeight, frame);
  int y = layout_.rect.top;
  for (int row = pageStarts_[page - 1]; row < pageStarts_[page]; ++row)
    y += DrawFan(canvas, row, y) + layout_.lineHeight;
}

// Draws one block with its top at y and returns its height without the gap below. row is a table
// row, so firstRow_ is taken off to find the block.
int CFanReport::DrawFan(IReportCanvas& canvas, int row, int y) {
  const ReportRect& r = layout_.rect;
  const int d = layout_.lineHeight;
  const std::size_t index = static_cast<std::size_t>(row - firstRow_);
  assert(index < blocks_.size());
  const Block& block = blocks_[index];
  const bool hasCurve = block.curve >= 1;
  const int points = static_cast<int>(block.points.m_points.size());
  const int height = FanReportBlockHeight(hasCurve, points, d);
  const int blockBottom = y + height;

  // 1. The frame, or a rule along the top.
  if (layout_.verticalLines)
    canvas.Frame(r.left, y, r.right, blockBottom);
  else
    canvas.Line(r.left, y, r.right, y);

  // 2. The fan's lines.
  const std::array<std::string, 7>& texts = block.texts;
  const bool metric = units_ == 1;
  const std::string pressureUnit = metric ? "kPa" : "in.w.g.";
  const std::string powerUnit = metric ? "kW" : "hp";
  const int x = r.left + layout_.charWidth;
  // The half line of space at the top is the lineHeight / 2 in the height of a block without a
  // curve, so its eighth line ends exactly at the block's bottom.
  int lineY = y + d / 2;
  // The number printed is the fan's place in the table, counted from 1, not its record id. The
  // order of texts[0] to texts[6] is the one FormatFanRow fills in.
  for (const std::string& text :
       {FormatString1(LoadResString(IDS_FAN_REPORT_NUMBER), FormatInt(row + 1)),
        FormatString1(LoadResString(IDS_FAN_REPORT_FROM), texts[0]),
        FormatString1(LoadResString(IDS_FAN_REPORT_TO), texts[1]),
        FormatString2(LoadResString(IDS_FAN_REPORT_PRESSURE), texts[2], pressureUnit),
        FormatString2(LoadResString(IDS_FAN_REPORT_MOTOR_POWER), texts[3], powerUnit),
        FormatString1(LoadResString(IDS_FAN_REPORT_PARALLEL), texts[4]),
        FormatString1(LoadResString(IDS_FAN_REPORT_SERIES), texts[5]),
        FormatString1(LoadResString(IDS_FAN_REPORT_DESCRIPTION), texts[6])}) {
    canvas.TextLeft(text, x, lineY);
    lineY += d;
  }
  if (!hasCurve) return height;

  // 3. The curve: a rule, then from half a line below it its names and number of points.
  canvas.Line(r.left, lineY, r.right, lineY);
  // With a line height of 20 the rule lies 170 below y, the curve's lines start at 180 and the
  // point table at 260.
  lineY += d / 2;
  for (const std::string& text :
       {FormatString1(LoadResString(IDS_PRINT_FAN_NAME), block.name),
        FormatString1(LoadResString(IDS_PRINT_FAN_SETTING), block.setting),
        LoadResString(IDS_PRINT_COMMENTS) + ": " + block.comments,
        FormatString1(LoadResString(IDS_PRINT_POINT_COUNT), FormatInt(points))}) {
    canvas.TextLeft(text, x, lineY);
    lineY += d;
  }
  // 4. - 5. The point table, or for a curve without points the closing rule.
  if (points > 0)
    DrawPointTable(canvas, block.points, lineY, blockBottom);
  else if (!layout_.verticalLines)
    canvas.Line(r.left, blockBottom, r.right, blockBottom);
  return height;
}

// y is the top of the table and blockBottom the end of the block's frame, to which the column
// rules run. The heading takes two lines, then each point one.
void CFanReport::DrawPointTable(IReportCanvas& canvas, const CFan& fan, int y, int blockBottom) {
  const ReportRect& r = layout_.rect;
  const int d = layout_.lineHeight;
  const int w = layout_.charWidth;
  const int units = units_;
  const bool metric = units == 1;
  // Four columns of 12 characters each, and the description gets what is left up to r.right. With
  // r.left 100 and a character width of 10 the edges are 220, 340, 460 and 580.
  const int x1 = r.left + 12 * w;
  const int x2 = x1 + 12 * w;
  const int x3 = x2 + 12 * w;
  const int x4 = x1 + 36 * w;

  // 1. The rule above the table and its column rules.
  canvas.Line(r.left, y, r.right, y);
  if (layout_.verticalLines)
    for (int columnX : {x1, x2, x3, x4}) canvas.Line(columnX, y, columnX, blockBottom);
  // 2. Two heading lines (names, then units) and the rule below them.
  canvas.TextCentred(Heading(IDS_COL_QUANTITY), r.left, x1, y + 2);
  canvas.TextCentred(Heading(IDS_PRINT_PRESSURE_HEADING), x1, x2, y + 2);
  canvas.TextCentred(Heading(IDS_COL_EFFICIENCY), x2, x3, y + 2);
  canvas.TextCentred(Heading(IDS_COL_INPUT_POWER), x3, x4, y + 2);
  y += d;
  canvas.TextCentred(LoadResString(metric ? IDS_UNIT_QUANTITY_METRIC : IDS_UNIT_QUANTITY_IMPERIAL),
                     r.left, x1, y + 2);
  canvas.TextCentred(
      LoadResString(metric ? IDS_UNIT_FAN_PRESSURE_METRIC : IDS_UNIT_FAN_PRESSURE_IMPERIAL), x1, x2,
      y + 2);
  canvas.TextCentred("( % )", x2, x3, y + 2);
  canvas.TextCentred(LoadResString(metric ? IDS_UNIT_POWER_METRIC : IDS_UNIT_POWER_IMPERIAL), x3,
                     x4, y + 2);
  // The description has no unit, so its heading stands on the second line only.
  canvas.TextCentred(Heading(IDS_COL_DESCRIPTION), x4, r.right, y + 2);
  y += d;
  canvas.Line(r.left, y, r.right, y);

  // 3. A line per point. The input power is the curve editor's: quantity x pressure /
  //    (efficiency / 100), in hp for an imperial model.
  for (std::size_t i = 0; i < fan.m_points.size(); ++i, y += d) {
    const CFanCurvePoint& point = fan.m_points[i];
    // The first point needs no rule of its own, as the one below the headings already lies there.
    if (layout_.horizontalLines && i > 0) canvas.Line(r.left, y, r.right, y);
    // Numbers end one unit short of the column's edge, which keeps them off the vertical rule.
    canvas.TextRight(FormatFixed(point.m_dQuantity, 2), x1 - 1, y);
    canvas.TextRight(FormatFixed(point.m_dPressure, 3), x2 - 1, y);
    canvas.TextRight(FormatFixed(point.m_dEfficiency, 0), x3 - 1, y);
    canvas.TextRight(
        FormatFixed(FanInputPower(point.m_dQuantity, point.m_dPressure, point.m_dEfficiency, units),
                    2),
        x4 - 1, y);
    canvas.TextLeft(point.m_strText, x4 + 2 * w, y);
  }
  // 4. The closing rule one line below the last point.
  if (!layout_.verticalLines) canvas.Line(r.left, y, r.right, y);
}

}  // namespace galv

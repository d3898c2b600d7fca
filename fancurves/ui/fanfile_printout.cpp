/*
 * Prints a range of the view's curves in three stages that depend on each other. Reading copies
 * the curves and their point counts out of the document, paging turns those counts into the first
 * row of each page, and drawing takes the rows between two page starts from the copies. Rows are
 * numbered as in the view throughout, so the copies are indexed by row minus the first row.
 */
#include "fancurves/ui/fanfile_printout.h"

#include <algorithm>

#include <wx/dc.h>

#include "platform/text/format_string.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/fanfile_print_layout.h"
#include "fancurves/fanfile_view.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/ui/grid_printout.h"
#include "gridkit/ui/report_printout.h"
#include "gridkit/print_page_texts.h"
#include "gridkit/report_strings.h"
#include "gridkit/grid_strings.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

FanFilePrintout::FanFilePrintout(CFanFileView& view, int firstRow, int lastRow)
    : DocumentPrintout(ToWx(view.GetFanDoc().GetTitle())),
      view_(view),
      firstRow_(firstRow),
      lastRow_(lastRow) {}

// Runs before the pages are cut and again for each page drawn, so that both work from the
// rectangle, font and line height of the device context in hand.
void FanFilePrintout::Prepare(wxDC& dc) {
  const ReportPageMeasures measures = PrepareReportPage(*this, dc, view_.GetPrintMetrics(), font_);
  left_ = measures.rect.left;
  top_ = measures.rect.top;
  right_ = measures.rect.right;
  bottom_ = measures.rect.bottom;
  lineHeight_ = measures.lineHeight;
  charWidth_ = measures.charWidth;
}

void FanFilePrintout::ReadPages() {
  // Applied first, because Prepare and DrawCurve later take their metrics from the view.
  view_.ApplyPrintSettings();
  CFanfileDoc& doc = view_.GetFanDoc();
  curves_.clear();
  pointCounts_.clear();
  // Stops at the view's last row even when the requested range goes further.
  for (int row = firstRow_; row <= lastRow_ && row < view_.GetRowCount(); ++row) {
    const std::int32_t id = view_.m_rowRecordIDs[row];
    Curve curve;
    std::vector<std::string> efficiencies;
    doc.GetCurveNames(id, curve.name, curve.setting, curve.comments);
    doc.GetPointStrings(id, curve.pressures, curve.quantities, efficiencies, curve.descriptions);
    // Counted before the move below, which takes the texts out of curve.
    pointCounts_.push_back(static_cast<int>(curve.quantities.size()));
    curves_.push_back(std::move(curve));
  }
}

void FanFilePrintout::PreparePages() {
  Prepare(*GetDC());
  pageStarts_.clear();
  // The paginator counts from the first curve read, the page starts from the view's first row:
  // with firstRow_ 4, a start of 3 becomes row 7.
  for (int start : PaginateFanCurves(pointCounts_, lineHeight_, top_, bottom_))
    pageStarts_.push_back(firstRow_ + start);
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &printTime_);
}

bool FanFilePrintout::PrintPage(int page) {
  if (page < 1 || page > PageCount()) return false;
  wxDC& dc = *GetDC();
  Prepare(dc);
  SetReportPens(dc);
  DrawHeaderAndFooter(dc, page);
  // A page ends where the next begins, the last one after the final curve read. With starts 4 and
  // 7 and five curves, page 1 draws rows 4 to 6 and page 2 rows 7 and 8.
  const int end =
      page < PageCount() ? pageStarts_[page] : firstRow_ + static_cast<int>(pointCounts_.size());
  int y = top_;
  for (int row = pageStarts_[page - 1]; row < end; ++row) y += DrawCurve(dc, row, y) + lineHeight_;
  return true;
}

void FanFilePrintout::DrawHeaderAndFooter(wxDC& dc, int page) {
  DcReportCanvas canvas(dc);
  DrawReportPageFrame(canvas, {left_, top_, right_, bottom_}, lineHeight_,
                      DocumentReportFrame(view_.GetFanDoc(), LoadResString(IDS_PRINT_FAN_CURVES),
                                          printTime_, page, PageCount()));
}

// The frame and the returned height come from FanCurveBlockHeight, while the texts advance lineY
// on their own, so a line added here needs room there too. With a line height of 20 and 3 points,
// lineY starts at y + 10, reaches y + 110 after the five names, y + 150 after the two heading
// lines and y + 210 after the points.
int FanFilePrintout::DrawCurve(wxDC& dc, int row, int y) {
  DcReportCanvas canvas(dc);
  const PrintMetrics& metrics = view_.GetPrintMetrics();
  const Curve& curve = curves_[row - firstRow_];
  const int d = lineHeight_;
  const int points = pointCounts_[row - firstRow_];
  const int height = FanCurveBlockHeight(points, d);
  const int blockBottom = y + height;

  // 1. The frame, or a line along the top.
  if (metrics.verticalLines)
    dc.DrawRectangle(left_, y, right_ - left_, height);
  else
    dc.DrawLine(left_, y, right_, y);

  // 2. - 3. The names, one per line.
  const int x = left_ + charWidth_;
  int lineY = y + d / 2;
  for (const std::string& text :
       {FormatString1(LoadResString(IDS_PRINT_CURVE_NUMBER), FormatInt(row + 1)),
        FormatString1(LoadResString(IDS_PRINT_FAN_NAME), curve.name),
        FormatString1(LoadResString(IDS_PRINT_FAN_SETTING), curve.setting),
        LoadResString(IDS_PRINT_COMMENTS) + ": " + curve.comments,
        FormatString1(LoadResString(IDS_PRINT_POINT_COUNT), FormatInt(points))}) {
    canvas.TextLeft(text, x, lineY);
    lineY += d;
  }
  if (points < 1) {
    // With vertical lines on, the rectangle has already closed the block.
    if (!metrics.verticalLines) dc.DrawLine(left_, blockBottom, right_, blockBottom);
    return height;
  }

  // 4. The table's headings between its column bounds.
  const bool metric = view_.GetFanDoc().GetUnits() == 1;
  // Column bounds follow the character width: with left_ 100 and a width of 8 they fall at 196 and
  // 292, and the description takes the rest.
  const int x1 = left_ + 12 * charWidth_;
  const int x2 = left_ + 24 * charWidth_;
  dc.DrawLine(left_, lineY, right_, lineY);
  if (metrics.verticalLines) {
    dc.DrawLine(x1, lineY, x1, blockBottom);
    dc.DrawLine(x2, lineY, x2, blockBottom);
  }
  canvas.TextCentred(LoadResString(IDS_COL_QUANTITY), left_, x1, lineY + 2);
  canvas.TextCentred(LoadResString(IDS_PRINT_PRESSURE_HEADING), x1, x2, lineY + 2);
  lineY += d;
  canvas.TextCentred(LoadResString(metric ? IDS_UNIT_QUANTITY_METRIC : IDS_UNIT_QUANTITY_IMPERIAL),
                     left_, x1, lineY + 2);
  canvas.TextCentred(
      LoadResString(metric ? IDS_UNIT_FAN_PRESSURE_METRIC : IDS_UNIT_FAN_PRESSURE_IMPERIAL), x1, x2,
      lineY + 2);
  canvas.TextCentred(LoadResString(IDS_COL_DESCRIPTION), x2, right_, lineY + 2);
  lineY += d;
  dc.DrawLine(left_, lineY, right_, lineY);

  // 5. The points in quantity order; efficiency is not printed.
  for (std::size_t i = 0; i < curve.quantities.size(); ++i, lineY += d) {
    // The first point is skipped because the line under the headings already lies there.
    if (metrics.horizontalLines && i > 0) dc.DrawLine(left_, lineY, right_, lineY);
    // The quantities set the number of rows, so pressures and descriptions must be at least as
    // long.
    canvas.TextRight(curve.quantities[i], x1 - 1, lineY);
    canvas.TextRight(curve.pressures[i], x2 - 1, lineY);
    canvas.TextLeft(curve.descriptions[i], x2 + 2 * charWidth_, lineY);
  }
  // 6. The closing line.
  if (!metrics.verticalLines) dc.DrawLine(left_, lineY, right_, lineY);
  return height;
}

}  // namespace galv::ui

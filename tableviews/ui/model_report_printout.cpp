/*
 * Prints the model report from data copied out of the form's view. ReadPages takes the copy,
 * PreparePages cuts it into pages, and PrintPage draws the items of one page. Both later steps
 * call Prepare, which leaves the page rectangle and line height in the members they use.
 */
#include "tableviews/ui/model_report_printout.h"

#include <wx/dc.h>

#include "document/model_document.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_view.h"
#include "tableviews/model_view.h"
#include "tableviews/model_view_strings.h"
#include "gridkit/print_report.h"
#include "gridkit/ui/report_printout.h"

namespace galv::ui {

ModelReportPrintout::ModelReportPrintout(CModelView& view)
    : DocumentPrintout(wxString::FromUTF8(view.GetDoc().GetTitle())), view_(view) {}

void ModelReportPrintout::Prepare(wxDC& dc) {
  // The form's margins in inches as the report pages take them, in points.
  PrintMetrics metrics;
  // Adding 0.5 before the cast rounds to the nearest point: 0.7 inches is 50.4 points and gives
  // 50, 0.8 is 57.6 and gives 58.
  auto points = [](double inches) { return static_cast<int>(inches * 72.0 + 0.5); };
  metrics.leftMargin = points(view_.m_dLeftMargin);
  metrics.rightMargin = points(view_.m_dRightMargin);
  metrics.topMargin = points(view_.m_dTopMargin);
  metrics.bottomMargin = points(view_.m_dBottomMargin);
  metrics.fontSize = view_.m_nPrintFontSize;
  metrics.landscape = view_.m_nLandscape != 0;
  const ReportPageMeasures measures = PrepareReportPage(*this, dc, metrics, font_);
  left_ = measures.rect.left;
  top_ = measures.rect.top;
  right_ = measures.rect.right;
  bottom_ = measures.rect.bottom;
  lineHeight_ = measures.lineHeight;
}

void ModelReportPrintout::ReadPages() {
  // Runs before the measuring in Prepare, which reads the margins, font size and orientation from
  // the view.
  view_.ApplyPrintSettings();
  data_ = view_.GetReportData();
}

void ModelReportPrintout::PreparePages() {
  Prepare(*GetDC());
  // The rectangle inside the margins is the page less both margins.
  pages_ = PaginateModelReport(lineHeight_, bottom_ - top_, 0, 0,
                               static_cast<int>(data_.commentLines.size()),
                               static_cast<int>(data_.errors.size()));
  // Gives a print that leaves out page 1 its time; printing page 1 takes it anew.
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &printTime_);
}

bool ModelReportPrintout::PrintPage(int page) {
  if (page < 1 || page > PageCount()) return false;
  wxDC& dc = *GetDC();
  Prepare(dc);
  // The print time is taken when page 1 prints.
  if (page == 1) {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &printTime_);
  }
  SetReportPens(dc);
  DcReportCanvas canvas(dc);
  DrawReportPageFrame(
      canvas, {left_, top_, right_, bottom_}, lineHeight_,
      DocumentReportFrame(view_.GetDoc(), LoadResString(IDS_REPORT_MODEL_INFORMATION), printTime_,
                          page, PageCount()));
  // Five eighths across the rectangle: from left 100 to right 900 the right column starts at 600.
  const int rightColumn = left_ + (right_ - left_) * 5 / 8;
  for (const ModelReportItem& item : ModelReportPageItems(data_, pages_, page)) {
    // Items are placed in half lines, multiplied before halving so that odd counts keep their
    // half: 3 at a line height of 20 is 30 below the top.
    const int y = top_ + item.halfLine * lineHeight_ / 2;
    if (item.rule)
      canvas.Line(left_, y, right_, y);
    else
      canvas.TextLeft(item.text, item.rightColumn ? rightColumn : left_, y);
  }
  return true;
}

}  // namespace galv::ui

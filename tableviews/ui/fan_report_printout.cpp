/*
 * Prints the fan report in three steps: ReadPages loads the fans, PreparePages breaks them into
 * pages, and PrintPage draws one page. The later steps depend on the earlier ones, as they share
 * the report and the print time.
 */
#include "tableviews/ui/fan_report_printout.h"

#include "document/model_document.h"
#include "tableviews/fan_input_view.h"
#include "gridkit/ui/report_printout.h"

namespace galv::ui {

FanReportPrintout::FanReportPrintout(CFanInputView& view, int firstRow, int lastRow)
    : DocumentPrintout(wxString::FromUTF8(view.GetDoc().GetTitle())),
      view_(view),
      report_(view.GetDoc(), view.m_rowRecordIDs),
      firstRow_(firstRow),
      lastRow_(lastRow) {}

FanReportLayout FanReportPrintout::Prepare() {
  const PrintMetrics& metrics = view_.GetPrintMetrics();
  // Scales the DC and selects the font as well as measuring, so it must run before anything is
  // drawn.
  const ReportPageMeasures measures = PrepareReportPage(*this, *GetDC(), metrics, font_);
  FanReportLayout layout;
  layout.rect = measures.rect;
  layout.lineHeight = measures.lineHeight;
  layout.charWidth = measures.charWidth;
  layout.horizontalLines = metrics.horizontalLines;
  layout.verticalLines = metrics.verticalLines;
  return layout;
}

void FanReportPrintout::ReadPages() {
  // The page setup of the view as it is now, and the fans.
  view_.ApplyPrintSettings();
  report_.Read(firstRow_, lastRow_);
}

void FanReportPrintout::PreparePages() {
  // The page break pass.
  report_.Paginate(Prepare());
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &printTime_);
}

bool FanReportPrintout::PrintPage(int page) {
  // Pages count from 1; a number outside the report draws nothing.
  if (page < 1 || page > PageCount()) return false;
  // Called for its effect on the DC; the returned layout is not needed, since the pages are
  // already cut.
  Prepare();
  wxDC& dc = *GetDC();
  SetReportPens(dc);
  DcReportCanvas canvas(dc);
  report_.PrintPage(canvas, page, report_.PageFrame(page, printTime_));
  return true;
}

}  // namespace galv::ui

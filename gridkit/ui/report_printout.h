#pragma once
// The printer's side of the block reports (print_report.h): a drawing canvas over a DC, and the
// measures every such report takes from the page and its print font.
//
// Cases: tests/ui/fan_report_print_test.cpp, fanfile_view_window_test.cpp.
#include <string>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/print.h>

#include "gridkit/print_report.h"

namespace galv {
struct PrintMetrics;
}

namespace galv::ui {

class DcReportCanvas : public IReportCanvas {
 public:
  explicit DcReportCanvas(wxDC& dc) : dc_(dc) {}

  void TextLeft(const std::string& text, int x, int y) override;
  void TextRight(const std::string& text, int x, int y) override;
  void TextCentred(const std::string& text, int from, int to, int y) override;
  int TextWidth(const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Frame(int left, int top, int right, int bottom) override;

 private:
  wxDC& dc_;
};

// A report page in the printout's units (screen pixels on paper, as ScalePrintoutPage makes
// them): the rectangle inside the margins, the print font's line (its height and 2) and
// character width as the printer measures them (print_text_measure.h), and the units a point.
struct ReportPageMeasures {
  ReportRect rect;
  int lineHeight = 1;
  int charWidth = 1;
  double unitsPerPoint = 1.0;
};

// Scales the DC for the printout's page, selects the report font (Arial at the page setup's
// size) into it and answers the measures; font takes the font made.
ReportPageMeasures PrepareReportPage(wxPrintout& printout, wxDC& dc, const PrintMetrics& metrics,
                                     wxFont& font);
// Black text and lines, no fill, for a report page.
void SetReportPens(wxDC& dc);

}  // namespace galv::ui

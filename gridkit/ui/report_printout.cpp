/*
 * Draws report blocks on a wxDC and prepares the page they are drawn on. PrepareReportPage scales
 * the DC and sets the font before the canvas measures or draws, since the canvas takes its text
 * extents from the DC as it then stands. SetReportPens supplies the colours, pen and brush that
 * the canvas itself leaves alone.
 */
#include "gridkit/ui/report_printout.h"

#include <algorithm>

#include "gridkit/ui/grid_printout.h"
#include "gridkit/ui/print_text_measure.h"
#include "gridkit/grid_view.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

void DcReportCanvas::TextLeft(const std::string& text, int x, int y) {
  dc_.DrawText(ToWx(text), x, y);
}

void DcReportCanvas::TextRight(const std::string& text, int x, int y) {
  const wxString shown = ToWx(text);
  // x is the right edge: a text 40 wide at x 200 starts at 160.
  dc_.DrawText(shown, x - dc_.GetTextExtent(shown).GetWidth(), y);
}

void DcReportCanvas::TextCentred(const std::string& text, int from, int to, int y) {
  const wxString shown = ToWx(text);
  // Between 100 and 300 a text 60 wide starts at (400 - 60) / 2 = 170.
  dc_.DrawText(shown, (from + to - dc_.GetTextExtent(shown).GetWidth()) / 2, y);
}

int DcReportCanvas::TextWidth(const std::string& text) {
  return dc_.GetTextExtent(ToWx(text)).GetWidth();
}

void DcReportCanvas::Line(int x1, int y1, int x2, int y2) { dc_.DrawLine(x1, y1, x2, y2); }

void DcReportCanvas::Frame(int left, int top, int right, int bottom) {
  // DrawRectangle takes a width and height, not the opposite corner.
  dc_.DrawRectangle(left, top, right - left, bottom - top);
}

ReportPageMeasures PrepareReportPage(wxPrintout& printout, wxDC& dc, const PrintMetrics& metrics,
                                     wxFont& font) {
  const PrintoutPage page = ScalePrintoutPage(printout, dc);
  const double unitsPerPoint = page.unitsPerPoint;
  ReportPageMeasures measures;
  measures.unitsPerPoint = unitsPerPoint;
  // The drawing rectangle inside the margins.
  measures.rect.left = static_cast<int>(metrics.leftMargin * unitsPerPoint + 0.5);
  measures.rect.top = static_cast<int>(metrics.topMargin * unitsPerPoint + 0.5);
  // Page and margins are in points. At 1.25 units a point, a page 612 wide with a right margin of
  // 36 ends at 576 * 1.25 = 720; a fraction is cut off, so the edge does not run into the margin.
  measures.rect.right = static_cast<int>((page.width - metrics.rightMargin) * unitsPerPoint);
  measures.rect.bottom = static_cast<int>((page.height - metrics.bottomMargin) * unitsPerPoint);

  // A size below 1 is raised to 1, so that the font has a usable height.
  font = wxFont(
      wxFontInfo(std::max(metrics.fontSize, 1)).FaceName("Arial").Family(wxFONTFAMILY_SWISS));
  dc.SetFont(font);
  // The line and the letter as the printer measures them, whatever the device context (a
  // printer, the preview): the pages are cut from them.
  PrintTextMeasure measure(font);
  // Rounded, then 2 units of spacing added: 11.5 points at 1.25 give 14.375, so 14 + 2 = 16.
  measures.lineHeight = static_cast<int>(measure.LineHeight() * unitsPerPoint + 0.5) + 2;
  measures.charWidth =
      std::max(1, static_cast<int>(measure.AverageCharWidth() * unitsPerPoint + 0.5));
  return measures;
}

void SetReportPens(wxDC& dc) {
  dc.SetTextForeground(*wxBLACK);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

}  // namespace galv::ui

#pragma once
// What every printed report of a document has around its pages (the model report, the
// fan-curve catalogue): above the drawing rectangle, two lines (the program and the report's
// name; the document's path, or its title when it has none, and the file's time of last
// change) and a rule along its top; below it, a rule along its bottom and a line with the print
// time (resource string IDS_PRINT_TIME_FORMAT) and the page of the page count.
//
// Cases: tests/ui/model_view_window_test.cpp, tests/ui/fanfile_view_window_test.cpp.
#include <ctime>
#include <string>

#include <wx/dc.h>

namespace galv {
class CDocumentBase;
}

namespace galv::ui {

// The drawing rectangle of a page and the height of a line, in the printout's units.
struct ReportPageFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int lineHeight = 0;
};

void DrawReportHeaderAndFooter(wxDC& dc, const ReportPageFrame& frame,
                               const std::string& reportName, const CDocumentBase& document,
                               const std::tm& printTime, int page, int pageCount);

// A text at (x, y), left-aligned, or right-aligned at x.
void DrawTextLeft(wxDC& dc, const std::string& text, int x, int y);
void DrawTextRight(wxDC& dc, const std::string& text, int x, int y);

}  // namespace galv::ui

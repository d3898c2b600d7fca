#pragma once
// The pieces shared by the reports that print one block per record (the fan-curve catalogue of
// a fan-curve file, the fan report of the model's fans) rather than the grid: a small drawing
// interface in the printer's units, so that a report's layout is worked out and tested without a
// display (a test records what is drawn; the printout draws it on the printer's DC), and the
// header and footer every page of such a report has.
//
// Cases: tests/tableviews/fan_report_test.cpp.
#include <ctime>
#include <string>

namespace galv {

class CDocumentBase;

// The drawing rectangle inside the margins, in the printer's units.
struct ReportRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class IReportCanvas {
 public:
  virtual ~IReportCanvas() = default;
  // A text whose top is at y: starting at x; ending at x; centred between from and to.
  virtual void TextLeft(const std::string& text, int x, int y) = 0;
  virtual void TextRight(const std::string& text, int x, int y) = 0;
  // A text centred between from and to (a heading between a table's column rules; a heading
  // wider than its column runs over them).
  virtual void TextCentred(const std::string& text, int from, int to, int y) = 0;
  // A text's width as it prints.
  virtual int TextWidth(const std::string& text) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // An unfilled rectangle.
  virtual void Frame(int left, int top, int right, int bottom) = 0;
};

// The texts around a page of a report.
struct ReportPageFrame {
  std::string applicationTitle;  // header, first line, left
  std::string reportTitle;       // header, first line, right
  std::string documentName;      // header, second line, left: the file's path (or title)
  std::string fileTime;          // header, second line, right: the file's last change, or empty
  std::string printTime;         // footer, left
  std::string pageText;          // footer, right: "Page 2 of 5"
};

// The texts of a page of a report of the document: the program's name, the report's title, the
// document's path (its title when it has none) with the file's time of last change, the print
// time and "page of pages".
ReportPageFrame DocumentReportFrame(const CDocumentBase& document, const std::string& reportTitle,
                                    const std::tm& printTime, int page, int pageCount);

// The header (two lines above the rectangle's top, closed by a rule along the top; the document's
// path at the left, the file's time at the right) and the footer (a rule along the bottom, one
// line of text below it).
void DrawReportPageFrame(IReportCanvas& canvas, const ReportRect& rect, int lineHeight,
                         const ReportPageFrame& frame);

}  // namespace galv

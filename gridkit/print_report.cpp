// The shared header and footer of the block reports.
#include "gridkit/print_report.h"

#include <filesystem>

#include "platform/text/format_string.h"
#include "platform/docview/document.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/print_page_texts.h"
#include "gridkit/report_strings.h"

namespace galv {

namespace {
// The application's name, the resource string the main frame is titled with.
constexpr unsigned kApplicationNameString = 100;
}  // namespace

// Gathers the texts only; DrawReportPageFrame places them. The caller supplies the print time and
// page count, so passing the same values for every page keeps the footers consistent.
ReportPageFrame DocumentReportFrame(const CDocumentBase& document, const std::string& reportTitle,
                                    const std::tm& printTime, int page, int pageCount) {
  ReportPageFrame frame;
  frame.applicationTitle = LoadResString(kApplicationNameString);
  frame.reportTitle = reportTitle;
  const std::filesystem::path& path = document.GetPathName();
  frame.documentName = path.empty() ? document.GetTitle() : path.string();
  // Stays empty for a document without a path, and also when the file's time cannot be read; the
  // drawing then leaves that corner blank.
  if (!path.empty()) frame.fileTime = FileTimeText(path);
  frame.printTime = FormatPrintTime(LoadResString(IDS_PRINT_TIME_FORMAT), printTime);
  frame.pageText =
      FormatString2(LoadResString(IDS_PRINT_PAGE_OF), FormatInt(page), FormatInt(pageCount));
  return frame;
}

// The header is drawn outside rect, so the margin above it needs room for two lines: with top 100
// and a line height of 20 the texts start at 60 and 80, and the rule runs at 100.
void DrawReportPageFrame(IReportCanvas& canvas, const ReportRect& rect, int lineHeight,
                         const ReportPageFrame& frame) {
  const int d = lineHeight;
  canvas.TextLeft(frame.applicationTitle, rect.left, rect.top - 2 * d);
  canvas.TextRight(frame.reportTitle, rect.right, rect.top - 2 * d);
  canvas.TextLeft(frame.documentName, rect.left, rect.top - d);
  if (!frame.fileTime.empty()) canvas.TextRight(frame.fileTime, rect.right, rect.top - d);
  canvas.Line(rect.left, rect.top, rect.right, rect.top);

  canvas.Line(rect.left, rect.bottom, rect.right, rect.bottom);
  // A text's y is its top, so one unit more starts it just below the rule.
  canvas.TextLeft(frame.printTime, rect.left, rect.bottom + 1);
  canvas.TextRight(frame.pageText, rect.right, rect.bottom + 1);
}

}  // namespace galv

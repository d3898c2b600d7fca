// The shared header and footer of the block reports.
#include "tableviews/model/print_report.h"

namespace galv {

// The frame lies outside rect, so the caller must leave two line heights above it and a line
// below. With top 100 and line height 12 the titles stand at 76, the document name at 88 and the
// rule at 100.
void DrawReportPageFrame(IReportCanvas& canvas, const ReportRect& rect, int lineHeight,
                         const ReportPageFrame& frame) {
  const int d = lineHeight;
  canvas.TextLeft(frame.applicationTitle, rect.left, rect.top - 2 * d);
  canvas.TextRight(frame.reportTitle, rect.right, rect.top - 2 * d);
  canvas.TextLeft(frame.documentName, rect.left, rect.top - d);
  if (!frame.fileTime.empty()) canvas.TextRight(frame.fileTime, rect.right, rect.top - d);
  canvas.Line(rect.left, rect.top, rect.right, rect.top);

  canvas.Line(rect.left, rect.bottom, rect.right, rect.bottom);
  canvas.TextLeft(frame.printTime, rect.left, rect.bottom + 1);
  canvas.TextRight(frame.pageText, rect.right, rect.bottom + 1);
}

}  // namespace galv

/*
 * Draws the text around a report page's drawing rectangle: two lines and a rule above, a rule and
 * one line below. All positions come from the frame, so the caller's margins must leave two line
 * heights over top and room for a line under bottom.
 */
#include "tableviews/report_page.h"

#include "app/app_strings.h"
#include "document/format_string.h"
#include "platform/docview/document.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tableviews/model/print_page_texts.h"
#include "tableviews/model/report_strings.h"

namespace galv::ui {

void DrawTextLeft(wxDC& dc, const std::string& text, int x, int y) {
  dc.DrawText(wxString::FromUTF8(text), x, y);
}

// Measures the text in the DC's current font, so the font must be selected before the call.
void DrawTextRight(wxDC& dc, const std::string& text, int x, int y) {
  const wxString shown = wxString::FromUTF8(text);
  dc.DrawText(shown, x - dc.GetTextExtent(shown).GetWidth(), y);
}

void DrawReportHeaderAndFooter(wxDC& dc, const ReportPageFrame& frame,
                               const std::string& reportName, const CDocumentBase& document,
                               const std::tm& printTime, int page, int pageCount) {
  // With top 100 and a line height of 12, the two header lines start at 76 and 88.
  const int d = frame.lineHeight;
  DrawTextLeft(dc, LoadResString(IDS_APP_TITLE), frame.left, frame.top - 2 * d);
  DrawTextRight(dc, reportName, frame.right, frame.top - 2 * d);
  const std::filesystem::path& path = document.GetPathName();
  DrawTextLeft(dc, path.empty() ? document.GetTitle() : path.string(), frame.left,
               frame.top - d);
  // A document without a path shows its title and no file time.
  if (!path.empty()) DrawTextRight(dc, FileTimeText(path), frame.right, frame.top - d);
  dc.DrawLine(frame.left, frame.top, frame.right, frame.top);

  dc.DrawLine(frame.left, frame.bottom, frame.right, frame.bottom);
  DrawTextLeft(dc, FormatPrintTime(LoadResString(IDS_PRINT_TIME_FORMAT), printTime), frame.left,
               frame.bottom + 1);
  DrawTextRight(dc,
                FormatString2(LoadResString(IDS_PRINT_PAGE_OF), FormatInt(page),
                              FormatInt(pageCount)),
                frame.right, frame.bottom + 1);
}

}  // namespace galv::ui

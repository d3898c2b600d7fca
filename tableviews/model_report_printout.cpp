/*
 * Prints the model report through wxPrintout. OnPreparePrinting, which wxWidgets calls first,
 * measures the page, fetches the report data and fixes the page plan; the page count and
 * OnPrintPage then work from that stored data and plan. OnPrintPage measures again for its own
 * device context, then draws the frame and the page's items.
 */
#include "tableviews/model_report_printout.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "document/galvwin_doc.h"
#include "platform/resources/resource_strings.h"
#include "tableviews/grid_printout.h"
#include "tableviews/model/model_view.h"
#include "tableviews/model/model_view_strings.h"
#include "tableviews/report_page.h"

namespace galv::ui {

ModelReportPrintout::ModelReportPrintout(CModelView& view)
    : wxPrintout(wxString::FromUTF8(view.GetDoc().GetTitle())), view_(view) {}

void ModelReportPrintout::Prepare(wxDC& dc) {
  const PrintoutPage page = ScalePrintoutPage(*this, dc);
  // 72 points make an inch: at 2 units per point a margin of 0.5 inch is 72 units.
  const double perInch = 72.0 * page.unitsPerPoint;
  auto units = [&](double inches) { return static_cast<int>(std::lround(inches * perInch)); };
  const int width = static_cast<int>(page.width * page.unitsPerPoint);
  pageHeight_ = static_cast<int>(page.height * page.unitsPerPoint);
  // The left and top margins from the page's edges, the right and bottom ones from its far
  // edges.
  left_ = units(view_.m_dLeftMargin);
  top_ = units(view_.m_dTopMargin);
  right_ = width - units(view_.m_dRightMargin);
  bottom_ = pageHeight_ - units(view_.m_dBottomMargin);

  font_ = wxFont(wxFontInfo(std::max(view_.m_nPrintFontSize, 1))
                     .FaceName("Arial")
                     .Family(wxFONTFAMILY_SWISS)
                     .Weight(wxFONTWEIGHT_NORMAL));
  // The font must be set before GetTextExtent, which measures with the context's current font.
  dc.SetFont(font_);
  wxCoord w = 0, h = 0, descent = 0, leading = 0;
  dc.GetTextExtent("0", &w, &h, &descent, &leading);
  lineHeight_ = std::max(1, static_cast<int>(h + leading + 2));
}

void ModelReportPrintout::OnPreparePrinting() {
  // Must precede Prepare, which reads the margins and the font size from the view.
  view_.ApplyPrintSettings();
  Prepare(*GetDC());
  data_ = view_.GetReportData();
  // bottom_ is a position, while the pagination wants a margin: with page height 1000 and bottom_
  // 900 it gets 100.
  pages_ = PaginateModelReport(lineHeight_, pageHeight_, top_, pageHeight_ - bottom_,
                               static_cast<int>(data_.commentLines.size()),
                               static_cast<int>(data_.errors.size()));
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &printTime_);
}

void ModelReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom,
                                      int* selPageTo) {
  *minPage = 1;
  *maxPage = PageCount();
  *selPageFrom = 1;
  *selPageTo = PageCount();
}

bool ModelReportPrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

bool ModelReportPrintout::OnPrintPage(int page) {
  if (!HasPage(page)) return false;
  wxDC& dc = *GetDC();
  Prepare(dc);
  if (page == 1) {
    // Taken anew at page 1, so the pages that follow carry the same time; the value from
    // OnPreparePrinting serves when page 1 is not printed.
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &printTime_);
  }
  dc.SetTextForeground(*wxBLACK);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  DrawReportHeaderAndFooter(dc, {left_, top_, right_, bottom_, lineHeight_},
                            LoadResString(IDS_REPORT_MODEL_INFORMATION), view_.GetDoc(),
                            printTime_, page, PageCount());
  const int rightColumn = left_ + (right_ - left_) * 5 / 8;
  for (const ModelReportItem& item : ModelReportPageItems(data_, pages_, page)) {
    // Multiplies before halving so that odd half lines keep their half: 3 at line height 15 gives
    // 22, where halving first would give 15.
    const int y = top_ + item.halfLine * lineHeight_ / 2;
    if (item.rule)
      dc.DrawLine(left_, y, right_, y);
    else
      DrawTextLeft(dc, item.text, item.rightColumn ? rightColumn : left_, y);
  }
  return true;
}

}  // namespace galv::ui

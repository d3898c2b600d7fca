// The grid view base: the print settings and the texts above and below every printed page.
#include <filesystem>

#include "modeldb/page_settings.h"
#include "platform/docview/document.h"
#include "gridkit/grid_view.h"
#include "gridkit/print_page_texts.h"

namespace galv {

namespace {

// Inches to points, rounded half up.
int Points(double inches) { return static_cast<int>(inches * 72.0 + 0.5); }

}  // namespace

bool CKTRGridView::ApplyPrintSettings() {
  // 1. The view's page setup, when it has one, replaces the print fields.
  const std::string view = GetViewName();
  PageSettings settings;
  if (!view.empty() && doc_->GetPageSetup(view, settings) > 0) {
    m_dLeftMargin = settings.leftMargin;
    m_dRightMargin = settings.rightMargin;
    m_dTopMargin = settings.topMargin;
    m_dBottomMargin = settings.bottomMargin;
    m_nLandscape = settings.orientation;
    m_nPrintFontSize = settings.fontSize;
    m_bPrintHorzLines = settings.horizontalLines;
    m_bPrintVertLines = settings.verticalLines;
  }
  // 2. Margins in points; the header sits three and a half lines of print above the top
  //    margin, the footer half a line below the bottom margin.
  PrintMetrics& metrics = printMetrics_;
  metrics.leftMargin = Points(m_dLeftMargin);
  metrics.rightMargin = Points(m_dRightMargin);
  metrics.topMargin = Points(m_dTopMargin);
  metrics.bottomMargin = Points(m_dBottomMargin);
  metrics.fontSize = m_nPrintFontSize;
  metrics.headerDistance = metrics.topMargin - (7 * m_nPrintFontSize) / 2;
  metrics.footerDistance = metrics.bottomMargin + m_nPrintFontSize / 2;
  metrics.landscape = m_nLandscape != 0;
  // 3. The grid lines.
  metrics.horizontalLines = m_bPrintHorzLines;
  metrics.verticalLines = m_bPrintVertLines;
  return true;
}

void CKTRGridView::OnPrintHeaderAndFooter() {
  const CDocumentBase& document = doc_->Document();
  const std::filesystem::path& path = document.GetPathName();
  pageTexts_.SetHeader(2, 1, path.empty() ? document.GetTitle() : path.string());
  pageTexts_.SetHeader(2, 3, path.empty() ? std::string() : FileTimeText(path));
}

}  // namespace galv

/*
 * Prints a table in three stages that must run in order. ReadPages copies headers and cells out of
 * the view, PreparePages measures them and cuts the table into page ranges, and PrintPage draws
 * one range with its header and footer texts. Layout is kept in points throughout and turned into
 * the device context's logical units by Points() at the moment of drawing, so one pagination
 * serves a printer and a smaller preview. Columns are named by grid column number, with 0 for the
 * row headers, and rows count from 1.
 */
#include "gridkit/ui/grid_printout.h"

#include <algorithm>

#include <wx/dc.h>

#include "platform/resources/resource_strings.h"
#include "gridkit/grid_view.h"
#include "gridkit/print_page_texts.h"
#include "gridkit/ui/print_text_measure.h"
#include "windowkit/print_job.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

namespace {

// The application's name, the resource string the main frame is titled with.
constexpr unsigned kApplicationNameString = 100;
// Room around a cell's text, in points.
constexpr double kCellPadding = 2.0;

// A text without a break, even an empty one, counts as one line; "Flow\nrate" counts as two.
int LineCount(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A style without an alignment prints to the right, the same default the grid on screen uses.
int Alignment(const GridCellStyle& style) {
  switch (style.alignment.value_or(GridAlignment::kRight)) {
    case GridAlignment::kLeft: return wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL;
    case GridAlignment::kCentre: return wxALIGN_CENTRE;
    case GridAlignment::kRight: return wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL;
  }
  return wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL;
}

}  // namespace

// The print settings are applied first because TablePageTurn reads the landscape field from the
// view's metrics; the other way round the job could be turned by an earlier page setup.
wxPrintDialogData TablePrintJob(CKTRGridView& view) {
  view.ApplyPrintSettings();
  return PrintJobFrom(TablePageTurn(view));
}

std::optional<bool> TablePageTurn(const CKTRGridView& view) {
  return view.GetPrintMetrics().landscape;
}

GridPrintout::GridPrintout(CKTRGridView& view)
    : DocumentPrintout(ToWx(view.TableDocument().Document().GetTitle())), view_(view) {}

PrintoutPage ScalePrintoutPage(wxPrintout& printout, wxDC& dc) {
  int ppiScreenX = 0, ppiScreenY = 0, ppiPrinterX = 0, ppiPrinterY = 0;
  printout.GetPPIScreen(&ppiScreenX, &ppiScreenY);
  printout.GetPPIPrinter(&ppiPrinterX, &ppiPrinterY);
  // A resolution not reported would end in a division by zero below, so the screen falls back to
  // 96 and the printer to the screen's value.
  if (ppiScreenX <= 0) ppiScreenX = 96;
  if (ppiPrinterX <= 0) ppiPrinterX = ppiScreenX;
  int pageWidth = 0, pageHeight = 0, width = 0, height = 0;
  printout.GetPageSizePixels(&pageWidth, &pageHeight);
  dc.GetSize(&width, &height);
  const double scale = static_cast<double>(ppiPrinterX) / ppiScreenX *
                       (pageWidth > 0 ? static_cast<double>(width) / pageWidth : 1.0);
  dc.SetUserScale(scale, scale);
  return {ppiScreenX / 72.0, pageWidth * 72.0 / ppiPrinterX, pageHeight * 72.0 / ppiPrinterX};
}

// Runs for the pagination and again for each page, since the scale belongs to the device context
// in use at that moment.
void GridPrintout::PrepareScale() {
  const PrintoutPage page = ScalePrintoutPage(*this, *GetDC());
  unitsPerPoint_ = page.unitsPerPoint;
  pageWidth_ = page.width;
  pageHeight_ = page.height;
}

void GridPrintout::ReadPages() {
  // 1. The page setup of the view as it is now.
  view_.ApplyPrintSettings();
  // 2. The headers, and the columns shown.
  const int colCount = view_.GetColCount();
  headers_.clear();
  columns_.clear();
  // One place more than there are columns, because index 0 stands for the row headers. With
  // columns 1 to 4 and column 2 hidden, columns_ becomes {1, 3, 4} and columnIndex_ {-1, 0, -1, 1,
  // 2}.
  columnIndex_.assign(colCount + 1, -1);
  for (int col = 0; col <= colCount; ++col) {
    // Hidden columns keep their header too, so that headers_ can be indexed by grid column.
    headers_.push_back(view_.GetColumnHeader(col));
    if (col == 0 || view_.IsColumnHidden(col)) continue;
    columnIndex_[col] = static_cast<int>(columns_.size());
    columns_.push_back(col);
  }
  // 3. Every row's header and printed cells (a cell the document could not give is reported
  //    quietly, which refuses the printout).
  const int rowCount = view_.GetRowCount();
  rowHeaders_.clear();
  cells_.clear();
  cells_.reserve(static_cast<std::size_t>(rowCount) * columns_.size());
  for (int row = 1; row <= rowCount; ++row) {
    rowHeaders_.push_back(view_.GetRowHeaderText(row));
    for (int col : columns_) {
      const GridCellStyle style = view_.GetStyleRowCol(row, col);
      cells_.push_back(
          {style.DisplayText(), style.textColour.value_or(kBlackText), Alignment(style)});
    }
  }
}

// The cells lie row after row, holding the printed columns only. With columns 1, 3 and 4 printed,
// row 2 of column 3 is at (2 - 1) * 3 + 1 = 4. The column must be a printed one, as its index is
// -1 otherwise.
const GridPrintout::Cell& GridPrintout::CellAt(int row, int col) const {
  return cells_[static_cast<std::size_t>(row - 1) * columns_.size() +
                static_cast<std::size_t>(columnIndex_[col])];
}

// Needs the rows and columns from ReadPages, and the page size from PrepareScale before the space
// between the margins can be worked out.
void GridPrintout::PreparePages() {
  const PrintMetrics& metrics = view_.GetPrintMetrics();
  PrepareScale();
  // Measured as the printer measures, whatever the device context (a printer, the preview).
  font_ = wxFont(wxFontInfo(std::max(metrics.fontSize, 1)).Family(wxFONTFAMILY_SWISS));
  PrintTextMeasure measure(font_);
  lineHeight_ = measure.LineHeight();
  rowHeight_ = lineHeight_ + 2 * kCellPadding;

  // Widths: the screen widths scaled from the screen font to the print font.
  const double printCharWidth = measure.Width("0");
  const int screenCharWidth = view_.GetKit() ? std::max(view_.GetKit()->CharWidth(), 1) : 8;
  // Points per screen pixel: if "0" is 5 points wide in print and 8 pixels on screen, the factor
  // is 0.625 and a column of 80 pixels takes 50 points. Columns thus hold about as many characters
  // on paper as on screen.
  const double perPixel = printCharWidth / screenCharWidth;
  TablePrintGeometry geometry;
  // Indexed by grid column like headers_; hidden columns stay at 0.
  columnWidths_.assign(headers_.size(), 0.0);
  int headerLines = 1;
  for (const std::string& header : headers_) headerLines = std::max(headerLines, LineCount(header));
  if (!columnWidths_.empty()) columnWidths_[0] = view_.GetColumnWidth(0) * perPixel;
  for (int col : columns_) {
    columnWidths_[col] = view_.GetColumnWidth(col) * perPixel;
    geometry.columns.push_back(col);
    geometry.widths.push_back(columnWidths_[col]);
  }
  rowHeaderWidth_ = columnWidths_.empty() ? 0.0 : columnWidths_[0];
  headerHeight_ = headerLines * lineHeight_ + 2 * kCellPadding;
  geometry.rowHeaderWidth = rowHeaderWidth_;
  geometry.headerHeight = headerHeight_;
  geometry.rowHeight = rowHeight_;
  geometry.rowCount = static_cast<int>(rowHeaders_.size());
  geometry.pageWidth = pageWidth_ - metrics.leftMargin - metrics.rightMargin;
  geometry.pageHeight = pageHeight_ - metrics.topMargin - metrics.bottomMargin;
  pages_ = PaginateTable(geometry);

  // Taken once for the whole printout, so that a time token reads the same on every page.
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &printTime_);
}

bool GridPrintout::PrintPage(int page) {
  // Pages count from 1. The test for headers also protects DrawTable, which reads headers_[0]
  // unconditionally.
  if (page < 1 || page > PageCount() || headers_.empty()) return false;
  PrepareScale();
  wxDC& dc = *GetDC();
  dc.SetFont(font_);
  dc.SetTextForeground(*wxBLACK);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  // Called before DrawPageTexts reads the view's page texts, so that whatever the view sets here
  // is in them.
  view_.OnPrintHeaderAndFooter();
  DrawPageTexts(dc, page);
  DrawTable(dc, pages_[page - 1]);
  return true;
}

// All three texts share one rectangle between the margins and differ only in alignment; only the
// left one is shortened.
void GridPrintout::DrawTextLine(wxDC& dc, double top, const std::string& left,
                                const std::string& centre, const std::string& right) {
  const PrintMetrics& metrics = view_.GetPrintMetrics();
  const wxRect line(Points(metrics.leftMargin), Points(top),
                    Points(pageWidth_ - metrics.leftMargin - metrics.rightMargin),
                    Points(lineHeight_));
  // The left text shortened where it would run into the right one (a file's path beside its
  // time on a narrow page), two letters clear of it.
  const auto width = [&](const std::string& text) {
    // In logical units, like the line's width it is compared with, not in points.
    return static_cast<double>(dc.GetTextExtent(ToWx(text)).GetWidth());
  };
  const std::string shown =
      FitBeforeRight(left, right, line.GetWidth(), 2.0 * dc.GetCharWidth(), width);
  dc.DrawLabel(ToWx(shown), line, wxALIGN_LEFT | wxALIGN_TOP);
  dc.DrawLabel(ToWx(centre), line, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
  dc.DrawLabel(ToWx(right), line, wxALIGN_RIGHT | wxALIGN_TOP);
}

// Tokens are expanded for each page, since the page number changes while the time and page count
// stay the same.
void GridPrintout::DrawPageTexts(wxDC& dc, int page) {
  const PrintMetrics& metrics = view_.GetPrintMetrics();
  const PrintPageTexts& texts = view_.PageTexts();
  PrintTokenValues values;
  values.applicationName = LoadResString(kApplicationNameString);
  values.printTime = printTime_;
  values.page = page;
  values.pageCount = PageCount();
  auto expand = [&](const std::string& text) { return ExpandPrintTokens(text, values); };
  // The header from its distance below the top edge, the footer the rest of its distance
  // below the bottom margin.
  double top = std::max(0, metrics.headerDistance);
  for (int line = 1; line <= PrintPageTexts::kHeaderLines; ++line, top += lineHeight_)
    DrawTextLine(dc, top, expand(texts.Header(line, 1)), expand(texts.Header(line, 2)),
                 expand(texts.Header(line, 3)));
  // On a page 792 points high with a bottom margin of 36 and a footer distance of 54, the footer
  // starts at 792 - 36 + 18 = 774. A distance smaller than the margin makes the bracket negative
  // and starts it above the margin line.
  top = pageHeight_ - metrics.bottomMargin + (metrics.footerDistance - metrics.bottomMargin);
  for (int line = 1; line <= PrintPageTexts::kFooterLines; ++line, top += lineHeight_)
    DrawTextLine(dc, top, expand(texts.Footer(line, 1)), expand(texts.Footer(line, 2)),
                 expand(texts.Footer(line, 3)));
}

void GridPrintout::DrawTable(wxDC& dc, const PrintPageRange& page) {
  const PrintMetrics& metrics = view_.GetPrintMetrics();
  const double left = metrics.leftMargin;
  const double top = metrics.topMargin;
  // A first row of 0 marks a page without rows, which still gets its headers and frame. Rows 41 to
  // 80 give 40.
  const int rows = page.firstRow > 0 ? page.lastRow - page.firstRow + 1 : 0;
  double right = left + rowHeaderWidth_;
  for (int col : page.columns) right += columnWidths_[col];
  const double bottom = top + headerHeight_ + rows * rowHeight_;

  auto cellRect = [&](double x, double y, double width, double height) {
    return wxRect(Points(x + kCellPadding), Points(y), Points(width - 2 * kCellPadding),
                  Points(height));
  };
  auto drawCell = [&](double x, double y, double width, double height, const wxString& text,
                      int alignment) {
    const wxRect rect = cellRect(x, y, width, height);
    // Cuts a text too long for its cell instead of letting it run into the next one. The region is
    // removed after each cell, as it would otherwise cut the following ones.
    dc.SetClippingRegion(rect);
    dc.DrawLabel(text, rect, alignment);
    dc.DestroyClippingRegion();
  };

  // Headers: the row-header caption and the column captions, centred.
  drawCell(left, top, rowHeaderWidth_, headerHeight_, ToWx(headers_[0]), wxALIGN_CENTRE);
  double x = left + rowHeaderWidth_;
  for (int col : page.columns) {
    drawCell(x, top, columnWidths_[col], headerHeight_, ToWx(headers_[col]), wxALIGN_CENTRE);
    x += columnWidths_[col];
  }
  // Rows.
  double y = top + headerHeight_;
  for (int row = page.firstRow; rows > 0 && row <= page.lastRow; ++row, y += rowHeight_) {
    drawCell(left, y, rowHeaderWidth_, rowHeight_, ToWx(rowHeaders_[row - 1]), wxALIGN_CENTRE);
    x = left + rowHeaderWidth_;
    for (int col : page.columns) {
      const Cell& cell = CellAt(row, col);
      const std::uint32_t rgb = cell.colour;
      // The colour is packed as red, green, blue from the high byte down: 0xFF0000 is red.
      dc.SetTextForeground(wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
      drawCell(x, y, columnWidths_[col], rowHeight_, ToWx(cell.text), cell.alignment);
      x += columnWidths_[col];
    }
    // Back to black, or the next row's header would take the colour of this row's last cell.
    dc.SetTextForeground(*wxBLACK);
  }

  // Lines: the frame and the header's rule always, the others as the page setup says.
  dc.SetPen(wxPen(*wxBLACK, 1));
  // The frame is drawn after the cells, so a filled rectangle would cover them.
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(Points(left), Points(top), Points(right - left), Points(bottom - top));
  dc.DrawLine(Points(left), Points(top + headerHeight_), Points(right),
              Points(top + headerHeight_));
  dc.DrawLine(Points(left + rowHeaderWidth_), Points(top), Points(left + rowHeaderWidth_),
              Points(bottom));
  // Only between rows, as the header's rule and the frame already close both ends: 3 rows get 2
  // lines.
  if (metrics.horizontalLines)
    for (int i = 1; i < rows; ++i) {
      const double lineY = top + headerHeight_ + i * rowHeight_;
      dc.DrawLine(Points(left), Points(lineY), Points(right), Points(lineY));
    }
  if (metrics.verticalLines) {
    x = left + rowHeaderWidth_;
    // Stops before the last column, whose right edge is the frame. Written as i + 1 < size because
    // size - 1 would wrap around on a page without columns.
    for (std::size_t i = 0; i + 1 < page.columns.size(); ++i) {
      x += columnWidths_[page.columns[i]];
      dc.DrawLine(Points(x), Points(top), Points(x), Points(bottom));
    }
  }
}

}  // namespace galv::ui

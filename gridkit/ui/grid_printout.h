#pragma once
// A table view printed: the view's cells at its print font size, cut into pages across and
// down (PaginateTable), with the column headers and row headers on every page, the grid lines
// the page setup asks for, and the view's header and footer texts with their tokens expanded.
// The view's print settings and every printed cell are read before the toolkit asks for a page
// (DocumentPrintout): a table with a cell that cannot be read is not printed.
//
// Cases: tests/ui/grid_print_test.cpp.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "gridkit/print_pagination.h"
#include "windowkit/document_printout.h"

namespace galv {
class CKTRGridView;
}

namespace galv::ui {

class GridPrintout : public DocumentPrintout {
 public:
  explicit GridPrintout(CKTRGridView& view);

  int PageCount() const override { return static_cast<int>(pages_.size()); }

 protected:
  void ReadPages() override;
  void PreparePages() override;
  bool PrintPage(int page) override;

 private:
  // A data cell as read: its text, colour and alignment.
  struct Cell {
    std::string text;
    std::uint32_t colour = 0;
    int alignment = 0;
  };
  const Cell& CellAt(int row, int col) const;

  // Logical units of the DC per point, and the scale that makes screen-sized units fit it.
  void PrepareScale();
  double Points(double points) const { return points * unitsPerPoint_; }
  void DrawPageTexts(wxDC& dc, int page);
  void DrawTextLine(wxDC& dc, double top, const std::string& left, const std::string& centre,
                    const std::string& right);
  void DrawTable(wxDC& dc, const PrintPageRange& page);

  CKTRGridView& view_;
  // What was read: the column headers (by grid column), the columns printed, the row headers
  // (by row) and the cells, a row of the printed columns after another.
  std::vector<std::string> headers_;
  std::vector<int> columns_;
  std::vector<int> columnIndex_;  // by grid column: its place in columns_, -1 when not printed
  std::vector<std::string> rowHeaders_;
  std::vector<Cell> cells_;
  std::vector<PrintPageRange> pages_;
  std::vector<double> columnWidths_;  // by grid column, in points
  double rowHeaderWidth_ = 0.0;
  double rowHeight_ = 0.0;
  double headerHeight_ = 0.0;
  double lineHeight_ = 0.0;
  double pageWidth_ = 0.0;  // the whole page, in points
  double pageHeight_ = 0.0;
  double unitsPerPoint_ = 1.0;
  std::tm printTime_{};
  wxFont font_;
};

// A printout's page in points: the DC's logical units become screen pixels on paper (a preview
// draws the page smaller), so that fonts keep their point sizes.
struct PrintoutPage {
  double unitsPerPoint = 1.0;  // logical units per point
  double width = 0.0;          // the whole page, in points
  double height = 0.0;
};
// Sets the DC's scale for the printout's page and answers the page.
PrintoutPage ScalePrintoutPage(wxPrintout& printout, wxDC& dc);

// The settings of one print job of the view: the application's printer and paper, turned as the
// view's page setup says (before the job starts: a printer cannot be turned once it prints).
wxPrintDialogData TablePrintJob(CKTRGridView& view);
// The orientation of every print of the view: landscape when its landscape field is set, else
// portrait, whatever the application's printer set-up says.
std::optional<bool> TablePageTurn(const CKTRGridView& view);

}  // namespace galv::ui

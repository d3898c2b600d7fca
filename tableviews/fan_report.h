#pragma once
// The printed report of the model's fans, in place of a print of the fan table's grid: one
// block per fan, numbered by its row in the table, with the fan's values and, for a fan with a
// curve, the curve's names and a table of its points (quantity, pressure, efficiency, input
// power, description). Blocks fill the pages from the top of the drawing rectangle, a line
// apart; every page has the report's header and footer (print_report.h).
//
// The layout is worked out here, without a display: the read of the fans printed (Read), the
// page break pass (Paginate) and the drawing of one page on an IReportCanvas in the printer's
// units, from what was read. The printout reads before the toolkit asks for a page, then
// measures the font and the page and draws on the printer's DC
// (tableviews/ui/fan_report_printout.h).
//
// Cases: tests/tableviews/fan_report_test.cpp.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "gridkit/print_report.h"
#include "network/fan_record.h"

namespace galv {

class ModelDocument;

// The height of a fan's block: a fan without a curve has its eight lines and half a line below
// them (8 L + L / 2); a fan with a curve of pointCount points adds the curve's lines, the
// table's headings and a line per point ((pointCount + 15) L).
int FanReportBlockHeight(bool hasCurve, int pointCount, int lineHeight);

// The measures of one print run, in the printer's units.
struct FanReportLayout {
  ReportRect rect;
  int lineHeight = 1;  // L: the text's height, its external leading and 2
  int charWidth = 1;   // W: the font's average character width
  bool horizontalLines = true;
  bool verticalLines = true;
};

class CFanReport {
 public:
  // The fans in the table's row order (the view's row record ids).
  CFanReport(ModelDocument& doc, std::vector<std::int32_t> fanIds);

  // Reads what the pages draw of rows first..last (0-based; none when last < first): each
  // fan's values and its curve with its points, and the model's unit system. A database fault
  // raises its error.
  void Read(int firstRow, int lastRow);
  // The page break pass over the rows read: the pages and the row each begins with.
  void Paginate(const FanReportLayout& layout);
  // Both, one after the other.
  void Paginate(const FanReportLayout& layout, int firstRow, int lastRow) {
    Read(firstRow, lastRow);
    Paginate(layout);
  }

  int PageCount() const {
    return pageStarts_.empty() ? 0 : static_cast<int>(pageStarts_.size()) - 1;
  }
  // Entry p - 1 is the (0-based) row page p begins with; the entry after the last page is the
  // last row + 1. Sized for every fan the model may hold.
  const std::vector<int>& PageStarts() const { return pageStarts_; }
  const FanReportLayout& Layout() const { return layout_; }

  // The texts around page (from 1): the program, the report's title, the model file (its title
  // when it has no path) and its last change; the print time in the report's format and
  // "Page x of y".
  ReportPageFrame PageFrame(int page, const std::tm& printTime) const;
  // Draws page (from 1): its header and footer, then the blocks of its fans. Nothing for a page
  // the pass did not make.
  void PrintPage(IReportCanvas& canvas, int page, const ReportPageFrame& frame);

 private:
  // A printed fan as read: its lines' values (FormatFanRow), and with a curve (id 1 and above)
  // the curve's names and points.
  struct Block {
    std::array<std::string, 7> texts;
    std::int32_t curve = 0;
    std::string name, setting, comments;
    CFan points;
  };

  // Draws the fan of row (0-based) with its block's top at y; answers the block's height.
  int DrawFan(IReportCanvas& canvas, int row, int y);
  // The point table of a curve's points, below the rule at y of a block ending at blockBottom.
  void DrawPointTable(IReportCanvas& canvas, const CFan& curve, int y, int blockBottom);

  ModelDocument& doc_;
  std::vector<std::int32_t> fanIds_;
  FanReportLayout layout_;
  int firstRow_ = 0;
  int units_ = 0;
  std::vector<int> pageStarts_;
  // Per printed row from firstRow_.
  std::vector<Block> blocks_;
};

}  // namespace galv

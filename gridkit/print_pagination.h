#pragma once
// How a table is cut into printed pages: bands of columns that fit across the page (the
// row-header column is repeated on every page) and bands of rows that fit down it (under the
// column headers, repeated on every page). Pages run across first: all column bands of the
// first rows, then those of the next rows. A column wider than the page gets a band of its own.
//
// Cases: tests/tableviews/print_settings_test.cpp.
#include <vector>

namespace galv {

struct TablePrintGeometry {
  // The columns to print (grid column numbers) and their widths, in one unit.
  std::vector<int> columns;
  std::vector<double> widths;
  double rowHeaderWidth = 0.0;
  double headerHeight = 0.0;
  double rowHeight = 1.0;
  int rowCount = 0;
  // The area inside the margins.
  double pageWidth = 0.0;
  double pageHeight = 0.0;
};

struct PrintPageRange {
  int firstRow = 1;  // 0 and lastRow 0 for a table without rows
  int lastRow = 0;
  std::vector<int> columns;
};

// The pages in print order; at least one (a table without rows prints its headers).
std::vector<PrintPageRange> PaginateTable(const TablePrintGeometry& geometry);

// The pages of a report printed as blocks one above the other (heights in the printer's units,
// one line of space after each), filling the drawing rectangle from top to bottom: the index
// (into heights) of the first block of each page. A block is placed while it is lower than the
// room left on the page; otherwise it begins the next page. A block taller than the whole
// rectangle gets a page of its own and never leaves a page empty. No blocks: no pages.
std::vector<int> PaginateBlocks(const std::vector<int>& heights, int lineHeight, int top,
                                int bottom);

}  // namespace galv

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

}  // namespace galv

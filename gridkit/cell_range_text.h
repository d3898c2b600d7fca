#pragma once
// Cells of a grid as tab-separated text, the form spreadsheets and text editors take from the
// clipboard: one line per row, the cells of a row separated by tabs, each cell as the grid shows
// it. Hidden columns are left out; a tab or line break inside a cell becomes a blank. Paste reads
// the same form back.
//
// Cases: tests/tableviews/grid_view_test.cpp.
#include <string>
#include <vector>

#include "gridkit/grid_kit.h"

namespace galv {

class CGridModel;

// The cells of the smallest rectangle holding every range (cells of the rectangle outside all
// of them are empty), rows ending with a line feed. Empty for no ranges.
std::string CellRangeText(CGridModel& view, const std::vector<GridRange>& ranges);

// The lines of a text: each ends with a line feed (a carriage return before it is dropped); a
// last line feed ends the last line. Empty for an empty text.
std::vector<std::string> TextLines(const std::string& text);

// The cells of such a text, row by row: a line per row, cells separated by tabs.
std::vector<std::vector<std::string>> CellTextRows(const std::string& text);

}  // namespace galv

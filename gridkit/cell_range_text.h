#pragma once
// Cells of a grid as tab-separated text, the form spreadsheets and text editors take from the
// clipboard: one line per row, the cells of a row separated by tabs, each cell as the grid shows
// it. Hidden columns are left out; a tab or line break inside a cell becomes a blank.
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

}  // namespace galv

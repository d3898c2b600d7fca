#pragma once
// The page layout of a printed fan-curve file: each curve is a block (its names, then a table
// of its points) of a height that follows from its number of points, and blocks fill pages
// from the top of the drawing rectangle. Heights are in printer units; a line is lineHeight
// high. Tests: tests/fancurves/fanfile_print_layout_test.cpp.
#include <vector>

namespace galv {

// 7 lines for a curve without points; otherwise a line per point, 7 lines more and half a line
// (integer division).
int FanCurveBlockHeight(int pointCount, int lineHeight);

// The pages of the rows whose point counts are given, in order: the index (into pointCounts)
// of the first row of each page. A block is placed while it is lower than the room left on
// the page, followed by a line of space; otherwise it begins the next page. A block taller
// than the whole rectangle gets a page of its own and never leaves a page empty. As many
// pages as the rows need. No rows: no pages.
std::vector<int> PaginateFanCurves(const std::vector<int>& pointCounts, int lineHeight, int top,
                                   int bottom);

}  // namespace galv

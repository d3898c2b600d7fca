#include "gridkit/print_pagination.h"

#include <algorithm>
#include <cmath>

namespace galv {

std::vector<PrintPageRange> PaginateTable(const TablePrintGeometry& g) {
  // 1. Column bands: as many columns as fit beside the row headers, at least one.
  std::vector<std::vector<int>> bands;
  const double across = g.pageWidth - g.rowHeaderWidth;
  std::vector<int> band;
  double used = 0.0;
  for (std::size_t i = 0; i < g.columns.size(); ++i) {
    const double width = i < g.widths.size() ? g.widths[i] : 0.0;
    if (!band.empty() && used + width > across) {
      bands.push_back(std::move(band));
      band.clear();
      used = 0.0;
    }
    band.push_back(g.columns[i]);
    used += width;
  }
  if (!band.empty() || bands.empty()) bands.push_back(std::move(band));

  // 2. Rows per page under the headers, at least one.
  const double down = g.pageHeight - g.headerHeight;
  const int rowsPerPage =
      g.rowHeight > 0.0 ? std::max(1, static_cast<int>(std::floor(down / g.rowHeight))) : 1;

  // 3. Across first, then down.
  std::vector<PrintPageRange> pages;
  if (g.rowCount <= 0) {
    for (const std::vector<int>& columns : bands) pages.push_back({0, 0, columns});
    return pages;
  }
  for (int first = 1; first <= g.rowCount; first += rowsPerPage) {
    const int last = std::min(g.rowCount, first + rowsPerPage - 1);
    for (const std::vector<int>& columns : bands) pages.push_back({first, last, columns});
  }
  return pages;
}

std::vector<int> PaginateBlocks(const std::vector<int>& heights, int lineHeight, int top,
                                int bottom) {
  std::vector<int> pages;
  if (heights.empty()) return pages;
  pages.push_back(0);
  int y = top;
  for (int i = 0; i < static_cast<int>(heights.size()); ++i) {
    // A block that begins a page stays there, however tall it is.
    if (heights[i] < bottom - y || pages.back() == i) {
      y += heights[i] + lineHeight;
    } else {
      pages.push_back(i);
      y = top + heights[i] + lineHeight;
    }
  }
  return pages;
}

}  // namespace galv

/*
 * Turns the point count of each curve into a block height and leaves the filling of pages to
 * PaginateBlocks.
 */
#include "fancurves/fanfile_print_layout.h"

#include "gridkit/print_pagination.h"

namespace galv {

namespace {
constexpr int kHeaderLines = 7;
}  // namespace

int FanCurveBlockHeight(int pointCount, int lineHeight) {
  if (pointCount < 1) return kHeaderLines * lineHeight;
  // With 3 points and a line height of 15: 10 * 15 + 7 = 157.
  return (pointCount + kHeaderLines) * lineHeight + lineHeight / 2;
}

std::vector<int> PaginateFanCurves(const std::vector<int>& pointCounts, int lineHeight, int top,
                                   int bottom) {
  std::vector<int> heights;
  heights.reserve(pointCounts.size());
  for (int points : pointCounts) heights.push_back(FanCurveBlockHeight(points, lineHeight));
  return PaginateBlocks(heights, lineHeight, top, bottom);
}

}  // namespace galv

#include "fancurves/fanfile_print_layout.h"

namespace galv {

namespace {
constexpr int kHeaderLines = 7;
}  // namespace

int FanCurveBlockHeight(int pointCount, int lineHeight) {
  if (pointCount < 1) return kHeaderLines * lineHeight;
  return (pointCount + kHeaderLines) * lineHeight + lineHeight / 2;
}

std::vector<int> PaginateFanCurves(const std::vector<int>& pointCounts, int lineHeight, int top,
                                   int bottom) {
  std::vector<int> pages;
  if (pointCounts.empty()) return pages;
  pages.push_back(0);
  int y = top;
  for (int i = 0; i < static_cast<int>(pointCounts.size()); ++i) {
    const int height = FanCurveBlockHeight(pointCounts[i], lineHeight);
    // A block that begins a page stays there, however tall it is.
    if (height < bottom - y || pages.back() == i) {
      y += height + lineHeight;
    } else {
      pages.push_back(i);
      y = top + height + lineHeight;
    }
  }
  return pages;
}

}  // namespace galv

// The page layout of a printed fan-curve file: block heights and the first row of each page.
#include "fancurves/fanfile_print_layout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace galv::test {
namespace {

TEST(FanFilePrintLayout, BlockHeights) {
  // 10 units a line: no points 7 lines; 10 points 17.5 lines.
  EXPECT_EQ(FanCurveBlockHeight(0, 10), 70);
  EXPECT_EQ(FanCurveBlockHeight(10, 10), 175);
  EXPECT_EQ(FanCurveBlockHeight(1, 11), 93);  // 88 + 5
}

TEST(FanFilePrintLayout, PagesStartWhereTheNextBlockNoLongerFits) {
  struct Case {
    const char* what;
    std::vector<int> points;
    int top, bottom;
    std::vector<int> pages;
  };
  std::vector<int> everyRow(60);
  std::iota(everyRow.begin(), everyRow.end(), 0);
  const Case cases[] = {
      {"no rows", {}, 0, 1000, {}},
      // Blocks of 70 + 10 space: five fit below 400 (the fifth needs 70 < 400 - 320).
      {"short blocks", {0, 0, 0, 0, 0, 0}, 0, 400, {0, 5}},
      {"exactly no room", {0, 0}, 0, 150, {0, 1}},
      // A block taller than the page gets a page of its own, and no page is left empty.
      {"a tall first block", {40, 0}, 100, 400, {0, 1}},
      {"a tall block between", {0, 40, 0}, 0, 300, {0, 1, 2}},
      // A 275-unit block a page: far more than the 22 pages a fixed table would hold.
      {"many pages", std::vector<int>(60, 20), 0, 300, everyRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PaginateFanCurves(c.points, 10, c.top, c.bottom), c.pages);
  }
}

}  // namespace
}  // namespace galv::test

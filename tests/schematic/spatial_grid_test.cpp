// The grid the schematic finds what lies near the pointer with: a query visits a segment exactly
// when the segment passes through a cell the query's rectangle overlaps, however long the
// segment (long ones are listed on coarser levels), and a point when its cell is overlapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "schematic/spatial_grid.h"

namespace galv::test {
namespace {

struct Line {
  double x1, y1, x2, y2;
};

// Whether the segment meets the closed rectangle (Liang-Barsky clipping).
bool Meets(const Line& line, double left, double bottom, double right, double top) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1 - left, right - line.x1, line.y1 - bottom, top - line.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// A square grid of cells, `cells` a side, each `cell` units a side, from the origin.
struct GridShape {
  const char* name;
  int cells;
  double cell;
  double Size() const { return cells * cell; }
  // The number of items that makes Reset choose this shape: four per cell.
  std::size_t Items() const { return static_cast<std::size_t>(cells) * cells * 4; }
};

// The cells a rectangle overlaps, as the corners of their union.
struct CellUnion {
  double left, bottom, right, top;
};
CellUnion CellsOf(const GridShape& grid, double x1, double y1, double x2, double y2) {
  auto index = [&](double v) {
    return std::clamp(std::floor(v / grid.cell), 0.0, grid.cells - 1.0);
  };
  return {index(x1) * grid.cell, index(y1) * grid.cell, (index(x2) + 1) * grid.cell,
          (index(y2) + 1) * grid.cell};
}

// On a grid of 10 x 10 cells (segments on levels up to 2, whose listings tell each cell apart)
// and of 256 x 256 (long segments on levels 4 and 5, whose listings tell squares of 2 x 2 and
// 4 x 4 cells apart).
TEST(SpatialGrid, AQueryVisitsExactlyTheSegmentsThroughTheCellsItOverlaps) {
  const GridShape shapes[] = {{"10 x 10 cells", 10, 100.0}, {"256 x 256 cells", 256, 10.0}};
  for (const GridShape& shape : shapes) {
    const double size = shape.Size(), scale = size / 1000.0;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> anywhere(0.5 * scale, size - 0.5 * scale),
        near(-60.0 * scale, 60.0 * scale);
    std::vector<Line> lines;
    // Long segments across the grid, short ones within a cell or two, upright, level and
    // one-point segments.
    for (int i = 0; i < 300; ++i) {
      const double x = anywhere(random), y = anywhere(random);
      const double low = 0.5 * scale, high = size - 0.5 * scale;
      switch (i % 6) {
        case 0: lines.push_back({x, y, anywhere(random), anywhere(random)}); break;
        case 1:
          lines.push_back({x, y, std::clamp(x + near(random), low, high),
                           std::clamp(y + near(random), low, high)});
          break;
        case 2: lines.push_back({x, y, x, anywhere(random)}); break;
        case 3: lines.push_back({x, y, anywhere(random), y}); break;
        case 4: lines.push_back({x, y, x, y}); break;
        default:
          lines.push_back({x, low + (i % 7) * scale, high - (i % 5) * scale, high - y / 1000.0});
          break;
      }
    }
    SpatialGrid grid;
    grid.Reset(0.0, 0.0, size, size, shape.Items());
    for (std::size_t i = 0; i < lines.size(); ++i)
      grid.InsertSegment(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2,
                         static_cast<std::uint32_t>(i));
    std::uniform_real_distribution<double> extent(0.0, 400.0 * scale);
    for (int q = 0; q < 400; ++q) {
      // Small boxes as the pointer's, large ones as a window's, some reaching past the grid.
      const double x = anywhere(random) - 50.0 * scale, y = anywhere(random) - 50.0 * scale;
      const double w = q % 2 == 0 ? 3.0 * scale : extent(random);
      const double h = q % 2 == 0 ? 3.0 * scale : extent(random);
      std::set<std::uint32_t> visited;
      grid.Query(x, y, x + w, y + h, [&](std::uint32_t item) { visited.insert(item); });
      const CellUnion cells = CellsOf(shape, x, y, x + w, y + h);
      std::set<std::uint32_t> expected;
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (Meets(lines[i], cells.left, cells.bottom, cells.right, cells.top))
          expected.insert(static_cast<std::uint32_t>(i));
      ASSERT_EQ(visited, expected) << shape.name << ": query " << q << " at " << x << ", " << y
                                   << " size " << w << " x " << h;
    }
  }
}

TEST(SpatialGrid, PointsAreVisitedInTheirCellAndAnEmptyGridVisitsNothing) {
  SpatialGrid grid;
  int visits = 0;
  grid.Query(0.0, 0.0, 1000.0, 1000.0, [&](std::uint32_t) { ++visits; });
  EXPECT_EQ(visits, 0);
  grid.Reset(0.0, 0.0, 1000.0, 1000.0, 400);
  grid.InsertPoint(150.0, 250.0, 7);
  grid.InsertPoint(1500.0, -20.0, 8);  // outside: in the nearest cell
  std::vector<std::uint32_t> items;
  grid.Query(110.0, 210.0, 120.0, 220.0, [&](std::uint32_t item) { items.push_back(item); });
  EXPECT_EQ(items, std::vector<std::uint32_t>{7});
  items.clear();
  grid.Query(950.0, 10.0, 960.0, 20.0, [&](std::uint32_t item) { items.push_back(item); });
  EXPECT_EQ(items, std::vector<std::uint32_t>{8});
  items.clear();
  grid.Query(450.0, 450.0, 460.0, 460.0, [&](std::uint32_t item) { items.push_back(item); });
  EXPECT_TRUE(items.empty());
  grid.Clear();
  EXPECT_TRUE(grid.Empty());
}

}  // namespace
}  // namespace galv::test

#pragma once
// A uniform grid of cells over a world rectangle, each cell listing the items (points and line
// segments) that lie in or pass through it, so that what lies near a point is found by looking
// at a few cells instead of every item. Items are whole numbers of the caller's choosing.
//
// Cases: tests/schematic/schematic_finders_test.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace galv {

class SpatialGrid {
 public:
  // An empty grid over the rectangle, with about `items` cells (at most 256 a side).
  void Reset(double minX, double minY, double maxX, double maxY, std::size_t items);
  void Clear();
  bool Empty() const { return cells_.empty(); }

  void InsertPoint(double x, double y, std::uint32_t item);
  // Into every cell the segment passes through.
  void InsertSegment(double x1, double y1, double x2, double y2, std::uint32_t item);

  // Visits the items of every cell the rectangle overlaps (an item may come more than once).
  template <class Visit>
  void Query(double x1, double y1, double x2, double y2, Visit&& visit) const {
    if (cells_.empty()) return;
    const int c1 = Column(x1), c2 = Column(x2), r1 = Row(y1), r2 = Row(y2);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c)
        for (std::uint32_t item : cells_[static_cast<std::size_t>(r) * columns_ + c]) visit(item);
  }

 private:
  int Column(double x) const;
  int Row(double y) const;
  void InsertCells(int column, int row1, int row2, std::uint32_t item);

  double minX_ = 0.0, minY_ = 0.0;
  double cellWidth_ = 1.0, cellHeight_ = 1.0;
  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<std::uint32_t>> cells_;
};

}  // namespace galv

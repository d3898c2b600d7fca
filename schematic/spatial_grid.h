#pragma once
// A uniform grid of cells over a world rectangle, so that what lies near a point is found by
// looking at a few cells instead of every item. Items are whole numbers of the caller's choosing:
// points, each listed in its cell, and line segments.
//
// A segment counts as lying in every cell it passes through, but is listed only in the cells it
// passes through on the level of coarser cells (each 2^L cells a side) where it spans at most
// kLevelSpan cells: a long segment is listed a bounded number of times, so that filling the grid
// costs time in proportion to the items, however long the segments are. A query looks at the
// cells of every level that hold segments and visits a segment only when one of the cells it
// passes through overlaps the query's cells.
//
// Cases: tests/schematic/spatial_grid_test.cpp, tests/schematic/schematic_finders_test.cpp.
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
  // Counts as lying in every cell the segment passes through.
  void InsertSegment(double x1, double y1, double x2, double y2, std::uint32_t item);

  // Visits the items of every cell the rectangle overlaps (an item may come more than once).
  template <class Visit>
  void Query(double x1, double y1, double x2, double y2, Visit&& visit) const {
    if (cells_.empty()) return;
    const CellRange range{Column(x1), Column(x2), Row(y1), Row(y2)};
    for (int r = range.row1; r <= range.row2; ++r)
      for (int c = range.column1; c <= range.column2; ++c)
        for (std::uint32_t item : cells_[static_cast<std::size_t>(r) * columns_ + c]) visit(item);
    for (std::size_t level = 0; level < levels_.size(); ++level) {
      const Level& cells = levels_[level];
      if (cells.listed == 0) continue;
      const int shift = static_cast<int>(level);
      for (int r = range.row1 >> shift; r <= range.row2 >> shift; ++r)
        for (int c = range.column1 >> shift; c <= range.column2 >> shift; ++c)
          for (std::uint32_t index : cells.cells[static_cast<std::size_t>(r) * cells.columns + c]) {
            const Segment& segment = segments_[index];
            // The finest level lists a segment in exactly the cells it passes through.
            if (shift == 0 || PassesThrough(segment, range)) visit(segment.item);
          }
    }
  }

  // The most cells a side of its level's cells a segment is listed in.
  static constexpr int kLevelSpan = 8;

 private:
  // Cells by column and row, both ends included.
  struct CellRange {
    int column1, column2, row1, row2;
  };
  // A segment with its left end first, and the columns of its ends.
  struct Segment {
    double x1, y1, x2, y2;
    int column1, column2;
    std::uint32_t item;
  };
  struct Level {
    int columns = 0, rows = 0;
    std::size_t listed = 0;                         // segments listed on the level
    std::vector<std::vector<std::uint32_t>> cells;  // positions in segments_
  };

  int Column(double x) const;
  int Row(double y) const;
  void InsertCells(int column, int row1, int row2, std::uint32_t item);
  // The rows of the cells the segment passes through in columns column1..column2 (which lie
  // within its own): a segment runs one way, so they are the rows between those where it enters
  // the first column and leaves the last.
  void RowsIn(const Segment& segment, int column1, int column2, int& row1, int& row2) const;
  // Whether the segment passes through a cell of the range.
  bool PassesThrough(const Segment& segment, const CellRange& range) const;

  double minX_ = 0.0, minY_ = 0.0;
  double cellWidth_ = 1.0, cellHeight_ = 1.0;
  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<std::uint32_t>> cells_;  // points
  std::vector<Segment> segments_;
  std::vector<Level> levels_;
};

}  // namespace galv

#pragma once
// A uniform grid of cells over a world rectangle, so that what lies near a point is found by
// looking at a few cells instead of every item. Items are whole numbers of the caller's choosing:
// points, each listed in its cell, and line segments.
//
// A segment counts as lying in every cell it passes through, but is listed only in the cells it
// passes through on the level of coarser cells (each 2^L cells a side) where it spans at most
// kLevelSpan cells: a long segment is listed a bounded number of times, so that filling the grid
// costs time in proportion to the items, however long the segments are. Each listing carries a
// map of 8 x 8 bits of the coarse cell: which of its cells (on the levels up to 3) or which
// squares of its cells (2^(L-3) a side, on the coarser levels) the segment passes through. A
// query looks at the coarse cells of every level that holds segments and tells the segments that
// pass through the cells it overlaps by one test of those bits per listing; on the levels above
// 3, where a bit covers several cells, a segment whose bits agree is then checked against the
// cells themselves.
//
// Cases: tests/schematic/spatial_grid_test.cpp, tests/schematic/schematic_finders_test.cpp.
#include <algorithm>
#include <cmath>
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
        for (int c = range.column1 >> shift; c <= range.column2 >> shift; ++c) {
          const std::vector<Listing>& listings =
              cells.cells[static_cast<std::size_t>(r) * cells.columns + c];
          const std::uint64_t bits = QueryBits(range, shift, c, r);
          // The listings whose bits agree, gathered without a branch per listing (most do
          // not agree), a batch at a time.
          std::uint32_t agree[kBatch];
          for (std::size_t first = 0; first < listings.size(); first += kBatch) {
            const std::size_t end = std::min(listings.size(), first + kBatch);
            std::size_t count = 0;
            for (std::size_t i = first; i < end; ++i) {
              agree[count] = static_cast<std::uint32_t>(i);
              count += (listings[i].bits & bits) != 0;
            }
            for (std::size_t i = 0; i < count; ++i) {
              const Listing& listing = listings[agree[i]];
              if (shift <= kExactLevel || PassesThrough(segments_[listing.segment], range))
                visit(listing.item);
            }
          }
        }
    }
  }

  // The most cells a side of its level's cells a segment is listed in.
  static constexpr int kLevelSpan = 8;

 private:
  // Up to this level a coarse cell has at most 8 x 8 cells, one bit each.
  static constexpr int kExactLevel = 3;
  // The listings a query tells apart at a time.
  static constexpr std::size_t kBatch = 256;

  // Cells by column and row, both ends included.
  struct CellRange {
    int column1, column2, row1, row2;
  };
  // A segment with its left end first, in units of cells from the grid's lower left corner
  // (u across, v up), its slope in those units (0 when it lies in one column or stands
  // upright), and the columns of its ends.
  struct Segment {
    double u1, v1, u2, v2, slope;
    int column1, column2;
  };
  // A segment listed in a coarse cell: the bits of the squares of the cell it passes through
  // (bit 8 * row + column, counted from the cell's lower left), the item, the segment.
  struct Listing {
    std::uint64_t bits;
    std::uint32_t item;
    std::uint32_t segment;  // position in segments_
  };
  struct Level {
    int columns = 0, rows = 0;
    std::size_t listed = 0;  // segments listed on the level
    std::vector<std::vector<Listing>> cells;
  };

  int Column(double x) const { return ColumnOf((x - minX_) / cellWidth_); }
  int Row(double y) const { return RowOf((y - minY_) / cellHeight_); }
  // Clamped first, a position's whole part is its cell.
  int ColumnOf(double u) const { return static_cast<int>(std::clamp(u, 0.0, lastColumn_)); }
  int RowOf(double v) const { return static_cast<int>(std::clamp(v, 0.0, lastRow_)); }
  // The row of the segment's height at u (across, in cells).
  int RowAt(const Segment& s, double u) const { return RowOf(s.v1 + s.slope * (u - s.u1)); }
  // log2 of the cells a side of one bit's square on a level.
  static int SquareShift(int shift) { return std::max(shift - kExactLevel, 0); }
  // The bits of the run of squares first..last (0 to 7) of a row.
  static std::uint64_t RowRun(int first, int last) {
    return (std::uint64_t{0xFF} >> (7 - last)) & (std::uint64_t{0xFF} << first);
  }
  // The bits of the rows first..last (0 to 7) of squares, whole.
  static std::uint64_t RowsRun(int first, int last) {
    return (~std::uint64_t{0} >> (8 * (7 - last))) & (~std::uint64_t{0} << (8 * first));
  }
  // The bits of the squares of coarse cell (column, row) of a level that the range overlaps.
  static std::uint64_t QueryBits(const CellRange& range, int shift, int column, int row) {
    const int square = SquareShift(shift);
    const int firstColumn = column << shift, firstRow = row << shift;
    const int lastColumn = firstColumn + (1 << shift) - 1, lastRow = firstRow + (1 << shift) - 1;
    const int c1 = (std::max(range.column1, firstColumn) - firstColumn) >> square;
    const int c2 = (std::min(range.column2, lastColumn) - firstColumn) >> square;
    const int r1 = (std::max(range.row1, firstRow) - firstRow) >> square;
    const int r2 = (std::min(range.row2, lastRow) - firstRow) >> square;
    return (RowRun(c1, c2) * 0x0101010101010101u) & RowsRun(r1, r2);
  }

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
  double lastColumn_ = 0.0, lastRow_ = 0.0;        // columns_ - 1, rows_ - 1
  std::vector<std::vector<std::uint32_t>> cells_;  // points
  std::vector<Segment> segments_;
  std::vector<Level> levels_;
};

}  // namespace galv

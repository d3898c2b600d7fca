#include "schematic/spatial_grid.h"

namespace galv {

void SpatialGrid::Reset(double minX, double minY, double maxX, double maxY, std::size_t items) {
  const double width = std::max(maxX - minX, 1.0), height = std::max(maxY - minY, 1.0);
  // About one cell per four items, shaped like the rectangle.
  const double cells = std::max(static_cast<double>(items) / 4.0, 1.0);
  const double side = std::sqrt(width * height / cells);
  columns_ = std::clamp(static_cast<int>(std::ceil(width / side)), 1, 256);
  rows_ = std::clamp(static_cast<int>(std::ceil(height / side)), 1, 256);
  lastColumn_ = columns_ - 1;
  lastRow_ = rows_ - 1;
  minX_ = minX;
  minY_ = minY;
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;
  cells_.assign(static_cast<std::size_t>(columns_) * rows_, {});
  segments_.clear();
  levels_.clear();
}

void SpatialGrid::Clear() {
  cells_.clear();
  segments_.clear();
  levels_.clear();
  columns_ = rows_ = 0;
}

void SpatialGrid::InsertCells(int column, int row1, int row2, std::uint32_t item) {
  if (row1 > row2) std::swap(row1, row2);
  for (int r = row1; r <= row2; ++r)
    cells_[static_cast<std::size_t>(r) * columns_ + column].push_back(item);
}

void SpatialGrid::InsertPoint(double x, double y, std::uint32_t item) {
  if (cells_.empty()) return;
  InsertCells(Column(x), Row(y), Row(y), item);
}

void SpatialGrid::RowsIn(const Segment& s, int column1, int column2, int& row1, int& row2) const {
  if (s.slope == 0.0) {
    row1 = RowOf(s.v1);
    row2 = RowOf(s.v2);
  } else {
    // The heights where the segment enters the first column and leaves the last, computed as
    // for each column alone: where one column is left, the next is entered at the same height.
    row1 = RowAt(s, column1 == s.column1 ? s.u1 : column1);
    row2 = RowAt(s, column2 == s.column2 ? s.u2 : column2 + 1);
  }
  if (row1 > row2) std::swap(row1, row2);
}

bool SpatialGrid::PassesThrough(const Segment& segment, const CellRange& range) const {
  const int column1 = std::max(segment.column1, range.column1);
  const int column2 = std::min(segment.column2, range.column2);
  if (column1 > column2) return false;
  int row1 = 0, row2 = 0;
  RowsIn(segment, column1, column2, row1, row2);
  return row1 <= range.row2 && row2 >= range.row1;
}

void SpatialGrid::InsertSegment(double x1, double y1, double x2, double y2, std::uint32_t item) {
  if (cells_.empty()) return;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  Segment segment{(x1 - minX_) / cellWidth_,
                  (y1 - minY_) / cellHeight_,
                  (x2 - minX_) / cellWidth_,
                  (y2 - minY_) / cellHeight_,
                  0.0,
                  0,
                  0};
  segment.column1 = ColumnOf(segment.u1);
  segment.column2 = ColumnOf(segment.u2);
  if (segment.column1 != segment.column2 && segment.u2 != segment.u1)
    segment.slope = (segment.v2 - segment.v1) / (segment.u2 - segment.u1);
  // 1. The level: the finest whose cells the segment spans at most kLevelSpan of, each way.
  int row1 = 0, row2 = 0;
  RowsIn(segment, segment.column1, segment.column2, row1, row2);
  int shift = 0;
  while ((segment.column2 >> shift) - (segment.column1 >> shift) >= kLevelSpan ||
         (row2 >> shift) - (row1 >> shift) >= kLevelSpan)
    ++shift;
  if (levels_.size() <= static_cast<std::size_t>(shift)) levels_.resize(shift + 1);
  Level& level = levels_[static_cast<std::size_t>(shift)];
  if (level.cells.empty()) {
    level.columns = ((columns_ - 1) >> shift) + 1;
    level.rows = ((rows_ - 1) >> shift) + 1;
    level.cells.assign(static_cast<std::size_t>(level.columns) * level.rows, {});
  }
  const auto index = static_cast<std::uint32_t>(segments_.size());
  segments_.push_back(segment);
  ++level.listed;
  // 2. Listed in the level's cells it passes through, each with the bits of the squares it
  //    passes through there: square column by square column, left to right, the rows it passes
  //    through between its height entering the column and leaving it (the height where one is
  //    left is where the next is entered), split among the level's rows; a level's cell is
  //    listed once its last square column is done.
  const int square = SquareShift(shift);
  const int squaresPerCell = shift - square;  // log2
  const int cellMask = (1 << squaresPerCell) - 1;
  const int baseRow = row1 >> shift;
  std::uint64_t bits[kLevelSpan] = {};
  int lowest = kLevelSpan, highest = -1;  // the rows of bits in use
  int enterRow = segment.slope == 0.0 ? row1 : RowAt(segment, segment.u1);
  const int lastSquare = segment.column2 >> square;
  for (int s = segment.column1 >> square; s <= lastSquare; ++s) {
    int leaveRow = row2;
    if (segment.slope != 0.0)
      leaveRow =
          RowAt(segment, s == lastSquare ? segment.u2 : static_cast<double>((s + 1) << square));
    // Within the segment's own rows (a height worked out at a column's edge may fall a
    // rounding beyond an end's).
    const int r1 = std::max(std::min(enterRow, leaveRow), row1);
    const int r2 = std::min(std::max(enterRow, leaveRow), row2);
    enterRow = leaveRow;
    const std::uint64_t column = std::uint64_t{0x0101010101010101} << (s & cellMask);
    const int cell1 = r1 >> shift, cell2 = r2 >> shift;
    if (cell1 == cell2) {
      const int firstRow = cell1 << shift;
      bits[cell1 - baseRow] |=
          column & RowsRun((r1 - firstRow) >> square, (r2 - firstRow) >> square);
    } else {
      bits[cell1 - baseRow] |= column & RowsRun((r1 - (cell1 << shift)) >> square, 7);
      for (int r = cell1 + 1; r < cell2; ++r) bits[r - baseRow] |= column;
      bits[cell2 - baseRow] |= column & RowsRun(0, (r2 - (cell2 << shift)) >> square);
    }
    lowest = std::min(lowest, cell1 - baseRow);
    highest = std::max(highest, cell2 - baseRow);
    if (s == lastSquare || (s & cellMask) == cellMask) {
      const int cellColumn = s >> squaresPerCell;
      for (int r = lowest; r <= highest; ++r) {
        level.cells[static_cast<std::size_t>(baseRow + r) * level.columns + cellColumn].push_back(
            {bits[r], item, index});
        bits[r] = 0;
      }
      lowest = kLevelSpan;
      highest = -1;
    }
  }
}

}  // namespace galv

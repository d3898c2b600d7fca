#include "schematic/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace galv {

void SpatialGrid::Reset(double minX, double minY, double maxX, double maxY, std::size_t items) {
  const double width = std::max(maxX - minX, 1.0), height = std::max(maxY - minY, 1.0);
  // About one cell per four items, shaped like the rectangle.
  const double cells = std::max(static_cast<double>(items) / 4.0, 1.0);
  const double side = std::sqrt(width * height / cells);
  columns_ = std::clamp(static_cast<int>(std::ceil(width / side)), 1, 256);
  rows_ = std::clamp(static_cast<int>(std::ceil(height / side)), 1, 256);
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

int SpatialGrid::Column(double x) const {
  const double c = std::floor((x - minX_) / cellWidth_);
  return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(columns_ - 1)));
}

int SpatialGrid::Row(double y) const {
  const double r = std::floor((y - minY_) / cellHeight_);
  return static_cast<int>(std::clamp(r, 0.0, static_cast<double>(rows_ - 1)));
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
  if (s.column1 == s.column2 || s.x2 == s.x1) {
    row1 = Row(s.y1);
    row2 = Row(s.y2);
  } else {
    // The heights where the segment enters the first column and leaves the last, computed as
    // for each column alone: where one column is left, the next is entered at the same height.
    const double slope = (s.y2 - s.y1) / (s.x2 - s.x1);
    const double enter = column1 == s.column1 ? s.x1 : minX_ + column1 * cellWidth_;
    const double leave = column2 == s.column2 ? s.x2 : minX_ + (column2 + 1) * cellWidth_;
    row1 = Row(s.y1 + slope * (enter - s.x1));
    row2 = Row(s.y1 + slope * (leave - s.x1));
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
  const Segment segment{x1, y1, x2, y2, Column(x1), Column(x2), item};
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
  // 2. Listed in the level's cells it passes through: column by column of the level, the rows
  //    of the finest cells it passes through there.
  const auto index = static_cast<std::uint32_t>(segments_.size());
  segments_.push_back(segment);
  ++level.listed;
  for (int c = segment.column1 >> shift; c <= segment.column2 >> shift; ++c) {
    const int first = std::max(segment.column1, c << shift);
    const int last = std::min(segment.column2, ((c + 1) << shift) - 1);
    RowsIn(segment, first, last, row1, row2);
    for (int r = row1 >> shift; r <= row2 >> shift; ++r)
      level.cells[static_cast<std::size_t>(r) * level.columns + c].push_back(index);
  }
}

}  // namespace galv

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
}

void SpatialGrid::Clear() {
  cells_.clear();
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

void SpatialGrid::InsertSegment(double x1, double y1, double x2, double y2, std::uint32_t item) {
  if (cells_.empty()) return;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int first = Column(x1), last = Column(x2);
  if (first == last || x2 == x1) {
    InsertCells(first, Row(y1), Row(y2), item);
    return;
  }
  // Column by column, the rows between the heights where the segment enters and leaves it.
  const double slope = (y2 - y1) / (x2 - x1);
  for (int c = first; c <= last; ++c) {
    const double enter = c == first ? x1 : minX_ + c * cellWidth_;
    const double leave = c == last ? x2 : minX_ + (c + 1) * cellWidth_;
    InsertCells(c, Row(y1 + slope * (enter - x1)), Row(y1 + slope * (leave - x1)), item);
  }
}

}  // namespace galv

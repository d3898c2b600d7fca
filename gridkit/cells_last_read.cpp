/*
 * Keeps a bounded store of cell styles by row and column name, with a queue of its rows beside it.
 * A row enters and leaves both together, so the queue names each kept row once.
 */
#include "gridkit/cells_last_read.h"

#include <algorithm>

namespace galv {

void CellsLastRead::Read(std::int64_t row, const std::string& column, const GridCellStyle& style) {
  auto [cells, added] = rows_.try_emplace(row);
  cells->second.insert_or_assign(column, style);
  // Reading a kept row again does not renew its place in the queue.
  if (!added) return;
  order_.push_back(row);
  while (rows_.size() > kRowsKept && !order_.empty()) {
    rows_.erase(order_.front());
    order_.pop_front();
  }
}

const GridCellStyle* CellsLastRead::Find(std::int64_t row, const std::string& column) const {
  const auto cells = rows_.find(row);
  if (cells == rows_.end()) return nullptr;
  const auto cell = cells->second.find(column);
  return cell == cells->second.end() ? nullptr : &cell->second;
}

void CellsLastRead::ForgetAll() {
  rows_.clear();
  order_.clear();
}

void CellsLastRead::ForgetRow(std::int64_t row) {
  // Skips the linear search of the queue for rows not kept.
  if (rows_.erase(row) == 0) return;
  order_.erase(std::remove(order_.begin(), order_.end(), row), order_.end());
}

}  // namespace galv

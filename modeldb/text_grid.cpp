/*
 * Holds a grid of text as a vector of rows, each only as long as its highest column written. Rows
 * count from 1 and columns from 0. Writing grows the grid as needed, while reading outside it
 * gives an empty text.
 */
#include "modeldb/text_grid.h"

#include <algorithm>

namespace galv {

namespace {
// GetValue returns a reference, so its empty answer must be an object that outlives the call.
const std::string kEmpty;
}  // namespace

void TextGrid::SetRowCount(int rows) { rows_.resize(rows > 0 ? static_cast<size_t>(rows) : 0); }

const std::string& TextGrid::GetValue(int row, int column) const {
  if (row < 1 || row > GetRowCount() || column < 0) return kEmpty;
  const std::vector<std::string>& cells = rows_[static_cast<size_t>(row - 1)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : kEmpty;
}

void TextGrid::SetValue(int row, int column, std::string text) {
  if (row < 1 || column < 0) return;
  if (row > GetRowCount()) SetRowCount(row);
  std::vector<std::string>& cells = rows_[static_cast<size_t>(row - 1)];
  // Writing column 3 of a row with one cell makes it four cells, the two between empty.
  if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = std::move(text);
}

void TextGrid::RemoveRow(int row) {
  if (row < 1 || row > GetRowCount()) return;
  rows_.erase(rows_.begin() + (row - 1));
}

void TextGrid::SortRowsBy(int column,
                          const std::function<bool(const std::string&, const std::string&)>& less) {
  // Whole rows move, and rows that compare equal keep their order.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
                     const auto cell = [column](const std::vector<std::string>& cells) {
                       return static_cast<size_t>(column) < cells.size()
                                  ? cells[static_cast<size_t>(column)]
                                  : kEmpty;
                     };
                     return less(cell(a), cell(b));
                   });
}

}  // namespace galv

#pragma once
// What a grid last read of its cells from the document, kept so that the grid shows it while the
// document answers no read (a write of the model failed and the file cannot take its rollback
// back, as a working copy made read-only): the view then shows what the model holds, the rows it
// last read, instead of empty cells. A cell is known by its row's record and its column's name,
// so that rows and columns moved meanwhile keep their values.
//
// What was read is true only until the model changes: a grid forgets it all when it is told of a
// change while the model answers (what it shows is then read again), and the row of a cell it
// stored. Only the latest rows are kept (kRowsKept), the oldest going first: a screen holds far
// fewer.
//
// Tests: tests/tableviews/cells_last_read_test.cpp.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "gridkit/grid_cell_style.h"

namespace galv {

class CellsLastRead {
 public:
  static constexpr std::size_t kRowsKept = 512;

  // A cell read whole: its style is what the grid shows of it while reads fail.
  void Read(std::int64_t row, const std::string& column, const GridCellStyle& style);
  // The style last read of a cell; null when none is kept.
  const GridCellStyle* Find(std::int64_t row, const std::string& column) const;
  // The model changed: nothing read before is kept.
  void ForgetAll();
  // A row's record changed (a cell of it stored).
  void ForgetRow(std::int64_t row);
  std::size_t RowsKept() const { return rows_.size(); }
  bool KeepsRow(std::int64_t row) const { return rows_.count(row) != 0; }

 private:
  std::unordered_map<std::int64_t, std::unordered_map<std::string, GridCellStyle>> rows_;
  // The rows in the order they were first read, for the oldest to go first.
  std::deque<std::int64_t> order_;
};

}  // namespace galv

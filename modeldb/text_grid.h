#pragma once
// A dialog's grid as plain texts, which the tables fill before the dialog runs and read back
// after OK. Cells are addressed as the grid kit addresses them: rows from 1, columns from 0
// (column 0 is the row header). A cell outside the grid reads as an empty text.
#include <functional>
#include <string>
#include <vector>

namespace galv {

class TextGrid {
 public:
  TextGrid() = default;
  explicit TextGrid(int rows) { SetRowCount(rows); }

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  // Grows or shrinks the grid; the cells of the rows kept stay.
  void SetRowCount(int rows);
  const std::string& GetValue(int row, int column) const;
  // Writes a cell, growing the grid to hold it (a row or column below its first is ignored).
  void SetValue(int row, int column, std::string text);
  // Removes a row; the rows below move up. A row outside the grid is ignored.
  void RemoveRow(int row);
  // Orders the rows by the texts of one column (a stable sort: equal texts keep their order).
  void SortRowsBy(int column,
                  const std::function<bool(const std::string&, const std::string&)>& less);

 private:
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace galv

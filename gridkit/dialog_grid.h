#pragma once
// The grid inside a dialog: the texts of a TextGrid that the document fills before the dialog
// runs and reads back after OK, shown in fixed columns with their headers, widths and cell
// controls. Typed values go through the grid model's check (ValidateCellValue, by default the
// column catalogue's check of the column name in the grid's unit system) and are stored into
// the TextGrid; a refused value keeps the cell current with its message and a beep.
//
// Tab, Shift+Tab and Enter move over the movable columns row by row: each move first stores
// the cell being left (a refused value keeps the cursor where it is). Tab from the last movable
// cell of the last row stores it and hands the focus to the dialog's next control, Shift+Tab
// from the first cell to the previous one; Enter there only stores. A dialog's button or OK
// first commits the current cell (CommitCurrentCell): when that is refused the focus goes back
// to the grid and nothing else happens.
//
// Cases: tests/dialogs/dialog_grids_test.cpp.
#include <string>
#include <vector>

#include "modeldb/text_grid.h"
#include "gridkit/grid_model.h"

namespace galv {

// One column of a dialog's grid: its internal name (the name the checks use), its header text,
// its width in average character widths (0 hides it) and the style of its cells.
struct DialogGridColumn {
  std::string name;
  std::string header;
  int widthChars = 10;
  GridCellStyle style;
};

class CDialogGrid : public CGridModel {
 public:
  // The grid shows data; units: 1 metric, 0 imperial (captions and checks).
  CDialogGrid(TextGrid& data, int units);

  // The columns, entry 0 the row-header column, and the text lines of the header row. Set
  // before Setup.
  void SetColumns(std::vector<DialogGridColumn> columns, int headerLines = 1);
  // Lays out the columns on the attached grid and makes (1, 1) current when there are rows.
  void Setup();

  TextGrid& Data() { return data_; }
  const TextGrid& Data() const { return data_; }
  int GetRowCount() const override { return data_.GetRowCount(); }
  int GetUnits() const { return units_; }

  // Stores the current cell's pending edit; false when the check refused it.
  bool CommitCurrentCell() { return StoreCurrentCell(); }
  // The grid's rows changed in number or content: shown again.
  void Refresh();

  bool ProcessKeys(GridKey key, unsigned modifiers) override;

 protected:
  bool BuildColumnList() override;
  int GetHeaderLineCount() override { return headerLines_; }
  std::string GetColumnCaption(const std::string& name, bool withUnits) override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool SetDefaultColumnWidths() override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  int Units() const override { return units_; }

  // The index of a column by name, -1 when none.
  int ColumnIndex(const std::string& name) const;

  // The last column Tab and Enter move to (the columns from 1 up to it are movable); the last
  // visible column unless a grid says otherwise.
  virtual int LastMovableColumn() const;
  // Whether the navigation keys (pages, arrows, Home, End) clear the range selection before the
  // grid control moves the cursor.
  virtual bool ClearSelectionOnNavigation() const { return false; }
  // A key the grid handles before the common rules (true: handled).
  virtual bool ProcessOwnKey(GridKey key, bool shift, int row, int col) { return false; }
  // Stores the cell being left, then makes (row, col) current; true (a refused value, or a cell
  // outside the grid, keeps the cursor where it was).
  bool MoveTo(int row, int col);

 private:
  TextGrid& data_;
  int units_;
  std::vector<DialogGridColumn> columns_;
  int headerLines_ = 1;
};

}  // namespace galv

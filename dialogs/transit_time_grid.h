#pragma once
// The results grid of the transit-time dialog: one row per step of the path, read only. Column
// 0 the row number, then From, To, the quantity, length and area with the column catalogue's
// captions and decimals in the model's units, and the time in seconds; values right-aligned. A
// step without a time shows its error text left-aligned in one cell joined over the quantity,
// length, area and time.
//
// Keys: Tab, Shift+Tab and Enter move cell by cell row after row (the selection cleared); Tab
// at the last cell leaves the grid for the dialog's next control, Shift+Tab at the first for
// the previous one, Enter there stays. The joined cell of an error row counts as one cell, the
// row's last. While the grid is empty every key is taken and ignored.
//
// Cases: tests/dialogs/transit_time_forms_test.cpp.
#include <vector>

#include "network/transit_time.h"
#include "gridkit/dialog_grid.h"

namespace galv {

struct TransitTimeGridData {
  TextGrid cells;
  std::vector<std::uint8_t> statuses;  // per row (row i at index i - 1)
};

class COKARTransTimeResultsGrid : private TransitTimeGridData, public CDialogGrid {
 public:
  // The data columns.
  enum Column { kFrom = 1, kTo, kQuantity, kLength, kArea, kTime, kColumnCount = kTime };

  explicit COKARTransTimeResultsGrid(int units);

  // The columns, captions, widths and styles; before the grid is shown.
  void SetupResultsGrid();
  // Shows the steps of a calculation (replacing what was shown).
  void SetResults(const std::vector<CTTCalc>& rows);
  // Whether row shows a step without a time.
  bool IsErrorRow(int row) const;

  bool ProcessKeys(GridKey key, unsigned modifiers) override;

 protected:
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool ClearSelectionOnNavigation() const override { return true; }
  bool ProcessOwnKey(GridKey key, bool shift, int row, int col) override;
};

}  // namespace galv

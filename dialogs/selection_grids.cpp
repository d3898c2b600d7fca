/*
 * Lays out the two selection grids over a TextGrid and reads the answer out of the row the user
 * picked. The template grid goes by the selected row and answers a number; the library grid goes
 * by the current cell and answers text. Both answers come from the grid's data, through the column
 * constants that match the column lists set here.
 */
#include "dialogs/selection_grids.h"

#include <algorithm>

#include "platform/text/number_text.h"
#include "gridkit/column_catalog.h"

namespace galv {

namespace {

constexpr int kValueColumn = 1;

GridCellStyle ReadOnlyText() {
  GridCellStyle style;
  style.readOnly = true;
  return style;
}

}  // namespace

// ---- the templates -----------------------------------------------------------------------------

CTemplateDataGrid::CTemplateDataGrid(TextGrid& data, int units) : CDialogGrid(data, units) {
  SetColumns({{"Row", "Row", 8, ReadOnlyText()},
              {"Template Name", "Template Name", 28, ReadOnlyText()},
              {"Description", "Description", 29, ReadOnlyText()},
              {"Branch ID", "Branch ID", 0, ReadOnlyText()}},
             3);
}

std::int32_t CTemplateDataGrid::ChosenTemplateId() {
  int row = 0;
  if (!GetSelectedRow(row, false)) {
    int first = 0, count = 0;
    if (!GetSelectedRows(first, count, false)) return -1;
    row = first;
  }
  const std::string& id = Data().GetValue(row, kIdColumn);
  // An empty id cell answers -1, the same as no row at all, so a caller has one value to test.
  return id.empty() ? -1 : Atol(id);
}

// ---- the libraries -----------------------------------------------------------------------------

CKFactorDataGrid::CKFactorDataGrid(TextGrid& data, int units, bool rPerL)
    : CDialogGrid(data, units) {
  const std::string value = rPerL ? "RPerL" : "KFactor";
  GridCellStyle number;
  number.alignment = GridAlignment::kRight;
  const int decimals = galv::GetColumnPrecision(value, units);
  // A negative precision leaves the style's own decimals in place.
  if (decimals >= 0) number.decimals = decimals;
  SetColumns({{"Row Number", "#", 5, {}},
              {value, galv::GetColumnCaption(value, units), 14, number},
              {"Description", galv::GetColumnCaption("Description", units), 50, {}}},
             rPerL ? 3 : 4);
  // A row for every entry.
  int entries = 0;
  // Keeps the last filled row, not the number of filled rows, so gaps survive: with rows 1 and 45
  // filled the grid gets 45 rows, with only row 3 filled it gets 40.
  for (int row = 1; row <= data.GetRowCount(); ++row)
    if (!data.GetValue(row, kValueColumn).empty() || !data.GetValue(row, 2).empty()) entries = row;
  data.SetRowCount(std::max(kMinRows, entries));
}

std::string CKFactorDataGrid::ChosenValue() {
  int row = 0, col = 0;
  if (!GetKit() || !GetKit()->GetCurrentCell(row, col)) row = GetRowCount();
  row = std::min(row, GetRowCount());
  // A current row below 1, or a grid without rows, gives empty text.
  return row >= 1 ? Data().GetValue(row, kValueColumn) : std::string();
}

}  // namespace galv

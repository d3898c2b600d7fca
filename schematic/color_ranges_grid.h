#pragma once
// The grid of the colour-range dialog: six rows, one per range, each with its threshold (a
// number with the dialog's decimals), its colour chosen from the colour table's names and a
// sample: the word "Sample" in bold on that colour, drawn again the moment the colour changes.
// The rows keep their order whatever their thresholds.
//
// A threshold is checked by the column catalogue under the dialog's title in the model's units:
// under a title that names a column of numbers, a word or a threshold beyond the column's range
// is refused with the catalogue's message and the cell keeps its value, and a number taken is
// written as the catalogue writes it; under any other title every text is taken as typed (OK
// reads its leading number, 0 without one).
// A colour is chosen from the list or typed: a typed name of the list is taken whatever its
// capitals, any other is refused with a message naming it, the editor staying on it.
// Tab, Shift+Tab and Enter are the dialog grid's (gridkit/dialog_grid.h).
//
// Cases: tests/schematic/color_ranges_grid_test.cpp, tests/ui/schematic_dialogs_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gridkit/dialog_grid.h"
#include "networkviews/view_dialog_data.h"

namespace galv {

// The texts of the grid's rows, made before the grid that shows them.
struct ColorRangeRows {
  TextGrid rows{6};
};

class CColorRangesGrid : private ColorRangeRows, public CDialogGrid {
 public:
  static constexpr int kRows = 6;
  static constexpr int kThresholdColumn = 1;
  static constexpr int kColorColumn = 2;
  static constexpr int kSampleColumn = 3;

  // colorNames: the colour table's names in index order; colorOf: the colour (0xRRGGBB) of a
  // name. The grid's rows are filled from the dialog's thresholds and colours.
  CColorRangesGrid(const ColorRangesDialogData& dialog, std::vector<std::string> colorNames,
                   std::function<std::uint32_t(const std::string&)> colorOf);

  // OK: the pending edit stored (false, and nothing read, when it is refused), then the six
  // thresholds and colours read into the dialog's data in row order.
  bool Read(ColorRangesDialogData& dialog);

 protected:
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;

 private:
  std::string columnName_;
  int decimals_;
  std::vector<std::string> colorNames_;
  std::function<std::uint32_t(const std::string&)> colorOf_;
};

}  // namespace galv

/*
 * Recomputes the curve editor's text cells when density, frequency or units change. Each operation
 * reads the numbers from the texts, writes the results back as text and then derives the input
 * power from the row's new values, so that cell has to be written last.
 */
#include "fantables/fan_curve_grid.h"

#include <algorithm>

#include "fantables/fan_laws.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

using Row = FanCurvePointGrid::Row;

// The grid's text of a number it computed (its default conversion, unrounded).
std::string CellNumber(double value) { return FormatG(value, 13); }

}  // namespace

// Only ever grows the grid; a curve with more points keeps all its rows.
void PadToEditorRows(FanCurvePointGrid& grid) {
  if (grid.rows.size() < FanCurvePointGrid::kEditorRows)
    grid.rows.resize(FanCurvePointGrid::kEditorRows);
}

void ClearGridCells(FanCurvePointGrid& grid) {
  for (Row& row : grid.rows) row.fill(std::string());
}

bool ApplyFanLawsToGrid(FanCurvePointGrid& grid, double d0, double d1, std::int32_t f0,
                        std::int32_t f1, int units) {
  // All four values are checked before the first cell changes, so a refusal cannot leave the grid
  // partly moved.
  if (!IsFanLawDensity(d0) || !IsFanLawDensity(d1) || !IsFanLawFrequency(f0) ||
      !IsFanLawFrequency(f1))
    return false;
  for (Row& row : grid.rows) {
    std::string& quantity = row[FanCurvePointGrid::kQuantity];
    if (quantity.empty()) continue;
    // From 50 to 60 Hz at equal density, a quantity of 1000 becomes 1200 and a pressure of 2.5
    // becomes 3.6.
    quantity = CellNumber(FanLawQuantity(Atof(quantity), f0, f1));
    std::string& pressure = row[FanCurvePointGrid::kPressure];
    if (!pressure.empty()) pressure = CellNumber(FanLawPressure(Atof(pressure), d0, d1, f0, f1));
    row[FanCurvePointGrid::kInputPower] = InputPowerText(row, units);
  }
  return true;
}

bool ConvertGridUnits(FanCurvePointGrid& grid, int fromUnits, int& clamps) {
  if (fromUnits != 0 && fromUnits != 1) return false;
  for (Row& row : grid.rows) {
    std::string& quantity = row[FanCurvePointGrid::kQuantity];
    std::string& pressure = row[FanCurvePointGrid::kPressure];
    // Here a pressure without a quantity is converted too, unlike in ApplyFanLawsToGrid, which
    // skips such a row.
    if (quantity.empty() && pressure.empty()) continue;
    if (!quantity.empty())
      quantity = CellNumber(ConvertPointQuantity(Atof(quantity), fromUnits, &clamps));
    if (!pressure.empty())
      pressure = CellNumber(ConvertPointPressure(Atof(pressure), fromUnits, &clamps));
    // The cells are now in the other system, and 1 - fromUnits swaps 0 and 1 to name it.
    row[FanCurvePointGrid::kInputPower] = InputPowerText(row, 1 - fromUnits);
  }
  return true;
}

// Empty cells read as 0. The text is padded on the left to six characters, so 12.5 has two leading
// spaces.
std::string InputPowerText(const Row& row, int units) {
  const double power = FanInputPower(Atof(row[FanCurvePointGrid::kQuantity]),
                                     Atof(row[FanCurvePointGrid::kPressure]),
                                     Atof(row[FanCurvePointGrid::kEfficiency]), units);
  return StringPrintf("%6.1f", power);
}

void RecalcInputPower(FanCurvePointGrid& grid, std::size_t row, int units) {
  if (row >= grid.rows.size()) return;
  grid.rows[row][FanCurvePointGrid::kInputPower] = InputPowerText(grid.rows[row], units);
}

bool IsDuplicateQuantity(const FanCurvePointGrid& grid, std::size_t row, std::string_view text) {
  // Emptying a cell makes no point: it cannot clash with the empty rows.
  if (text.empty()) return false;
  // Compares text, not numbers: "100" and "100.0" count as different. The row itself is left out,
  // so retyping its own value is no clash.
  for (std::size_t r = 0; r < grid.rows.size(); ++r)
    if (r != row && grid.rows[r][FanCurvePointGrid::kQuantity] == text) return true;
  return false;
}

}  // namespace galv

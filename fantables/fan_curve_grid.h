#pragma once
// Operations on the curve editor's point grid (FanCurvePointGrid): the rules the editor's
// grid applies to its cells, kept apart from any window. A point is a row whose Quantity cell
// is not empty; cells hold numbers as text and are read as the C library's atof reads them.
// Tests: tests/fancurves/fan_curve_editor_test.cpp.
#include <cstddef>
#include <string>
#include <string_view>

#include "fantables/fan_curve_dialog_data.h"

namespace galv {

// Gives the grid at least the editor's 20 rows.
void PadToEditorRows(FanCurvePointGrid& grid);
// Empties every cell, keeping the rows.
void ClearGridCells(FanCurvePointGrid& grid);

// Moves every point from density d0 and frequency f0 to d1 and f1 by the fan laws: Quantity
// x (f1 / f0), a non-empty Fan Pressure x (d1 / d0) x (f1² / f0²); a row without a quantity,
// an empty pressure, the efficiency and the description are left as they are. Values are
// written unrounded; the Input Power of every moved point is computed again for units. False,
// and nothing changed, unless both densities and both frequencies are above 0.
bool ApplyFanLawsToGrid(FanCurvePointGrid& grid, double d0, double d1, std::int32_t f0,
                        std::int32_t f1, int units);

// Converts every non-empty Quantity and Fan Pressure cell from fromUnits into the other
// system (fan_laws.h: rounded, limited in imperial, each limit adding 1 to clamps) and
// computes the Input Power of every converted point again. False, and nothing changed, for
// fromUnits other than 0 and 1.
bool ConvertGridUnits(FanCurvePointGrid& grid, int fromUnits, int& clamps);

// The Input Power cell of a row, written as the grid writes it ("%6.1f"), from the row's
// quantity, pressure and efficiency (0 when any of them is 0).
std::string InputPowerText(const FanCurvePointGrid::Row& row, int units);
// Computes the Input Power cell of row (0-based) again; nothing for a row the grid lacks.
void RecalcInputPower(FanCurvePointGrid& grid, std::size_t row, int units);

// Whether another row than `row` (0-based) holds exactly this Quantity text (an empty text is
// never a duplicate).
bool IsDuplicateQuantity(const FanCurvePointGrid& grid, std::size_t row, std::string_view text);

}  // namespace galv

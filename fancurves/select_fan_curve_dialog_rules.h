#pragma once
// The rules of the curve selection dialog (its data: select_fan_curve_dialog_data.h): the lines
// it lists from a fan-curve file, and the values its edits show for the line selected.
// Tests: tests/fancurves/curve_exchange_test.cpp.
#include "fancurves/select_fan_curve_dialog_data.h"

namespace galv {

class CFanfileDoc;

// Lists the curves of the file (which renumbers their display order) with their headers, their
// densities in the dialog's units (set before: the editor's), converted from a file of the
// other unit system; the edits are preset with the first curve's original and actual values.
void FillSelectFanCurveDialog(CFanfileDoc& file, SelectFanCurveDialogData& dialog);

// A line was selected: the edits show its original density (both density edits; 1.2 or 0.075
// by the dialog's units when the line has none) and its original and actual frequencies.
void ShowFanCurveLine(SelectFanCurveDialogData& dialog, int index);

}  // namespace galv

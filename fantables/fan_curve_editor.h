#pragma once
// The rules of the curve editor dialog (dialog IDD_FAN_CURVE over FanCurveDialogData), kept
// apart from its window: what opening it, a changed density or frequency, OK and the remove
// button do to its data. The window reads its edits into the data, calls these, and shows the
// data again. The cells and keys of its point grid: fancurves/fan_curve_grid_cells.h.
//
// In fan-file mode the curve stays at its measured density and frequency: the actual and
// saved values follow the original ones. In model mode the grid holds the points at the saved
// density and frequency, and a changed actual value moves them there by the fan laws.
// Tests: tests/fancurves/fan_curve_editor_test.cpp.
#include "fantables/fan_curve_dialog_data.h"

namespace galv {

// Opening the editor: the grid gets its 20 rows; in fan-file mode the actual and saved values
// become the original ones; in model mode the saved values become the actual ones.
void PrepareFanCurveEditor(FanCurveDialogData& dialog);

enum class FanLawEdit {
  kUnchanged,  // nothing to rescale
  kRescaled,   // the points moved by the fan laws
  kRefused,    // a density or frequency not above 0: shown, and the edit taken back
};

// Which of the editor's edits lost the focus: a density (original or actual) or a frequency.
enum class FanLawField { kDensity, kFrequency };

// After a density or frequency edit lost the focus (the window has read its controls into the
// data). The value the points follow (the original one in fan-file mode, the actual one in
// model mode) must be above 0 (a density also a finite number): otherwise it is refused with a
// message and goes back to the saved value. Fan-file mode: the actual and saved values follow
// the original ones. Model mode: when the left field's actual value differs from its saved one,
// the points move from the saved to the actual density and frequency, and both actual values
// become the saved ones (the points are then at both).
FanLawEdit OnFanLawValueEdited(FanCurveDialogData& dialog, FanLawField left);

// OK (after the window committed the current cell and read its edits): refused (a message,
// false) for a density or frequency not above 0; otherwise the change state becomes
// FAN_CURVE_EDITED and, in fan-file mode, the actual and saved values the original ones.
bool AcceptFanCurveEditor(FanCurveDialogData& dialog);

// The remove button (model mode): asks IDS_REMOVE_CURVE_QUESTION; Yes sets the change state
// FAN_CURVE_DELETED (the dialog then closes) and answers true.
bool ConfirmRemoveFanCurve(FanCurveDialogData& dialog);

}  // namespace galv

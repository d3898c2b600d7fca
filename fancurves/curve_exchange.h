#pragma once
// The curve editor's exchange with fan-curve files (its buttons "load from a file" and "save
// into a file"), after the window's file dialog has chosen the path. The chosen file is opened
// by a fan-curve document of its own that lives for the one exchange, through a working copy:
// a save is written into the file at the end in one step, so a failed exchange leaves the file
// as it was. The editor's own document is not involved. The user picks the curve in the
// selection dialog (IDD_SELECT_FAN_CURVE over SelectFanCurveDialogData).
// Tests: tests/fancurves/curve_exchange_test.cpp.
#include <filesystem>

#include "fantables/fan_curve_dialog_data.h"

namespace galv {

// Loads one curve of the file into the editor. Refused with a message: the ending "fan"
// (IDS_EXCHANGE_LEGACY_ARCHIVE), an ending other than "fdb" (IDS_FILE_TYPE_UNKNOWN, compared
// as written), a file without curves (IDS_FAN_FILE_HAS_NO_CURVES); the file's own refusals
// are its document's. Units that differ are announced (IDS_UNITS_DIFFER; Cancel stops). After
// OK in the selection dialog the editor takes the curve's names, the dialog's densities and
// frequencies (densities converted into the editor's units) and the curve's points, converted
// into the editor's units (values beyond the imperial limits counted, IDS_VALUES_LIMITED) and
// moved by the fan laws from the original to the actual density and frequency, at which they
// then are saved. In fan-file mode the moved points become the curve's original values. True
// when the editor took a curve; otherwise the editor is as it was.
bool LoadCurveFromFanFile(FanCurveDialogData& editor, const std::filesystem::path& file);

// Saves the editor's curve into the file: a file that does not exist is created in the
// editor's units with the curve as its only curve (row 1); for an existing file ("fan" and
// endings other than "fdb" refused as above; one that cannot be read: IDS_FILE_OPEN_FAILED
// and the system's reason) differing units are announced, and the selection dialog either
// names the curve to replace or adds the curve after the others, with the dialog's densities
// and frequencies (converted into the editor's units) becoming the editor's. The header and
// the points (the grid rows with both a quantity and a pressure) are stored in the file's
// units (values beyond the imperial limits counted, IDS_VALUES_LIMITED). True when the file
// was written.
bool SaveCurveToFanFile(FanCurveDialogData& editor, const std::filesystem::path& file);

}  // namespace galv

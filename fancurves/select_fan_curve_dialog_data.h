#pragma once
// The data of the curve selection dialog (IDD_SELECT_FAN_CURVE) of the exchange with fan-curve
// files: the curves of a file with their densities and frequencies, one line each; in save mode
// also the choice between adding the curve and replacing the selected one. The values are the
// file's, the densities in the dialog's units (the editor's, which its captions name). The rules
// that fill it are in select_fan_curve_dialog_rules.h.
// Tests: tests/fancurves/curve_exchange_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

struct SelectFanCurveDialogData {
  enum Mode : int { kAddNew = 0, kReplace = 1 };

  struct Line {
    std::int32_t curveId = 0;
    std::string name;
    std::string setting;
    std::string comments;
    std::string originalDensityText;  // "%.*f" with 4 places
    std::int32_t originalFrequency = 0;
    std::int32_t actualFrequency = 0;
  };
  // In the file's display order.
  std::vector<Line> lines;

  // The edits: the original values are shown, the actual ones may be changed.
  double originalDensity = 0.0;
  double actualDensity = 0.0;
  std::int32_t originalFrequency = 0;
  std::int32_t actualFrequency = 0;

  int mode = kAddNew;    // save mode only
  int shownIndex = 0;    // the line whose values the edits show
  int chosenIndex = -1;  // the line selected when OK was pressed; -1 none
  bool saveMode = false;
  int units = 0;  // the editor's: 1 metric, 0 imperial (the densities and their captions)

  // The line chosen with OK, or null.
  const Line* Chosen() const {
    return chosenIndex >= 0 && chosenIndex < static_cast<int>(lines.size()) ? &lines[chosenIndex]
                                                                            : nullptr;
  }
};

}  // namespace galv

#pragma once
// The data of the dialogs through which the model document places a fan (or a fixed quantity,
// or a fire contaminant source) on a branch and edits a fan, as plain values for the dialog
// seam: the document's commands fill them, run them and store what they hand back. The rules
// of their buttons are in fan_placement_dialog_rules.h; the resource ids in
// fan_curve_dialog_ids.h. Tests: tests/fancurves/fan_placement_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "fantables/fan_curve_dialog_data.h"
#include "modeldb/fan_dialog_data.h"

namespace galv {

// The branch by its junctions (IDD_ADD_FAN); the caption names what is placed.
struct AddFanDialogData {
  static constexpr std::int32_t kFirstJunction = 1;
  static constexpr std::int32_t kLastJunction = 10000;

  std::int32_t from = kFirstJunction;
  std::int32_t to = kLastJunction;
  bool option = false;  // check box 1142, offered only with showOption
  bool showOption = false;
  unsigned captionId = 135;  // string id of the window caption

  // The window refuses junction numbers outside 1 to 10000.
  static bool IsJunctionNumber(std::int32_t number) {
    return number >= kFirstJunction && number <= kLastJunction;
  }
};

// Which element a branch without one gets (IDD_FAN_OR_FIXED_QUANTITY).
struct FanOrFixedQuantityDialogData {
  std::vector<std::string> choices;
  int chosenIndex = 0;  // the list's selection; -1 none
};

// The fan data dialog (IDD_FAN_DATA): the fan row's values and the fan's curve editor, which
// lives beside it and may run several times while the dialog is open.
struct FanDataDialogSession {
  FanDataDialogData fan;
  FanCurveDialogData curve;
  bool deleteEnabled = false;  // an existing fan: the delete button is offered
  // The fan's values of the last fire run, or "N/A".
  std::string firePressure = "N/A";
  std::string fireAirflow = "N/A";
};

// The result of the dialog when its delete button was confirmed.
inline constexpr int kFanDataDeleted = 1010;

}  // namespace galv

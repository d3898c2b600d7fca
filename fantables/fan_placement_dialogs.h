#pragma once
// The dialogs through which the model document places a fan (or a fixed quantity, or a fire
// contaminant source) on a branch and edits a fan, as plain data for the dialog seam, with
// the rules of their buttons kept apart from the windows. The document's commands fill them,
// run them and store what they hand back. Tests: tests/fancurves/fan_placement_test.cpp.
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

// The values of FanOrFixedQuantityDialogData's lines.
enum BranchElementChoice : int {
  BRANCH_ELEMENT_NONE = 0,
  BRANCH_ELEMENT_FAN = 1,
  BRANCH_ELEMENT_FIXED_QUANTITY = 2,
  BRANCH_ELEMENT_FIRE_SOURCE = 3,
};
// Offers a fan, a fixed quantity and a fire contaminant source; the value of the line chosen
// with OK, BRANCH_ELEMENT_NONE after Cancel or without a selection.
int ChooseBranchElement();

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

// The curve button: the editor runs in fan-file mode at the fan's units (its graph plotting the
// fan's stored curve). OK: the fan has a curve, its status says so; true. Cancel: the editor is
// as it was before, has-curve flag included (a fan that had a curve keeps it); false.
bool EditFanDataCurve(FanDataDialogSession& session);
// OK of the dialog: refused with IDS_FAN_NEEDS_CURVE unless the fan has a curve.
bool AcceptFanData(const FanDataDialogSession& session);
// The delete button: asks IDS_DELETE_FAN_QUESTION; Yes closes the dialog with kFanDataDeleted.
bool ConfirmDeleteFan();

}  // namespace galv

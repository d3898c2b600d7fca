#pragma once
// The rules of the fan placement dialogs' buttons, kept apart from the windows: the choice of
// the element a branch gets, and the curve, OK and delete buttons of the fan data dialog. Their
// data is in fan_placement_dialog_data.h. Tests: tests/fancurves/fan_placement_test.cpp.
#include "fantables/fan_placement_dialog_data.h"

namespace galv {

// What ChooseBranchElement answers: the element of the line of FanOrFixedQuantityDialogData
// chosen, or none.
enum BranchElementChoice : int {
  BRANCH_ELEMENT_NONE = 0,
  BRANCH_ELEMENT_FAN = 1,
  BRANCH_ELEMENT_FIXED_QUANTITY = 2,
  BRANCH_ELEMENT_FIRE_SOURCE = 3,
};
// Offers a fan, a fixed quantity and a fire contaminant source; the value of the line chosen
// with OK, BRANCH_ELEMENT_NONE after Cancel or without a selection.
int ChooseBranchElement();

// The curve button: the editor runs in fan-file mode at the fan's units (its graph plotting the
// fan's stored curve), its has-curve flag off. OK: the fan has a curve, its status says so;
// true. Cancel: the editor's points are as they were before; the has-curve flag stays off, so
// that OK of the dialog is refused until the editor is accepted again, also for a fan that had
// a curve; false.
bool EditFanDataCurve(FanDataDialogSession& session);
// OK of the dialog: refused with IDS_FAN_NEEDS_CURVE unless the fan has a curve.
bool AcceptFanData(const FanDataDialogSession& session);
// The delete button: asks IDS_DELETE_FAN_QUESTION; Yes closes the dialog with kFanDataDeleted.
bool ConfirmDeleteFan();

}  // namespace galv

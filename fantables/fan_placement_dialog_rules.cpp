/*
 * Runs the choice of a branch element and the curve, OK and delete buttons of the fan data dialog.
 * They share the session: EditFanDataCurve sets its has-curve flag when the editor is accepted,
 * and AcceptFanData later tests that flag alone.
 */
#include "fantables/fan_placement_dialog_rules.h"

#include <iterator>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_curve_strings.h"
#include "modeldb/fan_result_strings.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

int ChooseBranchElement() {
  // One table supplies both the lines shown and the values returned, so a line's index finds its
  // value and the two cannot drift apart.
  static constexpr struct {
    unsigned text;
    BranchElementChoice value;
  } kChoices[] = {{IDS_CHOICE_FAN, BRANCH_ELEMENT_FAN},
                  {IDS_CHOICE_FIXED_QUANTITY, BRANCH_ELEMENT_FIXED_QUANTITY},
                  {IDS_CHOICE_FIRE_SOURCE, BRANCH_ELEMENT_FIRE_SOURCE}};
  FanOrFixedQuantityDialogData dialog;
  for (const auto& choice : kChoices) dialog.choices.push_back(LoadResString(choice.text));
  if (DoModalDialog(IDD_FAN_OR_FIXED_QUANTITY, dialog) != IDOK) return BRANCH_ELEMENT_NONE;
  // OK can arrive with index -1, which must not reach the array.
  if (dialog.chosenIndex < 0 || dialog.chosenIndex >= static_cast<int>(std::size(kChoices)))
    return BRANCH_ELEMENT_NONE;
  return kChoices[dialog.chosenIndex].value;
}

bool EditFanDataCurve(FanDataDialogSession& session) {
  // Copied first because the editor works on the session's own points, and Cancel has to put them
  // back.
  const FanCurvePointGrid pointsBefore = session.curve.points;
  FanCurveDialogData& editor = session.curve;
  editor.hasCurve = false;
  editor.fanFileMode = true;
  editor.units = session.fan.units;
  // A curve id of 0 or below is passed on as 0.
  editor.graphCurveId = session.fan.curveId > 0 ? session.fan.curveId : 0;
  editor.changed = FAN_CURVE_UNCHANGED;
  PrepareFanCurveEditor(editor);
  if (DoModalDialog(IDD_FAN_CURVE, editor) != IDOK) {
    // The points are as they were; the fan has a curve again once the editor is accepted.
    editor.points = pointsBefore;
    return false;
  }
  editor.hasCurve = true;
  session.fan.curveText = LoadResString(IDS_FAN_CURVE_DEFINED);
  return true;
}

bool AcceptFanData(const FanDataDialogSession& session) {
  if (session.curve.hasCurve) return true;
  AfxMessageBox(IDS_FAN_NEEDS_CURVE, MB_OK);
  return false;
}

bool ConfirmDeleteFan() {
  return AfxMessageBox(IDS_DELETE_FAN_QUESTION, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace galv

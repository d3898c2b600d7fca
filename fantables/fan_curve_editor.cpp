#include "fantables/fan_curve_editor.h"

#include "fantables/fan_curve_grid.h"
#include "fantables/fan_curve_strings.h"
#include "fantables/fan_laws.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

void KeepOriginalValues(FanCurveDialogData& dialog) {
  dialog.actualDensity = dialog.savedDensity = dialog.originalDensity;
  dialog.actualFrequency = dialog.savedFrequency = dialog.originalFrequency;
}

// The density and frequency the points follow: the original ones in fan-file mode, the actual
// ones in model mode. One that the fan laws cannot take is shown and goes back to the saved
// value; false then.
bool CheckEditedValues(FanCurveDialogData& dialog) {
  double& density = dialog.fanFileMode ? dialog.originalDensity : dialog.actualDensity;
  std::int32_t& frequency = dialog.fanFileMode ? dialog.originalFrequency : dialog.actualFrequency;
  const unsigned refusal = FanLawValuesRefusal(density, frequency);
  if (refusal == 0) return true;
  if (refusal == IDS_DENSITY_NOT_POSITIVE)
    density = dialog.savedDensity;
  else
    frequency = dialog.savedFrequency;
  AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// Model mode: moves the points from the saved values to the actual ones; the grid then holds
// the points at the actual values, which become the saved ones.
FanLawEdit MovePointsToActualValues(FanCurveDialogData& dialog) {
  if (dialog.actualDensity == dialog.savedDensity &&
      dialog.actualFrequency == dialog.savedFrequency)
    return FanLawEdit::kUnchanged;
  // Points saved at values the fan laws cannot start from stay as they are.
  const bool moved =
      ApplyFanLawsToGrid(dialog.points, dialog.savedDensity, dialog.actualDensity,
                         dialog.savedFrequency, dialog.actualFrequency, dialog.units);
  dialog.savedDensity = dialog.actualDensity;
  dialog.savedFrequency = dialog.actualFrequency;
  return moved ? FanLawEdit::kRescaled : FanLawEdit::kUnchanged;
}

}  // namespace

FanLawEdit OnFanLawValueEdited(FanCurveDialogData& dialog, FanLawField left) {
  if (!CheckEditedValues(dialog)) {
    if (dialog.fanFileMode) KeepOriginalValues(dialog);
    return FanLawEdit::kRefused;
  }
  if (dialog.fanFileMode) {
    KeepOriginalValues(dialog);
    return FanLawEdit::kUnchanged;
  }
  const bool changed = left == FanLawField::kDensity
                           ? dialog.actualDensity != dialog.savedDensity
                           : dialog.actualFrequency != dialog.savedFrequency;
  return changed ? MovePointsToActualValues(dialog) : FanLawEdit::kUnchanged;
}

void PrepareFanCurveEditor(FanCurveDialogData& dialog) {
  PadToEditorRows(dialog.points);
  if (dialog.fanFileMode) {
    KeepOriginalValues(dialog);
  } else {
    dialog.savedDensity = dialog.actualDensity;
    dialog.savedFrequency = dialog.actualFrequency;
  }
}

bool AcceptFanCurveEditor(FanCurveDialogData& dialog) {
  unsigned refusal = FanLawValuesRefusal(dialog.originalDensity, dialog.originalFrequency);
  if (refusal == 0 && !dialog.fanFileMode)
    refusal = FanLawValuesRefusal(dialog.actualDensity, dialog.actualFrequency);
  if (refusal != 0) {
    AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (dialog.fanFileMode)
    KeepOriginalValues(dialog);
  else
    MovePointsToActualValues(dialog);
  dialog.changed = FAN_CURVE_EDITED;
  return true;
}

bool ConfirmRemoveFanCurve(FanCurveDialogData& dialog) {
  if (AfxMessageBox(IDS_REMOVE_CURVE_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  dialog.changed = FAN_CURVE_DELETED;
  return true;
}

}  // namespace galv

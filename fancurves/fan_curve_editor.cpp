#include "fancurves/fan_curve_editor.h"

#include "fancurves/fan_curve_grid.h"
#include "fancurves/fan_curve_strings.h"
#include "fancurves/fan_laws.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "tableviews/model/column_catalog.h"
#include "tableviews/model/tableviews_strings.h"

namespace galv {

namespace {

constexpr int kLastColumn = 5;
constexpr int kEfficiencyColumn = 3;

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

FanLawEdit OnFanLawValueEdited(FanCurveDialogData& dialog) {
  if (!CheckEditedValues(dialog)) {
    if (dialog.fanFileMode) KeepOriginalValues(dialog);
    return FanLawEdit::kRefused;
  }
  if (dialog.fanFileMode) {
    KeepOriginalValues(dialog);
    return FanLawEdit::kUnchanged;
  }
  return MovePointsToActualValues(dialog);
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

std::array<std::string, 6> FanCurveGridHeaders(int units) {
  std::array<std::string, 6> headers;
  headers[0] = LoadResString(IDS_POINT_NUMBER_HEADER);
  headers[1] = GetColumnCaption("Quantity", units);
  // The pressure's caption without its first word ("Fan"): the grid is the fan's.
  const std::string pressure = GetColumnCaption("Fan Pressure", units);
  headers[2] = pressure.size() > 4 ? pressure.substr(4) : pressure;
  headers[3] = "Efficiency\n(%)";
  headers[4] = "Motor " + GetColumnCaption("Input Power", units);
  headers[5] = LoadResString(IDS_COL_DESCRIPTION);
  return headers;
}

bool CheckFanCurveCell(const FanCurvePointGrid& grid, std::size_t row, int column,
                       std::string& text, int units, std::string& message) {
  message.clear();
  if (text.empty()) return true;
  if (column < 0 || column >= FanCurvePointGrid::kColumns) return false;
  std::string checked = text;
  if (!ValidateColumnValue(kFanCurveGridColumns[column + 1], checked, units)) {
    message = checked;
    return false;
  }
  if (column == FanCurvePointGrid::kQuantity && IsDuplicateQuantity(grid, row, checked)) {
    message = LoadResString(IDS_DUPLICATE_QUANTITY);
    return false;
  }
  text = checked;
  return true;
}

FanCurveGridMove MoveInFanCurveGrid(int row, int column, FanCurveGridKey key, int rowCount) {
  FanCurveGridMove move;
  move.row = row;
  move.column = column;
  switch (key) {
    case FanCurveGridKey::kTab:
    case FanCurveGridKey::kRight:
    case FanCurveGridKey::kEnter: {
      const bool tab = key != FanCurveGridKey::kEnter;
      if (column >= kLastColumn && row >= rowCount) {
        move.kind = tab ? FanCurveGridMove::kLeaveForward : FanCurveGridMove::kStay;
      } else if (column >= kLastColumn) {
        move.row = row + 1;
        move.column = 1;
      } else {
        // Input Power is never the current cell: the move passes over it.
        move.column = column == kEfficiencyColumn ? kLastColumn : column + 1;
      }
      break;
    }
    case FanCurveGridKey::kShiftTab:
    case FanCurveGridKey::kLeft:
      if (column <= 1 && row <= 1) {
        move.kind = FanCurveGridMove::kLeaveBackward;
      } else if (column <= 1) {
        move.row = row - 1;
        move.column = kLastColumn;
      } else {
        move.column = column == kLastColumn ? kEfficiencyColumn : column - 1;
      }
      break;
  }
  return move;
}

}  // namespace galv

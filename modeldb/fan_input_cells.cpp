// The fan table: grid cells, print texts and the fan data dialog.
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_result_strings.h"
#include "modeldb/logged_field.h"
#include "modeldb/modeldb_strings.h"
#include "platform/dao/dao_exception.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

// Refuses 0 and negative counts by throwing, so callers have no result to test. Both ways of
// editing a fan, the grid cell and the dialog, pass through it.
void CFanInputDataSet::RequireFansInParallel(std::int32_t parallel) {
  if (parallel < 1)
    ThrowDaoErrorText(dao_error::kInvalidArgument, LoadResString(IDS_FANS_IN_PARALLEL_BELOW_ONE));
}

bool CFanInputDataSet::FillCell(std::string_view column, CellValue& cell) {
  // The cell tells only whether a curve exists, not which one, and is static.
  if (column == "Fan Curve") {
    cell.text = LoadResString(HasCurve() ? IDS_CHOICE_YES : IDS_CHOICE_NO);
    cell.kind = CellKind::kStatic;
    return true;
  }
  if ((column == "Fans in Parallel" || column == "Fans in Series") && m_nFanCurveID == -1) {
    // Without a curve the fan works at its fixed pressure: the counts do not apply.
    cell.text = LoadResString(IDS_FAN_COUNTS_NOT_APPLICABLE);
    cell.kind = CellKind::kStatic;
    cell.dimmed = true;
    return true;
  }
  return CModelRecordset::FillCell(column, cell);
}

// Changes the bound member and the log only; it neither opens nor finishes the edit of the record.
// It answers 0 for an unknown, key or read-only column, before anything is touched.
int CFanInputDataSet::StoreCellText(std::string_view name, std::string_view text, CellEdit& edit) {
  ModelColumn* column = const_cast<ModelColumn*>(FindGridColumn(name));
  if (column == nullptr || column->Has(kColumnKey) || column->Has(kColumnReadOnly)) return 0;
  // The old text and the note of a null value both have to be taken before the column is set,
  // since setting it replaces what they describe.
  std::string old = column->LogText();
  FieldValueLists nulls;
  NoteNullBeforeChange(*column, &nulls);
  bool changed = false;
  if (column->Choices() != nullptr) {
    // The status: its list text ("Off" read as a number would leave the fan running), else the
    // text read as a number.
    const int index = column->Choices()->IndexOf(text);
    if (index >= 0)
      changed = column->SetValue(std::int64_t{index});
    else
      changed = column->SetFromFieldText(text);
  } else {
    changed = column->SetFromCellText(text);
  }
  // The member holds the parsed count by now, so the number itself is checked. A refusal throws
  // before anything is added to the log.
  if (column->Address() == &m_nFansInParallel) RequireFansInParallel(m_nFansInParallel);
  if (changed && edit.log != nullptr) {
    // The change itself is logged first, then the null notes, and neither when the value stayed
    // the same.
    edit.log->Append(column->Name(), std::move(old), std::string(text));
    edit.log->AppendAll(std::move(nulls));
  }
  // Stored with no change test.
  return 1;
}

bool CFanInputDataSet::FormatRow(std::int32_t fanId, std::array<std::string, 7>& texts) {
  // Emptied first, so a fan that is not found leaves seven empty texts and not those of an earlier
  // row.
  texts.fill(std::string());
  if (!FindFan(fanId)) return false;
  texts[0] = FormatInt(m_nFrom);
  texts[1] = FormatInt(m_nTo);
  // Three decimals for the pressure and none for the motor power: 1.5 prints as 1.500.
  texts[2] = FormatFixed(m_dFanPressure, 3);
  texts[3] = FormatFixed(m_dMotorPower, 0);
  if (HasCurve()) {
    texts[4] = FormatInt(m_nFansInParallel);
    texts[5] = FormatInt(m_nFansInSeries);
  } else {
    texts[4] = texts[5] = LoadResString(IDS_FAN_COUNTS_NOT_APPLICABLE);
  }
  texts[6] = m_strDescription;
  return true;
}

bool CFanInputDataSet::FillDialog(std::int32_t fanId, FanDataDialogData& dialog) {
  if (!FindFan(fanId)) return false;
  dialog.fanPressure = m_dFanPressure;
  dialog.fansInParallel = m_nFansInParallel;
  dialog.fansInSeries = m_nFansInSeries;
  dialog.description = m_strDescription;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.fanStatus = m_nFanStatus;
  dialog.motorPower = m_dMotorPower;
  // Without a curve these two fields are not written, so the caller has to pass fresh dialog data;
  // a reused one would still show the previous fan's curve.
  if (HasCurve()) {
    dialog.curveId = m_nFanCurveID;
    dialog.curveText = LoadResString(IDS_FAN_CURVE_DEFINED);
  }
  return true;
}

bool CFanInputDataSet::UpdateFromDialog(std::int32_t fanId, const FanDataDialogData& dialog,
                                        FieldValueLists& element) {
  if (!FindFan(fanId)) return false;
  // Checked before Edit and before the log is cleared, so a refused count leaves the record and
  // the element as they were. It applies to fans without a curve as well.
  RequireFansInParallel(dialog.fansInParallel);
  Edit();
  element.Clear();
  // Each store is joined with |= so that it runs whatever the earlier ones answered; every
  // differing field is stored and logged, and FinishEdit learns whether there was one.
  bool changed = StoreLoggedField(m_dFanPressure, dialog.fanPressure, "Fan Pressure", &element);
  changed |=
      StoreLoggedField(m_nFansInParallel, dialog.fansInParallel, "Fans in Parallel", &element);
  changed |= StoreLoggedField(m_nFansInSeries, dialog.fansInSeries, "Fans in Series", &element);
  changed |= StoreLoggedField(m_strDescription, dialog.description, "Description", &element);
  changed |= StoreLoggedField(m_nFrom, dialog.from, "From", &element);
  changed |= StoreLoggedField(m_nTo, dialog.to, "To", &element);
  changed |= StoreLoggedField(m_nFanStatus, dialog.fanStatus, "Fan Status", &element);
  changed |= StoreLoggedField(m_dMotorPower, dialog.motorPower, "Motor Power", &element);
  return FinishEdit(changed);
}

}  // namespace galv

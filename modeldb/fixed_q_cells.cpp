// The fixed-quantity table: grid cells and the fixed-quantity dialog.
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/logged_field.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The grid's text of a set IR option.
constexpr std::string_view kIRText = "i";

}  // namespace

bool CFixedQDataSet::FillCell(std::string_view column, CellValue& cell) {
  // A booster has no regulator values, a regulator no booster pressure.
  if ((column == "Booster Pressure" && !m_bIsBooster) ||
      ((column == "Regulator Resistance" || column == "Total Resistance" ||
        column == "Orifice Area") &&
       m_bIsBooster)) {
    cell = CellValue::Empty();
    return true;
  }
  if (column == "IR") {
    cell.text = m_bIR ? std::string(kIRText) : std::string();
    return true;
  }
  return CModelRecordset::FillCell(column, cell);
}

int CFixedQDataSet::StoreCellText(std::string_view name, std::string_view text, CellEdit& edit) {
  ModelColumn* column = const_cast<ModelColumn*>(FindGridColumn(name));
  if (column == nullptr || column->Has(kColumnKey) || column->Has(kColumnReadOnly)) return 0;
  const std::string old = column->LogText();
  if (edit.log != nullptr) NoteNullBeforeChange(*column, edit.log);
  std::string newText(text);
  if (column->Address() == &m_bIR) {
    // Only the grid's own text sets the option.
    m_bIR = text == kIRText;
    newText = LogValueText(m_bIR);
  } else {
    column->SetFromCellText(text);
  }
  if (edit.oldValue != nullptr && column->Has(kColumnReportsOld)) *edit.oldValue = old;
  // Stored and logged with no change test.
  if (edit.log != nullptr) edit.log->Append(column->Name(), old, std::move(newText));
  return 1;
}

bool CFixedQDataSet::FillDialog(std::int32_t id, FixedQDialogData& dialog) {
  if (!FindFixedQ(id)) return false;
  dialog.fixedQuantity = m_dFixedQuantity;
  dialog.description = m_strDescription;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.irOption = m_bIR ? 1 : 0;
  dialog.branchResistance = FormatFixed(m_dBranchResistance, 5);
  if (m_bIsBooster) {
    // A booster's pressure is kept in fan-pressure units (kPa, in. water gauge), shown as a
    // fan pressure is.
    dialog.boosterPressure = FormatFixed(m_dBoosterPressure, 3);
    dialog.operatingCost = FormatFixed(m_dOperatingCost, 0);
  } else {
    dialog.regulatorResistance = FormatFixed(m_dRegulatorResistance, 5);
    dialog.totalResistance = FormatFixed(m_dTotalResistance, 5);
    dialog.orificeArea = FormatFixed(m_dOrificeArea, 2);
  }
  return true;
}

bool CFixedQDataSet::UpdateFromDialog(std::int32_t id, const FixedQDialogData& dialog,
                                      std::int32_t& branchId, FieldValueLists* element) {
  if (!FindFixedQ(id)) return false;
  Edit();
  bool changed =
      StoreLoggedField(m_dFixedQuantity, dialog.fixedQuantity, "Fixed Quantity", element);
  changed |= StoreLoggedField(m_strDescription, dialog.description, "Description", element);
  if (StoreLoggedField(m_bIR, dialog.irOption != 0, "IR", element)) {
    changed = true;
    branchId = m_nBranchID;  // the caller updates the branch's IR flag
  }
  changed |= StoreLoggedField(m_nFrom, dialog.from, "From", element);
  changed |= StoreLoggedField(m_nTo, dialog.to, "To", element);
  if (!changed) return FinishEdit(false);
  if (element != nullptr) {
    // The results travel with the change, so that a row re-created from it is whole.
    for (const char* name : {"Booster Pressure", "Branch Resistance", "Regulator Resistance",
                             "Total Resistance", "Orifice Area", "Is Booster", "Row"}) {
      const std::string value = FindColumn(name)->LogText();
      element->Append(name, value, value);
    }
  }
  return FinishEdit(true);
}

}  // namespace galv

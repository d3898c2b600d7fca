// The recordset base: grid cells (values, choice lists and edits).
#include "modeldb/model_recordset.h"

namespace galv {

// Shows and edits single grid cells of the record found by key. Reading goes through the virtual
// FillCell into a CellValue that starts blank; writing goes through the virtual StoreCellText
// inside one open Edit, and its answer decides whether that edit is saved.
bool CModelRecordset::GetCellValue(std::string_view column, std::int32_t key, CellValue& cell) {
  if (!FindByKey(key)) return false;
  cell = CellValue();
  return FillCell(column, cell);
}

bool CModelRecordset::FillCell(std::string_view name, CellValue& cell) {
  const ModelColumn* column = FindGridColumn(name);
  if (column == nullptr) return false;
  cell.text = column->CellText();
  cell.kind =
      column->Has(kColumnKey) || column->Has(kColumnReadOnly) ? CellKind::kStatic : CellKind::kEdit;
  if (column->Choices() != nullptr) cell.choices = column->Choices()->Shared();
  cell.numberLimit = column->NumberLimit();
  return true;
}

std::string CModelRecordset::GetChoiceList(std::string_view name) const {
  const ModelColumn* column = FindGridColumn(name);
  if (column == nullptr || column->Choices() == nullptr) return std::string();
  return column->Choices()->Joined();
}

int CModelRecordset::SetCellText(std::string_view column, std::int32_t key, std::string_view text,
                                 CellEdit& edit) {
  if (!FindByKey(key)) return -1;
  // Declared before Edit so that a text refused by an exception cancels the pending edit.
  CancelOnThrow cancel(*this);
  Edit();
  const int result = StoreCellText(column, text, edit);
  // Both 1 and 2 save the record; an override of StoreCellText that answers 0 has its member
  // changes cancelled.
  FinishEdit(result != 0);
  return result;
}

int CModelRecordset::SetCellText(std::string_view column, std::int32_t key, std::string_view text) {
  CellEdit edit;
  return SetCellText(column, key, text, edit);
}

int CModelRecordset::StoreCellText(std::string_view name, std::string_view text, CellEdit& edit) {
  ModelColumn* column = const_cast<ModelColumn*>(FindGridColumn(name));
  if (column == nullptr || column->Has(kColumnKey) || column->Has(kColumnReadOnly)) return 0;
  // Old text and NULL state are read first, because SetFromCellText overwrites the member.
  std::string old = column->LogText();
  const bool wasNull = IsNull(*column);
  if (!column->SetFromCellText(text)) return 0;
  if (edit.oldValue != nullptr && column->Has(kColumnReportsOld)) *edit.oldValue = old;
  if (edit.log != nullptr && !column->Has(kColumnNotLogged)) {
    edit.log->Append(column->Name(), std::move(old), std::string(text));
    if (wasNull) edit.log->NoteNull(column->Name());
  }
  // Runs with the record still in Edit, so dependent members it recomputes go out in the same
  // Update.
  return AfterCellChange(*column, edit);
}

int CModelRecordset::AfterCellChange(const ModelColumn&, CellEdit&) { return 1; }

}  // namespace galv

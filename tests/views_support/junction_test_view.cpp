#include "tests/views_support/junction_test_view.h"

#include <memory>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo_element.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/junction_data_set.h"
#include "gridkit/column_catalog.h"

namespace galv::test {

namespace {

bool IsShownColumn(const std::string& name) {
  return name != "GroupID" && name != "Junction Flag" && name != "Row" && name != "Visible";
}

bool IsComputedColumn(const std::string& name) {
  return name == "Junction Number" || name == "Branches Attached" || name == "Relative Pressure";
}

}  // namespace

JunctionTestView::JunctionTestView(CGalvwinDoc& doc) : CEditTableView(doc) { FetchRecordsets(); }

void JunctionTestView::FetchRecordsets() { set_ = GetDoc().GetJunctionDataSet(); }

bool JunctionTestView::BuildColumnList() {
  m_columnNames.assign(1, "Row");
  if (set_ == nullptr) return true;
  for (const ModelColumn& column : set_->Columns())
    if (IsShownColumn(column.GridName())) m_columnNames.push_back(column.GridName());
  return true;
}

bool JunctionTestView::SetDefaultColumnWidths() {
  if (GetKit() == nullptr) return false;
  for (int col = 1; col <= GetColCount(); ++col) SetColumnWidth(col, 12 * GetKit()->CharWidth());
  return true;
}

std::string JunctionTestView::GetColumnCaption(const std::string& name, bool withUnits) {
  return galv::GetColumnCaption(name, withUnits ? Units() : -1);
}

int JunctionTestView::GetColumnPrecision(const std::string& name) {
  return galv::GetColumnPrecision(name, Units());
}

bool JunctionTestView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  if (name == "In Atmosphere") {
    style.alignment = GridAlignment::kCentre;
    style.control = GridControl::kChoiceList;
    return true;
  }
  bool changed = CEditTableView::GetColumnStyle(name, style);
  if (IsComputedColumn(name)) {
    style.textColour = kGreyText;
    style.control = GridControl::kStatic;
    changed = true;
  }
  return changed;
}

bool JunctionTestView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  ++cellsAsked;
  if (lowestRowAsked == 0 || row < lowestRowAsked) lowestRowAsked = row;
  if (row > highestRowAsked) highestRowAsked = row;
  if (set_ == nullptr || row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  CellValue cell;
  if (!set_->GetCellValue(name, m_rowRecordIDs[row - 1], cell)) return false;
  ApplyCellValue(cell, style);
  return true;
}

bool JunctionTestView::LoadRecordIDs() {
  ++loads;
  if (set_ == nullptr) return false;
  return set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool JunctionTestView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool JunctionTestView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_IMPORT:
    case CHANGE_JUNCTION_ADDED:
    case CHANGE_JUNCTION_DELETED:
    case CHANGE_JUNCTION_RENUMBERED: LoadRecordIDs(); return true;
    case CHANGE_RESULTS:
    case CHANGE_JUNCTION_ATTACHED:
    case CHANGE_JUNCTION_DETACHED:
    case CHANGE_JUNCTION_DATA: return true;
    default: return false;
  }
}

bool JunctionTestView::ValidateCellValue(const std::string& name, std::string& text,
                                         std::string& message, int) {
  if (ValidateColumnValue(name, text, Units())) return true;
  message = text;
  return false;
}

bool JunctionTestView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  ++stores;
  if (set_ == nullptr) return false;
  const std::int32_t number = m_rowRecordIDs[row - 1];
  CUpdateBatch batch(GetDoc(), this, nullptr, IDS_UNDO_EDIT_JUNCTION);
  CUndoRecording undo(GetDoc(), IDS_UNDO_EDIT_JUNCTION);
  auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DATA, number, -1);
  if (set_->SetCellText(name, number, text, element.get()) <= 0) return false;
  GetDoc().RecordChange(CHANGE_JUNCTION_DATA, number, -1);
  GetDoc().AddUndoElement(std::move(element));
  return true;
}

std::int32_t JunctionTestView::AddJunction() {
  auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_ADDED, -1, -1);
  const std::int32_t number = set_->AddJunctionLogged(1, *element, Units());
  if (number < 0) return -1;
  element->m_nID1 = number;
  GetDoc().RecordChange(CHANGE_JUNCTION_ADDED, number, -1);
  GetDoc().AddUndoElement(std::move(element));
  return number;
}

std::int32_t JunctionTestView::CreateRecord() {
  if (set_ == nullptr) return -1;
  CUpdateBatch batch(GetDoc(), this, nullptr, IDS_UNDO_ADD_JUNCTION);
  CUndoRecording undo(GetDoc(), IDS_UNDO_ADD_JUNCTION);
  return AddJunction();
}

bool JunctionTestView::InsertRecords(int, int count, std::vector<std::int32_t>& newIDs) {
  if (set_ == nullptr) return false;
  CUpdateBatch batch(GetDoc(), this, nullptr, IDS_UNDO_ADD_JUNCTION);
  CUndoRecording undo(GetDoc(), IDS_UNDO_ADD_JUNCTION);
  for (int i = 0; i < count; ++i) {
    const std::int32_t number = AddJunction();
    if (number < 0) return false;
    newIDs.push_back(number);
  }
  return true;
}

bool JunctionTestView::DeleteRecords(int firstRow, int lastRow) {
  if (set_ == nullptr) return false;
  CUpdateBatch batch(GetDoc(), this, nullptr, IDS_UNDO_DELETE_JUNCTION);
  CUndoRecording undo(GetDoc(), IDS_UNDO_DELETE_JUNCTION);
  bool deleted = false;
  for (int row = firstRow; row <= lastRow && row <= static_cast<int>(m_rowRecordIDs.size());
       ++row) {
    const std::int32_t number = m_rowRecordIDs[row - 1];
    auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DELETED, number, -1);
    if (set_->DeleteJunctionLogged(number, *element) == 0) continue;
    GetDoc().RecordChange(CHANGE_JUNCTION_DELETED, number, -1);
    GetDoc().AddUndoElement(std::move(element));
    deleted = true;
  }
  return deleted;
}

}  // namespace galv::test

// The junction table.
#include "tableviews/junction_view.h"

#include <algorithm>
#include <vector>

#include "document/find_dialog_data.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/junction_area.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_view_strings.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/model_table_strings.h"

namespace galv {

namespace {
constexpr const char* kRowColumn = "Row";
// Never shown: the junction's internal marks and its [Row], which the row header shows.
bool IsHiddenField(const std::string& field) {
  return field == "GroupID" || field == "Junction Flag" || field == "Row" || field == "Visible";
}
bool IsFireField(const std::string& field) {
  return field == "Temperature" || field == "Methane" || field == "In Atmosphere";
}
// Values that follow from the model or the run.
bool IsComputedColumn(const std::string& name) {
  return name == "Relative Pressure" || name == "Branches Attached" || name == "Junction Number";
}
}  // namespace

CJunctionView::CJunctionView(ModelDocument& doc) : CEditTableView(doc) { FetchRecordsets(); }

unsigned CJunctionView::GetCaptionStringId() const { return IDS_JUNCTION_CAPTION; }

bool CJunctionView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetJunctionDataSet();
  return set_ != nullptr;
}

std::int32_t CJunctionView::JunctionOfRow(int row) const {
  return row >= 1 && row <= static_cast<int>(m_rowRecordIDs.size()) ? m_rowRecordIDs[row - 1] : -1;
}

void CJunctionView::OnInitialUpdate() {
  FetchRecordsets();
  CEditTableView::OnInitialUpdate();
  PageTexts().SetHeader(1, 3, LoadResString(IDS_JUNCTION_PRINT_TITLE));
}

// ---- columns and cells -------------------------------------------------------------------------

bool CJunctionView::BuildColumnList() {
  m_columnNames = {kRowColumn};
  if (set_ == nullptr) return true;
  const bool fire = MainFrame().IsSorvaEnabled();
  // The table's own columns, in the table's order.
  for (const std::string& field : TableFieldOrder(*set_)) {
    if (IsHiddenField(field) || (!fire && IsFireField(field))) continue;
    m_columnNames.push_back(field);
  }
  return true;
}

bool CJunctionView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  if (name == "In Atmosphere") {
    style.alignment = GridAlignment::kCentre;
    style.control = GridControl::kChoiceList;
    return true;
  }
  bool set = CEditTableView::GetColumnStyle(name, style);
  if (IsComputedColumn(name)) {
    style.textColour = kGreyText;
    style.control = GridControl::kStatic;
    set = true;
  }
  return set;
}

bool CJunctionView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (!GetRecordsetCell(set_, row, name, style)) return false;
  // The number is the row's key: changed only through renumbering, never typed over here.
  if (IsComputedColumn(name)) style.control = GridControl::kStatic;
  return true;
}

bool CJunctionView::GetRowHeaderStyle(int row, GridCellStyle& style) {
  GridCellStyle stored;
  if (!GetRecordsetCell(set_, row, kRowColumn, stored) || !stored.value) return false;
  style.value = stored.value;
  return true;
}

// ---- rows --------------------------------------------------------------------------------------

void CJunctionView::SortRowsByNumber() {
  std::stable_sort(m_rowRecordIDs.begin(), m_rowRecordIDs.end());
}

bool CJunctionView::LoadRecordIDs() {
  if (set_ == nullptr || set_->RenumberRows(m_rowRecordIDs) == 0) return false;
  // [Row] is what the row headers show: it follows the sorted rows.
  if (!std::is_sorted(m_rowRecordIDs.begin(), m_rowRecordIDs.end())) {
    SortRowsByNumber();
    ReloadRecordIDs();
  }
  return true;
}

bool CJunctionView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CJunctionView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_RESULTS:
    case CHANGE_JUNCTION_ATTACHED:
    case CHANGE_JUNCTION_DETACHED:
    case CHANGE_JUNCTION_DATA: return true;
    case CHANGE_IMPORT:
    case CHANGE_JUNCTION_ADDED:
    case CHANGE_JUNCTION_DELETED:
    case CHANGE_JUNCTION_RENUMBERED: LoadRowsAfterChanges(); return true;
    default: return false;
  }
}

// ---- the check and store of a value ------------------------------------------------------------

bool CJunctionView::ValidateCellValue(const std::string& name, std::string& text,
                                      std::string& message, int) {
  return ValidateByCatalogue(name, text, message);
}

bool CJunctionView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  const std::int32_t junction = JunctionOfRow(row);
  if (junction < 0) return false;
  CUpdateBatch batch(GetDoc(), this);
  return GetDoc().Junctions().SetJunctionCellText(name, junction, text);
}

// ---- records -----------------------------------------------------------------------------------

std::int32_t CJunctionView::CreateRecord() {
  std::int32_t id = -1;
  CommitRecordChange([&] { id = GetDoc().Junctions().CreateJunction(); });
  return id;
}

bool CJunctionView::DeleteRecords(int firstRow, int) {
  const std::int32_t junction = JunctionOfRow(firstRow);
  if (junction < 0) return false;
  // The view's rules have made sure no branch ends here.
  bool deleted = false;
  CommitRecordChange([&] { deleted = GetDoc().Junctions().DeleteJunction(junction, true) != 0; });
  return deleted;
}

void CJunctionView::OnAppendRow() {
  const std::size_t before = m_rowRecordIDs.size();
  {
    GridDrawLock lock(Kit());
    // The append leaves the last row's first cell current.
    CEditTableView::OnAppendRow();
    if (m_rowRecordIDs.size() == before) return;
    // The new junction (appended last) goes to its place by number; the row headers show the
    // rows' order.
    SortRowsByNumber();
    ReloadRecordIDs();
  }
  // The redraw the append asked for under the lock is made as the lock ends.
}

void CJunctionView::OnDeleteRows() {
  // The commands and the key come here; a junction that still ends a branch stays whatever
  // reached this (the document is told not to check).
  if (!CanDeleteJunction()) return;
  CEditTableView::OnDeleteRows();
}

bool CJunctionView::HasBranches(std::int32_t junction) const {
  if (set_ != nullptr && set_->GetBranchesAttached(junction) == 0) return false;
  CBranchInputDataSet* branches = GetDoc().Tables().GetBranchInputDataSet();
  std::vector<std::int32_t> ids;
  return branches == nullptr || branches->GetBranchIDsAtJunction(junction, ids) > 0;
}

bool CJunctionView::CanDeleteJunction() const {
  int row = 0;
  if (GetKit() == nullptr || !HasOneSelectedRow(&row)) return false;
  return !HasBranches(JunctionOfRow(row));
}

bool CJunctionView::ProcessKeys(GridKey key, unsigned modifiers) {
  if (key == GridKey::kDelete && GetRowCount() > 0) {
    // One whole row of a junction that counts attached branches: nothing happens.
    const std::vector<GridRange> selection = Kit().GetSelection();
    if (selection.size() == 1 && selection.front().top == selection.front().bottom &&
        selection.front().left <= 1 && selection.front().right >= GetColCount() &&
        set_ != nullptr && set_->GetBranchesAttached(JunctionOfRow(selection.front().top)) > 0)
      return true;
  }
  return CEditTableView::ProcessKeys(key, modifiers);
}

// ---- commands ----------------------------------------------------------------------------------

bool CJunctionView::OnCommand(unsigned id) {
  switch (id) {
    case ID_ADD_JUNCTION: OnAppendRow(); return true;
    case ID_DELETE_JUNCTIONS: OnDeleteRows(); return true;
    case ID_FIND_JUNCTION: OnFindJunction(); return true;
    default: return CEditTableView::OnCommand(id);
  }
}

bool CJunctionView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_ADD_JUNCTION: state.enabled = true; return true;
    case ID_DELETE_JUNCTIONS:
    case grid_commands::kDeleteRows: state.enabled = CanDeleteJunction(); return true;
    case ID_FIND_JUNCTION: state.enabled = GetDoc().Junctions().GetJunctionCount() > 0; return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

void CJunctionView::OnFindJunction() {
  FindJunctionDialogData dialog;
  if (DoModalDialog(IDD_FIND_JUNCTION, dialog) != IDOK) return;
  const int row = FindRowByRecordID(dialog.junction);
  if (row > 0)
    MakeRowCurrent(row);
  else
    AfxMessageBox(IDS_FIND_NOTHING_AT_JUNCTION, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace galv

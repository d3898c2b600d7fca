// The fixed-quantity table.
#include "tableviews/fixed_q_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "modeldb/column_names.h"
#include "modeldb/fixed_q_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/model_table_strings.h"

namespace galv {

namespace {
constexpr const char* kRowHeader = "Fixed Q\nNo.";
// The run's values and the branch's junctions: grey, never typed.
constexpr std::array<std::string_view, 8> kFixedQComputed = {"From",
                                                             "To",
                                                             "IR",
                                                             "Booster Pressure",
                                                             "Branch Resistance",
                                                             "Regulator Resistance",
                                                             "Total Resistance",
                                                             "Orifice Area"};
// Shown as they are but not typed into: the key, and the cost the run works out.
constexpr std::array<std::string_view, 2> kShownOnly = {"FixedQ ID", "Operating Cost"};
// Columns only without the fire feature.
constexpr std::array<std::string_view, 2> kNonFireColumns = {"IR", "Orifice Area"};

}  // namespace

CFixedQView::CFixedQView(ModelDocument& doc) : CEditTableView(doc) { FetchRecordsets(); }

unsigned CFixedQView::GetCaptionStringId() const { return IDS_FIXEDQ_CAPTION; }

bool CFixedQView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetFixedQDataSet();
  return set_ != nullptr;
}

void CFixedQView::OnInitialUpdate() {
  FetchRecordsets();
  CEditTableView::OnInitialUpdate();
  // The IR mark is one letter.
  if (const int ir = FindColumnByName("IR"); ir > 0) {
    SetColumnWidth(ir, 3 * Kit().CharWidth());
    Kit().SyncColumns();
  }
  PageTexts().SetHeader(1, 3, LoadResString(IDS_FIXEDQ_PRINT_TITLE));
}

// ---- columns and cells -------------------------------------------------------------------------

bool CFixedQView::BuildColumnList() {
  m_columnNames = {kRowHeader, "Branch ID"};
  if (set_ == nullptr) return true;
  const bool fire = MainFrame().IsSorvaEnabled();
  // The table's own columns, in the table's order.
  for (const std::string& field : TableFieldOrder(*set_)) {
    if (field == "Is Booster" || field == "BranchID" || field == "Row") continue;
    if (fire && IsOneOf(field, kNonFireColumns)) continue;
    m_columnNames.push_back(field == "FixedQID" ? std::string("FixedQ ID") : field);
  }
  return true;
}

bool CFixedQView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  if (name == "Description") {
    style.alignment = GridAlignment::kLeft;
    return true;
  }
  // The branch a row sits on changes only through the dialog's junctions.
  if (name == "Branch ID") style.readOnly = true;
  bool set = CEditTableView::GetColumnStyle(name, style) || name == "Branch ID";
  if (IsOneOf(name, kFixedQComputed)) {
    style.textColour = kGreyText;
    style.control = GridControl::kStatic;
    set = true;
  } else if (IsOneOf(name, kShownOnly)) {
    style.control = GridControl::kStatic;
    set = true;
  }
  return set;
}

bool CFixedQView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  return GetRecordsetCell(set_, row, name, style);
}

// ---- rows --------------------------------------------------------------------------------------

bool CFixedQView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CFixedQView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CFixedQView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_RESULTS:
    case CHANGE_BRANCH_ENDS:
    case CHANGE_JUNCTION_RENUMBERED:
    case CHANGE_FIXEDQ_DATA: return true;
    case CHANGE_FIXEDQ_DELETED: return RemoveRowOfRecord(action.m_nID1);
    case CHANGE_FIXEDQ_ADDED: return AppendRowOfRecord(action.m_nID1);
    default: return false;
  }
}

// ---- the check and store of a value ------------------------------------------------------------

bool CFixedQView::ValidateCellValue(const std::string& name, std::string& text,
                                    std::string& message, int) {
  return ValidateByCatalogue(name, text, message);
}

bool CFixedQView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  if (row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  CUpdateBatch batch(GetDoc(), this);
  return GetDoc().Fans().SetFixedQCellText(name, m_rowRecordIDs[row - 1], text) > 0;
}

// ---- records -----------------------------------------------------------------------------------

std::int32_t CFixedQView::CreateRecord() {
  // The branch by its junctions, then the fixed-quantity dialog.
  std::int32_t id = -1;
  CommitRecordChange([&] { id = GetDoc().Fans().AddFixedQWithDialog(-1); });
  return id;
}

bool CFixedQView::DeleteRecords(int firstRow, int lastRow) {
  // One row at a time: the rows of records left in the table must not go from the grid.
  if (firstRow != lastRow || firstRow < 1 || firstRow > static_cast<int>(m_rowRecordIDs.size()))
    return false;
  bool deleted = false;
  CommitRecordChange([&] { deleted = GetDoc().Fans().DeleteFixedQ(m_rowRecordIDs[firstRow - 1]); });
  return deleted;
}

// ---- commands ----------------------------------------------------------------------------------

bool CFixedQView::OnCommand(unsigned id) {
  switch (id) {
    case ID_ADD_FIXEDQ: OnAppendRow(); return true;
    case ID_EDIT_FIXEDQ: OnEditFixedQ(); return true;
    case ID_DELETE_FIXEDQ: OnDeleteRows(); return true;
    default: return CEditTableView::OnCommand(id);
  }
}

bool CFixedQView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    // A fixed quantity needs a branch to sit on.
    case ID_ADD_FIXEDQ:
    case grid_commands::kAppendRow:
      state.enabled = GetDoc().Branches().GetBranchCount() > 0;
      return true;
    case ID_EDIT_FIXEDQ:
    case ID_DELETE_FIXEDQ:
    case grid_commands::kDeleteRows: state.enabled = HasOneSelectedRow(); return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

void CFixedQView::OnEditFixedQ() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  // Every view follows the dialog's change, this one included (the dialog may delete the row).
  CUpdateBatch batch(GetDoc());
  GetDoc().Fans().EditFixedQ(m_rowRecordIDs[row - 1]);
}

}  // namespace galv

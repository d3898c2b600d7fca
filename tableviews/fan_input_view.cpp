// The fan table.
#include "tableviews/fan_input_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_result_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/fan_row_commands.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/model_table_strings.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {
// The first width of the description column, in characters.
constexpr int kDescriptionChars = 28;
// Columns only without the fire feature: the fire run decides the fans' pressures.
bool IsNonFireField(const std::string& field) {
  return field == "Fan Pressure" || field == "FanCurveID" || field == "Fans in Parallel" ||
         field == "Fans in Series";
}
}  // namespace

CFanInputView::CFanInputView(ModelDocument& doc) : CEditTableView(doc) { FetchRecordsets(); }

unsigned CFanInputView::GetCaptionStringId() const { return IDS_FAN_INPUT_CAPTION; }

bool CFanInputView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetFanInputDataSet();
  return set_ != nullptr;
}

void CFanInputView::OnInitialUpdate() {
  FetchRecordsets();
  // No print title: the view prints the fan report, not the grid.
  CEditTableView::OnInitialUpdate();
}

// ---- columns and cells -------------------------------------------------------------------------

bool CFanInputView::BuildColumnList() {
  m_columnNames = {"Fan Number", "Branch ID"};
  if (set_ == nullptr) return true;
  const bool fire = MainFrame().IsSorvaEnabled();
  // The table's own columns, in the table's order.
  for (const std::string& field : TableFieldOrder(*set_)) {
    if (field == "BranchID" || field == "FanID" || field == "Row") continue;
    if (fire && IsNonFireField(field)) continue;
    m_columnNames.push_back(field == "FanCurveID" ? std::string("Fan Curve") : field);
  }
  return true;
}

bool CFanInputView::SetDefaultColumnWidths() {
  FitWidthsToHeaders();
  if (const int col = FindColumnByName("Description"); col > 0)
    SetColumnWidth(col, std::max(GetColumnWidth(col), kDescriptionChars * Kit().CharWidth()));
  return true;
}

bool CFanInputView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  bool set = false;
  if (name == "Description") {
    style.alignment = GridAlignment::kLeft;
    set = true;
  } else if (name == "Fan Curve") {
    style.alignment = GridAlignment::kCentre;
    set = true;
  } else {
    set = CEditTableView::GetColumnStyle(name, style);
  }
  // A fan changes branch only through the fan dialog's junctions.
  if (name == "Branch ID") {
    style.readOnly = true;
    set = true;
  }
  // The junctions follow the branch and the curve changes in the curve editor only.
  if (name == "From" || name == "To" || name == "Fan Curve") {
    style.textColour = kGreyText;
    style.control = GridControl::kStatic;
    set = true;
  }
  return set;
}

bool CFanInputView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (!GetRecordsetCell(set_, row, name, style)) return false;
  // The status shows the text of its number but is typed as text, which is stored as a number:
  // an edit cell, not a list.
  if (name == "Fan Status") {
    style.control = GridControl::kEdit;
    style.choices.reset();
  }
  return true;
}

// ---- rows --------------------------------------------------------------------------------------

bool CFanInputView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CFanInputView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CFanInputView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    // The cells are read as they are drawn.
    case CHANGE_BRANCH_ENDS:
    case CHANGE_JUNCTION_RENUMBERED:
    case CHANGE_FAN_DATA:
    case CHANGE_FAN_CURVE_REPLACED:
    case CHANGE_FAN_CURVE_DELETED:
    case CHANGE_FAN_CURVE_ADDED: return true;
    case CHANGE_FAN_DELETED: return RemoveRowOfRecord(action.m_nID1);
    case CHANGE_FAN_ADDED: return AppendRowOfRecord(action.m_nID1);
    default: return false;
  }
}

// ---- the check and store of a value ------------------------------------------------------------

bool CFanInputView::ValidateCellValue(const std::string& name, std::string& text,
                                      std::string& message, int row) {
  if (name != "Fan Status") return ValidateByCatalogue(name, text, message);
  // The typed text is stored as an integer (the table reads its leading number, 0 for none). A
  // text the cell shows for a status, typed whatever its capitals, is that status: read as a
  // number, the "off" of a fan switched off would switch it on.
  const std::vector<std::string> shown{LoadResString(IDS_FAN_ON), LoadResString(IDS_FAN_OFF)};
  if (const std::string* status = ChoiceNamed(shown, text)) text = *status;
  return true;
}

bool CFanInputView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  if (row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  CUpdateBatch batch(GetDoc(), this);
  return GetDoc().Fans().SetFanCellText(name, m_rowRecordIDs[row - 1], text) > 0;
}

// ---- records -----------------------------------------------------------------------------------

std::int32_t CFanInputView::CreateRecord() {
  // The branch by its junctions, then the fan dialogs; the document keeps the fan limit.
  std::int32_t id = -1;
  CommitRecordChange([&] { id = GetDoc().Fans().AddFanWithDialog(-1); });
  return id;
}

bool CFanInputView::DeleteRecords(int firstRow, int lastRow) {
  // One fan at a time: the rows of fans left in the table must not go from the grid.
  if (firstRow != lastRow || firstRow < 1 || firstRow > static_cast<int>(m_rowRecordIDs.size()))
    return false;
  bool deleted = false;
  CommitRecordChange([&] { deleted = GetDoc().Fans().DeleteFan(m_rowRecordIDs[firstRow - 1]); });
  return deleted;
}

// ---- commands ----------------------------------------------------------------------------------

bool CFanInputView::OnCommand(unsigned id) {
  switch (id) {
    case ID_ADD_FAN: OnAppendRow(); return true;
    case ID_DELETE_FANS: OnDeleteRows(); return true;
    case ID_EDIT_FAN_DATA: EditFanDataOfSelectedRow(*this); return true;
    case ID_EDIT_FAN_CURVES: EditFanCurvesOfSelectedRow(*this); return true;
    default: return CEditTableView::OnCommand(id);
  }
}

bool CFanInputView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_ADD_FAN:
    case grid_commands::kAppendRow: state.enabled = true; return true;
    case ID_DELETE_FANS:
    case grid_commands::kDeleteRows:
    case ID_EDIT_FAN_DATA:
    case ID_EDIT_FAN_CURVES: state.enabled = HasOneSelectedRow(); return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

// ---- the fan report ----------------------------------------------------------------------------

bool CFanInputView::OffersPrintSelection() {
  int first = 0, count = 0;
  return GetSelectedRows(first, count, true);
}

void CFanInputView::GetPrintRows(bool selectionChosen, int& first, int& last) {
  first = 0;
  last = GetRowCount() - 1;
  int selected = 0, count = 0;
  if (selectionChosen && GetSelectedRows(selected, count, true)) {
    first = selected - 1;
    last = first + count - 1;
  }
}

}  // namespace galv

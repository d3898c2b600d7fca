// The contaminants table.
#include "tableviews/contaminants_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/contaminant_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_strings.h"
#include "modeldb/column_names.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_row_find.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/model_table_strings.h"

namespace galv {

namespace {
// Values of the branch and of the calculation: grey, never typed.
constexpr std::array<std::string_view, 7> kContaminantsComputed = {
    "From",       "To", "Surface State", "Quantity", "Gas Flow Result", "Gas Concentration",
    "Description"};
constexpr std::array<std::string_view, 2> kEmissionColumns = {"Emission Rate",
                                                              "Emission Concentration"};
// Wider than the others of their kind, for their many decimals.
constexpr std::array<std::string_view, 2> kWideColumns = {"Emission Concentration",
                                                          "Gas Concentration"};

}  // namespace

CContaminantsView::CContaminantsView(ModelDocument& doc) : CEditTableView(doc) {
  FetchRecordsets();
}

unsigned CContaminantsView::GetCaptionStringId() const { return IDS_CONTAMINANTS_CAPTION; }

bool CContaminantsView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetContaminantsDataSet();
  return set_ != nullptr;
}

void CContaminantsView::OnInitialUpdate() {
  FetchRecordsets();
  CEditTableView::OnInitialUpdate();
  ShowResultsStaleIfModified();
  PageTexts().SetHeader(1, 3, LoadResString(IDS_CONTAMINANTS_PRINT_TITLE));
}

// ---- columns and cells -------------------------------------------------------------------------

bool CContaminantsView::BuildColumnList() {
  m_columnNames = {"Row", "Branch ID"};
  if (set_ == nullptr) return true;
  // The table's own columns, in the table's order.
  for (const std::string& field : TableFieldOrder(*set_)) {
    if (field != "BranchID" && field != "Row") m_columnNames.push_back(field);
  }
  return true;
}

std::string CContaminantsView::GetColumnCaption(const std::string& name, bool withUnits) {
  // The surface state has no unit line in either unit system.
  if (name == "Surface State") return LoadResString(IDS_SURFACE_FROM_END);
  return CEditTableView::GetColumnCaption(name, withUnits);
}

bool CContaminantsView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  bool set = false;
  if (name == "Description" || name == "Surface State") {
    style.alignment = name == "Description" ? GridAlignment::kLeft : GridAlignment::kCentre;
    set = true;
  } else {
    set = CEditTableView::GetColumnStyle(name, style);
  }
  if (IsOneOf(name, kContaminantsComputed)) {
    style.textColour = kGreyText;
    style.control = GridControl::kStatic;
    set = true;
  }
  return set;
}

bool CContaminantsView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  // An empty rate is no value of the recordset's, but its cell is typed into all the same.
  const bool value = GetRecordsetCell(set_, row, name, style);
  // No emission is typed against an airflow that is out of date.
  if (AreResultsStale() && IsOneOf(name, kEmissionColumns)) {
    style.control = GridControl::kStatic;
    return true;
  }
  return value;
}

bool CContaminantsView::SetDefaultColumnWidths() {
  CEditTableView::SetDefaultColumnWidths();
  for (std::string_view name : kWideColumns)
    if (const int col = FindColumnByName(std::string(name)); col > 0)
      SetColumnWidth(col, GetColumnWidth(col) * 6 / 5);
  return true;
}

// ---- rows --------------------------------------------------------------------------------------

bool CContaminantsView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CContaminantsView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CContaminantsView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_RESULTS:
      LoadRecordIDs();
      ReloadRowsInBranchOrder();
      ShowResultsStale(false);
      return true;
    case CHANGE_RESULTS_STALE: return MarkResultsStale();
    case CHANGE_CONTAMINANT_RESULTS:
    case CHANGE_CONTAMINANT: return true;
    case CHANGE_BRANCH_ADDED:
      // A branch an undo or redo brings back under a new key takes its row with it: the rows are
      // those of the table again, as a view opened then shows them.
      if (GetDoc().IsReplaying()) LoadRowsAfterChanges();
      return false;
    default: return false;
  }
}

// ---- the check and store of a value ------------------------------------------------------------

bool CContaminantsView::ValidateCellValue(const std::string& name, std::string& text,
                                          std::string& message, int) {
  return ValidateByCatalogue(name, text, message);
}

bool CContaminantsView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  if (row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  bool stored = false;
  {
    CUpdateBatch batch(GetDoc(), this);
    stored = GetDoc().Contaminants().SetContaminantCellText(name, m_rowRecordIDs[row - 1], text);
  }
  // The other emission cell follows.
  if (stored) Kit().RedrawRow(row);
  return stored;
}

// ---- commands ----------------------------------------------------------------------------------

bool CContaminantsView::OnCommand(unsigned id) {
  switch (id) {
    case ID_CALCULATE_CONTAMINANTS: OnCalculateContaminants(); return true;
    case ID_FIND_BRANCH: FindBranchRow(*this); return true;
    case ID_GOTO_BRANCH: GoToBranchRow(*this); return true;
    default: return CEditTableView::OnCommand(id);
  }
}

bool CContaminantsView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_CALCULATE_CONTAMINANTS: state.enabled = !AreResultsStale(); return true;
    case ID_FIND_BRANCH:
    case ID_GOTO_BRANCH: state.enabled = HasOneSelectedRow(); return true;
    // The rows follow the branches: none is added, inserted or deleted here.
    case grid_commands::kAppendRow:
    case grid_commands::kInsertRows:
    case grid_commands::kDeleteRows: state.enabled = false; return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

void CContaminantsView::OnCalculateContaminants() { GetDoc().CalculateContaminants(); }

}  // namespace galv

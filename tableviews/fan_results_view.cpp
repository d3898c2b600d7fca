// The fan results table.
#include "tableviews/fan_results_view.h"

#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/fan_results_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/fan_row_commands.h"
#include "tableviews/model_table_strings.h"

namespace galv {

// Inside a constructor the virtual call runs this class's own FetchRecordsets, so set_ is filled
// before the view is first used.
CFanResultsView::CFanResultsView(ModelDocument& doc) : CDisplayTableView(doc) { FetchRecordsets(); }

unsigned CFanResultsView::GetCaptionStringId() const { return IDS_FAN_RESULTS_CAPTION; }

bool CFanResultsView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetFanResultsSet();
  return set_ != nullptr;
}

void CFanResultsView::OnInitialUpdate() {
  // Fetched again ahead of the base's update, so that what it reads through set_ is the set the
  // document hands out now.
  FetchRecordsets();
  CDisplayTableView::OnInitialUpdate();
  ShowResultsStaleIfModified();
  PageTexts().SetHeader(1, 3, LoadResString(IDS_FAN_RESULTS_PRINT_TITLE));
}

bool CFanResultsView::BuildColumnList() {
  // These two lead whatever the table's order; without a set they are the only columns, and the
  // list still counts as built.
  m_columnNames = {"Fan Number", "Branch ID"};
  if (set_ == nullptr) return true;
  // The table's own columns, in the table's order.
  for (const std::string& field : TableFieldOrder(*set_)) {
    // The leading columns stand in for the ids: fields FanID, BranchID, Description give Fan
    // Number, Branch ID, Description.
    if (field == "FanID" || field == "FanCurveID" || field == "BranchID" || field == "Row")
      continue;
    m_columnNames.push_back(field);
  }
  return true;
}

bool CFanResultsView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  // Answered before the base is asked, so none of its styling reaches these two columns.
  if (name == "Description" || name == "Curve Status") {
    style.alignment = name == "Description" ? GridAlignment::kLeft : GridAlignment::kCentre;
    return true;
  }
  return CDisplayTableView::GetColumnStyle(name, style);
}

bool CFanResultsView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  return GetRecordsetCell(set_, row, name, style);
}

bool CFanResultsView::LoadRecordIDs() {
  // A renumbering that answers 0 counts as a failed load, just as a missing set does.
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CFanResultsView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_RESULTS:
      // The load's answer is ignored: the stale mark is cleared even when no rows came back.
      LoadRecordIDs();
      ShowResultsStale(false);
      return true;
    case CHANGE_RESULTS_STALE: return MarkResultsStale();
    default: return false;
  }
}

// ---- commands ----------------------------------------------------------------------------------

bool CFanResultsView::OnCommand(unsigned id) {
  switch (id) {
    case ID_EDIT_FAN_DATA: OnEditFanData(); return true;
    case ID_EDIT_FAN_CURVES: OnEditFanCurves(); return true;
    default: return CDisplayTableView::OnCommand(id);
  }
}

bool CFanResultsView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_EDIT_FAN_DATA:
    // Both commands work on a single fan; their handlers check the selection again and do nothing
    // without a row.
    case ID_EDIT_FAN_CURVES: state.enabled = HasOneSelectedRow(); return true;
    default: return CDisplayTableView::OnUpdateCommand(id, state);
  }
}

void CFanResultsView::OnEditFanData() { EditFanDataOfSelectedRow(*this); }

void CFanResultsView::OnEditFanCurves() { EditFanCurvesOfSelectedRow(*this); }

}  // namespace galv

// The branch results table.
#include "tableviews/branch_results_view.h"

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "platform/dao/dao_database.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_view_strings.h"

namespace galv {

CBranchResultsView::CBranchResultsView(ModelDocument& doc)
    : CBranchTableView<CDisplayTableView>(doc, IDR_BRANCHRESULTS) {
  FetchRecordsets();
}

unsigned CBranchResultsView::GetCaptionStringId() const { return IDS_BRANCH_RESULTS_CAPTION; }

bool CBranchResultsView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetBranchResultsSet();
  return set_ != nullptr;
}

void CBranchResultsView::OnInitialUpdate() {
  // 1. The recordset, then the base's columns, rows and read-only cells.
  FetchRecordsets();
  CBranchTableView<CDisplayTableView>::OnInitialUpdate();
  // 2. Results of a model that changed since its last run are grey.
  ShowResultsStaleIfModified();
  // 3. The printed title, the group filter and the filter bar's groups.
  PageTexts().SetHeader(1, 3, LoadResString(IDS_BRANCH_RESULTS_PRINT_TITLE));
  ReadGroupMode();
  FillGroupCombo();
}

bool CBranchResultsView::BuildColumnList() {
  m_columnNames = {"Row", "Branch ID"};
  if (set_ == nullptr) return true;
  // The table's own columns, in the table's order.
  for (const std::string& field : TableFieldOrder(*set_)) {
    if (field == "BranchID" || field == "Row") continue;
    m_columnNames.push_back(field == "Flag" ? std::string("FBR") : field);
  }
  return true;
}

bool CBranchResultsView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  return GetRecordsetCell(set_, row, name, style);
}

bool CBranchResultsView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CBranchResultsView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

void CBranchResultsView::OrderRowsAfterRun() {
  CDaoDatabase* db = set_ != nullptr ? set_->m_pDatabase : nullptr;
  CBranchInputDataSet* branches = GetDoc().Tables().GetBranchInputDataSet();
  if (db != nullptr && branches != nullptr && m_rowRecordIDs == orderedRows_ && ordered_.Holds(*db))
    return;
  ordered_.Forget();
  ++rowOrderings_;
  LoadRecordIDs();
  ReloadRowsInBranchOrder();
  // Noted after the ordering's own writes of [Row].
  if (db != nullptr && branches != nullptr && db->IsOpen()) {
    ordered_.Note(*db, {set_->TableName(), branches->TableName()});
    orderedRows_ = m_rowRecordIDs;
  }
}

int CBranchResultsView::GetSavedZoom() {
  int zoom = 100;
  GetDoc().GetMiscInt(GetZoomItemName(), zoom, true);
  return zoom;
}

bool CBranchResultsView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_RESULTS:
      OrderRowsAfterRun();
      ShowResultsStale(false);
      return true;
    case CHANGE_RESULTS_STALE: return MarkResultsStale();
    case CHANGE_GROUPS: FillGroupCombo(); return true;
    case CHANGE_BRANCH_ADDED:
      // A branch an undo or redo brings back under a new key takes its result row with it: the
      // rows are those of the results table again, as a view opened then shows them.
      if (GetDoc().IsReplaying()) LoadRowsAfterChanges();
      return false;
    default: return false;
  }
}

// ---- commands ----------------------------------------------------------------------------------

bool CBranchResultsView::OnCommand(unsigned id) {
  switch (id) {
    case ID_FAN_OR_FIXEDQ: OnFanOrFixedQ(); return true;
    default: return CBranchTableView<CDisplayTableView>::OnCommand(id);
  }
}

bool CBranchResultsView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_FAN_OR_FIXEDQ: {
      int row = 0;
      state.enabled = false;
      if (HasOneSelectedRow(&row)) {
        const std::int32_t branch = m_rowRecordIDs[row - 1];
        state.enabled = GetDoc().Branches().IsBranchFlagBit1(branch) != 0 ||
                        GetDoc().Branches().TestBranchFlag(branch, 0) != 0;
      }
      return true;
    }
    default: return CBranchTableView<CDisplayTableView>::OnUpdateCommand(id, state);
  }
}

void CBranchResultsView::OnFanOrFixedQ() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  CUpdateBatch batch(GetDoc());
  GetDoc().Fans().EditFanOrFixedQ(m_rowRecordIDs[row - 1]);
}

}  // namespace galv

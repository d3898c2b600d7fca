// The grid view base: what the tables of results share (the grey text of out-of-date results,
// rows in the branch table's order) and the reversal of the branches whose last computed flow is
// negative, which every table offers.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "platform/host/host.h"
#include "tableviews/model/grid_view.h"

namespace galv {

// ---- out-of-date results -----------------------------------------------------------------------

void CKTRGridView::ShowResultsStale(bool stale) {
  resultsStale_ = stale;
  StandardStyle().textColour = stale ? kGreyText : kBlackText;
}

bool CKTRGridView::MarkResultsStale() {
  if (resultsStale_) return false;
  ShowResultsStale(true);
  return true;
}

void CKTRGridView::ShowResultsStaleIfModified() {
  resultsStale_ = false;
  if (doc_->IsModifiedSinceSimulation()) ShowResultsStale(true);
}

void CKTRGridView::ReloadRowsInBranchOrder() {
  std::vector<std::int32_t> branches;
  if (modelDoc_ == nullptr || !modelDoc_->GetAllBranchIDs(&branches)) return;
  // A branch the run left out (an end at no junction) has no row.
  std::unordered_set<std::int32_t> listed(m_rowRecordIDs.begin(), m_rowRecordIDs.end());
  std::vector<std::int32_t> rows;
  rows.reserve(m_rowRecordIDs.size());
  for (std::int32_t branch : branches)
    if (listed.erase(branch) != 0) rows.push_back(branch);
  for (std::int32_t id : m_rowRecordIDs)
    if (listed.count(id) != 0) rows.push_back(id);
  m_rowRecordIDs = std::move(rows);
  ReloadRecordIDs();
}

// ---- reversing negative flows ------------------------------------------------------------------

void CKTRGridView::OnReverseNegativeBranches() {
  if (modelDoc_ == nullptr || !StoreCurrentCell()) return;
  CGalvwinDoc& doc = *modelDoc_;
  CBranchInputDataSet* branches = doc.GetBranchInputDataSet();
  CBranchResultsSet* results = doc.GetBranchResultsSet();
  if (branches == nullptr || results == nullptr) return;
  {
    CWaitCursor wait;
    std::unordered_map<std::int32_t, double> quantities;
    results->LoadQuantities(quantities);
    std::vector<std::int32_t> negative;
    for (const auto& [branch, quantity] : quantities)
      if (quantity < 0.0) negative.push_back(branch);
    // One undoable change of the model, sent to every view (this one included).
    CUpdateBatch batch(doc, nullptr, nullptr, IDS_UNDO_CHANGE_BRANCH);
    CUndoRecording undo(doc, IDS_UNDO_CHANGE_BRANCH);
    for (std::int32_t branch : negative) {
      std::int32_t from = 0, to = 0;
      if (branches->GetFromTo(branch, from, to)) doc.ReverseBranch(from, to, false);
    }
  }
  doc.UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
}

}  // namespace galv

// The grid view base: what the tables of results share (the grey text of out-of-date results,
// rows in the branch table's order) and the reversal of the branches whose last computed flow is
// negative, which every table offers.
#include <unordered_set>
#include <vector>

#include "document/branch_area.h"
#include "document/model_document.h"
#include "gridkit/grid_view.h"
#include "gridkit/view_commands.h"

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
  if (modelDoc_ == nullptr || !modelDoc_->Branches().GetAllBranchIDs(&branches)) return;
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
  if (modelDoc_ == nullptr) return;
  ReverseNegativeBranches(*modelDoc_);
}

}  // namespace galv

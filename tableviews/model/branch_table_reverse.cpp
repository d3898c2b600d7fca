// The branch tables' shared part: reversing every branch whose last computed flow is negative.
#include <unordered_map>
#include <vector>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "platform/host/host.h"
#include "tableviews/model/branch_table_view.h"

namespace galv {

// Stores the cell being typed, loads the result quantities, gathers the branches below zero and
// has the document reverse them within one batch, then sends all views the reload hint. A refused
// cell or an absent data set ends the command before any branch is reversed.
template <class Base>
void CBranchTableView<Base>::OnReverseNegativeBranches() {
  if (!this->StoreCurrentCell()) return;
  CGalvwinDoc& doc = this->GetDoc();
  CBranchInputDataSet* branches = doc.GetBranchInputDataSet();
  CBranchResultsSet* results = doc.GetBranchResultsSet();
  if (branches == nullptr || results == nullptr) return;
  {
    CWaitCursor wait;
    std::unordered_map<std::int32_t, double> quantities;
    results->LoadQuantities(quantities);
    // A flow of exactly 0 is left alone: with -3.5 on branch 12 and 0 on branch 15, only 12 is
    // listed.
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
  // The block above has closed, so the batch and the undo recording are finished before this hint
  // goes out.
  doc.UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
}

template void CBranchTableView<CEditTableView>::OnReverseNegativeBranches();
template void CBranchTableView<CDisplayTableView>::OnReverseNegativeBranches();

}  // namespace galv

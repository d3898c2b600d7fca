#include "gridkit/view_commands.h"

#include <unordered_map>
#include <vector>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/undo_item_state.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"

namespace galv {

bool UpdateSharedViewCommand(unsigned id, CKTRUndoRedo* stacks, bool modifiedSinceSimulation,
                             CommandState& state) {
  switch (id) {
    case grid_commands::kEditUndo:
    case grid_commands::kEditRedo:
      SetUndoItemState(stacks, id == grid_commands::kEditRedo, state);
      return true;
    case grid_commands::kIndicatorModified: state.enabled = modifiedSinceSimulation; return true;
    case ID_REVERSE_NEGATIVE_BRANCHES: state.enabled = true; return true;
    default: return false;
  }
}

void ReverseNegativeBranches(ModelDocument& doc) {
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  CBranchResultsSet* results = doc.Tables().GetBranchResultsSet();
  if (branches == nullptr || results == nullptr) return;
  {
    CWaitCursor wait;
    std::unordered_map<std::int32_t, double> quantities;
    results->LoadQuantities(quantities);
    std::vector<std::int32_t> negative;
    for (const auto& [branch, quantity] : quantities)
      if (quantity < 0.0) negative.push_back(branch);
    // A batch that records nothing: the reversals are written together or not at all (a write
    // that failed part-way would leave a branch reversed and its fan not), and no view is told
    // of them but by the reload below.
    CUpdateBatch batch(doc);
    bool reversed = false;
    for (std::int32_t branch : negative) {
      std::int32_t from = 0, to = 0;
      if (branches->GetFromTo(branch, from, to))
        reversed = doc.Branches().ReverseBranchRows(from, to) || reversed;
    }
    if (reversed) doc.SetModifiedFlag(true);
    if (!batch.End()) return;
    if (reversed) doc.GetUndoRedo()->Clear();
  }
  doc.UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
}

}  // namespace galv

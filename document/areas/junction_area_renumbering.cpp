// The model document: junction operations.
#include <memory>

#include "document/choice_list_area.h"
#include "document/junction_area.h"
#include "document/junction_renumbering.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"

namespace galv {

void JunctionArea::RenumberJunction(int oldNumber, int newNumber) {
  CUpdateBatch batch(doc_);
  doc_.RecordChange(CHANGE_JUNCTION_RENUMBERED, oldNumber, newNumber);
  // Branch ends at the new number that no junction had until now.
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  const int dangling = branches != nullptr ? branches->CountEndsAt(newNumber) : 0;
  JunctionRenumbering moved = MoveJunctionReferences(doc_, oldNumber, newNumber);
  // Inside an undoable edit of the junction, the rows moved go with it: its undo moves exactly
  // these back (without a recording the element is discarded).
  doc_.AddUndoElement(JunctionRenumberedElement(oldNumber, newNumber, std::move(moved)));
  // The junction counts them too, in the same action.
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (dangling == 0 || junctions == nullptr) return;
  auto counted = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DATA, newNumber, 0);
  const std::int32_t count = junctions->GetBranchesAttached(newNumber) + dangling;
  if (junctions->SetCellText("Branches Attached", newNumber, FormatInt(count), counted.get()) < 1)
    return;
  doc_.RecordChange(CHANGE_JUNCTION_DATA, newNumber, -1);
  doc_.AddUndoElement(std::move(counted));
}

}  // namespace galv

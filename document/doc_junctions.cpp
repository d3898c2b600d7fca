// The model document: junction operations.
#include "document/galvwin_doc.h"
#include "document/junction_renumbering.h"
#include "document/update_batch.h"
#include "modeldb/junction_data_set.h"

namespace galv {

CJunctionDataSet* CGalvwinDoc::GetJunctionDataSet() {
  return GetSet<CJunctionDataSet>([this](CJunctionDataSet&) { OnJunctionDataSetCreated(); });
}

void CGalvwinDoc::OnJunctionDataSetCreated() { UpdateChoiceLists(); }

void CGalvwinDoc::RenumberJunction(int oldNumber, int newNumber) {
  CUpdateBatch batch(*this);
  RecordChange(CHANGE_JUNCTION_RENUMBERED, oldNumber, newNumber);
  JunctionRenumbering moved = MoveJunctionReferences(*this, oldNumber, newNumber);
  // Inside an undoable edit of the junction, the rows moved go with it: its undo moves exactly
  // these back (without a recording the element is discarded).
  AddUndoElement(JunctionRenumberedElement(oldNumber, newNumber, std::move(moved)));
}

}  // namespace galv

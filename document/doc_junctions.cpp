// The model document: junction operations.
#include "document/galvwin_doc.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"

namespace galv {

CJunctionDataSet* CGalvwinDoc::GetJunctionDataSet() {
  return GetSet<CJunctionDataSet>([this](CJunctionDataSet&) { OnJunctionDataSetCreated(); });
}

void CGalvwinDoc::OnJunctionDataSetCreated() { UpdateChoiceLists(); }

void CGalvwinDoc::RenumberJunction(int oldNumber, int newNumber) {
  CUpdateBatch batch(*this);
  RecordChange(CHANGE_JUNCTION_RENUMBERED, oldNumber, newNumber);
  if (CBranchInputDataSet* branches = GetBranchInputDataSet())
    branches->RenumberJunction(oldNumber, newNumber);
  // The fans and fixed quantities keep copies of their branches' junctions.
  if (CFanInputDataSet* fans = GetFanInputDataSet()) fans->RenumberJunction(oldNumber, newNumber);
  if (CFixedQDataSet* fixedQs = GetFixedQDataSet())
    fixedQs->RenumberJunction(oldNumber, newNumber);
}

}  // namespace galv

// The model document: the small questions asked of the branch table (BranchArea).
#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"

namespace galv {

// Passes questions about branches on to the branch input table. Each method fetches the table from
// the document anew, so no pointer to it outlives a call. Without a table the answer is zero or
// false, which a caller cannot tell from an empty table or a plain no.
long BranchArea::GetBranchCount() {
  CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
  return set ? set->GetRecordCount() : 0;
}

int BranchArea::IsBranchFlagBit1(int branch) {
  CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
  return set ? set->HasFan(branch) : 0;
}

// The unnamed second argument has no effect on the answer.
int BranchArea::TestBranchFlag(int branch, int) {
  CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
  return set ? set->HasFixedQ(branch) : 0;
}

int BranchArea::FindBranchBetween(int from, int to, int* branch) {
  CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
  if (set == nullptr || branch == nullptr) return 0;
  return set->FindBranchBetween(from, to, branch);
}

bool BranchArea::GetBranchFromTo(int branch, int* from, int* to) {
  CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
  // The && chain tests both pointers before they are dereferenced, so a null one gives false.
  return set && from && to && set->GetFromTo(branch, *from, *to);
}

bool BranchArea::GetAllBranchIDs(std::vector<std::int32_t>* ids) {
  CBranchInputDataSet* set = doc_.Tables().GetBranchInputDataSet();
  return set && ids && set->GetBranchIDsByRow(*ids) != 0;
}

}  // namespace galv

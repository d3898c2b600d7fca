// The model document: the branch table and the small questions asked of it.
#include "document/choice_list_area.h"
#include "document/galvwin_doc.h"
#include "modeldb/branch_input_data_set.h"

namespace galv {

// Hands GetSet a callback that ignores the recordset it receives and updates the branch code
// lists. The result may be null, so each question below tests it before use.
CBranchInputDataSet* CGalvwinDoc::GetBranchInputDataSet() {
  return GetSet<CBranchInputDataSet>(
      [this](CBranchInputDataSet&) { ChoiceLists().UpdateBranchCodeLists(); });
}

// Gives 0 without a branch table, which a caller cannot tell from a table with no records.
long CGalvwinDoc::GetBranchCount() {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set ? set->GetRecordCount() : 0;
}

int CGalvwinDoc::IsBranchFlagBit1(int branch) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set ? set->HasFan(branch) : 0;
}

// The second argument is unnamed and has no effect: the answer is HasFixedQ for the branch,
// whatever mask is passed.
int CGalvwinDoc::TestBranchFlag(int branch, int) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set ? set->HasFixedQ(branch) : 0;
}

int CGalvwinDoc::TestBranchStatusFlag(int branch, int mask) {
  // The result bits (booster and regulator, masks 8 and 16) belong to the branch results table;
  // until it is read here they come from the branch's own [Flag].
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set ? set->TestFlag(branch, mask) : 0;
}

int CGalvwinDoc::FindBranchBetween(int from, int to, int* branch) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  // The output pointer is tested here because it is passed on as it stands; on this early return
  // *branch is left untouched.
  if (set == nullptr || branch == nullptr) return 0;
  return set->FindBranchBetween(from, to, branch);
}

bool CGalvwinDoc::GetBranchArea(int branch, double* area) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  // The order of the tests matters: area is dereferenced only after it has proved non-null.
  return set && area && set->GetArea(branch, *area);
}

bool CGalvwinDoc::GetBranchFromTo(int branch, int* from, int* to) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set && from && to && set->GetFromTo(branch, *from, *to);
}

bool CGalvwinDoc::GetBranchFromToSigned(int branch, int* from, int* to) {
  return GetBranchFromTo(branch, from, to);
}

int CGalvwinDoc::GetBranchSymbol(int branch) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set ? set->GetSymbol(branch) : 0;
}

bool CGalvwinDoc::GetAllBranchIDs(std::vector<std::int32_t>* ids) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  // A zero from the set is reported as false, the same as a missing table or a null vector.
  return set && ids && set->GetBranchIDsByRow(*ids) != 0;
}

int CGalvwinDoc::GetGroupIDByName(std::string_view name) {
  CBranchInputDataSet* set = GetBranchInputDataSet();
  return set ? set->GetGroupIDByName(name) : 0;
}

}  // namespace galv

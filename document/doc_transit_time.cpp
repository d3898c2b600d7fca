// The model document: the stored transit-time sequences, the entry-mode setting and the
// calculation of transit times over the model.
#include "document/galvwin_doc.h"
#include "document/schema/sequence_list_table.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/sequence_list_set.h"
#include "network/transit_time.h"

namespace galv {

namespace {

// The model as the transit-time calculation reads it.
class DocumentTransitTimeModel : public ITransitTimeModel {
 public:
  // Keeps only a reference, so the document must outlive this adapter.
  explicit DocumentTransitTimeModel(CGalvwinDoc& doc) : doc_(doc) {}

  bool JunctionExists(int number) override {
    CJunctionDataSet* junctions = doc_.GetJunctionDataSet();
    return junctions != nullptr && junctions->JunctionExists(number);
  }
  int FindBranchBetween(int from, int to, std::int32_t* branch) override {
    // `id` starts at -1 and is copied out whatever the search answers, so the caller's old value
    // never survives a failed search.
    int id = -1;
    const int found = doc_.FindBranchBetween(from, to, &id);
    *branch = id;
    return found;
  }
  int GetBranchFlowData(std::int32_t branch, CTTCalc* calc) override {
    return doc_.GetBranchFlowData(branch, calc);
  }
  int GetUnits() override { return doc_.GetUnits(); }

 private:
  CGalvwinDoc& doc_;
};

}  // namespace

COKARSequenceListSet* CGalvwinDoc::GetOKARSequenceListSet() {
  return GetSet<COKARSequenceListSet>();
}

bool CGalvwinDoc::CreateOKARSequenceListsTable() {
  // The `galv::` prefix is needed: inside the member, the plain name would find the member itself
  // and not the free function.
  return m_pDatabase && m_pDatabase->IsOpen() && galv::CreateOKARSequenceListsTable(*m_pDatabase);
}

bool CGalvwinDoc::GetTTEntryMode() {
  std::string value;
  // Only the exact text "1" turns the mode on; a missing entry or any other text counts as off.
  return GetMiscString("TTEntryMode", value, nullptr) && value == "1";
}

// Area and length come from the input table and their results are not checked, so the answer
// depends on the quantity alone: 1 when the results table gives one for the branch, 2 when there
// is no such table or no quantity.
int CGalvwinDoc::GetBranchFlowData(std::int32_t branchId, CTTCalc* calc) {
  if (CBranchInputDataSet* branches = GetBranchInputDataSet()) {
    branches->GetArea(branchId, calc->m_dArea);
    branches->GetLength(branchId, calc->m_dLength);
  }
  CBranchResultsSet* results = GetBranchResultsSet();
  return results != nullptr && results->GetQuantity(branchId, calc->m_dQuantity) ? 1 : 2;
}

TransitTimeResult CGalvwinDoc::CalculateTransitTimes(std::string_view sequence) {
  // The adapter lives on the stack for this one call.
  DocumentTransitTimeModel model(*this);
  return galv::CalculateTransitTimes(model, sequence);
}

}  // namespace galv

// The model document: the result tables of the last simulation run.
#include "document/galvwin_doc.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_results_set.h"

namespace galv {

CBranchResultsSet* CGalvwinDoc::GetBranchResultsSet() { return GetSet<CBranchResultsSet>(); }

CFanResultsSet* CGalvwinDoc::GetFanResultsSet() { return GetSet<CFanResultsSet>(); }

CContaminantsDataSet* CGalvwinDoc::GetContaminantsDataSet() {
  return GetSet<CContaminantsDataSet>();
}

CErrorSet* CGalvwinDoc::GetErrorSet() { return GetSet<CErrorSet>(); }

}  // namespace galv

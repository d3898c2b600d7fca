// The model document: contaminant concentrations from the last run's airflow.
#include <unordered_map>

#include "platform/text/format_string.h"
#include "document/contaminant_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "document/update_batch.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/junction_data_set.h"
#include "network/contaminant_mixing.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr int kLeastRecords = 3;
constexpr int kMaxPasses = 200;

// A message formatted with a number, in a plain box.
void ShowWithNumber(unsigned id, int number) {
  Host().MessageBox(FormatString1(LoadResString(id), FormatInt(number)), MB_OK, id);
}

}  // namespace

int CGalvwinDoc::CalculateContaminants() {
  CContaminantsDataSet* contaminants = Tables().GetContaminantsDataSet();
  // 0 means the table could not be had; the negative answers below each follow a message to the
  // user.
  if (contaminants == nullptr) return 0;
  std::vector<CBranch> records;
  contaminants->LoadContaminants(records);
  if (records.size() < kLeastRecords) {
    ShowWithNumber(IDS_CONTAMINANT_TOO_FEW_BRANCHES, kLeastRecords);
    return -1;
  }
  const double threshold = Contaminants().GetContaminantThreshold();
  bool surface = false;
  bool source = false;
  // One branch is enough for each flag, and they need not be the same branch. A rate equal to the
  // threshold counts as a source.
  for (const CBranch& record : records) {
    surface = surface || record.m_bySurfaceState == SURFACE_STATE_FROM_OPEN;
    source = source || record.m_dEmissionRate >= threshold;
  }
  if (!surface) {
    AfxMessageBox(IDS_CONTAMINANT_NO_SURFACE, MB_OK);
    return -2;
  }
  if (!source) {
    AfxMessageBox(IDS_CONTAMINANT_NO_SOURCE, MB_OK);
    return -3;
  }

  // The junctions in number order, their rows numbered 1, 2, 3 ... on the way.
  std::vector<std::int32_t> junctions;
  // Without the junction recordset the list stays empty, and the mixing still runs with it.
  if (CJunctionDataSet* set = Tables().GetJunctionDataSet()) set->RenumberRows(junctions);
  ContaminantMixing mixing;
  {
    CWaitCursor wait;
    mixing = MixContaminants(records, threshold, kMaxPasses, &junctions);
  }
  // This only informs the user: the values reached by the last pass go on to be stored below.
  if (mixing.passes >= kMaxPasses) ShowWithNumber(IDS_CONTAMINANT_NOT_SETTLED, kMaxPasses);

  std::unordered_map<std::int32_t, double> flows;
  flows.reserve(records.size());
  // The mixing's gas values are matched to the branches by position, so records must keep its
  // order and size from the mixing to here. If a branch ID came twice, emplace would keep the
  // first value.
  for (std::size_t r = 0; r < records.size(); ++r)
    flows.emplace(records[r].m_nBranchID, mixing.gas[r]);
  // The batch opens only after the checks and the mixing, so the early returns above never leave
  // one open. The change is recorded before End, while the batch can still take it in.
  CUpdateBatch batch(*this);
  contaminants->SetGasFlowResults(flows);
  RecordChange(CHANGE_CONTAMINANT_RESULTS, -1, -1);
  // A batch that fails to end gives 0, the same answer as a missing contaminant table.
  return batch.End() ? 1 : 0;
}

}  // namespace galv

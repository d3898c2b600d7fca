// The model document: the passes the open road makes over a model after its upgrade (old fire
// results converted, in-atmosphere flags derived, the recalculation switch read, the junctions'
// branch counts recounted).
#include <unordered_map>
#include <vector>

#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/host.h"

namespace galv {

namespace {

// How long the status bar's word that the model was repaired stays in view.
constexpr unsigned kRepairNoticeMilliseconds = 3000;

}  // namespace

// Files written before the phase table kept their fire results in the basic-data and
// temperature tables; with the user's agreement they move:
//   1. the phase table is emptied;
//   2. the basic data go to the common map, which is then stored in [SorvaCommonData] (without
//      that, the next save would lose them: the old table is emptied below);
//   3. every temperature row becomes a phase row; fume fronts and heat sources mark theirs,
//      with their values as the kernel wrote them (imperial, like every phase value);
//   4. the two old tables are emptied.
void CGalvwinDoc::ConvertOldFireResults() {
  CSorvaCommonDataSet* common = Tables().GetSorvaCommonDataSet();
  CSorvaBscDataSet* basic = Tables().GetSorvaBscDataSet();
  if (common == nullptr || basic == nullptr) return;
  if (common->GetRecordCount() > 0 || basic->GetRecordCount() < 1) return;
  if (AfxMessageBox(IDS_UPGRADE_DATA_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CSorvaTncDataSet* temperatures = Tables().GetSorvaTncDataSet();
  CSorvaPhaseDataSet* phases = Tables().GetSorvaPhaseDataSet();
  CSorvaFfdDataSet* fronts = Tables().GetSorvaFfdDataSet();
  CSorvaHsdDataSet* heat = Tables().GetSorvaHsdDataSet();
  if (temperatures == nullptr || phases == nullptr || fronts == nullptr || heat == nullptr) return;

  Host().SetStatusText("Upgrading data structures.");
  phases->DeleteAll();
  SorvaPhaseArray rows;
  if (basic->LoadBasicData(Fire().GetSorvaCommonMap()) && temperatures->LoadAll(rows)) {
    Fire().SaveSorvaCommonData();
    for (std::size_t i = 1; i < rows.size(); ++i) phases->AddRecord(*rows[i]);
    std::vector<CFumeFrontData> frontList;
    fronts->LoadFumeFronts(frontList, 0);
    for (const CFumeFrontData& front : frontList) phases->SetFumeFront(front.m_nAirwayID, front);
    std::vector<CHeatData> heatList;
    heat->LoadHeatSources(heatList, 0);
    for (const CHeatData& source : heatList) phases->SetHeatSource(source.m_nAirwayID, source);
    basic->DeleteAll();
    temperatures->DeleteAll();
  }
  Host().SetStatusText("Data structure upgrade complete.");
}

void CGalvwinDoc::DeriveInAtmosphereFlags() {
  int derived = 1;
  if (GetMiscInt(settings::kSetInAtmosphere, derived, false)) return;
  CBranchInputDataSet* branches = Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = Tables().GetJunctionDataSet();
  if (branches == nullptr || junctions == nullptr) return;
  std::vector<CBranch> records;
  branches->LoadBranches(records);
  for (const CBranch& branch : records) {
    int openEnd = 0;
    if (branch.m_bySurfaceState == SURFACE_STATE_FROM_OPEN) openEnd = branch.m_nFrom;
    if (branch.m_bySurfaceState == SURFACE_STATE_TO_OPEN) openEnd = branch.m_nTo;
    if (openEnd == 0) continue;
    junctions->SetInAtmosphere(openEnd, true);
    branches->SetInAtmosphere(branch.m_nBranchID, 1);
  }
  SetMiscInt(settings::kSetInAtmosphere, 1, true);
}

void CGalvwinDoc::LoadRecalcResistances() {
  int recalc = 1;
  if (!GetMiscInt(settings::kRecalcResistances, recalc, false))
    SetMiscInt(settings::kRecalcResistances, 1, true);
  m_bRecalcResistances = recalc != 0;
}

// Recounts [Branches Attached] of every junction from the branches (a branch whose two ends are
// the same junction counts twice) and stores the counts that differ. A junction no branch uses
// keeps its row with the count 0: the schematic creates junctions before their branches.
void CGalvwinDoc::ValidateJunctionCounts() {
  Host().SetStatusText("Validating database.");
  CBranchInputDataSet* branches = Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = Tables().GetJunctionDataSet();
  if (branches == nullptr || junctions == nullptr) return;
  // Counts that all hold are found in SQL, without reading the records.
  if (RecountWouldStoreNothing()) {
    Host().SetStatusText("Database validation complete.");
    return;
  }
  std::vector<CBranch> records;
  branches->LoadBranches(records);
  JunctionMap junctionRecords;
  junctions->LoadJunctions(junctionRecords);
  std::unordered_map<std::int32_t, std::int32_t> counts;
  counts.reserve(junctionRecords.size());
  for (const auto& [number, junction] : junctionRecords) counts.emplace(number, 0);
  auto count = [&](int end) {
    auto found = counts.find(end);
    if (found != counts.end()) ++found->second;
  };
  for (const CBranch& branch : records) {
    count(branch.m_nFrom);
    count(branch.m_nTo);
  }
  // Only the counts that differ are written (each write finds its junction).
  bool changed = false;
  for (const auto& [number, attached] : counts)
    if (junctionRecords.at(number).m_nBranchesAttached != attached)
      changed |= junctions->StoreBranchesAttached(number, attached) != 0;
  if (changed) {
    Host().SetStatusText("Database modified, 'Save' needed.");
    Host().Pause(kRepairNoticeMilliseconds);
  } else {
    Host().SetStatusText("Database validation complete.");
  }
}

}  // namespace galv

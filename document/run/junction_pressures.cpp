// A simulation run: the junctions' pressures relative to the reference junction.
#include <vector>

#include "document/simulation_run.h"
#include "document/simulation_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "network/junction_pressures.h"
#include "platform/host/host.h"

namespace galv {

void SimulationRun::CalcJunctionPressures() {
  CJunctionDataSet* junctions = model_->GetJunctionDataSet();
  CBranchInputDataSet* branches = model_->GetBranchInputDataSet();
  if (junctions == nullptr || branches == nullptr) return;
  if (junctions->GetRecordCount() < 3 || branches->GetRecordCount() < 3) return;
  const std::int32_t reference = model_->GetReferenceJunction();
  if (!junctions->JunctionExists(reference)) {
    AfxMessageBox(IDS_NO_REFERENCE_JUNCTION, MB_OK);
    junctions->ClearRelativePressures();
    return;
  }
  // Every junction number in order, its rows numbered 1, 2, 3 ... on the way.
  std::vector<std::int32_t> numbers;
  junctions->RenumberRows(numbers);
  const std::unordered_map<std::int32_t, double> pressures =
      WalkJunctionPressures(PressureBranchesOfRun(records_.branches, records_.fans), reference);
  junctions->SetRelativePressures(pressures, NO_JUNCTION_PRESSURE);
}

}  // namespace galv

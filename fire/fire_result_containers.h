#pragma once
// The in-memory holders of fire results that the model document keeps between operations.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "network/branch_record.h"
#include "network/fire_input_records.h"
#include "network/fire_result_records.h"

namespace galv {

// The common fire data of the last run: one record per airway, under the low 16 bits of its
// number.
using SorvaCommonMap = std::map<std::uint16_t, std::unique_ptr<CSorvantaData>>;
// A fire phase array: element 0 is empty (null) or blank, the rows follow from element 1.
using SorvaPhaseArray = std::vector<std::unique_ptr<CSRPhaseData>>;
// Branch records by their running number (their Sequence: 1..n in [Row] order).
using FireBranchMap = std::map<std::int32_t, CBranch>;

// One junction's values at a time step as the views take them: its temperature (in the units
// the loader was asked for), fumes and methane, and whether it is in a critical condition.
struct JunctionStepValues {
  std::int32_t junction = -1;
  double temperature = 0.0;
  double fumes = 0.0;
  double methane = 0.0;
  int critical = 0;
};
using JunctionStepVisit = std::function<void(const JunctionStepValues&)>;

}  // namespace galv

#pragma once
// Contaminant gas carried by the airflow of a solved network. Gas enters in branches with an
// emission rate, travels with the air, mixes completely at every junction and leaves in each
// outgoing branch in proportion to that branch's airflow. Branches whose From end opens to the
// atmosphere bring fresh air: they keep their own emission rate. The gas flow of the other
// branches is found by passes over the junctions in number order (each new value used at once)
// until no value moves by more than 0.00001, at most `maxPasses` passes.
#include <cstdint>
#include <vector>

#include "network/branch_record.h"

namespace galv {

struct ContaminantMixing {
  std::vector<double> gas;  // per record, the gas flow
  int passes = 0;           // passes made
};

// records: one per branch as the contaminant table lists them (ends, surface state, the run's
// quantity, the emission rate and, in the pressure-drop slot, the previous gas flow). A start
// value below `threshold` counts as none. junctions: the junctions to mix at, in number order
// (the junction table's); a branch end at a number not among them is not looked at. Null: every
// junction a branch ends at.
ContaminantMixing MixContaminants(const std::vector<CBranch>& records, double threshold,
                                  int maxPasses,
                                  const std::vector<std::int32_t>* junctions = nullptr);

}  // namespace galv

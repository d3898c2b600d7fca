#pragma once
// The fire results of a run moved into the branch records the views draw, and one time step
// copied forward. Branch records name their airway by their fire airway (the airway number of
// the run's deck, which the document gives each record: FireArea::MergeSorvaCommonData); values
// go in in the model's units (units 1 metric: converted from the kernel's imperial ones).
//
// Tests: tests/fire/fire_time_steps_test.cpp.
#include <span>
#include <vector>

#include "fire/fire_result_containers.h"
#include "network/branch_record.h"

namespace galv {

class CSorvaPhaseDataSet;

// The common data of each branch's airway into the branch (resistance, quantity, rock
// temperature, CH4 production, conductivity, diffusivity, headloss, elevation difference; the
// CH4 production and the headloss as stored in both unit systems), its five fire flags cleared. A branch whose airway has no common data keeps its values. 1 when
// every branch found its airway, else 0.
int ApplySorvaBasicData(const std::vector<CBranch*>& branches, const SorvaCommonMap& common,
                        int units);

// The phase rows of one time step (LoadByTimeIndex: a blank element 0, then the rows) into the
// branches: each branch takes the row of its own airway, wherever that row stands in the array;
// a branch whose airway has no row keeps its values.
void ApplySorvaTimeStep(const std::vector<CBranch*>& branches, const SorvaPhaseArray& rows,
                        int units);
// The same with the rows of the time index read from the phase table as they come
// (CSorvaPhaseDataSet::ReadViewValues): no array of rows in between. The first row of an airway
// decides, as the array's order has it.
void ApplySorvaTimeStep(const std::vector<CBranch*>& branches, CSorvaPhaseDataSet& phases,
                        int timeIndex, int units);
// The same with rows read before, as ReadViewValues handed them out and in its order (the rows
// FireStepKeep keeps): the first row of an airway decides.
void ApplySorvaStepRows(const std::vector<CBranch*>& branches, std::span<const CSRPhaseData> rows,
                        int units);

// Every row of the time index copied to the next index with that elapsed time (values and flags
// kept); the answer of the phase table's LoadByTimeIndex.
int StampPhaseElapsedTime(CSorvaPhaseDataSet& phases, int timeIndex, int minutes);

}  // namespace galv

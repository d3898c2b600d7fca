#pragma once
// Junction pressures relative to a reference junction, from the solved branches: walking a
// branch from its From end to its To end the pressure falls by the branch's pressure drop and
// rises by the pressure of a fan or booster in it.
//
// The walk visits the branches in passes, in list order: a branch with exactly one known end
// makes the other end known. It is done with a schedule instead of repeated passes, so that it
// costs a sort of the branches rather than one pass per step of depth, and reaches every
// junction that a chain of branches joins to the reference, however deep; the junction each
// branch reaches and the value it gives are those of the passes.
//
// Sums are kept in whole thousandths of the pressure unit, so that long chains add exactly.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "network/branch_record.h"
#include "network/fan_record.h"

namespace galv {

// One branch of the walk: its ends, its pressure drop From to To and the pressure it adds in
// that direction (branch-pressure units).
struct PressureBranch {
  std::int32_t from = 0;
  std::int32_t to = 0;
  double drop = 0.0;
  double gain = 0.0;
};

// The pressure of every junction that a chain of branches joins to the reference (which is 0);
// junctions not reached are absent.
std::unordered_map<std::int32_t, double> WalkJunctionPressures(
    const std::vector<PressureBranch>& branches, std::int32_t reference);

// The walk's branches from the records of a run (fan pressures and boosters in fan-pressure
// units): every real branch joining two junctions, with the pressures of the fans the solver
// placed on it (a fan sits on the first branch, in list order, with its From and To) or of its
// booster. A branch whose drop is the solver's out-of-range mark, or whose booster carries it,
// is left out: it joins nothing.
std::vector<PressureBranch> PressureBranchesOfRun(const std::vector<CBranch>& branches,
                                                  const std::vector<CFan>& fans);

}  // namespace galv

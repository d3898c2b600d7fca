#pragma once
// Junction pressures relative to a reference junction, from the solved branches: walking a
// branch from its From end to its To end the pressure falls by the branch's pressure drop and
// rises by the pressure of a fan or booster in it.
//
// The walk visits the branches in passes, in list order: a branch with exactly one known end
// makes the other end known. The passes end after one that made no junction known, or after
// the 500th; a junction not reached by then stays unknown. They are done with a schedule
// instead of repeated scans of the whole list, so that each pass costs only the branches at the
// junctions it reached; the junction each branch reaches and the value it gives are those of the
// passes.
//
// Sums are kept in whole tenths of the branch-pressure unit: a drop counts as its value times 10
// and a fan's or booster's pressure (in fan-pressure units) as its value times 10000, each cut
// toward zero to a whole number.
//
// Tests: tests/network/junction_pressures_test.cpp.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "network/branch_record.h"
#include "network/fan_record.h"

namespace galv {

// One branch of the walk: its ends, its pressure drop From to To and the pressure it adds in
// that direction, in whole tenths of the branch-pressure unit.
struct PressureBranch {
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int64_t drop = 0;
  std::int64_t gain = 0;
};

// The passes a walk makes at most.
inline constexpr int kMostPressurePasses = 500;

// value x scale cut toward zero to a whole number (the tenths of a drop, scale 10, or of a fan
// pressure, scale 10000); beyond the range of a whole number, its end.
std::int64_t PressureTenths(double value, double scale);

// The pressure of every junction that a chain of branches joins to the reference (which is 0)
// within the passes, in tenths of the branch-pressure unit divided by 10; junctions not reached
// are absent.
std::unordered_map<std::int32_t, double> WalkJunctionPressures(
    const std::vector<PressureBranch>& branches, std::int32_t reference,
    int mostPasses = kMostPressurePasses);

// The walk's branches from the records of a run (fan pressures and boosters in fan-pressure
// units): every real branch joining two junctions, with its drop and what it adds: a branch that
// carries a fan ([Flag]) the operating pressure of the first fan (in the fans' order) whose
// BranchID is the branch's, nothing when none is; else a branch the run balanced with a booster
// its booster pressure. A branch whose drop is the solver's out-of-range mark, or whose booster
// carries it, is left out: a mark is no pressure, and it joins nothing.
std::vector<PressureBranch> PressureBranchesOfRun(const std::vector<CBranch>& branches,
                                                  const std::vector<CFan>& fans);

}  // namespace galv

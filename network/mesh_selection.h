#pragma once
// The choice of chords and meshes: a spanning tree of low-resistance branches, and for every
// other branch (a chord) the loop it closes through the tree.
#include <span>
#include <vector>

#include "network/solver_junctions.h"

namespace galv {

// A report of the mesh selection: a SolverErrorKind with a 1-based branch index or a count.
struct SolverReport {
  int kind = 0;
  int index = 0;
};

// The meshes, one per chord, in chord (branch) order. A mesh's first entry is its chord, passed
// From to To; then the tree path from the chord's To junction back to its From junction. An
// entry is +b when the mesh passes branch b (1-based) From to To, -b otherwise. A chord whose
// loop could not be closed keeps its mesh with no entries.
struct MeshTable {
  std::vector<int> chords;      // per mesh: the chord, 0-based
  std::vector<int> entryStart;  // mesh m's entries are [entryStart[m], entryStart[m + 1])
  std::vector<int> entries;
  std::vector<int> meshOfChord;  // per branch: its mesh, -1 for a tree branch

  int MeshCount() const { return static_cast<int>(chords.size()); }
  std::span<const int> Entries(int mesh) const {
    return {entries.data() + entryStart[mesh], entries.data() + entryStart[mesh + 1]};
  }
};

// Runs the topology steps of a solution and appends their reports in order:
// 1. A junction all of whose branches hold fixed quantities frees the one with the least
//    resistance (the first in branch order on a tie): its key becomes its resistance (kind 2).
// 2. Branches are ordered by key, largest first, exactly as a selection sort leaves them; every
//    branch with a key of at least FIXED_QUANTITY_KEY is a chord; the rest, smallest key first
//    (from the end of that order), join the tree unless they close a loop, which makes them
//    chords. Reports the chords found (kind 6) and branches - junctions + 1 (kind 5).
// 3. Each chord's mesh is the chord and the tree path back, as a depth-first walk in adjacency
//    order finds it (kind 3 when there is none); then the meshes built (kind 7) and every
//    branch in no mesh (kind 4).
// keys: per branch, its resistance or FIXED_QUANTITY_KEY; fixedResistances: the resistance of
// each fixed-quantity branch.
MeshTable SelectSolverMeshes(const SolverJunctions& junctions, std::vector<double>& keys,
                             const std::vector<double>& fixedResistances,
                             std::vector<SolverReport>& reports);

}  // namespace galv

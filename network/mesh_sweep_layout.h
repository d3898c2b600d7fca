#pragma once
// The mesh table laid out for the sweeps of an iteration, each array in the order a sweep walks
// it. Built once per iteration: a sweep then reads no entry's sign, no fan list and no
// resistance by branch.
#include <vector>

#include "network/mesh_selection.h"
#include "network/solver_fan_curves.h"

namespace galv {

struct MeshSweepLayout {
  // keys: per branch, its resistance or FIXED_QUANTITY_KEY (a fixed mesh is not adjustable).
  MeshSweepLayout(const MeshTable& meshes, const std::vector<double>& keys,
                  const FansByBranch& fansByBranch);

  // Per entry, as the mesh table holds them: the 0-based branch, and its resistance signed by
  // the way the mesh passes it. With s that sign, r the resistance and f the branch's flow, the
  // flow in the mesh's direction is q = s f, and r q = (s r) f exactly, |q| = |f|.
  std::vector<int> branch;
  std::vector<double> signedKey;

  // Per mesh m, over the same range [entryStart[m], entryStart[m + 1]): its branches in the
  // order a correction is sent round, those it passes From to To first, from backwardStart[m]
  // on those it passes To to From. (A mesh passes each branch once, so the order of its
  // additions to different flows changes no flow.)
  std::vector<int> circulated;
  std::vector<int> backwardStart;

  // Per mesh m, in entry order, its entries whose branches carry fans:
  // [fanEntryStart[m], fanEntryStart[m + 1]) of fanEntries, each with its sign (+1.0 where the
  // mesh passes the branch From to To, -1.0 otherwise).
  std::vector<int> fanEntryStart;
  std::vector<int> fanEntries;
  std::vector<double> fanEntrySign;

  // The meshes a sweep corrects, in mesh order: those with entries whose chord is not fixed.
  std::vector<int> adjustable;
};

}  // namespace galv

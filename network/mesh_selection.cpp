/*
 * Chooses the independent loops (meshes) on which the solver balances pressures.
 * SelectSolverMeshes first tries to free one branch at each junction where only fixed quantities
 * meet, then splits the branches into a spanning forest and chords, and closes each chord into a
 * loop through the forest. Fixed branches always become chords, so each can lie only in its own
 * mesh and circulation round another mesh leaves its flow alone. The order matters because the
 * first step changes the caller's keys, on which the split rests.
 */
#include "network/mesh_selection.h"

#include <algorithm>
#include <numeric>

#include "network/selection_order.h"
#include "network/solver_constants.h"
#include "network/solver_protocol.h"

namespace galv {

namespace {

// Resistance start value of the search for the least resistance at an all-fixed junction.
constexpr double kLeastResistanceStart = 999999.0;

class DisjointSets {
 public:
  explicit DisjointSets(int n) : parent_(n), size_(n, 1) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int Find(int x) {
    while (parent_[x] != x) {
      // Pointing each visited node at its grandparent shortens later climbs, so even Find changes
      // the state.
      parent_[x] = parent_[parent_[x]];
      x = parent_[x];
    }
    return x;
  }
  void Unite(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return;
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
  }

 private:
  std::vector<int> parent_;
  std::vector<int> size_;
};

// The branch with the least fixed resistance gets that resistance as its ordinary key; on a tie
// the first in adjacency order wins. Keys change as the loop runs: a branch between junctions 3
// and 7 freed at 3 means that 7 no longer counts as all fixed.
void FreeAllFixedJunctions(const SolverJunctions& junctions, std::vector<double>& keys,
                           const std::vector<double>& fixedResistances,
                           std::vector<SolverReport>& reports) {
  for (int j = 0; j < junctions.Count(); ++j) {
    const std::span<const int> branches = junctions.BranchesAt(j);
    const bool allFixed = std::all_of(branches.begin(), branches.end(),
                                      [&](int b) { return keys[b] == FIXED_QUANTITY_KEY; });
    if (!allFixed) continue;
    int least = -1;
    double leastResistance = kLeastResistanceStart;
    for (int b : branches) {
      if (fixedResistances[b] < leastResistance) {
        leastResistance = fixedResistances[b];
        least = b;
      }
    }
    // This also covers a junction without branches, for which all_of is true.
    if (least < 0) continue;
    keys[least] = fixedResistances[least];
    reports.push_back({SOLVER_ERR_FIXED_JUNCTION, least + 1});
  }
}

// The spanning forest: which branches are chords, and the component of every junction.
struct TreeChoice {
  std::vector<char> chord;     // per branch
  std::vector<char> attached;  // per junction position: some tree branch ends there
  DisjointSets components;
  int chordCount = 0;
};

// Builds a minimum spanning forest by Kruskal's method. The order must run from largest to
// smallest key, as fixed branches are taken off its front and the rest is read from the back.
TreeChoice ChooseTree(const SolverJunctions& junctions, const std::vector<double>& keys) {
  const int n = static_cast<int>(keys.size());
  TreeChoice tree{std::vector<char>(n, 0), std::vector<char>(junctions.Count(), 0),
                  DisjointSets(junctions.Count()), 0};
  const std::vector<int> order = SelectionSortOrder(keys);
  int first = 0;
  for (; first < n && keys[order[first]] >= FIXED_QUANTITY_KEY; ++first) {
    tree.chord[order[first]] = 1;
    ++tree.chordCount;
  }
  // Smallest key first; a branch whose ends are already joined through the tree closes a loop.
  for (int i = n - 1; i >= first; --i) {
    const int b = order[i];
    const int p = junctions.FromPosition(b);
    const int q = junctions.ToPosition(b);
    // The attached test matters only for a branch with both ends at one junction: the first at a
    // junction the tree has not touched joins the tree, a later one becomes a chord.
    if (tree.attached[p] && tree.attached[q] &&
        tree.components.Find(p) == tree.components.Find(q)) {
      tree.chord[b] = 1;
      ++tree.chordCount;
    } else {
      tree.components.Unite(p, q);
      tree.attached[p] = tree.attached[q] = 1;
    }
  }
  return tree;
}

// The forest rooted in each component, so that the tree path between two junctions is found by
// climbing from both ends, and the tree's loop branches per junction, which a walk takes (and
// keeps) when they come before its way on in adjacency order.
class RootedForest {
 public:
  RootedForest(const SolverJunctions& junctions, const std::vector<char>& chord)
      : junctions_(junctions),
        parent_(junctions.Count(), -1),
        parentBranch_(junctions.Count(), -1),
        depth_(junctions.Count(), -1),
        loopStart_(junctions.Count() + 1, 0) {
    const int count = junctions.Count();
    std::vector<int> queue;
    queue.reserve(count);
    for (int root = 0; root < count; ++root) {
      if (depth_[root] >= 0 || junctions.IsRepeated(root)) continue;
      depth_[root] = 0;
      queue.assign(1, root);
      for (size_t head = 0; head < queue.size(); ++head) {
        const int j = queue[head];
        for (int b : junctions.BranchesAt(j)) {
          if (chord[b]) continue;
          const int p = junctions.FromPosition(b);
          const int q = junctions.ToPosition(b);
          if (p == q) continue;
          const int other = p == j ? q : p;
          if (depth_[other] >= 0) continue;
          depth_[other] = depth_[j] + 1;
          parent_[other] = j;
          parentBranch_[other] = b;
          queue.push_back(other);
        }
      }
    }
    for (int j = 0; j < count; ++j) {
      if (!junctions.IsRepeated(j)) {
        for (int b : junctions.BranchesAt(j))
          if (!chord[b] && junctions.FromPosition(b) == j && junctions.ToPosition(b) == j)
            loops_.push_back(b);
      }
      // Written for repeated junctions too, so that their range in loops_ is empty.
      loopStart_[j + 1] = static_cast<int>(loops_.size());
    }
  }

  // Appends the tree path from junction u to junction v (same component, u != v) as signed
  // 1-based entries.
  void AppendPath(int u, int v, std::vector<int>& entries) {
    up_.clear();
    down_.clear();
    int a = u;
    int b = v;
    // Levelling the depths first makes the paired climb meet at the lowest common ancestor: from
    // depths 3 and 1, a climbs two levels before both move. Ends in different trees would climb
    // past a root to -1, hence the precondition.
    while (depth_[a] > depth_[b]) {
      up_.push_back(a);
      a = parent_[a];
    }
    while (depth_[b] > depth_[a]) {
      down_.push_back(b);
      b = parent_[b];
    }
    while (a != b) {
      up_.push_back(a);
      a = parent_[a];
      down_.push_back(b);
      b = parent_[b];
    }
    for (int j : up_) AppendStep(j, parentBranch_[j], entries);
    // down_ was gathered from v upward, so it is read backward, each step leaving the parent for
    // the child.
    for (auto it = down_.rbegin(); it != down_.rend(); ++it)
      AppendStep(parent_[*it], parentBranch_[*it], entries);
  }

 private:
  // The walk leaves junction j by branch b, after the tree's loop branches at j that come first.
  void AppendStep(int j, int b, std::vector<int>& entries) const {
    // Stopping at the first loop branch not below b relies on ascending branch order at each
    // junction.
    for (int i = loopStart_[j]; i < loopStart_[j + 1] && loops_[i] < b; ++i)
      entries.push_back(loops_[i] + 1);
    // Counting from 1 lets branch 0 carry a sign; branch 4 gives 5 when left at its From end,
    // otherwise -5.
    entries.push_back(junctions_.FromPosition(b) == j ? b + 1 : -(b + 1));
  }

  const SolverJunctions& junctions_;
  std::vector<int> parent_;
  std::vector<int> parentBranch_;
  std::vector<int> depth_;
  std::vector<int> loopStart_;
  std::vector<int> loops_;
  std::vector<int> up_;
  std::vector<int> down_;
};

}  // namespace

MeshTable SelectSolverMeshes(const SolverJunctions& junctions, std::vector<double>& keys,
                             const std::vector<double>& fixedResistances,
                             std::vector<SolverReport>& reports) {
  const int n = static_cast<int>(keys.size());
  FreeAllFixedJunctions(junctions, keys, fixedResistances, reports);

  TreeChoice tree = ChooseTree(junctions, keys);
  reports.push_back({SOLVER_INFO_CHORDS_FOUND, tree.chordCount});
  // A connected network has this many independent loops, 3 for 6 branches and 4 junctions; the
  // figure is only reported.
  reports.push_back({SOLVER_INFO_MESHES_EXPECTED, n == 0 ? 0 : n - junctions.Count() + 1});

  MeshTable meshes;
  meshes.meshOfChord.assign(n, -1);
  meshes.chords.reserve(tree.chordCount);
  meshes.entryStart.reserve(tree.chordCount + 1);
  RootedForest forest(junctions, tree.chord);
  int built = 0;
  for (int c = 0; c < n; ++c) {
    if (!tree.chord[c]) continue;
    // Every chord takes a mesh number, even if no path closes it, so that meshOfChord, chords and
    // entryStart stay in step.
    meshes.meshOfChord[c] = meshes.MeshCount();
    meshes.chords.push_back(c);
    meshes.entryStart.push_back(static_cast<int>(meshes.entries.size()));
    const int u = junctions.ToPosition(c);
    const int v = junctions.FromPosition(c);
    const bool joined = u == v || (tree.attached[u] && tree.attached[v] &&
                                   tree.components.Find(u) == tree.components.Find(v));
    // Only a fixed branch can fail here, since any other chord was chosen because its ends were
    // already joined. Its mesh stays empty.
    if (!joined) {
      reports.push_back({SOLVER_ERR_NO_MESH_PATH, c + 1});
      continue;
    }
    meshes.entries.push_back(c + 1);
    if (u != v) forest.AppendPath(u, v, meshes.entries);
    ++built;
  }
  meshes.entryStart.push_back(static_cast<int>(meshes.entries.size()));
  reports.push_back({SOLVER_INFO_MESHES_BUILT, built});

  std::vector<char> inMesh(n, 0);
  // A tree branch that no loop crosses, such as a dead end, stays unmarked, as does a chord
  // without a path.
  for (int e : meshes.entries) inMesh[std::abs(e) - 1] = 1;
  for (int b = 0; b < n; ++b)
    if (!inMesh[b]) reports.push_back({SOLVER_ERR_BRANCH_NOT_IN_MESH, b + 1});
  return meshes;
}

}  // namespace galv

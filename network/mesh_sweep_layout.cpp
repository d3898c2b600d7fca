/*
 * Flattens the mesh table in one pass, copying resistances by value, so the layout must be built
 * after the mesh selection has settled the keys.
 */
#include "network/mesh_sweep_layout.h"

#include <cstdlib>

#include "network/solver_constants.h"

namespace galv {

MeshSweepLayout::MeshSweepLayout(const MeshTable& meshes, const std::vector<double>& keys,
                                 const FansByBranch& fansByBranch) {
  const int count = meshes.MeshCount();
  const size_t entries = meshes.entries.size();
  branch.resize(entries);
  signedKey.resize(entries);
  circulated.resize(entries);
  backwardStart.resize(count);
  fanEntryStart.assign(count + 1, 0);
  for (int m = 0; m < count; ++m) {
    const int first = meshes.entryStart[m];
    const int end = meshes.entryStart[m + 1];
    int forward = first;
    for (int i = first; i < end; ++i) {
      const int e = meshes.entries[i];
      const int b = std::abs(e) - 1;
      branch[i] = b;
      signedKey[i] = e > 0 ? keys[b] : -keys[b];
      if (e > 0) circulated[forward++] = b;
      if (!fansByBranch.At(b).empty()) {
        fanEntries.push_back(i);
        fanEntrySign.push_back(e > 0 ? 1.0 : -1.0);
      }
    }
    // The first pass wrote the From-to-To branches, and the second continues from where it
    // stopped. Entries +3, -1, +5 from index 0 give circulated 2, 4, 0 and a backward start of 2.
    backwardStart[m] = forward;
    for (int i = first; i < end; ++i)
      if (meshes.entries[i] < 0) circulated[forward++] = -meshes.entries[i] - 1;
    fanEntryStart[m + 1] = static_cast<int>(fanEntries.size());
    // A mesh without entries has no loop to correct, and a fixed chord must keep its flow.
    if (end > first && keys[meshes.chords[m]] != FIXED_QUANTITY_KEY) adjustable.push_back(m);
  }
}

}  // namespace galv

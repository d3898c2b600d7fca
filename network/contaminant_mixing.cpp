#include "network/contaminant_mixing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace galv {

namespace {

// Below this total outflow a junction divides by it instead.
constexpr double kLeastOutflow = 0.0001;
// A pass that moves no gas flow by more than this has settled.
constexpr double kSettled = 0.00001;

// One branch end at a junction: the record and whether the air flows in to the junction there.
struct End {
  std::int32_t junction;
  int record;
  bool inflow;
};

bool IsSurface(const CBranch& record) { return record.m_bySurfaceState == SURFACE_STATE_FROM_OPEN; }

}  // namespace

ContaminantMixing MixContaminants(const std::vector<CBranch>& records, double threshold,
                                  int maxPasses, const std::vector<std::int32_t>* junctions) {
  const int count = static_cast<int>(records.size());
  ContaminantMixing mixing;
  mixing.gas.resize(count);
  for (int r = 0; r < count; ++r) {
    const CBranch& record = records[r];
    const double start = IsSurface(record) ? record.m_dEmissionRate : record.m_dPressureDrop;
    mixing.gas[r] = start < threshold ? 0.0 : start;
  }

  // The ends of every junction, junctions in number order and each one's ends in record order.
  // The air arrives at the To end of a branch with a quantity of 0 or more, else at its From end.
  // A branch from a junction back to itself counts once, at its From end.
  std::vector<End> ends;
  ends.reserve(2 * records.size());
  for (int r = 0; r < count; ++r) {
    const bool forward = records[r].m_dQuantity >= 0.0;
    ends.push_back({records[r].m_nFrom, r, !forward});
    if (records[r].m_nTo != records[r].m_nFrom) ends.push_back({records[r].m_nTo, r, forward});
  }
  std::stable_sort(ends.begin(), ends.end(),
                   [](const End& a, const End& b) { return a.junction < b.junction; });
  if (junctions != nullptr) {
    std::unordered_set<std::int32_t> listed(junctions->begin(), junctions->end());
    std::erase_if(ends, [&](const End& end) { return listed.count(end.junction) == 0; });
  }

  bool changed = true;
  while (changed && mixing.passes < maxPasses) {
    changed = false;
    ++mixing.passes;
    for (std::size_t first = 0; first < ends.size();) {
      std::size_t last = first;
      double in = 0.0;
      double out = 0.0;
      while (last < ends.size() && ends[last].junction == ends[first].junction) {
        const End& end = ends[last++];
        if (end.inflow)
          in += mixing.gas[end.record];
        else
          out += std::fabs(records[end.record].m_dQuantity);
      }
      if (out < kLeastOutflow) out = kLeastOutflow;
      for (std::size_t e = first; e < last; ++e) {
        if (ends[e].inflow || IsSurface(records[ends[e].record])) continue;
        const CBranch& record = records[ends[e].record];
        const double gas = record.m_dEmissionRate + in * std::fabs(record.m_dQuantity) / out;
        double& value = mixing.gas[ends[e].record];
        if (std::fabs(gas - value) > kSettled) changed = true;
        value = gas;
      }
      first = last;
    }
  }
  return mixing;
}

}  // namespace galv

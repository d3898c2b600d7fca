#include "network/atmosphere_closure.h"

#include <cstddef>
#include <unordered_set>

namespace galv {

namespace {

bool InAtmosphere(const JunctionRecords& junctions, std::int32_t number) {
  const auto found = junctions.find(number);
  return found != junctions.end() && found->second.m_nInAtmosphere != 0;
}

int Attached(const std::unordered_map<std::int32_t, int>& counts, std::int32_t number) {
  const auto found = counts.find(number);
  return found == counts.end() ? 0 : found->second;
}

// An extra branch from an open end to the atmosphere: a K-factor branch without resistance.
CBranch AtmosphereBranch(std::int32_t from, std::int32_t atmosphere) {
  CBranch branch;
  branch.m_nBranchID = -1;
  branch.m_nFrom = from;
  branch.m_nTo = atmosphere;
  branch.m_dCalculatedResistance = 0.0;
  return branch;
}

}  // namespace

std::int32_t AtmosphereJunctionNumber(const JunctionRecords& junctions,
                                      const std::vector<CBranch>& branches, std::int32_t start) {
  std::unordered_set<std::int32_t> used;
  used.reserve(2 * branches.size());
  for (const CBranch& branch : branches) {
    used.insert(branch.m_nFrom);
    used.insert(branch.m_nTo);
  }
  std::int32_t number = start < 1 ? 1 : start;
  while (junctions.count(number) != 0 || used.count(number) != 0) ++number;
  return number;
}

std::unordered_map<std::int32_t, int> CountBranchEnds(const std::vector<CBranch>& branches) {
  std::unordered_map<std::int32_t, int> counts;
  counts.reserve(branches.size());
  for (const CBranch& branch : branches) {
    ++counts[branch.m_nFrom];
    ++counts[branch.m_nTo];
  }
  return counts;
}

AtmosphereClosure CloseAtAtmosphere(std::vector<CBranch>& branches,
                                    const JunctionRecords& junctions, std::int32_t atmosphere,
                                    const std::function<bool(std::int32_t junction)>& confirmJoin) {
  AtmosphereClosure closure;
  const std::size_t count = branches.size();
  const std::unordered_map<std::int32_t, int> attached = CountBranchEnds(branches);
  std::vector<std::uint8_t> loadedStates(count);
  for (std::size_t b = 0; b < count; ++b) loadedStates[b] = branches[b].m_bySurfaceState;

  // The extra branches go straight to the end of the list (a caller that knows how many there
  // will be has made room for them).
  for (std::size_t b = 0; b < count && !closure.cancelled; ++b) {
    for (const bool fromEnd : {true, false}) {
      const std::int32_t junction = fromEnd ? branches[b].m_nFrom : branches[b].m_nTo;
      if (!InAtmosphere(junctions, junction)) continue;
      if (Attached(attached, junction) > 1 && !confirmJoin(junction)) {
        closure.cancelled = true;
        break;
      }
      branches[b].m_bySurfaceState = fromEnd ? SURFACE_STATE_FROM_OPEN : SURFACE_STATE_TO_OPEN;
      branches.push_back(AtmosphereBranch(junction, atmosphere));
    }
  }
  const auto noteSurfaceStates = [&] {
    for (std::size_t b = 0; b < count; ++b)
      if (branches[b].m_bySurfaceState != loadedStates[b])
        closure.surfaceStates.push_back({b, branches[b].m_bySurfaceState});
  };
  if (closure.cancelled) {
    // A refused closure adds no branch; the ends marked open before the refusal stay marked.
    branches.erase(branches.begin() + static_cast<std::ptrdiff_t>(count), branches.end());
    noteSurfaceStates();
    return closure;
  }

  // Without openings marked, the dead ends are the openings; a branch open at both ends is
  // joined at its From end.
  if (branches.size() == count) {
    for (std::size_t b = 0; b < count; ++b) {
      if (Attached(attached, branches[b].m_nFrom) == 1)
        branches.push_back(AtmosphereBranch(branches[b].m_nFrom, atmosphere));
      else if (Attached(attached, branches[b].m_nTo) == 1)
        branches.push_back(AtmosphereBranch(branches[b].m_nTo, atmosphere));
    }
  }

  noteSurfaceStates();
  closure.extraBranches = static_cast<int>(branches.size() - count);
  return closure;
}

}  // namespace galv

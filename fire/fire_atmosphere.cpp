/*
 * Adds one airway from each opening of the mine to a single new atmosphere junction.
 * JoinFireAtmosphere counts the branch ends, picks the openings and hands each to Joiner, which
 * writes the junction and the joined numbers straight into the result. The first join places the
 * atmosphere junction, and later joins measure their lengths from that place. The new airways wait
 * in Joiner until Finish appends them, so a cancelled call leaves the caller's branches as they
 * were.
 */
#include "fire/fire_atmosphere.h"

#include <cmath>
#include <unordered_set>

#include "network/atmosphere_closure.h"
#include "platform/text/number_helpers.h"

namespace galv {

namespace {

// The distances the model keeps as lengths stop here; farther is a coordinate gone wrong.
constexpr double kMaxDistance = 1e9;

constexpr std::uint8_t kAllKnown = JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN | JUNCTION_Z_KNOWN;

bool InAtmosphere(const JunctionMap& junctions, std::int32_t number) {
  const auto found = junctions.find(number);
  return found != junctions.end() && found->second.m_nInAtmosphere != 0;
}

// Holds the caller's airways, junctions and result by reference, so all three must outlive it.
class Joiner {
 public:
  Joiner(std::vector<CBranch>& airways, const JunctionMap& junctions, double startTemperature,
         int units, std::int32_t firstFree, std::optional<double> newJunctionZ,
         FireAtmosphere& result)
      : airways_(airways), junctions_(junctions), metric_(units == 1), result_(result) {
    CJunction& atmosphere = result_.junction;
    atmosphere.m_nJunctionNumber = AtmosphereJunctionNumber(junctions, airways, firstFree);
    atmosphere.m_nInAtmosphere = 1;
    atmosphere.m_dTemperature = startTemperature;
    // Made as a new junction of the table is: at the height new junctions get.
    if (newJunctionZ) {
      // Stands until the first join, which overwrites it when that junction's height is known.
      atmosphere.m_dZCoord = *newJunctionZ;
      atmosphere.m_byJunctionFlag |= JUNCTION_Z_KNOWN;
    }
    startTemperature_ = startTemperature;
  }

  bool AlreadyJoined(std::int32_t junction) const { return joined_.count(junction) != 0; }

  void Join(std::int32_t number) {
    joined_.insert(number);
    result_.joined.push_back(number);
    const auto found = junctions_.find(number);
    const CJunction* junction = found == junctions_.end() ? nullptr : &found->second;
    CJunction& atmosphere = result_.junction;
    // The atmosphere junction lies beside the first junction joined.
    if (result_.joined.size() == 1 && junction != nullptr) {
      // Works axis by axis: with X and Y known but not Z, the atmosphere junction takes its X and
      // Y from here and keeps the height set in the constructor, if one was given.
      const std::uint8_t known = junction->m_byJunctionFlag & kAllKnown;
      if (known & JUNCTION_X_KNOWN) atmosphere.m_dXCoord = junction->m_dXCoord + 10.0;
      if (known & JUNCTION_Y_KNOWN) atmosphere.m_dYCoord = junction->m_dYCoord + 10.0;
      if (known & JUNCTION_Z_KNOWN) atmosphere.m_dZCoord = junction->m_dZCoord + 10.0;
      atmosphere.m_byJunctionFlag |= known;
    }
    CBranch airway;
    // FireRunBranches::TakeRun keeps only keys above 0, so -1 leaves these airways out of the
    // run's branches.
    airway.m_nBranchID = -1;
    airway.m_nFrom = number;
    airway.m_nTo = atmosphere.m_nJunctionNumber;
    // An opening 10 ft by 10 ft: 100 ft² with 40 ft around it, or 9.29 m² and 12.192 m.
    airway.m_dArea = metric_ ? 9.29 : 100.0;
    airway.m_dPerimeter = metric_ ? 12.192 : 40.0;
    airway.m_dRockTemperature = startTemperature_;
    airway.m_dLength = Distance(junction, atmosphere, number);
    added_.push_back(airway);
  }

  // JoinFireAtmosphere loops over this same vector while joining; appending inside the loop could
  // reallocate it and invalidate the iterators.
  void Finish() { airways_.insert(airways_.end(), added_.begin(), added_.end()); }

 private:
  double Distance(const CJunction* junction, const CJunction& atmosphere, std::int32_t number) {
    if (junction == nullptr || (junction->m_byJunctionFlag & kAllKnown) != kAllKnown ||
        (atmosphere.m_byJunctionFlag & kAllKnown) != kAllKnown)
      return 0.0;
    const double dx = junction->m_dXCoord - atmosphere.m_dXCoord;
    const double dy = junction->m_dYCoord - atmosphere.m_dYCoord;
    const double dz = junction->m_dZCoord - atmosphere.m_dZCoord;
    // The first joined junction, when its coordinates are all known, is 10 away on each axis:
    // sqrt(300) = 17.32, kept as 17.3.
    const double distance = RoundToPlaces(std::sqrt(dx * dx + dy * dy + dz * dz), 1);
    // Written as a negation so that a NaN distance is listed too.
    if (!(distance <= kMaxDistance)) result_.tooFar.push_back(number);
    return distance;
  }

  std::vector<CBranch>& airways_;
  const JunctionMap& junctions_;
  bool metric_;
  double startTemperature_ = 0.0;
  FireAtmosphere& result_;
  std::unordered_set<std::int32_t> joined_;
  std::vector<CBranch> added_;
};

}  // namespace

FireAtmosphere JoinFireAtmosphere(std::vector<CBranch>& airways, const JunctionMap& junctions,
                                  double startTemperature, int units,
                                  const std::function<bool(std::int32_t junction)>& confirmJoin,
                                  std::int32_t firstFree, std::optional<double> newJunctionZ) {
  FireAtmosphere result;
  Joiner joiner(airways, junctions, startTemperature, units, firstFree, newJunctionZ, result);
  const std::unordered_map<std::int32_t, int> attached = CountBranchEnds(airways);
  const auto branchesAt = [&](std::int32_t junction) {
    const auto found = attached.find(junction);
    return found == attached.end() ? 0 : found->second;
  };

  // 1. The junctions marked in the atmosphere, From end before To end, branch by branch; each
  //    joined once, asked once when several branches meet there.
  for (const CBranch& branch : airways) {
    for (const std::int32_t junction : {branch.m_nFrom, branch.m_nTo}) {
      if (!InAtmosphere(junctions, junction) || joiner.AlreadyJoined(junction)) continue;
      // Declining returns before Finish: junctions joined earlier stay listed in the result, but
      // no airway is appended.
      if (branchesAt(junction) > 1 && !confirmJoin(junction)) {
        result.cancelled = true;
        return result;
      }
      joiner.Join(junction);
    }
  }

  // 2. None marked: the dead ends of the branches that are not excluded, the From end first.
  if (result.joined.empty()) {
    for (const CBranch& branch : airways) {
      if (branch.m_nExcluded != 0) continue;
      // A branch with two dead ends is joined at its From end only.
      if (branchesAt(branch.m_nFrom) == 1)
        joiner.Join(branch.m_nFrom);
      else if (branchesAt(branch.m_nTo) == 1)
        joiner.Join(branch.m_nTo);
    }
  }
  joiner.Finish();
  return result;
}

}  // namespace galv

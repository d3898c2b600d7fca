#pragma once
// The fire run's atmosphere: one junction that stands for the outside air, and an airway from
// each opening of the mine to it, so that the kernel sees where air enters and leaves. They
// exist in the kernel's deck only; the model's junction table is not changed.
//
// Openings are the junctions marked in the atmosphere, each joined once (where several branches
// meet at one, the user is asked once whether to go on); when the model marks none, the dead
// ends of the branches that are not excluded.
//
// Tests: tests/fire/fire_atmosphere_test.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "network/branch_record.h"
#include "network/junction_record.h"

namespace galv {

struct FireAtmosphere {
  // The user declined to join a junction: the run stops.
  bool cancelled = false;
  // The atmosphere junction: the least number from firstFree on that no junction has and no
  // branch uses, [In Atmosphere] set, the start temperature, the new junctions' height when one
  // is given (the active group's default), and the first joined junction's known coordinates
  // plus 10 (on an axis where that junction's coordinate is unknown, the atmosphere junction's
  // stays as it was).
  CJunction junction;
  // The joined junctions in the order they were joined.
  std::vector<std::int32_t> joined;
  // Joined junctions farther than 1e9 from the atmosphere junction (their airway keeps that
  // length; the user is told).
  std::vector<std::int32_t> tooFar;
};

// Joins the openings of the network to the atmosphere: appends to airways (the model's
// branches, none of them joined yet) one airway per joined junction: from the junction to the
// atmosphere junction, BranchID -1, the cross-section of a large opening (9.29 m² and 12.192 m,
// or 100 ft² and 40 ft), the start temperature as its rock temperature, and the distance between
// the two junctions as its length (0 when a coordinate is unknown). confirmJoin is asked for a
// marked junction where several branches meet; false cancels (airways are then as they were).
// The search for the atmosphere junction's number starts at firstFree, the junction table's
// next free number (which passes over the numbers the table gave up); newJunctionZ is the
// height a new junction of the table gets.
FireAtmosphere JoinFireAtmosphere(std::vector<CBranch>& airways, const JunctionMap& junctions,
                                  double startTemperature, int units,
                                  const std::function<bool(std::int32_t junction)>& confirmJoin,
                                  std::int32_t firstFree = 1,
                                  std::optional<double> newJunctionZ = std::nullopt);

}  // namespace galv

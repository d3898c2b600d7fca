#pragma once
// One junction of the network.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "network/airway_record.h"

namespace galv {

// Bits of [Junction Flag]: a coordinate without its bit is unknown whatever number is stored.
enum JunctionFlag : std::uint8_t {
  JUNCTION_X_KNOWN = 1,
  JUNCTION_Y_KNOWN = 2,
  JUNCTION_Z_KNOWN = 4,
};

class CJunction {
 public:
  int m_nJunctionNumber = 0;
  double m_dXCoord = 0.0;
  double m_dYCoord = 0.0;
  double m_dZCoord = 0.0;
  int m_nGroupID = -1;
  double m_dRelativePressure = 0.0;
  std::uint8_t m_byJunctionFlag = 0;  // JunctionFlag bits
  double m_dTemperature = 0.0;
  double m_dFumes = 0.0;  // a fire run's fumes at a time step
  double m_dMethane = 0.0;
  int m_nCriticalCondition = 0;  // a fire run's critical condition at a time step (1)
  int m_nBranchesAttached = 0;
  int m_nInAtmosphere = 0;
  int m_nVisible = 1;
  int m_nWorkInt2 = 0;
  int m_nWorkInt3 = 0;
  int m_nWorkInt4 = 0;

  // The cross-sections of the branches that end here. Not owned: the document's airway list
  // owns them, and empties this list before it frees them.
  std::vector<CAirway*> m_airways;

  // Every value (the cross-sections by their address).
  bool operator==(const CJunction&) const = default;
};

// Junction records by number, as the loaders fill them for the calculations.
using JunctionMap = std::unordered_map<std::int32_t, CJunction>;

}  // namespace galv

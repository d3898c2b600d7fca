#pragma once
// One branch cross-section, for the three-dimensional view: its profile (CAirwayProfile), length,
// area and perimeter.
#include <cstdint>

#include "network/airway_profile.h"

namespace galv {

class CAirway : public CAirwayProfile {
 public:
  int m_nBranchID = -1;
  int m_nFrom = 0;
  int m_nTo = 0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  std::uint8_t m_byAutoArea = 1;
  std::uint8_t m_byAutoRibHeight = 1;
  int m_nExcluded = 0;
  int m_nInAtmosphere = 0;
};

}  // namespace galv

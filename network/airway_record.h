#pragma once
// One branch cross-section, for the three-dimensional view.
#include <cstdint>

namespace galv {

class CAirway {
 public:
  int m_nBranchID = -1;
  int m_nFrom = 0;
  int m_nTo = 0;
  int m_nAirwayProfile = 0;
  double m_dDiameter = 0.0;
  double m_dInvertHeight = 0.0;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
  double m_dRibHeight = 0.0;
  double m_dArchFactor = 93.0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  std::uint8_t m_byAutoArea = 1;
  std::uint8_t m_byAutoRibHeight = 1;
  int m_nExcluded = 0;
  int m_nInAtmosphere = 0;
};

}  // namespace galv

#pragma once
// The airway profile as the model's records keep it: [Airway Profile] and the dimensions that
// describe it, in the model's length unit. The branch, the template and the cross-section of
// the three-dimensional view carry it, and so do the branch and template tables that exchange
// it with the file.
namespace galv {

class CAirwayProfile {
 public:
  int m_nAirwayProfile = 0;  // rectangular, circular or arched (AirwayProfile)
  double m_dDiameter = 0.0;
  double m_dInvertHeight = 0.0;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
  double m_dRibHeight = 0.0;
  double m_dArchFactor = 93.0;

  bool operator==(const CAirwayProfile&) const = default;
};

}  // namespace galv

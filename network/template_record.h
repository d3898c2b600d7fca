/*
 * Holds the values of one branch template on top of those of CAirwayProfile. It adds no methods,
 * only defaults, so a new object is a usable blank until its fields are filled.
 */
#pragma once
// One branch template: the in-memory form of a [BranchTemplateData] row.
#include <cstdint>
#include <string>

#include "network/airway_profile.h"
#include "network/branch_record.h"

namespace galv {

class CTemplate : public CAirwayProfile {
 public:
  // Starts at -1, as m_nGroupID does, which keeps an unfilled record apart from one with ID 0.
  int m_nTemplateID = -1;
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  int m_nReserved3 = 0;
  // Starts at 1, like m_byAutoArea and m_byAutoRibHeight; the other byte fields start at 0.
  std::uint8_t m_byAutoLength = 1;
  std::uint8_t m_byBranchCode = 0;
  std::uint8_t m_byReserved1 = 0;
  std::uint8_t m_bySymbol = 0;
  int m_nType = BRANCH_TYPE_KFACTOR;
  double m_dArea = 0.0;
  std::string m_strDescription;
  std::string m_strTemplateName;
  double m_dEquivelentLength = 0.0;  // the column's own spelling
  double m_dKFactor = 0.0;
  double m_dLength = 0.0;
  // Starts at 1.0, which is neutral as a factor; the other doubles declared here start at 0.0.
  double m_dParallelFactor = 1.0;
  double m_dReserved1 = 0.0;
  double m_dPressureDrop = 0.0;
  double m_dPerimeter = 0.0;
  double m_dQuantity = 0.0;
  double m_dResistance = 0.0;
  double m_dRPerL = 0.0;
  double m_dReserved2 = 0.0;
  double m_dReserved3 = 0.0;
  int m_nReserved4 = 0;
  int m_nGroupID = -1;
  double m_dReserved4 = 0.0;
  double m_dReserved5 = 0.0;
  double m_dReserved6 = 0.0;
  double m_dReserved7 = 0.0;
  double m_dReserved8 = 0.0;
  double m_dReserved9 = 0.0;
  double m_dReserved10 = 0.0;
  double m_dReserved11 = 0.0;
  std::string m_strNote1;
  std::string m_strNote2;
  std::string m_strNote3;
  std::string m_strNote4;
  std::uint8_t m_byAutoArea = 1;
  std::uint8_t m_byAutoRibHeight = 1;
  int m_nExcluded = 0;
  int m_nReserved5 = 0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dAvgRockTemperature = 0.0;
  double m_dCH4EmissionRate = 0.0;
  double m_dCH4EmissionPerUnitArea = 0.0;
};

}  // namespace galv

#pragma once
// Records through which the fire-simulation front end reads its inputs from the fire tables.
// The fields without a name of their own are used only by the fire front end, which gives them
// their meaning.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/branch_record.h"
#include "platform/docview/object.h"

namespace galv {

// One airway of the fire network: its basic data and the rock and gas values of its common data.
class CSorvantaData {
 public:
  int m_nAirwayID = -1;
  int m_nReservedID = -1;
  int m_nFrom = 0;
  int m_nTo = 0;
  int m_nType = BRANCH_TYPE_KFACTOR;
  double m_dResistance = 0.0;
  double m_dReserved1 = 0.0;
  double m_dAirflow = 0.0;
  std::string m_strReserved1;
  std::uint8_t m_byReserved1 = 0;
  double m_dReserved2 = 0.0;
  std::uint8_t m_byReserved2 = 0;
  std::uint8_t m_byReserved3 = 0;
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  double m_dReserved3[5] = {};
  int m_nReserved3 = 0;
  double m_dReserved4[3] = {};
  std::uint8_t m_byReserved4 = 1;
  int m_nReserved4 = 0;
  std::vector<std::unique_ptr<CObject>> m_records;  // further records of the airway, owned
  std::string m_strReserved2;
  double m_dRockTemp = 0.0;
  double m_dCH4Prod = 0.0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dHeadloss = 0.0;
  int m_nReserved5 = 0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  double m_dElevDiff = 0.0;
  double m_dReserved5[6] = {};
  int m_nReserved6 = 0;
  int m_nReserved7 = 0;
};

// One fire contaminant source ([SRContaminants] row).
class CSRContaminant {
 public:
  int m_nRecordID = -1;
  int m_nBranchID = -1;
  int m_nRow = 0;
  int m_nFrom = 0;
  int m_nTo = 0;
  double m_dFlowRate = 0.0;
  double m_dConcentration = 0.0;
  double m_dHeatTransfer = 0.0;
  double m_dO2Concentration = 0.0;
  double m_dContaminantProduction = 0.0;
  double m_dHeatProduction = 0.0;
  double m_dReferenceQ = 0.0;
  int m_nLeadTime = 0;
  std::string m_strDescription;
};

// One timed event of the fire time table ([Sorvanta Time Table] row).
class CSRTimeTable {
 public:
  int m_nRecordID = -1;
  int m_nEventType = 0;  // SorvaEventType
  int m_nEventTime = 0;
  int m_nBranchID = 0;
  int m_nAirwayID = 0;
  int m_nJunction = 0;
  double m_dResistance = 0.0;
  double m_dQF[5] = {};  // fan curve quantities QF1-QF5
  double m_dPF[5] = {};  // fan curve pressures PF1-PF5
  double m_dFlowRate = 0.0;
  double m_dConcentration = 0.0;
  double m_dHeatTransfer = 0.0;
  double m_dO2Concentration = 0.0;
  double m_dContaminantProduction = 0.0;
  double m_dHeatProduction = 0.0;
  double m_dReferenceQ = 0.0;
  int m_nReserved1 = 0;
  int m_nTimeIncrement = 0;
  int m_nTimeInterval = 0;
  int m_nLeadTime = 0;
  std::string m_strDescription;
};

}  // namespace galv

#pragma once
// Records through which the fire-simulation front end exchanges its results with the fire
// tables. The fields without a name of their own are used only by the fire front end, which
// gives them their meaning.
#include <string>

namespace galv {

// One fire result of one airway at one time index ([SorvaPhaseData] row).
class CSRPhaseData {
 public:
  int m_nAirwayID = -1;
  int m_nTimeIndex = -1;
  int m_nElapsedTime = -1;
  std::string m_strTimeUnits;

  double m_dWork[10] = {};  // working values
  int m_nWork = 0;

  int m_nAirwayCriticalCondition = 0;
  int m_nACCFromID = -1;
  int m_nACCToID = -1;
  double m_dACCCH4Pct = 0.0;
  double m_dACCFumesPct = 0.0;
  double m_dACCTemperature = 0.0;
  double m_dACCHeadloss = 0.0;

  int m_nAirwayBackflow = 0;
  int m_nAirwayRecirculation = 0;

  int m_nIsFumeFront = 0;
  int m_nFFDFromID = -1;
  double m_dFFDPosition = 0.0;
  double m_dFFDTemperature = 0.0;
  double m_dFFDFume = 0.0;
  double m_dFFDMethane = 0.0;

  int m_nIsHeatSource = 0;
  double m_dHSDTemperature = 0.0;
  double m_dHSDFume = 0.0;
  double m_dHSDO2Left = 0.0;
  double m_dHSDHeatInput = 0.0;
  double m_dHSDAirflow = 0.0;

  // The airway's junctions, which no phase column holds.
  int m_nFrom = -1;
  int m_nTo = -1;
  int m_nReservedID3 = -1;

  double m_dAirflow = 0.0;
  double m_dAverageTemp = 0.0;
  double m_dDeltaQ = 0.0;
  double m_dFumes = 0.0;
  double m_dHeadloss = 0.0;
  double m_dMethane = 0.0;
  double m_dTempAtEnd = 0.0;
};

// One fume-front position ([SorvaFumeFrontData] row); Position in metres and Temp in degrees
// Celsius once loaded into a metric model.
class CFumeFrontData {
 public:
  int m_nRecordID = 0;
  int m_nAirwayID = 0;
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  int m_nFrom = 0;
  int m_nElapsedTime = 0;
  int m_nTimeIndex = 0;
  double m_dPosition = 0.0;
  double m_dTemp = 0.0;
  double m_dFume = 0.0;
  double m_dMethane = 0.0;
  double m_dReserved1 = 0.0;
};

// One heat source ([SorvaHeatSourcesData] row).
class CHeatData {
 public:
  int m_nRecordID = 0;
  int m_nAirwayID = 0;
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  int m_nElapsedTime = 0;
  int m_nTimeIndex = 0;
  double m_dTemp = 0.0;
  double m_dFume = 0.0;
  double m_dO2Left = 0.0;
  double m_dHeatInput = 0.0;
  double m_dAirFlow = 0.0;
};

// One entry of a recirculation path ([SorvaRecircPathData] row).
class CRecirculationData {
 public:
  int m_nRecordID = 0;
  int m_nAirwayID = 0;
  int m_nJunctionID = 0;
  int m_nElapsedTime = 0;
  int m_nTimeIndex = 0;
};

// One airflow reversal ([SorvaReverseAirflowData] row).
class CAirflowReversalData {
 public:
  int m_nRecordID = 0;
  int m_nAirwayID = 0;
  int m_nFrom = 0;
  int m_nTo = 0;
  int m_nElapsedTime = 0;
  int m_nTimeIndex = 0;
};

// One airway critical condition ([SorvaAirwayCritCondData] row).
class CAirwayCriticalData {
 public:
  int m_nRecordID = 0;
  int m_nAirwayID = 0;
  int m_nFrom = 0;
  int m_nTo = 0;
  int m_nElapsedTime = 0;
  int m_nTimeIndex = 0;
  double m_dCH4Pct = 0.0;
  double m_dFumesPct = 0.0;
  double m_dTempF = 0.0;
  double m_dHeadloss = 0.0;
};

}  // namespace galv

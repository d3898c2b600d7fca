#pragma once
// Recordsets of the fire results that come from the kernel's listing alone: its statements and
// reference values, the network results, reversals and concentration parameters (tables the
// listing parser leaves empty: their values go to the common data and the phase rows), the heat
// and contaminant source parameters and the recirculation paths. Values are in the kernel's
// imperial units and are shown as they are stored.
//
// Tests: tests/fire/sorva_parser_sets_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "fire/fire_dialog_data.h"
#include "fire/sorva_result_sets.h"

namespace galv {

// [SorvaStatementData]: one statement of the kernel per row.
class CSorvaAttDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaAttDataSet(CDaoDatabase* pDatabase);

  std::int32_t m_nAttID = 0;
  std::string m_strStatement;
};

// [SorvaRefData]: the reference temperature and density of the run.
class CSorvaRefDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaRefDataSet(CDaoDatabase* pDatabase);

  double m_dRefDensity = 0.0;
  double m_dRefTemp = 0.0;
  std::int32_t m_nRefID = 0;
};

// [SorvaNetCalcResultsData].
class CSorvaNcrDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaNcrDataSet(CDaoDatabase* pDatabase);

  double m_dAirflow = 0.0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  double m_dHeadloss = 0.0;
  double m_dResistance = 0.0;
  std::int32_t m_nTo = 0;
  short m_nType = 0;
};

// [SorvaReverseAirflowData].
class CSorvaRadDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaRadDataSet(CDaoDatabase* pDatabase);

  std::int32_t m_nRadID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nElapsedTime = 0;
  std::int32_t m_nTimeIndex = 0;
};

// [SorvaConcTempParamData].
class CSorvaCtpDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaCtpDataSet(CDaoDatabase* pDatabase);

  std::int32_t m_nAirwayID = -1;
  double m_dCH4Prod = 0.0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dElevDiff = 0.0;
  std::int32_t m_nFrom = 0;
  double m_dRockTemp = 0.0;
  std::int32_t m_nTo = 0;
};

// [SorvaHeatContamParamData]: the heat and contaminant sources the kernel was given, by airway.
class CSorvaHcpDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaHcpDataSet(CDaoDatabase* pDatabase);

  // Makes the airway's row current (at once when it is); false when there is none.
  bool FindByAirway(std::int32_t airwayId);
  // The airway's eight parameters into the dialog; false, the dialog untouched, when none.
  bool GetHeatContamParams(std::int32_t airwayId, HeatContamDialogData& dialog);

  std::int32_t m_nAirwayID = -1;
  double m_dFixedFlux = 0.0;
  double m_dFixedHeat = 0.0;
  double m_dFixedPctConc = 0.0;
  double m_dFuelRichFumes = 0.0;
  double m_dFuelRichHeat = 0.0;
  double m_dLeadingT = 0.0;
  double m_dO2RichPctO2 = 0.0;
  double m_dRefQ = 0.0;
};

// [SorvaRecircPathData]: the airways and junctions of the recirculation paths per time step.
class CSorvaRcpDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaRcpDataSet(CDaoDatabase* pDatabase);

  // As the base's, answering the new row's airway.
  std::int32_t AddFromParser(const std::vector<std::string>& names,
                             const std::vector<std::string>& values);

  std::int32_t m_nRcpID = 0;
  std::int32_t m_nJunctionID = -1;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nElapsedTime = 0;
  std::int32_t m_nTimeIndex = 0;
};

}  // namespace galv

#pragma once
// Recordsets of the fire results of junctions and of critical conditions at each time step: the
// air leaving each junction ([SorvaAirJunctionParamsData]), the junctions and airways where a
// limit was passed ([SorvaJunctionCritCondData], [SorvaAirwayCritCondData]). Values are in the
// kernel's imperial units; the junction loaders convert temperatures to °C with units 1.
//
// Tests: tests/fire/sorva_parser_sets_test.cpp.
#include <cstdint>
#include <string>

#include "fire/fire_dialog_data.h"
#include "fire/fire_result_containers.h"
#include "fire/sorva_result_sets.h"
#include "network/junction_record.h"

namespace galv {

// [SorvaAirJunctionParamsData].
class CSorvaAjpDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaAjpDataSet(CDaoDatabase* pDatabase);
  // The temperature, fumes and methane of every junction of the map that has a row at the time
  // index, its critical flag cleared, taken by junction through one indexed query (the set
  // itself is left unfiltered). 1.
  int LoadTimeIndex(JunctionMap& junctions, std::int32_t timeIndex, int units);
  // The rows of the time index, by junction (rows of one junction as stored), each handed to
  // visit() as those values (not critical): one indexed query reading their columns alone, the
  // set itself left as it was.
  void ReadTimeIndex(std::int32_t timeIndex, int units, const JunctionStepVisit& visit);

  std::int32_t m_nAjpID = 0;
  std::int32_t m_nJunctionID = -1;
  std::int32_t m_nElapsedTime = 0;
  std::string m_strTimeUnits;
  double m_dTemp = 0.0;
  double m_dFumes = 0.0;
  double m_dMethane = 0.0;
  std::int32_t m_nTimeIndex = -1;
};

// [SorvaJunctionCritCondData].
class CSorvaJccDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaJccDataSet(CDaoDatabase* pDatabase);
  // Makes the junction's row at the time index current (at once when it is); false when none.
  bool FindAtTimeIndex(std::int32_t junctionId, std::int32_t timeIndex);
  bool Exists(std::int32_t junctionId, std::int32_t timeIndex) {
    return FindAtTimeIndex(junctionId, timeIndex);
  }
  // The row into the dialog, as stored; false, the dialog untouched, when there is none.
  bool GetAtTimeIndex(std::int32_t junctionId, std::int32_t timeIndex,
                      JunctionCriticalDialogData& dialog);
  // As CSorvaAjpDataSet's, with the critical values (temperature, fumes %, CH4 %) and the
  // critical flag set.
  int LoadTimeIndex(JunctionMap& junctions, std::int32_t timeIndex, int units);
  void ReadTimeIndex(std::int32_t timeIndex, int units, const JunctionStepVisit& visit);

  std::int32_t m_nJccID = 0;
  std::int32_t m_nJunctionID = -1;
  std::int32_t m_nElapsedTime = 0;
  double m_dCH4Pct = 0.0;
  double m_dFumesPct = 0.0;
  double m_dTempF = 0.0;
  std::int32_t m_nTimeIndex = 0;
};

// [SorvaAirwayCritCondData].
class CSorvaAccDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaAccDataSet(CDaoDatabase* pDatabase);
  bool FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex);
  bool GetAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex,
                      BranchCriticalDialogData& dialog);

  std::int32_t m_nAccID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nElapsedTime = 0;
  double m_dCH4Pct = 0.0;
  double m_dFumesPct = 0.0;
  double m_dTempF = 0.0;
  double m_dHeadloss = 0.0;
  std::int32_t m_nTimeIndex = 0;
};

}  // namespace galv

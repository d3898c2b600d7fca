#pragma once
// The fire state of every airway at every time step ([SorvaPhaseData]): the values the views
// show, the flags of reversal, recirculation and critical conditions, and the fume-front and
// heat-source values. Values are in the kernel's imperial units.
//
// Tests: tests/fire/sorva_result_sets_test.cpp.
#include <cstdint>
#include <functional>
#include <string>

#include "fire/fire_result_containers.h"
#include "fire/sorva_result_sets.h"
#include "network/fire_result_records.h"

namespace galv {

class CSorvaPhaseDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaPhaseDataSet(CDaoDatabase* pDatabase);

  // Adds a row holding every value of the record (not its junctions); answers its airway.
  std::int32_t AddRecord(const CSRPhaseData& record);
  // Makes the row of the airway at the time index current: at once when the current row is it,
  // else by a search of the whole table. False when there is none.
  bool FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex);
  // Mark the airway's row at the time index (the record's) as reversed, on a recirculation path,
  // in a critical condition, a fume front or a heat source, with the record's values; 1, or 0
  // (nothing written) when there is no such row. A flag once set stays.
  int SetBackflow(std::int32_t airwayId, std::int32_t timeIndex);
  int SetRecirculation(std::int32_t airwayId, std::int32_t timeIndex);
  int SetCriticalCondition(std::int32_t airwayId, const CAirwayCriticalData& critical);
  int SetFumeFront(std::int32_t airwayId, const CFumeFrontData& front);
  int SetHeatSource(std::int32_t airwayId, const CHeatData& heat);
  // The rows of a time index, by airway (rows of one airway as stored), after a blank element 0,
  // read by one indexed query (the set itself is left unfiltered). 1 with the array untouched
  // for an empty table; 0 when the set cannot be requeried; else 1.
  int LoadByTimeIndex(SorvaPhaseArray& array, std::int32_t timeIndex);
  // The rows of a time index as LoadByTimeIndex orders them, with only the values a drawing
  // view takes from a row (ApplySorvaTimeStep, fire_time_steps.h; the others as a new record
  // holds them), each handed to visit() in one record used again for every row: one indexed
  // query reading those columns alone, the set itself left as it was. For the views, which load
  // a step at every step of playback.
  void ReadViewValues(std::int32_t timeIndex,
                      const std::function<void(const CSRPhaseData&)>& visit);
  // The last time index from -1 to upTo whose rows the table holds, and its elapsed time and
  // time units (of its first row); false when the table holds no row in that range. The steps
  // of a run's results follow each other without a gap (a listing with one is not read), so the
  // index is found by halving the range, a few indexed reads.
  bool LastTimeStep(std::int32_t upTo, std::int32_t& timeIndex, std::int32_t& elapsedTime,
                    std::string& timeUnits);

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  std::string m_strTimeUnits;
  double m_dAirflow = 0.0;
  double m_dAverageTemp = 0.0;
  double m_dDeltaQ = 0.0;
  double m_dFumes = 0.0;
  double m_dHeadloss = 0.0;
  double m_dMethane = 0.0;
  double m_dTempAtEnd = 0.0;
  bool m_bAirwayCriticalCondition = false;
  bool m_bAirwayBackflow = false;
  bool m_bAirwayRecirculation = false;
  std::int32_t m_nACCFromID = -1;
  std::int32_t m_nACCToID = -1;
  double m_dACCCH4Pct = 0.0;
  double m_dACCFumesPct = 0.0;
  double m_dACCTemperature = 0.0;
  double m_dACCHeadloss = 0.0;
  bool m_bIsFumeFront = false;
  std::int32_t m_nFFDFromID = -1;
  double m_dFFDPosition = 0.0;
  double m_dFFDTemperature = 0.0;
  double m_dFFDFume = 0.0;
  double m_dFFDMethane = 0.0;
  bool m_bIsHeatSource = false;
  double m_dHSDTemperature = 0.0;
  double m_dHSDFume = 0.0;
  double m_dHSDO2Left = 0.0;
  double m_dHSDHeatInput = 0.0;
  double m_dHSDAirflow = 0.0;

 private:
  // The record into the members, and the members into the record (its From and To left alone).
  void AssignFrom(const CSRPhaseData& record);
  void CopyTo(CSRPhaseData& record) const;
  int SetFlag(std::int32_t airwayId, std::int32_t timeIndex, bool& flag);
};

}  // namespace galv

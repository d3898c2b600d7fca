/*
 * Stores a fire run's airway values by airway and time index, and moves them between the table,
 * CSRPhaseData records and visitors. AddRecord must have stored a row before the Set methods can
 * mark it, because they edit an existing row and answer 0 when there is none. They work through
 * the bound members, so they also change which row is current. ReadViewValues fills a record
 * straight from selected columns instead, and LastTimeStep searches the time indexes for the last
 * one with rows.
 */
#include "fire/sorva_phase_data_set.h"

#include <string_view>
#include <vector>

#include "platform/text/number_text.h"

namespace galv {

// A column added here also needs its line in AssignFrom and CopyTo, or its value is lost on the
// way from or to a record; ReadViewValues keeps a column list of its own.
CSorvaPhaseDataSet::CSorvaPhaseDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaPhaseData") {
  Column("AirwayID", m_nAirwayID);
  Column("Time Index", m_nTimeIndex);
  Column("Elapsed Time", m_nElapsedTime);
  Column("Time Units", m_strTimeUnits);
  Column("Airflow", m_dAirflow);
  Column("Average Temp", m_dAverageTemp);
  Column("DeltaQ", m_dDeltaQ);
  Column("Fumes", m_dFumes);
  Column("Headloss", m_dHeadloss);
  Column("Methane", m_dMethane);
  Column("Temp at End", m_dTempAtEnd);
  Column("Airway Critical Condition", m_bAirwayCriticalCondition);
  Column("Airway Backflow", m_bAirwayBackflow);
  Column("Airway Recirculation", m_bAirwayRecirculation);
  Column("ACC FromID", m_nACCFromID);
  Column("ACC ToID", m_nACCToID);
  Column("ACC CH4 Pct", m_dACCCH4Pct);
  Column("ACC Fumes Pct", m_dACCFumesPct);
  Column("ACC Temperature", m_dACCTemperature);
  Column("ACC Headloss", m_dACCHeadloss);
  Column("Is Fume Front", m_bIsFumeFront);
  Column("FFD FromID", m_nFFDFromID);
  Column("FFD Position", m_dFFDPosition);
  Column("FFD Temperature", m_dFFDTemperature);
  Column("FFD Fume", m_dFFDFume);
  Column("FFD Methane", m_dFFDMethane);
  Column("Is Heat Source", m_bIsHeatSource);
  Column("HSD Temperature", m_dHSDTemperature);
  Column("HSD Fume", m_dHSDFume);
  Column("HSD O2 Left", m_dHSDO2Left);
  Column("HSD Heat Input", m_dHSDHeatInput);
  Column("HSD Airflow", m_dHSDAirflow);
}

void CSorvaPhaseDataSet::AssignFrom(const CSRPhaseData& record) {
  m_nAirwayID = record.m_nAirwayID;
  m_nTimeIndex = record.m_nTimeIndex;
  m_nElapsedTime = record.m_nElapsedTime;
  m_strTimeUnits = record.m_strTimeUnits;
  m_dAirflow = record.m_dAirflow;
  m_dAverageTemp = record.m_dAverageTemp;
  m_dDeltaQ = record.m_dDeltaQ;
  m_dFumes = record.m_dFumes;
  m_dHeadloss = record.m_dHeadloss;
  m_dMethane = record.m_dMethane;
  m_dTempAtEnd = record.m_dTempAtEnd;
  // The record's integer flags are reduced to yes or no: a 2 given here comes back from CopyTo as
  // 1.
  m_bAirwayCriticalCondition = record.m_nAirwayCriticalCondition != 0;
  m_bAirwayBackflow = record.m_nAirwayBackflow != 0;
  m_bAirwayRecirculation = record.m_nAirwayRecirculation != 0;
  m_nACCFromID = record.m_nACCFromID;
  m_nACCToID = record.m_nACCToID;
  m_dACCCH4Pct = record.m_dACCCH4Pct;
  m_dACCFumesPct = record.m_dACCFumesPct;
  m_dACCTemperature = record.m_dACCTemperature;
  m_dACCHeadloss = record.m_dACCHeadloss;
  m_bIsFumeFront = record.m_nIsFumeFront != 0;
  m_nFFDFromID = record.m_nFFDFromID;
  m_dFFDPosition = record.m_dFFDPosition;
  m_dFFDTemperature = record.m_dFFDTemperature;
  m_dFFDFume = record.m_dFFDFume;
  m_dFFDMethane = record.m_dFFDMethane;
  m_bIsHeatSource = record.m_nIsHeatSource != 0;
  m_dHSDTemperature = record.m_dHSDTemperature;
  m_dHSDFume = record.m_dHSDFume;
  m_dHSDO2Left = record.m_dHSDO2Left;
  m_dHSDHeatInput = record.m_dHSDHeatInput;
  m_dHSDAirflow = record.m_dHSDAirflow;
}

void CSorvaPhaseDataSet::CopyTo(CSRPhaseData& record) const {
  record.m_nAirwayID = m_nAirwayID;
  record.m_nTimeIndex = m_nTimeIndex;
  record.m_nElapsedTime = m_nElapsedTime;
  record.m_strTimeUnits = m_strTimeUnits;
  record.m_dAirflow = m_dAirflow;
  record.m_dAverageTemp = m_dAverageTemp;
  record.m_dDeltaQ = m_dDeltaQ;
  record.m_dFumes = m_dFumes;
  record.m_dHeadloss = m_dHeadloss;
  record.m_dMethane = m_dMethane;
  record.m_dTempAtEnd = m_dTempAtEnd;
  record.m_nAirwayCriticalCondition = m_bAirwayCriticalCondition ? 1 : 0;
  record.m_nAirwayBackflow = m_bAirwayBackflow ? 1 : 0;
  record.m_nAirwayRecirculation = m_bAirwayRecirculation ? 1 : 0;
  record.m_nACCFromID = m_nACCFromID;
  record.m_nACCToID = m_nACCToID;
  record.m_dACCCH4Pct = m_dACCCH4Pct;
  record.m_dACCFumesPct = m_dACCFumesPct;
  record.m_dACCTemperature = m_dACCTemperature;
  record.m_dACCHeadloss = m_dACCHeadloss;
  record.m_nIsFumeFront = m_bIsFumeFront ? 1 : 0;
  record.m_nFFDFromID = m_nFFDFromID;
  record.m_dFFDPosition = m_dFFDPosition;
  record.m_dFFDTemperature = m_dFFDTemperature;
  record.m_dFFDFume = m_dFFDFume;
  record.m_dFFDMethane = m_dFFDMethane;
  record.m_nIsHeatSource = m_bIsHeatSource ? 1 : 0;
  record.m_dHSDTemperature = m_dHSDTemperature;
  record.m_dHSDFume = m_dHSDFume;
  record.m_dHSDO2Left = m_dHSDO2Left;
  record.m_dHSDHeatInput = m_dHSDHeatInput;
  record.m_dHSDAirflow = m_dHSDAirflow;
}

std::int32_t CSorvaPhaseDataSet::AddRecord(const CSRPhaseData& record) {
  // Qualified because this class's own AddRecord hides the base's. The assignment goes in as a
  // callback, so the base decides when the members are filled.
  CModelRecordset::AddRecord([&] { AssignFrom(record); });
  return m_nAirwayID;
}

bool CSorvaPhaseDataSet::FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex) {
  // The criteria need the brackets because the column name Time Index contains a space.
  return FindRow(m_nAirwayID == airwayId && m_nTimeIndex == timeIndex,
                 StringPrintf("[AirwayID] = %d AND [Time Index] = %d", airwayId, timeIndex));
}

// flag has to be one of this set's bound members: the find refreshes it from the row, and Update
// stores it because it is bound. A local bool would change nothing in the table.
int CSorvaPhaseDataSet::SetFlag(std::int32_t airwayId, std::int32_t timeIndex, bool& flag) {
  if (!FindAtTimeIndex(airwayId, timeIndex)) return 0;
  // Edit opens the current row, so it follows the find; the value is set between Edit and Update,
  // as DAO requires.
  Edit();
  flag = true;
  Update();
  return 1;
}

int CSorvaPhaseDataSet::SetBackflow(std::int32_t airwayId, std::int32_t timeIndex) {
  return SetFlag(airwayId, timeIndex, m_bAirwayBackflow);
}

int CSorvaPhaseDataSet::SetRecirculation(std::int32_t airwayId, std::int32_t timeIndex) {
  return SetFlag(airwayId, timeIndex, m_bAirwayRecirculation);
}

// airwayId picks the row together with the time index inside critical; from and to are stored but
// take no part in the search. When the row is missing, nothing is written.
int CSorvaPhaseDataSet::SetCriticalCondition(std::int32_t airwayId,
                                             const CAirwayCriticalData& critical) {
  if (!FindAtTimeIndex(airwayId, critical.m_nTimeIndex)) return 0;
  Edit();
  m_bAirwayCriticalCondition = true;
  m_nACCFromID = critical.m_nFrom;
  m_nACCToID = critical.m_nTo;
  m_dACCCH4Pct = critical.m_dCH4Pct;
  m_dACCFumesPct = critical.m_dFumesPct;
  m_dACCTemperature = critical.m_dTempF;
  m_dACCHeadloss = critical.m_dHeadloss;
  Update();
  return 1;
}

// A second front for the same airway and time index replaces the first, as the row has one set of
// these columns.
int CSorvaPhaseDataSet::SetFumeFront(std::int32_t airwayId, const CFumeFrontData& front) {
  if (!FindAtTimeIndex(airwayId, front.m_nTimeIndex)) return 0;
  Edit();
  m_bIsFumeFront = true;
  m_nFFDFromID = front.m_nFrom;
  m_dFFDPosition = front.m_dPosition;
  m_dFFDTemperature = front.m_dTemp;
  m_dFFDFume = front.m_dFume;
  m_dFFDMethane = front.m_dMethane;
  Update();
  return 1;
}

int CSorvaPhaseDataSet::SetHeatSource(std::int32_t airwayId, const CHeatData& heat) {
  if (!FindAtTimeIndex(airwayId, heat.m_nTimeIndex)) return 0;
  Edit();
  m_bIsHeatSource = true;
  m_dHSDTemperature = heat.m_dTemp;
  m_dHSDFume = heat.m_dFume;
  m_dHSDO2Left = heat.m_dO2Left;
  m_dHSDHeatInput = heat.m_dHeatInput;
  m_dHSDAirflow = heat.m_dAirFlow;
  Update();
  return 1;
}

// Appends to array without clearing it. Answers 0 just when the filter cannot be cleared; an empty
// table gives 1 with array unchanged.
int CSorvaPhaseDataSet::LoadByTimeIndex(SorvaPhaseArray& array, std::int32_t timeIndex) {
  if (!ClearFilter()) return 0;
  if (IsEmptySet()) return 1;
  // A blank record goes in ahead of the rows, even when the time index has none: with an empty
  // array and two rows, the array ends with three entries and the rows sit at positions 1 and 2.
  array.push_back(std::make_unique<CSRPhaseData>());
  ReadRowsAtTimeIndex(timeIndex, "[AirwayID]", [&] {
    auto record = std::make_unique<CSRPhaseData>();
    CopyTo(*record);
    array.push_back(std::move(record));
  });
  return 1;
}

// Hands visit one record that is reused from row to row, so a visitor must copy what it keeps.
// Fields outside the column list, such as the elapsed time and heat source values, stay as a new
// record has them.
void CSorvaPhaseDataSet::ReadViewValues(std::int32_t timeIndex,
                                        const std::function<void(const CSRPhaseData&)>& visit) {
  // The columns ApplyPhase (fire_time_steps.cpp) reads, and the airway it finds the row by.
  static constexpr std::string_view kViewColumns[] = {"AirwayID",
                                                      "Airflow",
                                                      "Methane",
                                                      "Headloss",
                                                      "Is Fume Front",
                                                      "FFD Fume",
                                                      "Fumes",
                                                      "Average Temp",
                                                      "Temp at End",
                                                      "DeltaQ",
                                                      "Airway Backflow",
                                                      "Airway Critical Condition",
                                                      "Airway Recirculation",
                                                      "FFD FromID",
                                                      "FFD Position",
                                                      "Is Heat Source",
                                                      "ACC CH4 Pct",
                                                      "ACC Temperature",
                                                      "ACC Fumes Pct",
                                                      "ACC Headloss"};
  CSRPhaseData record;
  record.m_nTimeIndex = timeIndex;
  ReadColumnsAtTimeIndex(timeIndex, kViewColumns, "AirwayID", [&](const TimeIndexRow& row) {
    // The numbers are positions in kViewColumns; a column inserted in the middle shifts the ones
    // after it.
    record.m_nAirwayID = row.Whole(0);
    record.m_dAirflow = row.Real(1);
    record.m_dMethane = row.Real(2);
    record.m_dHeadloss = row.Real(3);
    record.m_nIsFumeFront = row.Flag(4);
    record.m_dFFDFume = row.Real(5);
    record.m_dFumes = row.Real(6);
    record.m_dAverageTemp = row.Real(7);
    record.m_dTempAtEnd = row.Real(8);
    record.m_dDeltaQ = row.Real(9);
    record.m_nAirwayBackflow = row.Flag(10);
    record.m_nAirwayCriticalCondition = row.Flag(11);
    record.m_nAirwayRecirculation = row.Flag(12);
    record.m_nFFDFromID = row.Whole(13);
    record.m_dFFDPosition = row.Real(14);
    record.m_nIsHeatSource = row.Flag(15);
    record.m_dACCCH4Pct = row.Real(16);
    record.m_dACCTemperature = row.Real(17);
    record.m_dACCFumesPct = row.Real(18);
    record.m_dACCHeadloss = row.Real(19);
    visit(record);
  });
}

// Finds the last step with rows by halving the range instead of scanning it. This relies on steps
// being stored without gaps from 0 on; an empty step in between could end the search too early.
// With upTo 10 and rows for steps 0 to 6, it probes 10, -1 and 0, then 5 (rows), 7 (none) and 6
// (rows), and answers 6.
bool CSorvaPhaseDataSet::LastTimeStep(std::int32_t upTo, std::int32_t& timeIndex,
                                      std::int32_t& elapsedTime, std::string& timeUnits) {
  // Set by the first probe that meets rows. The three outputs are written on such hits alone, so
  // an answer of false leaves them as they were.
  bool found = false;
  // Whether the index holds rows; its first row's time when it does.
  const auto holds = [&](std::int32_t index) {
    bool any = false;
    WithReadColumns({"Elapsed Time", "Time Units"}, [&] {
      ReadRowsAtTimeIndex(index, "[AirwayID]", [&] {
        // Later rows of the index are passed over; the first one's time stands for the step.
        if (any) return;
        any = true;
        elapsedTime = m_nElapsedTime;
        timeUnits = m_strTimeUnits;
      });
    });
    if (any) {
      timeIndex = index;
      found = true;
    }
    return any;
  };
  if (upTo < -1 || holds(upTo)) return found;
  // The last index with rows lies in [low, high): low holds rows (or is -1 and unknown), high
  // holds none.
  std::int32_t low = -1, high = upTo;
  if (!holds(low)) {
    // Rows before the first step are not always there: the steps start at 0.
    low = 0;
    // With high at 0, step 0 has already been probed as upTo and found empty, so a second read is
    // spared.
    if (high == 0 || !holds(low)) return found;
  }
  while (high - low > 1) {
    // With a gap above 1, middle falls strictly between the ends, so the range shrinks on each
    // pass until low and high are adjacent.
    const std::int32_t middle = low + (high - low) / 2;
    if (holds(middle))
      low = middle;
    else
      high = middle;
  }
  // The last read may have been of an empty index: read the answer's time again.
  return holds(low);
}

}  // namespace galv

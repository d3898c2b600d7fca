#include "fire/sorva_phase_data_set.h"

#include "platform/text/number_text.h"

namespace galv {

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

std::int32_t CSorvaPhaseDataSet::AddRecord(const CSRPhaseData& record) {
  CModelRecordset::AddRecord([&] {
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
    m_bAirwayCriticalCondition = record.m_nAirwayCriticalCondition != 0;
    // The record's first two flags are the backflow and the recirculation.
    m_bAirwayBackflow = record.m_nReservedFlag1 != 0;
    m_bAirwayRecirculation = record.m_nReservedFlag2 != 0;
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
  });
  return m_nAirwayID;
}

bool CSorvaPhaseDataSet::FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex) {
  if (IsOnLiveRecord() && m_nAirwayID == airwayId && m_nTimeIndex == timeIndex) return true;
  if (IsEmptySet()) return false;
  return FindFirst(StringPrintf("[AirwayID] = %d AND [Time Index] = %d", airwayId, timeIndex));
}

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

}  // namespace galv

#include "fire/sorva_result_sets.h"

#include "platform/dao/sql_names.h"

namespace galv {

namespace {

double Celsius(double fahrenheit) { return (fahrenheit - 32.0) / 1.8; }

constexpr double kMetresPerFoot = 0.3048;

}  // namespace

int CSorvaResultSet::DeleteAll() {
  // One statement, not a walk over the rows: a phase table holds a row per airway and time step.
  m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(TableName()));
  m_strFilter.clear();
  return Rescan() ? 1 : 0;
}

CSorvaBscDataSet::CSorvaBscDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaBasicData") {
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Type", m_nType);
  Column("Resistance", m_dResistance);
  Column("Airflow", m_dAirflow);
  Column("Length", m_dLength);
  Column("Area", m_dArea);
  Column("Perimeter", m_dPerimeter);
}

int CSorvaBscDataSet::LoadBasicData(SorvaCommonMap& map) {
  if (IsEmptySet()) return 0;
  ForEachRecord([&] {
    auto data = std::make_unique<CSorvantaData>();
    data->m_nAirwayID = m_nAirwayID;
    data->m_nFrom = m_nFrom;
    data->m_nTo = m_nTo;
    data->m_nType = m_nType;
    data->m_dResistance = m_dResistance;
    data->m_dAirflow = m_dAirflow;
    data->m_dLength = m_dLength;
    data->m_dArea = m_dArea;
    data->m_dPerimeter = m_dPerimeter;
    map[static_cast<std::uint16_t>(m_nAirwayID)] = std::move(data);
  });
  return 1;
}

CSorvaTncDataSet::CSorvaTncDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaTempConcData") {
  Column("TncID", m_nTncID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Time Index", m_nTimeIndex);
  Column("ElapsedTime", m_nElapsedTime);
  Column("TimeUnits", m_strTimeUnits);
  Column("Airflow", m_dAirflow);
  Column("DeltaQ", m_dDeltaQ);
  Column("AvgTemp", m_dAvgTemp);
  Column("TempAtEnd", m_dTempAtEnd);
  Column("Fumes", m_dFumes);
  Column("Methane", m_dMethane);
  Column("Headloss", m_dHeadloss);
}

int CSorvaTncDataSet::LoadAll(SorvaPhaseArray& array) {
  if (IsEmptySet()) return 0;
  array.push_back(nullptr);
  ForEachRecord([&] {
    auto phase = std::make_unique<CSRPhaseData>();
    phase->m_nAirwayID = m_nAirwayID;
    phase->m_nTimeIndex = m_nTimeIndex;
    phase->m_nElapsedTime = m_nElapsedTime;
    phase->m_strTimeUnits = m_strTimeUnits;
    // The airway's junctions, which no phase column holds.
    phase->m_nReservedID1 = m_nFrom;
    phase->m_nReservedID2 = m_nTo;
    phase->m_dAirflow = m_dAirflow;
    phase->m_dAverageTemp = m_dAvgTemp;
    phase->m_dDeltaQ = m_dDeltaQ;
    phase->m_dFumes = m_dFumes;
    phase->m_dHeadloss = m_dHeadloss;
    phase->m_dMethane = m_dMethane;
    phase->m_dTempAtEnd = m_dTempAtEnd;
    array.push_back(std::move(phase));
  });
  return 1;
}

CSorvaFfdDataSet::CSorvaFfdDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaFumeFrontData") {
  Column("FfdID", m_nFfdID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("Time Index", m_nTimeIndex);
  Column("ElapsedTime", m_nElapsedTime);
  Column("Position", m_dPosition);
  Column("Temp", m_dTemp);
  Column("Fume", m_dFume);
  Column("Methane", m_dMethane);
}

int CSorvaFfdDataSet::LoadFumeFronts(std::vector<CFumeFrontData>& out, int units) {
  return LoadRecords(out, [&](CFumeFrontData& front) {
    front.m_nRecordID = m_nFfdID;
    front.m_nAirwayID = m_nAirwayID;
    front.m_nFrom = m_nFrom;
    front.m_nElapsedTime = m_nElapsedTime;
    front.m_nTimeIndex = m_nTimeIndex;
    front.m_dPosition = units == 1 ? m_dPosition * kMetresPerFoot : m_dPosition;
    front.m_dTemp = units == 1 ? Celsius(m_dTemp) : m_dTemp;
    front.m_dFume = m_dFume;
    front.m_dMethane = m_dMethane;
  });
}

CSorvaHsdDataSet::CSorvaHsdDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaHeatSourcesData") {
  Column("HsdID", m_nHsdID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("Time Index", m_nTimeIndex);
  Column("ElapsedTime", m_nElapsedTime);
  Column("AirFlow", m_dAirFlow);
  Column("Temp", m_dTemp);
  Column("Fume", m_dFume);
  Column("O2Left", m_dO2Left);
  Column("HeatInput", m_dHeatInput);
}

int CSorvaHsdDataSet::LoadHeatSources(std::vector<CHeatData>& out, int units) {
  return LoadRecords(out, [&](CHeatData& heat) {
    heat.m_nRecordID = m_nHsdID;
    heat.m_nAirwayID = m_nAirwayID;
    heat.m_nElapsedTime = m_nElapsedTime;
    heat.m_nTimeIndex = m_nTimeIndex;
    heat.m_dTemp = units == 1 ? Celsius(m_dTemp) : m_dTemp;
    heat.m_dFume = m_dFume;
    heat.m_dO2Left = m_dO2Left;
    heat.m_dHeatInput = m_dHeatInput;
    heat.m_dAirFlow = m_dAirFlow;
  });
}

CSorvaCommonDataSet::CSorvaCommonDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaCommonData") {
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Type", m_byType);
  Column("Resistance", m_dResistance);
  Column("Airflow", m_dAirflow);
  Column("Length", m_dLength);
  Column("Area", m_dArea);
  Column("Perimeter", m_dPerimeter);
  Column("CH4Prod", m_dCH4Prod);
  Column("Conductivity", m_dConductivity);
  Column("Diffusivity", m_dDiffusivity);
  Column("ElevDiff", m_dElevDiff);
  Column("RockTemp", m_dRockTemp);
  Column("Headloss", m_dHeadloss);
}

void CSorvaCommonDataSet::AddFromData(const CSorvantaData& data) {
  AddRecord([&] {
    m_nAirwayID = data.m_nAirwayID;
    m_nFrom = data.m_nFrom;
    m_nTo = data.m_nTo;
    m_byType = static_cast<std::uint8_t>(data.m_nType);
    m_dResistance = data.m_dResistance;
    m_dAirflow = data.m_dAirflow;
    m_dLength = data.m_dLength;
    m_dArea = data.m_dArea;
    m_dPerimeter = data.m_dPerimeter;
    m_dCH4Prod = data.m_dCH4Prod;
    m_dConductivity = data.m_dConductivity;
    m_dDiffusivity = data.m_dDiffusivity;
    m_dElevDiff = data.m_dElevDiff;
    m_dRockTemp = data.m_dRockTemp;
    m_dHeadloss = data.m_dHeadloss;
  });
}

}  // namespace galv

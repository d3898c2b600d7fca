/*
 * Binds three result tables to recordset members and reads their rows of one time step. The two
 * junction sets share a path: LoadTimeIndex hands a visitor to ReadTimeIndex, which turns rows
 * into JunctionStepValues, and ApplyToJunction writes those into the map. Both loaders overwrite
 * the same four junction fields, so the critical values stay in the map only when CSorvaJccDataSet
 * loads after CSorvaAjpDataSet for the same step. The GetAtTimeIndex lookups go through the bound
 * members instead and copy the row unconverted into a dialog.
 */
#include "fire/sorva_condition_sets.h"

#include <string_view>

#include "fire/kernel_units.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

using kernel_units::Celsius;

// One junction's values of a time step, when the map holds the junction.
void ApplyToJunction(JunctionMap& junctions, const JunctionStepValues& values) {
  const auto found = junctions.find(values.junction);
  // A row whose junction the map lacks is skipped; no junction is created for it.
  if (found == junctions.end()) return;
  CJunction& junction = found->second;
  junction.m_dTemperature = values.temperature;
  junction.m_dFumes = values.fumes;
  junction.m_dMethane = values.methane;
  // Written on both roads: a row from CSorvaAjpDataSet resets a flag that an earlier critical load
  // had set.
  junction.m_nCriticalCondition = values.critical;
}

}  // namespace

CSorvaAjpDataSet::CSorvaAjpDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaAirJunctionParamsData") {
  Column("AjpID", m_nAjpID).Flags(kColumnKey);
  Column("JunctionID", m_nJunctionID);
  Column("ElapsedTime", m_nElapsedTime);
  Column("TimeUnits", m_strTimeUnits);
  Column("Temp", m_dTemp);
  Column("Fumes", m_dFumes);
  Column("Methane", m_dMethane);
  Column("Time Index", m_nTimeIndex);
}

int CSorvaAjpDataSet::LoadTimeIndex(JunctionMap& junctions, std::int32_t timeIndex, int units) {
  ReadTimeIndex(timeIndex, units,
                [&](const JunctionStepValues& values) { ApplyToJunction(junctions, values); });
  return 1;
}

// One values object serves the whole read and is overwritten row by row, so a visitor that keeps
// values must copy them.
void CSorvaAjpDataSet::ReadTimeIndex(std::int32_t timeIndex, int units,
                                     const JunctionStepVisit& visit) {
  static constexpr std::string_view kColumns[] = {"JunctionID", "Temp", "Fumes", "Methane"};
  JunctionStepValues values;
  ReadColumnsAtTimeIndex(timeIndex, kColumns, "JunctionID", [&](const TimeIndexRow& row) {
    values.junction = row.Whole(0);
    // With units 1 a stored 212 °F is handed on as 100 °C; fumes and methane go through unchanged
    // in either system.
    values.temperature = units == 1 ? Celsius(row.Real(1)) : row.Real(1);
    values.fumes = row.Real(2);
    values.methane = row.Real(3);
    visit(values);
  });
}

CSorvaJccDataSet::CSorvaJccDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaJunctionCritCondData") {
  Column("JccID", m_nJccID).Flags(kColumnKey);
  Column("JunctionID", m_nJunctionID);
  Column("ElapsedTime", m_nElapsedTime);
  Column("CH4Pct", m_dCH4Pct);
  Column("FumesPct", m_dFumesPct);
  Column("TempF", m_dTempF);
  Column("Time Index", m_nTimeIndex);
}

bool CSorvaJccDataSet::FindAtTimeIndex(std::int32_t junctionId, std::int32_t timeIndex) {
  return FindRow(m_nJunctionID == junctionId && m_nTimeIndex == timeIndex,
                 StringPrintf("[JunctionID] = %d AND [Time Index] = %d", junctionId, timeIndex));
}

bool CSorvaJccDataSet::GetAtTimeIndex(std::int32_t junctionId, std::int32_t timeIndex,
                                      JunctionCriticalDialogData& dialog) {
  if (!FindAtTimeIndex(junctionId, timeIndex)) return false;
  dialog.junction = m_nJunctionID;
  dialog.ch4Pct = m_dCH4Pct;
  dialog.fumesPct = m_dFumesPct;
  dialog.temperature = m_dTempF;
  return true;
}

int CSorvaJccDataSet::LoadTimeIndex(JunctionMap& junctions, std::int32_t timeIndex, int units) {
  ReadTimeIndex(timeIndex, units,
                [&](const JunctionStepValues& values) { ApplyToJunction(junctions, values); });
  return 1;
}

void CSorvaJccDataSet::ReadTimeIndex(std::int32_t timeIndex, int units,
                                     const JunctionStepVisit& visit) {
  // Listed as temperature, fumes, methane to match the positions read below; the table itself is
  // bound in another order.
  static constexpr std::string_view kColumns[] = {"JunctionID", "TempF", "FumesPct", "CH4Pct"};
  JunctionStepValues values;
  // Set once before the read: the row callback leaves critical alone, so it holds for each row
  // visited.
  values.critical = 1;
  ReadColumnsAtTimeIndex(timeIndex, kColumns, "JunctionID", [&](const TimeIndexRow& row) {
    values.junction = row.Whole(0);
    values.temperature = units == 1 ? Celsius(row.Real(1)) : row.Real(1);
    values.fumes = row.Real(2);
    values.methane = row.Real(3);
    visit(values);
  });
}

CSorvaAccDataSet::CSorvaAccDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaAirwayCritCondData") {
  Column("AccID", m_nAccID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("ElapsedTime", m_nElapsedTime);
  Column("CH4Pct", m_dCH4Pct);
  Column("FumesPct", m_dFumesPct);
  Column("TempF", m_dTempF);
  Column("Headloss", m_dHeadloss);
  Column("Time Index", m_nTimeIndex);
}

bool CSorvaAccDataSet::FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex) {
  return FindRow(m_nAirwayID == airwayId && m_nTimeIndex == timeIndex,
                 StringPrintf("[AirwayID] = %d AND [Time Index] = %d", airwayId, timeIndex));
}

bool CSorvaAccDataSet::GetAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex,
                                      BranchCriticalDialogData& dialog) {
  // The find comes first because it brings the row into the bound members copied below; on a miss
  // dialog stays as it came.
  if (!FindAtTimeIndex(airwayId, timeIndex)) return false;
  dialog.airway = m_nAirwayID;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.ch4Pct = m_dCH4Pct;
  dialog.fumesPct = m_dFumesPct;
  dialog.temperature = m_dTempF;
  dialog.headloss = m_dHeadloss;
  return true;
}

}  // namespace galv

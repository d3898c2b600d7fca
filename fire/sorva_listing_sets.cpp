/*
 * Binds the members of seven listing tables to their columns, so that the base recordset can move
 * rows through them. Two sets add behaviour: CSorvaHcpDataSet finds an airway's row and copies it
 * into a dialog, and CSorvaRcpDataSet reports the airway of a row it has added. The rest are
 * bindings alone, so a change to a table's columns has to be matched in its constructor and
 * members.
 */
#include "fire/sorva_listing_sets.h"

#include "platform/text/number_text.h"

namespace galv {

CSorvaAttDataSet::CSorvaAttDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaStatementData") {
  Column("AttID", m_nAttID).Flags(kColumnKey);
  // A memo field, unlike an Access text field, is not held to 255 characters.
  MemoColumn("Statement", m_strStatement);
}

CSorvaRefDataSet::CSorvaRefDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaRefData") {
  Column("RefDensity", m_dRefDensity);
  Column("RefTemp", m_dRefTemp);
  Column("RefID", m_nRefID).Flags(kColumnKey);
}

CSorvaNcrDataSet::CSorvaNcrDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaNetCalcResultsData") {
  Column("Airflow", m_dAirflow);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("Headloss", m_dHeadloss);
  Column("Resistance", m_dResistance);
  Column("To", m_nTo);
  Column("Type", m_nType);
}

CSorvaRadDataSet::CSorvaRadDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaReverseAirflowData") {
  Column("RadID", m_nRadID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("ElapsedTime", m_nElapsedTime);
  Column("Time Index", m_nTimeIndex);
}

CSorvaCtpDataSet::CSorvaCtpDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaConcTempParamData") {
  Column("AirwayID", m_nAirwayID);
  Column("CH4Prod", m_dCH4Prod);
  Column("Conductivity", m_dConductivity);
  Column("Diffusivity", m_dDiffusivity);
  Column("ElevDiff", m_dElevDiff);
  Column("From", m_nFrom);
  Column("RockTemp", m_dRockTemp);
  Column("To", m_nTo);
}

CSorvaHcpDataSet::CSorvaHcpDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaHeatContamParamData") {
  Column("AirwayID", m_nAirwayID);
  Column("FixedFlux", m_dFixedFlux);
  Column("FixedHeat", m_dFixedHeat);
  Column("FixedPctConc", m_dFixedPctConc);
  Column("FuelRichFumes", m_dFuelRichFumes);
  Column("FuelRichHeat", m_dFuelRichHeat);
  Column("LeadingT", m_dLeadingT);
  Column("O2RichPctO2", m_dO2RichPctO2);
  Column("RefQ", m_dRefQ);
}

bool CSorvaHcpDataSet::FindByAirway(std::int32_t airwayId) {
  // The member test answers for a row that is already current, the criteria text serves the
  // search; both must name the same airway.
  return FindRow(m_nAirwayID == airwayId, StringPrintf("[AirwayID] = %d", airwayId));
}

bool CSorvaHcpDataSet::GetHeatContamParams(std::int32_t airwayId, HeatContamDialogData& dialog) {
  // The find must come before the copies: it brings the airway's values into the members read
  // below.
  if (!FindByAirway(airwayId)) return false;
  dialog.airway = m_nAirwayID;
  dialog.fixedFlux = m_dFixedFlux;
  dialog.fixedPctConc = m_dFixedPctConc;
  dialog.fixedHeat = m_dFixedHeat;
  dialog.o2RichPctO2 = m_dO2RichPctO2;
  dialog.fuelRichFumes = m_dFuelRichFumes;
  dialog.fuelRichHeat = m_dFuelRichHeat;
  dialog.leadingT = m_dLeadingT;
  dialog.refQ = m_dRefQ;
  return true;
}

CSorvaRcpDataSet::CSorvaRcpDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaRecircPathData") {
  Column("RcpID", m_nRcpID).Flags(kColumnKey);
  Column("JunctionID", m_nJunctionID);
  Column("AirwayID", m_nAirwayID);
  Column("ElapsedTime", m_nElapsedTime);
  Column("Time Index", m_nTimeIndex);
}

std::int32_t CSorvaRcpDataSet::AddFromParser(const std::vector<std::string>& names,
                                             const std::vector<std::string>& values) {
  // Qualified to reach the base's version; the bare name would call this method again without end.
  // The base's own answer is dropped in favour of the airway, read from the member once the row is
  // added.
  CSorvaResultSet::AddFromParser(names, values);
  return m_nAirwayID;
}

}  // namespace galv

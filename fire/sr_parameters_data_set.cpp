/*
 * Maps the single parameter record to members and exchanges groups of them with three dialogs. The
 * To methods only read the members; the From methods open an edit, compare and assign each field,
 * and let FinishEdit store or drop the result. No method searches for a record, so one must be
 * current before any of them writes. SetDefaults overwrites most of the record with starting
 * values, some chosen by unit system, while the rules given in the constructor serve the
 * conversion of values already stored.
 */
#include "fire/sr_parameters_data_set.h"

#include "modeldb/assign_changed.h"

namespace galv {

namespace {

// The constants below fill this struct by position, so reordering its members would silently swap
// defaults of the same type.
struct ParameterDefaults {
  double refTemp, refDensity, startTemp, highTempCriteria, thermalDiffRock;
};

// The defaults that differ between the unit systems: the metric temperatures are the imperial
// ones converted, the densities the air's at those temperatures.
constexpr ParameterDefaults kMetricDefaults{
    (75.0 - 32.0) / 1.8, 1.181886738285, (75.0 - 32.0) / 1.8, (100.0 - 32.0) / 1.8, 0.0000025806};
// The two sets agree through the constructor's rules: 75 °F is 23.89 °C and 100 °F is 37.78 °C,
// 0.07378261 times 16.0185 is 1.181886738, and 0.1 times 0.000025806 is 0.0000025806. Change a
// value in one set and its partner has to follow.
constexpr ParameterDefaults kImperialDefaults{75.0, 0.07378261, 75.0, 100.0, 0.1};

}  // namespace

CSRParametersDataSet::CSRParametersDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "Sorva CC Parameters") {
  // For temperatures on the scale, which need the offset of 32 as well as the factor: 75 °F
  // becomes 23.89 °C. Temp Accuracy below is a difference and is only scaled.
  const UnitRule temperature = UnitRule::Fahrenheit();
  Column("RecordID", m_nRecordID).Flags(kColumnKey);
  Column("Iters in Temp Part", m_nItersInTempPart);
  Column("Iters in Dyn Part", m_nItersInDynPart);
  Column("Time Incr", m_nTimeIncr);
  Column("Time Span", m_nTimeSpan);
  Column("Time Int", m_nTimeInt);
  Column("Calc Sel", m_nCalcSel);
  Column("Output Sel", m_nOutputSel);
  Column("Ref Temp", m_dRefTemp).Units(temperature);
  Column("Ref Density", m_dRefDensity).Units(UnitRule::Factor(16.0185, 3, 3));
  Column("Allowable Error", m_dAllowableError);
  Column("JuncStartID", m_nJuncStartID);
  Column("Fan Plot", m_nFanPlot);
  Column("Start Temp", m_dStartTemp).Units(temperature);
  Column("Time Span to Quasi", m_dTimeSpanToQuasi);
  Column("Fume Accuracy", m_dFumeAccuracy);
  Column("Methane Accuracy", m_dMethaneAccuracy);
  // Metric: 1.8 times the imperial value (the deck divides it by 1.8 again).
  Column("Temp Accuracy", m_dTempAccuracy).Units(UnitRule::Factor(1.8));
  Column("Pressure Drop Criteria", m_dPressureDropCriteria);
  Column("Methane Criteria", m_dMethaneCriteria);
  Column("Fume Criteria", m_dFumeCriteria);
  Column("High Temp Criteria", m_dHighTempCriteria).Units(temperature);
  Column("Thermal Diff Rock", m_dThermalDiffRock).Units(UnitRule::Factor(0.000025806));
  // The way back has its own factor, the reciprocal to nine decimals: 3.0 becomes 5.192203998 and
  // returns to 3.0 within rounding. Both numbers must be changed together.
  Column("Thermal Cond Rock", m_dThermalCondRock)
      .Units(UnitRule::FactorAndReverse(1.730734666, 0.577789319));
  Column("Friction Factor", m_dFrictionFactor).Units(UnitRule::Factor(5.39e-7));
  // Before rounding, a length of 500 becomes 152.4, an area of 100 becomes 9.29 and a perimeter of
  // 40 becomes 12.192. Because converted dimensions are rounded, converting there and back need
  // not restore the exact value.
  Column("Length Airway", m_dLengthAirway).Units(UnitRule::Factor(0.3048, 1, 1));
  Column("Area Airway", m_dAreaAirway).Units(UnitRule::Factor(0.0929, 2, 2));
  Column("Perimeter", m_dPerimeter).Units(UnitRule::Factor(0.3048, 2, 2));
  Column("Use Avg Values", m_bUseAvgValues);
  MemoColumn("Comments", m_strComments);
}

// Copies what the members hold now without reading the table again, so the record has to be loaded
// already.
int CSRParametersDataSet::ToControlCard1(SRControlCard1Data& card) const {
  card.outputSel = m_nOutputSel;
  card.calcSel = m_nCalcSel;
  card.itersInTempPart = m_nItersInTempPart;
  card.itersInDynPart = m_nItersInDynPart;
  card.timeIncr = m_nTimeIncr;
  card.timeSpan = m_nTimeSpan;
  card.timeInt = m_nTimeInt;
  card.refTemp = m_dRefTemp;
  card.refDensity = m_dRefDensity;
  card.allowableError = m_dAllowableError;
  return 1;
}

// The two cards have no column in common, so storing one of them cannot overwrite what was entered
// in the other.
int CSRParametersDataSet::ToControlCard2(SRControlCard2Data& card) const {
  card.fanPlot = m_nFanPlot;
  card.juncStartID = m_nJuncStartID;
  card.startTemp = m_dStartTemp;
  card.timeSpanToQuasi = m_dTimeSpanToQuasi;
  card.fumeAccuracy = m_dFumeAccuracy;
  card.methaneAccuracy = m_dMethaneAccuracy;
  card.tempAccuracy = m_dTempAccuracy;
  card.pressureDropCriteria = m_dPressureDropCriteria;
  card.methaneCriteria = m_dMethaneCriteria;
  card.fumeCriteria = m_dFumeCriteria;
  card.highTempCriteria = m_dHighTempCriteria;
  return 1;
}

// The switch travels as 0 or 1 in the dialog data; FromAvgValuesDlg takes any nonzero value as
// set.
int CSRParametersDataSet::ToAvgValuesDlg(SRAvgValuesData& values) const {
  values.thermalDiffRock = m_dThermalDiffRock;
  values.thermalCondRock = m_dThermalCondRock;
  values.frictionFactor = m_dFrictionFactor;
  values.lengthAirway = m_dLengthAirway;
  values.areaAirway = m_dAreaAirway;
  values.perimeter = m_dPerimeter;
  values.useAvgValues = m_bUseAvgValues ? 1 : 0;
  return 1;
}

// Every field is compared and assigned, since |= does not short-circuit. If only the time
// increment goes from 30 to 60, changed ends up true and the record is stored; with no difference
// FinishEdit gets false and closes the edit without writing.
int CSRParametersDataSet::FromControlCard1(const SRControlCard1Data& card) {
  Edit();
  bool changed = false;
  changed |= AssignChanged(m_nCalcSel, card.calcSel);
  changed |= AssignChanged(m_nItersInTempPart, card.itersInTempPart);
  changed |= AssignChanged(m_nOutputSel, card.outputSel);
  changed |= AssignChanged(m_nItersInDynPart, card.itersInDynPart);
  changed |= AssignChanged(m_nTimeIncr, card.timeIncr);
  changed |= AssignChanged(m_nTimeSpan, card.timeSpan);
  changed |= AssignChanged(m_nTimeInt, card.timeInt);
  changed |= AssignChanged(m_dRefTemp, card.refTemp);
  changed |= AssignChanged(m_dRefDensity, card.refDensity);
  changed |= AssignChanged(m_dAllowableError, card.allowableError);
  return FinishEdit(changed) ? 1 : 0;
}

// Works as FromControlCard1 does, for the columns of the second card. A new field of the card
// needs a line here and one in ToControlCard2, or it is shown but not kept.
int CSRParametersDataSet::FromControlCard2(const SRControlCard2Data& card) {
  Edit();
  bool changed = false;
  changed |= AssignChanged(m_nJuncStartID, card.juncStartID);
  changed |= AssignChanged(m_dStartTemp, card.startTemp);
  changed |= AssignChanged(m_dTimeSpanToQuasi, card.timeSpanToQuasi);
  changed |= AssignChanged(m_dFumeAccuracy, card.fumeAccuracy);
  changed |= AssignChanged(m_dMethaneAccuracy, card.methaneAccuracy);
  changed |= AssignChanged(m_dTempAccuracy, card.tempAccuracy);
  changed |= AssignChanged(m_dPressureDropCriteria, card.pressureDropCriteria);
  changed |= AssignChanged(m_dMethaneCriteria, card.methaneCriteria);
  changed |= AssignChanged(m_dFumeCriteria, card.fumeCriteria);
  changed |= AssignChanged(m_dHighTempCriteria, card.highTempCriteria);
  changed |= AssignChanged(m_nFanPlot, card.fanPlot);
  return FinishEdit(changed) ? 1 : 0;
}

int CSRParametersDataSet::FromAvgValuesDlg(const SRAvgValuesData& values) {
  Edit();
  bool changed = false;
  changed |= AssignChanged(m_dThermalDiffRock, values.thermalDiffRock);
  changed |= AssignChanged(m_dThermalCondRock, values.thermalCondRock);
  changed |= AssignChanged(m_dFrictionFactor, values.frictionFactor);
  changed |= AssignChanged(m_dLengthAirway, values.lengthAirway);
  changed |= AssignChanged(m_dAreaAirway, values.areaAirway);
  changed |= AssignChanged(m_dPerimeter, values.perimeter);
  // Reduced to a bool before comparing, so that 2 and 1 both match a stored true and cause no
  // write.
  changed |= AssignChanged(m_bUseAvgValues, values.useAvgValues != 0);
  return FinishEdit(changed) ? 1 : 0;
}

// Compares before opening the edit, unlike the dialog methods, so equal text returns without
// touching the record. That is why FinishEdit can be told true outright.
int CSRParametersDataSet::SetComments(const std::string& comments) {
  if (m_strComments == comments) return 0;
  Edit();
  m_strComments = comments;
  // An update that fails puts the record back as it was read.
  return FinishEdit(true) ? 1 : 0;
}

// Writes without comparing, so values entered earlier in these columns are lost. Any units value
// other than 1 selects the imperial set.
int CSRParametersDataSet::SetDefaults(int units) {
  const ParameterDefaults& byUnits = units == 1 ? kMetricDefaults : kImperialDefaults;
  Edit();
  m_nItersInTempPart = 20;
  m_nItersInDynPart = 20;
  m_nTimeIncr = 30;
  m_nTimeSpan = 5;
  m_nTimeInt = 1;
  m_dRefTemp = byUnits.refTemp;
  m_dRefDensity = byUnits.refDensity;
  m_dStartTemp = byUnits.startTemp;
  m_dHighTempCriteria = byUnits.highTempCriteria;
  m_dTimeSpanToQuasi = 10.0;
  m_dFumeAccuracy = 0.005;
  m_dMethaneAccuracy = 0.01;
  m_dTempAccuracy = 0.1;
  m_dPressureDropCriteria = 0.01;
  m_dMethaneCriteria = 1.0;
  m_dFumeCriteria = 0.05;
  m_dThermalDiffRock = byUnits.thermalDiffRock;
  m_dThermalCondRock = 3.0;
  m_dFrictionFactor = 100.0;
  m_dLengthAirway = 500.0;
  m_dAreaAirway = 100.0;
  m_dPerimeter = 40.0;
  // One update stores all the assignments since Edit together.
  Update();
  return 1;
}

}  // namespace galv

#include "dialogs/fire_parameter_forms.h"

#include "dialogs/dialog_strings.h"
#include "dialogs/fire_dialog_strings.h"
#include "gridkit/grid_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace id = fire_ids;

namespace {
// The temperature a default of 75 °F is on a metric model, and the high-temperature criterion
// of 100 °F.
constexpr double kDefaultTempMetric = (75.0 - 32.0) / 1.8;
constexpr double kHighTempMetric = (100.0 - 32.0) / 1.8;
}  // namespace

// ---- the control cards ----------------------------------------------------------------------------

void CSRControlCardsForm::Initialise() {
  CDialogForm::Initialise();
  const int units = m_.units;
  UnitLabel(id::kRefTempUnit, units, IDS_UNIT_TEMPERATURE_METRIC);
  UnitLabel(id::kRefDensityUnit, units, IDS_UNIT_FIRE_DENSITY_METRIC);
  for (unsigned label : {id::kStartTempUnit, id::kTempAccuracyUnit, id::kHighTempUnit})
    UnitLabel(label, units, IDS_UNIT_TEMPERATURE_METRIC);
  UnitLabel(id::kPressureDropUnit, units, IDS_UNIT_FAN_PRESSURE_METRIC);
}

void CSRControlCardsForm::DoDataExchange() {
  SRControlCard1Data& card1 = m_.card1;
  ExchangeSelection(id::kOutputSel, card1.outputSel);
  ExchangeSelection(id::kCalcSel, card1.calcSel);
  ExchangeDouble(id::kRefTemp, card1.refTemp);
  ExchangeDouble(id::kRefDensity, card1.refDensity);
  ExchangeInt(id::kItersInTempPart, card1.itersInTempPart);
  ExchangeInt(id::kItersInDynPart, card1.itersInDynPart);
  ExchangeInt(id::kTimeIncr, card1.timeIncr);
  ExchangeInt(id::kTimeSpan, card1.timeSpan);
  ExchangeInt(id::kTimeInt, card1.timeInt);
  // An error bound of nothing is shown as the kernel's usual bound.
  if (card1.allowableError <= 0.0) card1.allowableError = 0.0002;
  ExchangeDouble(id::kAllowableError, card1.allowableError);
  SRControlCard2Data& card2 = m_.card2;
  ExchangeDouble(id::kStartTemp, card2.startTemp);
  ExchangeDouble(id::kTimeSpanToQuasi, card2.timeSpanToQuasi);
  ExchangeDouble(id::kFumeAccuracy, card2.fumeAccuracy);
  ExchangeDouble(id::kMethaneAccuracy, card2.methaneAccuracy);
  ExchangeDouble(id::kTempAccuracy, card2.tempAccuracy);
  ExchangeDouble(id::kPressureDropCriteria, card2.pressureDropCriteria);
  ExchangeDouble(id::kMethaneCriteria, card2.methaneCriteria);
  ExchangeDouble(id::kFumeCriteria, card2.fumeCriteria);
  ExchangeDouble(id::kHighTempCriteria, card2.highTempCriteria);
  ExchangeSelection(id::kFanPlot, card2.fanPlot);
}

void CSRControlCardsForm::OnClicked(unsigned control) {
  if (control != id::kCard1Defaults && control != id::kCard2Defaults) return;
  if (!Exchange(true)) return;
  const bool metric = m_.units == 1;
  if (control == id::kCard1Defaults) {
    SetText(id::kRefTemp, StringPrintf("%5.1f", metric ? kDefaultTempMetric : 75.0));
    SetText(id::kRefDensity, StringPrintf("%5.3f", metric ? 1.181886738285 : 0.07378261));
    SetText(id::kItersInTempPart, "20");
    SetText(id::kItersInDynPart, "20");
    SetText(id::kTimeIncr, "30");
    SetText(id::kTimeSpan, "5");
    SetText(id::kTimeInt, "1");
    SetText(id::kAllowableError, StringPrintf("%5.4f", 0.0002));
    return;
  }
  SetText(id::kStartTemp, StringPrintf("%5.1f", metric ? kDefaultTempMetric : 75.0));
  SetText(id::kTimeSpanToQuasi, StringPrintf("%5.2f", 10.0));
  SetText(id::kFumeAccuracy, StringPrintf("%5.3f", 0.005));
  SetText(id::kMethaneAccuracy, StringPrintf("%5.2f", 0.01));
  SetText(id::kTempAccuracy, StringPrintf("%5.1f", 0.1));
  SetText(id::kPressureDropCriteria, StringPrintf("%5.2f", 0.01));
  SetText(id::kMethaneCriteria, StringPrintf("%5.1f", 1.0));
  SetText(id::kFumeCriteria, StringPrintf("%5.2f", 0.05));
  // 100 °F, in the model's unit system.
  SetText(id::kHighTempCriteria, StringPrintf("%5.1f", metric ? kHighTempMetric : 100.0));
}

// ---- the average values ---------------------------------------------------------------------------

void CSRAvgValuesForm::Initialise() {
  CDialogForm::Initialise();
  const int units = m_.units;
  UnitLabel(id::kDiffusivityUnit, units, IDS_UNIT_DIFFUSIVITY_METRIC);
  UnitLabel(id::kConductivityUnit, units, IDS_UNIT_CONDUCTIVITY_METRIC);
  UnitLabel(id::kFrictionFactorUnit, units, IDS_UNIT_FRICTION_FACTOR_METRIC);
  UnitLabel(id::kLengthUnit, units, IDS_UNIT_LENGTH_METRIC);
  UnitLabel(id::kPerimeterUnit, units, IDS_UNIT_LENGTH_METRIC);
  UnitLabel(id::kAreaUnit, units, IDS_UNIT_AREA_METRIC);
}

void CSRAvgValuesForm::DoDataExchange() {
  SRAvgValuesData& values = m_.values;
  ExchangeDouble(id::kThermalDiffRock, values.thermalDiffRock);
  ExchangeDouble(id::kThermalCondRock, values.thermalCondRock);
  ExchangeDouble(id::kFrictionFactor, values.frictionFactor);
  ExchangeDouble(id::kLengthAirway, values.lengthAirway);
  ExchangeDouble(id::kAreaAirway, values.areaAirway);
  ExchangeDouble(id::kPerimeter, values.perimeter);
  ExchangeCheck(id::kUseAvgValues, values.useAvgValues);
}

void CSRAvgValuesForm::OnClicked(unsigned control) {
  if (control != id::kAvgDefaults || !Exchange(true)) return;
  const bool metric = m_.units == 1;
  SetText(id::kThermalDiffRock,
          metric ? StringPrintf("%5.2e", 2.5806e-6) : StringPrintf("%5.1f", 0.1));
  SetText(id::kThermalCondRock, StringPrintf("%5.3f", 3.0));
  SetText(id::kFrictionFactor, "100");
  SetText(id::kLengthAirway, StringPrintf("%5.0f", 500.0));
  SetText(id::kAreaAirway, StringPrintf("%5.0f", 100.0));
  SetText(id::kPerimeter, StringPrintf("%5.0f", 40.0));
}

}  // namespace galv

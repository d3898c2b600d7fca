/*
 * Moves the fire run's control cards and average values between their records and the dialog's
 * controls, and writes default texts on request. Each DoDataExchange pairs controls with fields
 * once, and that one list serves both showing and reading back. A default button runs the list in
 * the reading direction first and stops if it fails; after that it changes edits only, and the
 * next reading exchange picks the new texts up. A default text must therefore be one that the
 * exchange of the same control can parse.
 */
#include "dialogs/fire_parameter_forms.h"

#include "dialogs/dialog_strings.h"
#include "dialogs/fire_dialog_strings.h"
#include "gridkit/grid_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace fid = fire_ids;

namespace {
// The temperature a default of 75 °F is on a metric model.
constexpr double kDefaultTempMetric = (75.0 - 32.0) / 1.8;
// The numbers show as the dialogs' exchange of a decimal number does; a text read back as it was
// shown keeps the stored value whole, so that OK over untouched fields rewrites nothing.
constexpr const char* kShown = "%.15g";
}  // namespace

// ---- the control cards ----------------------------------------------------------------------------

void CSRControlCardsForm::Initialise() {
  CDialogForm::Initialise();
  const int units = m_.units;
  UnitLabel(fid::kRefTempUnit, units, IDS_UNIT_TEMPERATURE_METRIC);
  // UnitLabel picks the string after the given one unless units is 1: here 620 on a metric model,
  // 621 on any other.
  UnitLabel(fid::kRefDensityUnit, units, IDS_UNIT_FIRE_DENSITY_METRIC);
  for (unsigned label : {fid::kStartTempUnit, fid::kTempAccuracyUnit, fid::kHighTempUnit})
    UnitLabel(label, units, IDS_UNIT_TEMPERATURE_METRIC);
  UnitLabel(fid::kPressureDropUnit, units, IDS_UNIT_FAN_PRESSURE_METRIC);
}

// Both pages share this exchange, so a reading covers card 1 and card 2 together.
void CSRControlCardsForm::DoDataExchange() {
  SRControlCard1Data& card1 = m_.card1;
  ExchangeSelection(fid::kOutputSel, card1.outputSel);
  ExchangeSelection(fid::kCalcSel, card1.calcSel);
  ExchangeDouble(fid::kRefTemp, card1.refTemp, kShown);
  ExchangeDouble(fid::kRefDensity, card1.refDensity, kShown);
  ExchangeInt(fid::kItersInTempPart, card1.itersInTempPart);
  ExchangeInt(fid::kItersInDynPart, card1.itersInDynPart);
  ExchangeInt(fid::kTimeIncr, card1.timeIncr);
  ExchangeInt(fid::kTimeSpan, card1.timeSpan);
  ExchangeInt(fid::kTimeInt, card1.timeInt);
  // An error bound of nothing is shown as the kernel's usual bound.
  if (card1.allowableError <= 0.0) card1.allowableError = 0.0002;
  // The bound is replaced before this exchange, so a stored 0 appears in the edit as 0.0002.
  ExchangeDouble(fid::kAllowableError, card1.allowableError, kShown);
  SRControlCard2Data& card2 = m_.card2;
  ExchangeDouble(fid::kStartTemp, card2.startTemp, kShown);
  ExchangeDouble(fid::kTimeSpanToQuasi, card2.timeSpanToQuasi, kShown);
  ExchangeDouble(fid::kFumeAccuracy, card2.fumeAccuracy, kShown);
  ExchangeDouble(fid::kMethaneAccuracy, card2.methaneAccuracy, kShown);
  ExchangeDouble(fid::kTempAccuracy, card2.tempAccuracy, kShown);
  ExchangeDouble(fid::kPressureDropCriteria, card2.pressureDropCriteria, kShown);
  ExchangeDouble(fid::kMethaneCriteria, card2.methaneCriteria, kShown);
  ExchangeDouble(fid::kFumeCriteria, card2.fumeCriteria, kShown);
  ExchangeDouble(fid::kHighTempCriteria, card2.highTempCriteria, kShown);
  ExchangeSelection(fid::kFanPlot, card2.fanPlot);
}

void CSRControlCardsForm::OnClicked(unsigned control) {
  // Clicks on other controls of the sheet end here, before anything is read.
  if (control != fid::kCard1Defaults && control != fid::kCard2Defaults) return;
  // The reading covers both cards, so a bad number on one page also stops the other page's
  // defaults.
  if (!Exchange(true)) return;
  const bool metric = m_.units == 1;
  if (control == fid::kCard1Defaults) {
    // On a metric model (75 - 32) / 1.8 = 23.888... is written as 23.9. OK reads the text, so the
    // record gets the rounded value, not the constant.
    SetText(fid::kRefTemp, StringPrintf("%5.1f", metric ? kDefaultTempMetric : 75.0));
    SetText(fid::kRefDensity, StringPrintf("%5.3f", metric ? 1.181886738285 : 0.07378261));
    SetText(fid::kItersInTempPart, "20");
    SetText(fid::kItersInDynPart, "20");
    SetText(fid::kTimeIncr, "30");
    SetText(fid::kTimeSpan, "5");
    SetText(fid::kTimeInt, "1");
    SetText(fid::kAllowableError, StringPrintf("%5.4f", 0.0002));
    // Without this return the card 1 button would go on to overwrite the edits of card 2.
    return;
  }
  SetText(fid::kStartTemp, StringPrintf("%5.1f", metric ? kDefaultTempMetric : 75.0));
  SetText(fid::kTimeSpanToQuasi, StringPrintf("%5.2f", 10.0));
  SetText(fid::kFumeAccuracy, StringPrintf("%5.3f", 0.005));
  SetText(fid::kMethaneAccuracy, StringPrintf("%5.2f", 0.01));
  SetText(fid::kTempAccuracy, StringPrintf("%5.1f", 0.1));
  SetText(fid::kPressureDropCriteria, StringPrintf("%5.2f", 0.01));
  SetText(fid::kMethaneCriteria, StringPrintf("%5.1f", 1.0));
  SetText(fid::kFumeCriteria, StringPrintf("%5.2f", 0.05));
  SetText(fid::kHighTempCriteria, StringPrintf("%5.1f", 100.0));
}

// ---- the average values ---------------------------------------------------------------------------

void CSRAvgValuesForm::Initialise() {
  CDialogForm::Initialise();
  const int units = m_.units;
  UnitLabel(fid::kDiffusivityUnit, units, IDS_UNIT_DIFFUSIVITY_METRIC);
  UnitLabel(fid::kConductivityUnit, units, IDS_UNIT_CONDUCTIVITY_METRIC);
  UnitLabel(fid::kFrictionFactorUnit, units, IDS_UNIT_FRICTION_FACTOR_METRIC);
  UnitLabel(fid::kLengthUnit, units, IDS_UNIT_LENGTH_METRIC);
  UnitLabel(fid::kPerimeterUnit, units, IDS_UNIT_LENGTH_METRIC);
  UnitLabel(fid::kAreaUnit, units, IDS_UNIT_AREA_METRIC);
}

void CSRAvgValuesForm::DoDataExchange() {
  // The reference reaches into m_, so a reading exchange changes the form's data directly.
  SRAvgValuesData& values = m_.values;
  ExchangeDouble(fid::kThermalDiffRock, values.thermalDiffRock, kShown);
  ExchangeDouble(fid::kThermalCondRock, values.thermalCondRock, kShown);
  ExchangeDouble(fid::kFrictionFactor, values.frictionFactor, kShown);
  ExchangeDouble(fid::kLengthAirway, values.lengthAirway, kShown);
  ExchangeDouble(fid::kAreaAirway, values.areaAirway, kShown);
  ExchangeDouble(fid::kPerimeter, values.perimeter, kShown);
  ExchangeCheck(fid::kUseAvgValues, values.useAvgValues);
}

void CSRAvgValuesForm::OnClicked(unsigned control) {
  // The button's id is tested first, so that other clicks do not cause a reading of the dialog.
  if (control != fid::kAvgDefaults || !Exchange(true)) return;
  const bool metric = m_.units == 1;
  // The metric value needs the exponent format: %5.2e gives 2.58e-06, where %5.1f would show 0.0.
  SetText(fid::kThermalDiffRock,
          metric ? StringPrintf("%5.2e", 2.5806e-6) : StringPrintf("%5.1f", 0.1));
  SetText(fid::kThermalCondRock, StringPrintf("%5.3f", 3.0));
  SetText(fid::kFrictionFactor, "100");
  SetText(fid::kLengthAirway, StringPrintf("%5.0f", 500.0));
  SetText(fid::kAreaAirway, StringPrintf("%5.0f", 100.0));
  SetText(fid::kPerimeter, StringPrintf("%5.0f", 40.0));
}

}  // namespace galv

/*
 * Runs the dialogs for a branch's fixed quantity, its contaminant, the option choices and the
 * shock-loss factor. Each form lists its fields once in DoDataExchange, which serves both filling
 * and saving; result fields are written while filling and not read back. The contaminant form does
 * more: its emission rate and concentration determine each other through the branch's air
 * quantity, so leaving one edit recomputes the other, and OK repeats that step before it saves.
 */
#include "dialogs/record_forms.h"

#include <cmath>

#include "dialogs/dialog_strings.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace rid = record_ids;

namespace {
constexpr int kMaxFixedQDescription = 50;
// The captions the fixed-quantity dialog writes its units into; the labels it hides.
constexpr unsigned kQuantityUnit = 1024;
constexpr unsigned kPressureUnit = 1025;
constexpr unsigned kResistanceUnits[] = {1029, 1030, 1031};
constexpr unsigned kAreaUnit = 1062;
constexpr unsigned kOrificeLabel = 1343;
// The contaminant dialog's quantity unit labels.
constexpr unsigned kContaminantQuantityUnits[] = {1024, 1093, 1094};
}  // namespace

// ---- the fixed quantity ------------------------------------------------------------------------

void CFixedQForm::DoDataExchange() {
  ExchangeCheck(rid::kIrOption, m_.irOption);
  if (!Saving()) {
    // Results of the last run, shown only.
    SetText(rid::kBoosterPressure, m_.boosterPressure);
    SetText(rid::kRegulatorResistance, m_.regulatorResistance);
    SetText(rid::kTotalResistance, m_.totalResistance);
    SetText(rid::kBranchResistance, m_.branchResistance);
    SetText(rid::kOrificeArea, m_.orificeArea);
    SetText(rid::kOperatingCost, m_.operatingCost);
  }
  ExchangeInt(rid::kFrom, m_.from);
  ExchangeInt(rid::kTo, m_.to);
  ExchangeText(rid::kFixedQDescription, m_.description, kMaxFixedQDescription);
  ExchangeDouble(rid::kFixedQuantity, m_.fixedQuantity);
  CheckRange(rid::kFixedQuantity, m_.fixedQuantity, 0.1, 10000.0);
}

void CFixedQForm::Initialise() {
  CDialogForm::Initialise();
  // With no existing record there is nothing to delete.
  Enable(rid::kDelete, m_.existingRecord != 0);
  const bool metric = m_.units == 1;
  SetText(kQuantityUnit,
          LoadResString(metric ? IDS_UNIT_QUANTITY_METRIC : IDS_UNIT_QUANTITY_IMPERIAL));
  SetText(kPressureUnit,
          LoadResString(metric ? IDS_UNIT_FAN_PRESSURE_METRIC : IDS_UNIT_FAN_PRESSURE_IMPERIAL));
  for (unsigned label : kResistanceUnits)
    SetText(label,
            LoadResString(metric ? IDS_UNIT_RESISTANCE_METRIC : IDS_UNIT_RESISTANCE_IMPERIAL));
  SetText(kAreaUnit, LoadResString(metric ? IDS_UNIT_AREA_METRIC : IDS_UNIT_AREA_IMPERIAL));
  // Hiding does not take the check box out of the exchange: DoDataExchange still carries irOption
  // both ways.
  for (unsigned hidden : {kAreaUnit, kOrificeLabel, rid::kOrificeArea, rid::kIrOption})
    Show(hidden, false);
}

void CFixedQForm::OnClicked(unsigned control) {
  if (control != rid::kDelete) return;
  // Any answer but Yes leaves the dialog open. The form removes no record itself; it ends with a
  // result of its own that tells the caller of the choice.
  if (AfxMessageBox(IDS_DELETE_FIXED_QUANTITY_QUESTION, MB_YESNO | MB_ICONQUESTION) == IDYES)
    EndWith(kFixedQDialogDeleted);
}

// ---- the contaminant ---------------------------------------------------------------------------

double CContaminantForm::ConcentrationOf(double rate, double quantity) {
  const double air = std::fabs(quantity) + std::fabs(rate);
  return rate > 0.0 && air > 0.0 ? RoundToPlaces(rate * 100.0 / air, 5) : 0.0;
}

// Solves the formula of ConcentrationOf for the rate: 1 percent in 49.5 gives 1 * 49.5 / 99 = 0.5.
// At 100 percent the divisor would be 0, so that value and anything beyond it give 0, as do 0 and
// negative values.
double CContaminantForm::RateOf(double concentration, double quantity) {
  if (!(concentration > 0.0 && concentration < 100.0)) return 0.0;
  return RoundToPlaces(concentration * std::fabs(quantity) / (100.0 - concentration), 6);
}

void CContaminantForm::DoDataExchange() {
  if (!Saving()) {
    // The branch and the results of the last run, shown only.
    SetText(rid::kDescription, m_.description);
    SetText(rid::kBranchId, FormatInt(m_.branchId));
    SetText(rid::kFrom, FormatInt(m_.from));
    SetText(rid::kQuantity, ExchangeNumberText(m_.quantity));
    SetText(rid::kSurfaceState, m_.surfaceStateText);
    SetText(rid::kTo, FormatInt(m_.to));
    SetText(rid::kGasConcentration, ExchangeNumberText(m_.gasConcentration));
    SetText(rid::kGasFlowResult, ExchangeNumberText(m_.gasFlowResult));
  }
  ExchangeDouble(rid::kEmissionConcentration, m_.emissionConcentration);
  ExchangeDouble(rid::kThreshold, m_.threshold);
  ExchangeDouble(rid::kEmissionRate, m_.emissionRate);
  // The limit also covers a rate derived from a typed concentration: 20 percent in a quantity of
  // 50 gives 20 * 50 / 80 = 12.5, which is out of range on OK.
  CheckRange(rid::kEmissionRate, m_.emissionRate, 0.0, 10.0);
}

void CContaminantForm::Initialise() {
  CDialogForm::Initialise();
  const std::string unit =
      LoadResString(m_.units == 1 ? IDS_UNIT_QUANTITY_METRIC : IDS_UNIT_QUANTITY_IMPERIAL);
  for (unsigned label : kContaminantQuantityUnits) SetText(label, unit);
}

void CContaminantForm::OnKillFocus(unsigned control) {
  if (control == rid::kEmissionRate) OnChangeEmissionRate();
  if (control == rid::kEmissionConcentration) OnChangeConcentration();
}

void CContaminantForm::OnChangeEmissionRate() {
  // Rounded to the places RateOf uses, so a difference beyond the sixth decimal does not count as
  // a change and does not recompute the concentration.
  const double rate = RoundToPlaces(Atof(Text(rid::kEmissionRate)), 6);
  if (rate == m_.emissionRate) return;
  m_.emissionRate = rate;
  m_.emissionConcentration = ConcentrationOf(rate, m_.quantity);
  Exchange(false);
}

void CContaminantForm::OnChangeConcentration() {
  const double concentration = RoundToPlaces(Atof(Text(rid::kEmissionConcentration)), 5);
  // Leaving the edit untouched must not recompute the rate, because the concentration is rounded
  // and would give back a slightly different one.
  if (concentration == m_.emissionConcentration) return;
  m_.emissionConcentration = concentration;
  m_.emissionRate = RateOf(concentration, m_.quantity);
  Exchange(false);
}

bool CContaminantForm::OnOK() {
  // A value typed just before OK counts as left.
  OnChangeEmissionRate();
  // Runs second on purpose: a changed rate has just refilled this edit with its own concentration,
  // so the rate takes precedence.
  OnChangeConcentration();
  return Exchange(true);
}

// ---- the options and the shock loss ------------------------------------------------------------

void COptionForm::DoDataExchange() {
  // The control is the first button of its radio group, and the member holds the index of the
  // chosen button, counted from 0.
  ExchangeSelection(rid::kAction, m_.action);
  ExchangeSelection(rid::kEnable, m_.enable);
}

void CShockLossForm::Initialise() {
  CDialogForm::Initialise();
  RequestFocus(rid::kShockLossFactor, true);
}

void CShockLossForm::OnClicked(unsigned control) {
  // The opener is optional; calling an empty std::function would throw, so without one the button
  // does nothing.
  if (control == rid::kShockLossHelp && openTable_) openTable_();
}

void CShockLossForm::DoDataExchange() {
  // The form's data is the bare factor, so m_ itself is exchanged and checked.
  ExchangeDouble(rid::kShockLossFactor, m_);
  CheckRange(rid::kShockLossFactor, m_, 0.0, 20.0);
}

}  // namespace galv

/*
 * Shows and reads back the fire dialogs of a single record: a source, the status lines and the
 * four results. A result form starts in CFireResultForm::Initialise, which runs the base
 * initialisation and then the form's own Labels. The forms convert no number, so a label has to
 * name the units its value already has: m_.units where the value follows the opener, kKernelUnits
 * where the kernel wrote it.
 */
#include "dialogs/fire_record_forms.h"

#include "dialogs/dialog_strings.h"
#include "dialogs/fire_dialog_strings.h"
#include "gridkit/grid_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace frid = fire_record_ids;

// ---- the fire source ------------------------------------------------------------------------------

void CSRContaminantsForm::Initialise() {
  CDialogForm::Initialise();
  const int units = m_.units;
  // The flow rate and the reference quantity share one label pair: string 639 when units is 1,
  // else 640.
  UnitLabel(frid::kFlowRateUnit, units, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(frid::kReferenceQUnit, units, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(frid::kHeatTransferUnit, units, IDS_UNIT_SOURCE_HEAT_METRIC);
  UnitLabel(frid::kContaminantProductionUnit, units, IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC);
  UnitLabel(frid::kHeatProductionUnit, units, IDS_UNIT_HEAT_PRODUCTION_METRIC);
}

void CSRContaminantsForm::DoDataExchange() {
  // The typed values sit in m_.fields, while the unit system is beside them in m_.units.
  SRContaminantsDialogData& s = m_.fields;
  ExchangeText(frid::kDescription, s.description);
  ExchangeInt(frid::kFrom, s.from);
  ExchangeInt(frid::kTo, s.to);
  ExchangeDouble(frid::kFlowRate, s.flowRate);
  ExchangeDouble(frid::kConcentration, s.concentration);
  ExchangeDouble(frid::kHeatTransfer, s.heatTransfer);
  ExchangeDouble(frid::kO2Concentration, s.o2Concentration);
  ExchangeDouble(frid::kContaminantProduction, s.contaminantProduction);
  ExchangeDouble(frid::kHeatProduction, s.heatProduction);
  ExchangeDouble(frid::kReferenceQ, s.referenceQ);
  ExchangeInt(frid::kLeadTime, s.leadTime);
}

// ---- the status -----------------------------------------------------------------------------------

void CSorvaStatusForm::Initialise() {
  CDialogForm::Initialise();
  // This form has no exchange of its own: the lines go into the list once, here.
  SetItems(frid::kStatusList, m_.lines);
  // The form handles no click, so the button is greyed.
  Enable(frid::kStatusButton, false);
}

// ---- the results ----------------------------------------------------------------------------------

namespace {
// The units the kernel writes in: the imperial labels.
constexpr int kKernelUnits = 0;
}  // namespace

void CFumeFrontForm::DoDataExchange() {
  ExchangeInt(frid::kFumeAirway, m_.airway);
  ExchangeInt(frid::kFumeFrom, m_.from);
  // The position and the temperature are shown with one decimal and not read back.
  if (!Saving()) {
    // A position of 12.34 shows as 12.3. Reading that text back would cut the stored value to
    // 12.3, which is why both texts are written only when not saving.
    SetText(frid::kFumePosition, StringPrintf("%.1f", m_.position));
    SetText(frid::kFumeTemperature, StringPrintf("%.1f", m_.temperature));
  }
  ExchangeDouble(frid::kFume, m_.fume);
  ExchangeDouble(frid::kFumeMethane, m_.methane);
}

void CFumeFrontForm::Labels() {
  UnitLabel(frid::kFumePositionUnit, m_.units, IDS_UNIT_LENGTH_METRIC);
  UnitLabel(frid::kFumeTemperatureUnit, m_.units, IDS_UNIT_TEMPERATURE_METRIC);
}

void CHeatContamForm::DoDataExchange() {
  ExchangeInt(frid::kHeatAirway, m_.airway);
  // The eight values use the ids 1291 to 1298 in this order. A line moved or inserted puts values
  // into the wrong edits, and a ninth would take 1299, the id of kJunction.
  const unsigned first = frid::kHeatFirst;
  ExchangeDouble(first, m_.fixedFlux);
  ExchangeDouble(first + 1, m_.fixedPctConc);
  ExchangeDouble(first + 2, m_.fixedHeat);
  ExchangeDouble(first + 3, m_.o2RichPctO2);
  ExchangeDouble(first + 4, m_.fuelRichFumes);
  ExchangeDouble(first + 5, m_.fuelRichHeat);
  ExchangeDouble(first + 6, m_.leadingT);
  ExchangeDouble(first + 7, m_.refQ);
}

// The parameters as the kernel wrote them, whatever the model's units.
void CHeatContamForm::Labels() {
  // UnitLabel treats 0 as not metric, so this label shows string 639 + 1 = 640 even on a metric
  // model. The two flows share that label pair.
  UnitLabel(frid::kHeatFluxUnit, kKernelUnits, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(frid::kHeatFixedHeatUnit, kKernelUnits, IDS_UNIT_SOURCE_HEAT_METRIC);
  UnitLabel(frid::kHeatFuelRichFumesUnit, kKernelUnits, IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC);
  UnitLabel(frid::kHeatFuelRichHeatUnit, kKernelUnits, IDS_UNIT_HEAT_PRODUCTION_METRIC);
  UnitLabel(frid::kHeatRefQUnit, kKernelUnits, IDS_UNIT_SOURCE_FLOW_METRIC);
}

void CJCritCondForm::DoDataExchange() {
  ExchangeInt(frid::kJunction, m_.junction);
  ExchangeDouble(frid::kJunctionCH4, m_.ch4Pct);
  ExchangeDouble(frid::kJunctionFumes, m_.fumesPct);
  ExchangeDouble(frid::kJunctionTemperature, m_.temperature);
}

// The temperature as the kernel wrote it (°F), whatever the model's units.
void CJCritCondForm::Labels() {
  // The exchange above converts nothing, so this label must stay with the kernel's units.
  UnitLabel(frid::kJunctionTemperatureUnit, kKernelUnits, IDS_UNIT_TEMPERATURE_METRIC);
}

void CBCritCondForm::DoDataExchange() {
  ExchangeInt(frid::kBranchAirway, m_.airway);
  ExchangeInt(frid::kBranchFrom, m_.from);
  ExchangeInt(frid::kBranchTo, m_.to);
  ExchangeDouble(frid::kBranchCH4, m_.ch4Pct);
  ExchangeDouble(frid::kBranchFumes, m_.fumesPct);
  ExchangeDouble(frid::kBranchTemperature, m_.temperature);
  ExchangeDouble(frid::kBranchHeadloss, m_.headloss);
}

// The temperature in the units the opener gave; the headloss as the kernel wrote it.
void CBCritCondForm::Labels() {
  // The two labels can differ in system: with m_.units at 1 the temperature is labelled metric and
  // the headloss still imperial. They must not be given one common units argument.
  UnitLabel(frid::kBranchTemperatureUnit, m_.units, IDS_UNIT_TEMPERATURE_METRIC);
  UnitLabel(frid::kBranchHeadlossUnit, kKernelUnits, IDS_UNIT_FAN_PRESSURE_METRIC);
}

}  // namespace galv

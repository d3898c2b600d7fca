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
  UnitLabel(frid::kFlowRateUnit, units, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(frid::kReferenceQUnit, units, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(frid::kHeatTransferUnit, units, IDS_UNIT_SOURCE_HEAT_METRIC);
  UnitLabel(frid::kContaminantProductionUnit, units, IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC);
  UnitLabel(frid::kHeatProductionUnit, units, IDS_UNIT_HEAT_PRODUCTION_METRIC);
}

void CSRContaminantsForm::DoDataExchange() {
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
  SetItems(frid::kStatusList, m_.lines);
  Enable(frid::kStatusButton, false);
}

// ---- the results ----------------------------------------------------------------------------------

void CFumeFrontForm::Initialise() {
  SetText(frid::kFumeAirway, FormatInt(m_.airway));
  SetText(frid::kFumeFrom, FormatInt(m_.from));
  ShowMeasure(frid::kFumePosition, frid::kFumePositionUnit, m_.position, IDS_UNIT_LENGTH_METRIC);
  ShowMeasure(frid::kFumeTemperature, frid::kFumeTemperatureUnit, m_.temperature,
              IDS_UNIT_TEMPERATURE_METRIC);
  SetText(frid::kFume, ExchangeNumberText(m_.fume));
  SetText(frid::kFumeMethane, ExchangeNumberText(m_.methane));
}

void CHeatContamForm::Initialise() {
  SetText(frid::kHeatAirway, FormatInt(m_.airway));
  // The flows and heats with their units, as the source's own dialog labels them; the
  // percentages and the leading time as numbers.
  const unsigned first = frid::kHeatFirst;
  ShowMeasure(first, frid::kHeatFluxUnit, m_.fixedFlux, IDS_UNIT_SOURCE_FLOW_METRIC, 2);
  SetText(first + 1, ExchangeNumberText(m_.fixedPctConc));
  ShowMeasure(first + 2, frid::kHeatFixedHeatUnit, m_.fixedHeat, IDS_UNIT_SOURCE_HEAT_METRIC);
  SetText(first + 3, ExchangeNumberText(m_.o2RichPctO2));
  ShowMeasure(first + 4, frid::kHeatFuelRichFumesUnit, m_.fuelRichFumes,
              IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC, 2);
  ShowMeasure(first + 5, frid::kHeatFuelRichHeatUnit, m_.fuelRichHeat,
              IDS_UNIT_HEAT_PRODUCTION_METRIC);
  SetText(first + 6, ExchangeNumberText(m_.leadingT));
  ShowMeasure(first + 7, frid::kHeatRefQUnit, m_.refQ, IDS_UNIT_SOURCE_FLOW_METRIC, 2);
}

void CJCritCondForm::Initialise() {
  SetText(frid::kJunction, FormatInt(m_.junction));
  SetText(frid::kJunctionCH4, ExchangeNumberText(m_.ch4Pct));
  SetText(frid::kJunctionFumes, ExchangeNumberText(m_.fumesPct));
  ShowMeasure(frid::kJunctionTemperature, frid::kJunctionTemperatureUnit, m_.temperature,
              IDS_UNIT_TEMPERATURE_METRIC);
}

void CBCritCondForm::Initialise() {
  SetText(frid::kBranchAirway, FormatInt(m_.airway));
  SetText(frid::kBranchFrom, FormatInt(m_.from));
  SetText(frid::kBranchTo, FormatInt(m_.to));
  SetText(frid::kBranchCH4, ExchangeNumberText(m_.ch4Pct));
  SetText(frid::kBranchFumes, ExchangeNumberText(m_.fumesPct));
  ShowMeasure(frid::kBranchTemperature, frid::kBranchTemperatureUnit, m_.temperature,
              IDS_UNIT_TEMPERATURE_METRIC);
  ShowMeasure(frid::kBranchHeadloss, frid::kBranchHeadlossUnit, m_.headloss,
              IDS_UNIT_FAN_PRESSURE_METRIC, 3, 3);
}

}  // namespace galv

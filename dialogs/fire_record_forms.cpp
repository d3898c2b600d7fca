#include "dialogs/fire_record_forms.h"

#include "dialogs/fire_dialog_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace id = fire_record_ids;

// ---- the fire source ------------------------------------------------------------------------------

void CSRContaminantsForm::Initialise() {
  CDialogForm::Initialise();
  const int units = m_.units;
  UnitLabel(id::kFlowRateUnit, units, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(id::kReferenceQUnit, units, IDS_UNIT_SOURCE_FLOW_METRIC);
  UnitLabel(id::kHeatTransferUnit, units, IDS_UNIT_SOURCE_HEAT_METRIC);
  UnitLabel(id::kContaminantProductionUnit, units, IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC);
  UnitLabel(id::kHeatProductionUnit, units, IDS_UNIT_HEAT_PRODUCTION_METRIC);
}

void CSRContaminantsForm::DoDataExchange() {
  SRContaminantsDialogData& s = m_.fields;
  ExchangeText(id::kDescription, s.description);
  ExchangeInt(id::kFrom, s.from);
  ExchangeInt(id::kTo, s.to);
  ExchangeDouble(id::kFlowRate, s.flowRate);
  ExchangeDouble(id::kConcentration, s.concentration);
  ExchangeDouble(id::kHeatTransfer, s.heatTransfer);
  ExchangeDouble(id::kO2Concentration, s.o2Concentration);
  ExchangeDouble(id::kContaminantProduction, s.contaminantProduction);
  ExchangeDouble(id::kHeatProduction, s.heatProduction);
  ExchangeDouble(id::kReferenceQ, s.referenceQ);
  ExchangeInt(id::kLeadTime, s.leadTime);
}

// ---- the status -----------------------------------------------------------------------------------

void CSorvaStatusForm::Initialise() {
  CDialogForm::Initialise();
  SetItems(id::kStatusList, m_.lines);
  Enable(id::kStatusButton, false);
}

// ---- the results ----------------------------------------------------------------------------------

void CFumeFrontForm::Initialise() {
  SetText(id::kFumeAirway, FormatInt(m_.airway));
  SetText(id::kFumeFrom, FormatInt(m_.from));
  SetText(id::kFumePosition, StringPrintf("%.1f", m_.position));
  SetText(id::kFumeTemperature, StringPrintf("%.1f", m_.temperature));
  SetText(id::kFume, ExchangeNumberText(m_.fume));
  SetText(id::kFumeMethane, ExchangeNumberText(m_.methane));
}

void CHeatContamForm::Initialise() {
  SetText(id::kHeatAirway, FormatInt(m_.airway));
  const double values[] = {m_.fixedFlux,     m_.fixedPctConc,  m_.fixedHeat, m_.o2RichPctO2,
                           m_.fuelRichFumes, m_.fuelRichHeat, m_.leadingT,  m_.refQ};
  unsigned control = id::kHeatFirst;
  for (double value : values) SetText(control++, ExchangeNumberText(value));
}

void CJCritCondForm::Initialise() {
  SetText(id::kJunction, FormatInt(m_.junction));
  SetText(id::kJunctionCH4, ExchangeNumberText(m_.ch4Pct));
  SetText(id::kJunctionFumes, ExchangeNumberText(m_.fumesPct));
  SetText(id::kJunctionTemperature, ExchangeNumberText(m_.temperature));
}

void CBCritCondForm::Initialise() {
  SetText(id::kBranchAirway, FormatInt(m_.airway));
  SetText(id::kBranchFrom, FormatInt(m_.from));
  SetText(id::kBranchTo, FormatInt(m_.to));
  SetText(id::kBranchCH4, ExchangeNumberText(m_.ch4Pct));
  SetText(id::kBranchFumes, ExchangeNumberText(m_.fumesPct));
  SetText(id::kBranchTemperature, ExchangeNumberText(m_.temperature));
  SetText(id::kBranchHeadloss, ExchangeNumberText(m_.headloss));
}

}  // namespace galv

#pragma once
// The fire dialogs of one record without their windows: a fire source (its values typed, its
// junctions shown), the fire status list, and the four result dialogs, which show one airway's or
// junction's results read-only.
//
// Cases: tests/dialogs/fire_record_forms_test.cpp.
#include "dialogs/fire_parameter_forms.h"
#include "document/fire_dialog_data.h"
#include "platform/text/number_text.h"

namespace galv {

namespace fire_record_ids {
// The fire source.
inline constexpr unsigned kDescription = 1132;
inline constexpr unsigned kFrom = 1004;
inline constexpr unsigned kTo = 1005;
inline constexpr unsigned kFlowRate = 1344;
inline constexpr unsigned kReferenceQ = 1345;
inline constexpr unsigned kLeadTime = 1346;
inline constexpr unsigned kConcentration = 1347;
inline constexpr unsigned kHeatTransfer = 1348;
inline constexpr unsigned kO2Concentration = 1349;
inline constexpr unsigned kContaminantProduction = 1350;
inline constexpr unsigned kHeatProduction = 1351;
inline constexpr unsigned kFlowRateUnit = 1448;
inline constexpr unsigned kHeatTransferUnit = 1449;
inline constexpr unsigned kContaminantProductionUnit = 1450;
inline constexpr unsigned kHeatProductionUnit = 1451;
inline constexpr unsigned kReferenceQUnit = 1452;
// The status list and its button (without a task).
inline constexpr unsigned kStatusList = 1059;
inline constexpr unsigned kStatusButton = 1584;
// The fume front.
inline constexpr unsigned kFumeAirway = 1284;
inline constexpr unsigned kFumeFrom = 1285;
inline constexpr unsigned kFumePosition = 1286;
inline constexpr unsigned kFumeTemperature = 1287;
inline constexpr unsigned kFume = 1288;
inline constexpr unsigned kFumeMethane = 1289;
// The heat and contaminant parameters: the airway, then the eight values.
inline constexpr unsigned kHeatAirway = 1290;
inline constexpr unsigned kHeatFirst = 1291;
// The junction's critical conditions.
inline constexpr unsigned kJunction = 1299;
inline constexpr unsigned kJunctionCH4 = 1300;
inline constexpr unsigned kJunctionFumes = 1301;
inline constexpr unsigned kJunctionTemperature = 1302;
// The airway's critical conditions.
inline constexpr unsigned kBranchAirway = 1305;
inline constexpr unsigned kBranchCH4 = 1306;
inline constexpr unsigned kBranchFumes = 1307;
inline constexpr unsigned kBranchTemperature = 1308;
inline constexpr unsigned kBranchHeadloss = 1309;
inline constexpr unsigned kBranchFrom = 1310;
inline constexpr unsigned kBranchTo = 1311;
// The unit labels beside the result dialogs' measures.
inline constexpr unsigned kFumePositionUnit = 1460;
inline constexpr unsigned kFumeTemperatureUnit = 1461;
inline constexpr unsigned kJunctionTemperatureUnit = 1462;
inline constexpr unsigned kBranchTemperatureUnit = 1463;
inline constexpr unsigned kBranchHeadlossUnit = 1464;
// The heat and contaminant parameters' units: the flux, the fixed heat, the fuel-rich fumes, the
// fuel-rich heat and the reference quantity.
inline constexpr unsigned kHeatFluxUnit = 1465;
inline constexpr unsigned kHeatFixedHeatUnit = 1466;
inline constexpr unsigned kHeatFuelRichFumesUnit = 1467;
inline constexpr unsigned kHeatFuelRichHeatUnit = 1468;
inline constexpr unsigned kHeatRefQUnit = 1469;
}  // namespace fire_record_ids

class CSRContaminantsForm : public CUnitLabelledForm<SRContaminantsDialog> {
 public:
  using CUnitLabelledForm::CUnitLabelledForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
};

class CSorvaStatusForm : public CDataForm<SorvaStatusDialogData> {
 public:
  using CDataForm::CDataForm;
  void Initialise() override;
};

// A result dialog: its whole numbers as decimal text and its other values as a decimal
// number's exchange writes them (the fume front's position and temperature with one decimal),
// each measure's unit beside it. OK reads the whole numbers and the numbers back (a text that is
// no number keeps the dialog open with the exchange's message); the fume front's two texts are
// not read. Nothing takes the values after the dialog closes.
template <class Data>
class CFireResultForm : public CUnitLabelledForm<Data> {
 public:
  using CUnitLabelledForm<Data>::CUnitLabelledForm;
  void Initialise() override {
    CUnitLabelledForm<Data>::Initialise();
    Labels();
  }

 protected:
  virtual void Labels() = 0;
};

class CFumeFrontForm : public CFireResultForm<FumeFrontDialogData> {
 public:
  using CFireResultForm::CFireResultForm;

 protected:
  void DoDataExchange() override;
  void Labels() override;
};

class CHeatContamForm : public CFireResultForm<HeatContamDialogData> {
 public:
  using CFireResultForm::CFireResultForm;

 protected:
  void DoDataExchange() override;
  void Labels() override;
};

class CJCritCondForm : public CFireResultForm<JunctionCriticalDialogData> {
 public:
  using CFireResultForm::CFireResultForm;

 protected:
  void DoDataExchange() override;
  void Labels() override;
};

class CBCritCondForm : public CFireResultForm<BranchCriticalDialogData> {
 public:
  using CFireResultForm::CFireResultForm;

 protected:
  void DoDataExchange() override;
  void Labels() override;
};

}  // namespace galv

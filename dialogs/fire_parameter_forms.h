#pragma once
// The fire run's parameter dialogs without their windows: the control cards (two pages of one
// sheet) and the average rock and airway values. Each default button first reads the dialog
// (a text that is no number refuses, and nothing changes), then writes the default texts of the
// model's unit system into the edits; the values reach the record only with OK.
//
// Cases: tests/dialogs/fire_parameter_forms_test.cpp.
#include "dialogs/dialog_form.h"
#include "document/fire_dialog_data.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace fire_ids {
// Control card 1.
inline constexpr unsigned kRefTemp = 1363;
inline constexpr unsigned kItersInTempPart = 1364;
inline constexpr unsigned kItersInDynPart = 1365;
inline constexpr unsigned kTimeIncr = 1366;
inline constexpr unsigned kTimeSpan = 1367;
inline constexpr unsigned kTimeInt = 1368;
inline constexpr unsigned kRefDensity = 1369;
inline constexpr unsigned kOutputSel = 1370;  // first of kOutputSelCount radio buttons
inline constexpr int kOutputSelCount = 3;
inline constexpr unsigned kCalcSel = 1376;  // first of kCalcSelCount radio buttons
inline constexpr int kCalcSelCount = 4;
inline constexpr unsigned kCard1Defaults = 1380;
inline constexpr unsigned kAllowableError = 1723;
inline constexpr unsigned kRefTempUnit = 1436;
inline constexpr unsigned kRefDensityUnit = 1437;
// Control card 2.
inline constexpr unsigned kStartTemp = 1382;
inline constexpr unsigned kTimeSpanToQuasi = 1383;
inline constexpr unsigned kFumeAccuracy = 1384;
inline constexpr unsigned kMethaneAccuracy = 1385;
inline constexpr unsigned kTempAccuracy = 1386;
inline constexpr unsigned kPressureDropCriteria = 1387;
inline constexpr unsigned kMethaneCriteria = 1388;
inline constexpr unsigned kFumeCriteria = 1389;
inline constexpr unsigned kHighTempCriteria = 1390;
inline constexpr unsigned kCard2Defaults = 1391;
inline constexpr unsigned kFanPlot = 1392;  // first of kFanPlotCount radio buttons
inline constexpr int kFanPlotCount = 2;
inline constexpr unsigned kStartTempUnit = 1438;
inline constexpr unsigned kTempAccuracyUnit = 1439;
inline constexpr unsigned kPressureDropUnit = 1440;
inline constexpr unsigned kHighTempUnit = 1441;
// The average values.
inline constexpr unsigned kThermalDiffRock = 1352;
inline constexpr unsigned kThermalCondRock = 1353;
inline constexpr unsigned kFrictionFactor = 1354;
inline constexpr unsigned kLengthAirway = 1355;
inline constexpr unsigned kAreaAirway = 1356;
inline constexpr unsigned kPerimeter = 1357;
inline constexpr unsigned kAvgDefaults = 1358;
inline constexpr unsigned kUseAvgValues = 1359;
inline constexpr unsigned kDiffusivityUnit = 1442;
inline constexpr unsigned kConductivityUnit = 1443;
inline constexpr unsigned kFrictionFactorUnit = 1444;
inline constexpr unsigned kLengthUnit = 1445;
inline constexpr unsigned kAreaUnit = 1446;
inline constexpr unsigned kPerimeterUnit = 1447;
}  // namespace fire_ids

// A form whose unit labels follow the model's unit system.
template <class Data>
class CUnitLabelledForm : public CDataForm<Data> {
 public:
  using CDataForm<Data>::CDataForm;

 protected:
  // The label shows string metricId on a metric model (units 1), else the one after it.
  void UnitLabel(unsigned label, int units, unsigned metricId) {
    this->SetText(label, LoadResString(units == 1 ? metricId : metricId + 1));
  }
};

class CSRControlCardsForm : public CUnitLabelledForm<SRControlCardsDialogData> {
 public:
  using CUnitLabelledForm::CUnitLabelledForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;
};

class CSRAvgValuesForm : public CUnitLabelledForm<SRAvgValuesDialogData> {
 public:
  using CUnitLabelledForm::CUnitLabelledForm;
  void Initialise() override;

 protected:
  void DoDataExchange() override;
  void OnClicked(unsigned id) override;
};

}  // namespace galv

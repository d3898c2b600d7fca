#pragma once
// The fields of the fire dialogs, as the document exchanges them with the fire input tables and
// hands them to the dialog seam (platform/host/dialogs.h). Values are in the model's unit system;
// radio groups hold the index of the selected button, check boxes 0 or 1.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

// Control card 1 of the fire run's property sheet.
inline constexpr unsigned IDD_SR_CONTROL_CARD1 = 189;
struct SRControlCard1Data {
  double refTemp = 0.0;
  double refDensity = 0.0;
  std::int32_t itersInTempPart = 0;
  std::int32_t itersInDynPart = 0;
  std::int32_t timeIncr = 0;
  std::int32_t timeSpan = 0;
  std::int32_t timeInt = 0;
  std::int32_t outputSel = 1;
  std::int32_t calcSel = 0;
  double allowableError = 0.0;
};

// Control card 2.
inline constexpr unsigned IDD_SR_CONTROL_CARD2 = 190;
struct SRControlCard2Data {
  std::int32_t juncStartID = 0;
  double startTemp = 0.0;
  double timeSpanToQuasi = 0.0;
  double fumeAccuracy = 0.0;
  double methaneAccuracy = 0.0;
  double tempAccuracy = 0.0;
  double pressureDropCriteria = 0.0;
  double methaneCriteria = 0.0;
  double fumeCriteria = 0.0;
  double highTempCriteria = 0.0;
  std::int32_t fanPlot = 0;
};

// The average rock and airway values.
inline constexpr unsigned IDD_SR_AVG_VALUES = 188;
struct SRAvgValuesData {
  double thermalDiffRock = 0.0;
  double thermalCondRock = 0.0;
  double frictionFactor = 0.0;
  double lengthAirway = 0.0;
  double areaAirway = 0.0;
  double perimeter = 0.0;
  std::int32_t useAvgValues = 0;
};

// One contaminant or fire source.
inline constexpr unsigned IDD_SR_CONTAMINANTS = 187;
struct SRContaminantsDialogData {
  std::string description;
  std::int32_t from = 0;
  std::int32_t to = 0;
  double flowRate = 0.0;
  double concentration = 0.0;
  double heatTransfer = 0.0;
  double o2Concentration = 0.0;
  double contaminantProduction = 0.0;
  double heatProduction = 0.0;
  double referenceQ = 0.0;
  std::int32_t leadTime = 0;
};

// One event of the fire time table.
inline constexpr unsigned IDD_SR_EDIT_TIME_TABLE = 192;
struct SREditTimeTableData {
  std::int32_t recordID = 0;
  std::int32_t eventType = 0;
  std::int32_t eventTime = 0;
  std::int32_t branchID = 0;
  std::int32_t airwayID = 0;  // the branch's row number
  std::int32_t junction = 0;
  double resistance = 0.0;
  double qf[5] = {};
  double pf[5] = {};
  double flowRate = 0.0;
  double concentration = 0.0;
  double heatTransfer = 0.0;
  double o2Concentration = 0.0;
  double contaminantProduction = 0.0;
  double heatProduction = 0.0;
  double referenceQ = 0.0;
  std::int32_t timeIncrement = 0;
  std::int32_t timeInterval = 0;
  std::int32_t leadTime = 0;
};

}  // namespace galv

// ==== The fire-result dialogs: one airway's or junction's result, shown and closed ==============
// The values as the kernel wrote them (°F, in. w.g., ft³/min, Btu/min), except the fume front's
// position and temperature and, opened from the branch's record, a branch's temperature, which
// are in the model's unit system; `units` its flag (1 metric, any other imperial) for the labels
// of those.

// The fume front in an airway at a time step.
inline constexpr unsigned IDD_FUME_FRONT_DATA = 173;
struct FumeFrontDialogData {
  std::int32_t airway = 0;  // the kernel's airway number
  std::int32_t from = 0;    // the junction the front came from
  double position = 0.0;
  double temperature = 0.0;
  double fume = 0.0;
  double methane = 0.0;
  int units = 0;
};

// The heat and contaminant source parameters of an airway.
inline constexpr unsigned IDD_HEAT_CONTAM_DATA = 174;
struct HeatContamDialogData {
  std::int32_t airway = 0;
  double fixedFlux = 0.0;
  double fixedPctConc = 0.0;
  double fixedHeat = 0.0;
  double o2RichPctO2 = 0.0;
  double fuelRichFumes = 0.0;
  double fuelRichHeat = 0.0;
  double leadingT = 0.0;
  double refQ = 0.0;
  int units = 0;
};

// The critical conditions at a junction at a time step.
inline constexpr unsigned IDD_JUNCTION_CRITICAL_DATA = 183;
struct JunctionCriticalDialogData {
  std::int32_t junction = 0;
  double ch4Pct = 0.0;
  double fumesPct = 0.0;
  double temperature = 0.0;
  int units = 0;
};

// The critical conditions in an airway at a time step.
inline constexpr unsigned IDD_BRANCH_CRITICAL_DATA = 184;
struct BranchCriticalDialogData {
  std::int32_t airway = 0;
  std::int32_t from = 0;
  std::int32_t to = 0;
  double ch4Pct = 0.0;
  double fumesPct = 0.0;
  double temperature = 0.0;
  double headloss = 0.0;
  int units = 0;
};

// The fire status list (lines to show; the command shows none).
inline constexpr unsigned IDD_SORVA_STATUS = 198;
struct SorvaStatusDialogData {
  std::vector<std::string> lines;
};

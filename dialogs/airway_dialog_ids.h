#pragma once
// Control ids of the branch data dialog (layout 178) and the template data dialog (layout 1982).
// The two share the ids of the controls they have in common.

#include "document/model_dialog_data.h"    // IDD_BRANCH_DATA
#include "modeldb/template_dialog_data.h"  // IDD_TEMPLATE_DATA

namespace galv {

namespace airway_ids {

// Buttons that hand over to other editors.
inline constexpr unsigned kMakeTemplate = 780;
inline constexpr unsigned kApplyTemplate = 781;
inline constexpr unsigned kFanOrFixedQ = 782;
inline constexpr unsigned kContaminant = 1721;
inline constexpr unsigned kReverse = 1453;
inline constexpr unsigned kSelectKFactor = 1490;
inline constexpr unsigned kSelectRPerL = 1491;
inline constexpr unsigned kShockLoss = 1575;

// The branch and its junctions.
inline constexpr unsigned kBranchId = 999;
inline constexpr unsigned kFrom = 1004;
inline constexpr unsigned kTo = 1005;
inline constexpr unsigned kTemplateName = 1006;
inline constexpr unsigned kDescription = 1132;
inline constexpr unsigned kGroupNumber = 1196;
inline constexpr unsigned kGroupName = 1197;
inline constexpr unsigned kBranchCode = 1176;
inline constexpr unsigned kSymbol = 1166;
inline constexpr unsigned kInAtmosphere = 1947;
inline constexpr unsigned kDisplayParameter = 1962;

// The notes.
inline constexpr unsigned kNoteSelector = 1952;
inline constexpr unsigned kNote = 1133;

// The type and its values.
inline constexpr unsigned kType = 1168;
inline constexpr unsigned kResistance = 1478;
inline constexpr unsigned kPressureDrop = 1479;
inline constexpr unsigned kKFactor = 1480;
inline constexpr unsigned kRPerL = 1481;
inline constexpr unsigned kQuantity = 1482;
inline constexpr unsigned kEquivalentLength = 1483;
inline constexpr unsigned kTypeCaption = 1930;
inline constexpr unsigned kTypeUnit = 1932;
inline constexpr unsigned kSecondCaption = 1943;
inline constexpr unsigned kSecondUnit = 1944;
inline constexpr unsigned kLength = 1175;
inline constexpr unsigned kAutoLength = 1945;

// Shock loss.
inline constexpr unsigned kShockResistanceEntry = 1946;
// A list whose selection change re-reads the shock resistance entry (the layout has none: a
// click on the check box itself is read at the next exchange).
inline constexpr unsigned kShockResistanceEntryList = 1577;
inline constexpr unsigned kShockResistance = 1573;
inline constexpr unsigned kShockResistanceUnit = 1574;

// The profile and its geometry.
inline constexpr unsigned kProfile = 1170;
inline constexpr unsigned kDiameter = 360;
inline constexpr unsigned kInvertHeight = 361;
inline constexpr unsigned kWidth = 362;
inline constexpr unsigned kRectangleHeight = 363;
inline constexpr unsigned kArchHeight = 364;
inline constexpr unsigned kRibHeight = 365;
inline constexpr unsigned kArchFactor = 366;
inline constexpr unsigned kArea = 1180;
inline constexpr unsigned kPerimeter = 1181;
inline constexpr unsigned kParallelFactor = 1182;
inline constexpr unsigned kAutoArea = 1954;
inline constexpr unsigned kAutoRibHeight = 1953;
inline constexpr unsigned kConflict = 996;
inline constexpr unsigned kPicture = 1585;
// The captions (first to fourth dimension) and their unit labels.
inline constexpr unsigned kDimensionCaption1 = 1934;
inline constexpr unsigned kDimensionUnit1 = 1938;

// Labels.
inline constexpr unsigned kLabelFrom = 773;
inline constexpr unsigned kLabelTo = 774;
inline constexpr unsigned kLabelBranchId = 775;
inline constexpr unsigned kLengthUnit = 1187;
inline constexpr unsigned kDimensionLengthUnit = 1190;
inline constexpr unsigned kAreaUnit = 1062;

// The values of the fire simulation and their unit labels.
inline constexpr unsigned kConductivity = 1315;
inline constexpr unsigned kDiffusivity = 1316;
inline constexpr unsigned kCh4EmissionRate = 1317;
inline constexpr unsigned kCh4EmissionPerArea = 1318;
inline constexpr unsigned kAvgRockTemperature = 1320;
inline constexpr unsigned kConductivityUnit = 1330;
inline constexpr unsigned kDiffusivityUnit = 1331;
inline constexpr unsigned kTemperatureUnit = 1332;
inline constexpr unsigned kCh4RateUnit = 1333;
inline constexpr unsigned kCh4PerAreaUnit = 1334;

// The template dialog's apply boxes and their buttons.
inline constexpr unsigned kApplyAll = 1992;
inline constexpr unsigned kApplyNone = 1993;

}  // namespace airway_ids
}  // namespace galv

#pragma once
// The display settings of the schematic: every item of the model's [MiscData] that the view
// reads when it opens, held in memory with its default. A missing item takes the default below
// and, where the item is one that is stored, is added to the model with it (adding a missing
// setting leaves the model unmodified). The geometry of the view slots (origins, extents and
// bounds) is read by the geometry (view_geometry.h) and the rotation angles by the projection.
//
// Cases: tests/schematic/schematic_settings_test.cpp.
#include <cstdint>
#include <string>

namespace galv {

class ModelDocument;

// "GroupMode": which branches the view shows.
enum SchematicGroupMode : int {
  GroupModeAll = 0,     // every branch
  GroupModeStatus = 1,  // the branches of the groups whose status is on
  GroupModeActive = 2,  // the branches of the active group only
};

// "CurrentParam": the value written beside each branch.
inline constexpr int kParameterNone = 13;

// The settings in the order the view reads them, with their defaults.
struct SchematicSettings {
  int snapToGrid = 0;
  int showXGridlines = 0, xGridSpacing = 1000, xGridOrigin = 0;
  int showYGridlines = 0, yGridSpacing = 1000, yGridOrigin = 0;
  int showZGridlines = 0, zGridSpacing = 1000, zGridOrigin = 0;
  int showSplitBranchWarning = 1;
  int currentParam = 0;  // raised to kParameterNone when the view opens (not stored)
  int bgColor = 0, fgColor = 0;
  // Colour-table indices read from the text items of the same names.
  std::uint8_t junctionColorCode = 0, relPressureColorCode = 0, junctionCriticalColorCode = 0;
  int maxTimeIndex = 0;
  int timeIncrement = 1;  // "Sorva Time Incr"
  int penWidthScreen = 0, penWidthPrint = 0, penWidthHighlight = 2;
  int hiLightType = 0;
  int showIRBranches = 1;
  int ignoreJRange = 0;
  std::int32_t jRangeMin = 1, jRangeMax = 10000;
  int showJNums = 1, showJNodes = 1, showRelPress = 1, showSymbols = 1, displayLabels = 1;
  std::uint8_t colorMode = 0;
  std::uint8_t groupMode = GroupModeAll;
  std::uint8_t letterHeightScreen = 10, letterHeightPrint = 8, letterHeightDxf = 8;
  // The two parameters shown together (CurrentParam 11) and their colour indices, set by the
  // two-parameter command.
  int dualParam1 = 0, dualParam2 = 1;
  int dualColor1 = 0, dualColor2 = 3;
  // Their positions in the two-parameter dialog's list ("DualParam1", "DualParam2").
  int dualPosition1 = 1, dualPosition2 = 2;
  // "TitlePosition" and "LegendPosition" of the printed page: 0 none, 1 top left, 2 top centre,
  // 3 top right, 4 bottom left, 5 bottom centre, 6 bottom right. Not read when the view opens:
  // a print and the label-position command read them as the model holds them.
  int titlePosition = 1, legendPosition = 6;
  std::string printerName;  // "SVDefaultPrinter"

  // Whether a junction number is drawn and found: inside JRangeMin..JRangeMax unless the range
  // is ignored.
  bool InJunctionRange(int number) const {
    return ignoreJRange != 0 || (number >= jRangeMin && number <= jRangeMax);
  }
};

// The setting names the view writes back.
namespace schematic_settings {
inline constexpr const char* kFirstOpen = "SVFirst";
inline constexpr const char* kAxisView = "AxisView";
inline constexpr const char* kMode3d = "3dMode";
inline constexpr const char* kGroupMode = "GroupMode";
inline constexpr const char* kAngleX = "3dAngleX";
inline constexpr const char* kAngleY = "3dAngleY";
inline constexpr const char* kPrinterName = "SVDefaultPrinter";
inline constexpr const char* kTitlePosition = "TitlePosition";
inline constexpr const char* kLegendPosition = "LegendPosition";
}  // namespace schematic_settings

// "GroupMode" as a valid mode: a stored value outside 0..2 (a damaged or foreign model) shows
// every branch rather than none.
std::uint8_t ClampGroupMode(int stored);

// Reads every setting of the struct from the model in the order above (the items that are
// stored are added when missing), "AxisView" and "3dMode" (for the geometry) among them, and,
// when the model names no printer, the system's default printer, which is then stored.
// "CurrentParam" is read as stored.
void LoadSchematicSettings(ModelDocument& doc, SchematicSettings& settings, int& axisView,
                           int& mode3d);

}  // namespace galv

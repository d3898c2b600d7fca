#include "schematic/schematic_settings.h"

#include <algorithm>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Items read with their default, added to the model when missing.
void ReadInt(CGalvwinDoc& doc, const char* name, int& value) { doc.GetMiscInt(name, value, true); }

void ReadLong(CGalvwinDoc& doc, const char* name, std::int32_t& value) {
  doc.GetMiscLong(name, value, true);
}

// An int item kept in a byte: its low byte.
void ReadByte(CGalvwinDoc& doc, const char* name, std::uint8_t& value) {
  int stored = value;
  doc.GetMiscInt(name, stored, true);
  value = static_cast<std::uint8_t>(stored & 0xFF);
}

// A colour index kept as text and never added: the low byte of its number, 0 when the item is
// missing (whatever the item read before it held).
std::uint8_t ReadColorCode(CGalvwinDoc& doc, const char* name) {
  std::string text;
  if (!doc.GetMiscString(name, text, nullptr)) return 0;
  return static_cast<std::uint8_t>(Atoi(text) & 0xFF);
}

}  // namespace

std::uint8_t ClampGroupMode(int stored) {
  return static_cast<std::uint8_t>(std::clamp(stored, int{GroupModeAll}, int{GroupModeActive}));
}

void LoadSchematicSettings(CGalvwinDoc& doc, SchematicSettings& s, int& axisView, int& mode3d) {
  ReadInt(doc, "SnapToGrid", s.snapToGrid);
  ReadInt(doc, "ShowXGridlines", s.showXGridlines);
  ReadInt(doc, "XGridSpacing", s.xGridSpacing);
  ReadInt(doc, "XGridOrigin", s.xGridOrigin);
  ReadInt(doc, "ShowYGridlines", s.showYGridlines);
  ReadInt(doc, "YGridSpacing", s.yGridSpacing);
  ReadInt(doc, "YGridOrigin", s.yGridOrigin);
  ReadInt(doc, "ShowZGridlines", s.showZGridlines);
  ReadInt(doc, "ZGridSpacing", s.zGridSpacing);
  ReadInt(doc, "ZGridOrigin", s.zGridOrigin);
  ReadInt(doc, "ShowSplitBranchWarning", s.showSplitBranchWarning);
  ReadInt(doc, schematic_settings::kAxisView, axisView);
  ReadInt(doc, schematic_settings::kMode3d, mode3d);
  ReadInt(doc, "CurrentParam", s.currentParam);
  ReadInt(doc, "BGColor", s.bgColor);
  ReadInt(doc, "FGColor", s.fgColor);
  s.junctionColorCode = ReadColorCode(doc, "JunctionColorCode");
  s.relPressureColorCode = ReadColorCode(doc, "RelPressureColorCode");
  ReadInt(doc, "Max Time Index", s.maxTimeIndex);
  ReadInt(doc, "Sorva Time Incr", s.timeIncrement);
  s.junctionCriticalColorCode = ReadColorCode(doc, "JunctionCriticalColorCode");
  ReadInt(doc, "PenWidthScreen", s.penWidthScreen);
  ReadInt(doc, "PenWidthPrint", s.penWidthPrint);
  ReadInt(doc, "PenWidthHighlight", s.penWidthHighlight);
  ReadInt(doc, "HiLightType", s.hiLightType);
  ReadInt(doc, "ShowIRBranches", s.showIRBranches);
  ReadInt(doc, "IgnoreJRange", s.ignoreJRange);
  ReadLong(doc, "JRangeMin", s.jRangeMin);
  ReadLong(doc, "JRangeMax", s.jRangeMax);
  ReadInt(doc, "ShowJNums", s.showJNums);
  ReadInt(doc, "ShowJNodes", s.showJNodes);
  ReadInt(doc, "ShowRelPress", s.showRelPress);
  ReadInt(doc, "ShowSymbols", s.showSymbols);
  ReadInt(doc, "DisplayLabels", s.displayLabels);
  ReadByte(doc, "ColorMode", s.colorMode);
  // A missing mode is stored as the view's own (all branches); a stored one outside the modes
  // is taken as the nearest mode.
  int groupMode = s.groupMode;
  doc.GetMiscInt(schematic_settings::kGroupMode, groupMode, true);
  s.groupMode = ClampGroupMode(groupMode);
  ReadByte(doc, "LetterHeightScreen", s.letterHeightScreen);
  ReadByte(doc, "LetterHeightPrint", s.letterHeightPrint);
  ReadByte(doc, "LetterHeightDxf", s.letterHeightDxf);
  ReadInt(doc, "TitlePosition", s.titlePosition);
  ReadInt(doc, "LegendPosition", s.legendPosition);
  // The printer: the model's, else the system's default printer, which the model then keeps.
  if (!doc.GetMiscString(schematic_settings::kPrinterName, s.printerName, nullptr)) {
    std::string systemPrinter;
    if (MainFrame().GetDefaultPrinterName(systemPrinter) && !systemPrinter.empty() &&
        systemPrinter.size() <= 255)
      doc.GetMiscString(schematic_settings::kPrinterName, s.printerName, &systemPrinter);
  }
}

}  // namespace galv

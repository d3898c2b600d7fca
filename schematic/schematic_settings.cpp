/*
 * Fills the schematic's in-memory settings from the items stored in the model. One pass reads them
 * item by item into the struct, while the axis view and 3D mode go out through the caller's two
 * references. Three values take more than a plain read: the last time index comes from the fire
 * results, the group mode is clamped, and the printer can fall back to the system's. The
 * two-parameter fields and the title and legend positions are not touched here.
 */
#include "schematic/schematic_settings.h"

#include <algorithm>
#include <string>

#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "networkviews/settings_items.h"

namespace galv {

std::uint8_t ClampGroupMode(int stored) {
  // Clamped while still an int, before narrowing to a byte: 257 gives 2, whereas a bare cast would
  // wrap it to 1. A negative value gives 0.
  return static_cast<std::uint8_t>(std::clamp(stored, int{GroupModeAll}, int{GroupModeActive}));
}

void LoadSchematicSettings(ModelDocument& doc, SchematicSettings& s, int& axisView, int& mode3d) {
  ReadIntItem(doc, "SnapToGrid", s.snapToGrid);
  ReadIntItem(doc, "ShowXGridlines", s.showXGridlines);
  ReadIntItem(doc, "XGridSpacing", s.xGridSpacing);
  ReadIntItem(doc, "XGridOrigin", s.xGridOrigin);
  ReadIntItem(doc, "ShowYGridlines", s.showYGridlines);
  ReadIntItem(doc, "YGridSpacing", s.yGridSpacing);
  ReadIntItem(doc, "YGridOrigin", s.yGridOrigin);
  ReadIntItem(doc, "ShowZGridlines", s.showZGridlines);
  ReadIntItem(doc, "ZGridSpacing", s.zGridSpacing);
  ReadIntItem(doc, "ZGridOrigin", s.zGridOrigin);
  ReadIntItem(doc, "ShowSplitBranchWarning", s.showSplitBranchWarning);
  ReadIntItem(doc, schematic_settings::kAxisView, axisView);
  ReadIntItem(doc, schematic_settings::kMode3d, mode3d);
  ReadIntItem(doc, "CurrentParam", s.currentParam);
  ReadIntItem(doc, "BGColor", s.bgColor);
  ReadIntItem(doc, "FGColor", s.fgColor);
  // Scratch text shared by the three colour reads; only the returned indices are kept.
  std::string colourCode;
  s.junctionColorCode = ReadColorCodeItem(doc, "JunctionColorCode", colourCode);
  s.relPressureColorCode = ReadColorCodeItem(doc, "RelPressureColorCode", colourCode);
  // The next line overwrites the value read here, so the fire results decide the limit.
  ReadIntItem(doc, "Max Time Index", s.maxTimeIndex);
  s.maxTimeIndex = doc.Fire().ResultSteps().last;  // a run that stopped early ends before it
  ReadIntItem(doc, "Sorva Time Incr", s.timeIncrement);
  s.junctionCriticalColorCode = ReadColorCodeItem(doc, "JunctionCriticalColorCode", colourCode);
  ReadIntItem(doc, "PenWidthScreen", s.penWidthScreen);
  ReadIntItem(doc, "PenWidthPrint", s.penWidthPrint);
  ReadIntItem(doc, "PenWidthHighlight", s.penWidthHighlight);
  ReadIntItem(doc, "HiLightType", s.hiLightType);
  ReadIntItem(doc, "ShowIRBranches", s.showIRBranches);
  ReadIntItem(doc, "IgnoreJRange", s.ignoreJRange);
  ReadLongItem(doc, "JRangeMin", s.jRangeMin);
  ReadLongItem(doc, "JRangeMax", s.jRangeMax);
  ReadIntItem(doc, "ShowJNums", s.showJNums);
  ReadIntItem(doc, "ShowJNodes", s.showJNodes);
  ReadIntItem(doc, "ShowRelPress", s.showRelPress);
  ReadIntItem(doc, "ShowSymbols", s.showSymbols);
  ReadIntItem(doc, "DisplayLabels", s.displayLabels);
  ReadByteItem(doc, "ColorMode", s.colorMode);
  // A missing mode is stored as the view's own (all branches); a stored one outside the modes
  // is taken as the nearest mode.
  int groupMode = s.groupMode;
  doc.GetMiscInt(schematic_settings::kGroupMode, groupMode, true);
  // The clamped mode goes to the struct only; it is not written back to the model here.
  s.groupMode = ClampGroupMode(groupMode);
  ReadByteItem(doc, "LetterHeightScreen", s.letterHeightScreen);
  ReadByteItem(doc, "LetterHeightPrint", s.letterHeightPrint);
  ReadByteItem(doc, "LetterHeightDxf", s.letterHeightDxf);
  // The printer: the model's, else the system's default printer, which the model then keeps.
  if (!doc.GetMiscString(schematic_settings::kPrinterName, s.printerName, nullptr)) {
    std::string systemPrinter;
    // A name of 255 characters is still accepted, one of 256 is not. When a test fails, nothing is
    // stored and the view opens without a system printer name.
    if (MainFrame().GetDefaultPrinterName(systemPrinter) && !systemPrinter.empty() &&
        systemPrinter.size() <= 255)
      doc.GetMiscString(schematic_settings::kPrinterName, s.printerName, &systemPrinter);
  }
}

}  // namespace galv

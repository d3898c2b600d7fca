/*
 * Lets the user edit the six colour ranges of one parameter in a modal dialog. A menu command's id
 * leads to a table entry, which supplies the dialog's texts, limits and decimals. The entry's name
 * is the key under which the document is asked for the ranges and later given them back, so
 * reading and writing meet on the same parameter. Between the two, the ranges live in a local copy
 * that the dialog works on, and the document receives them only after OK.
 */
#include "schematic/color_range_commands.h"

#include <algorithm>
#include <iterator>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_dialog_strings.h"
#include "schematic/schematic_strings.h"

namespace galv {

// The texts are UTF-8 written as byte escapes. A hex escape swallows all the hex digits that
// follow it, which is harmless here because a slash comes next; a text going on with a digit or a
// letter from a to f would have to be split into two literals. The last two numbers are the metric
// and the imperial decimals, and Velocity is the one entry where they differ.
const ColorRangeEdit kColorRangeEdits[14] = {
    {ID_COLOR_RANGE_QUANTITY, IDS_TITLE_QUANTITY, "Quantity", "m\xC2\xB3/s", "kcfm", 10000, 2, 2},
    {ID_COLOR_RANGE_PRESSURE_DROP, IDS_TITLE_PRESSURE_DROP, "Pressure Drop", "Pa", "m.in.wg", 32000,
     1, 1},
    {ID_COLOR_RANGE_AIR_POWER_LOSS, IDS_TITLE_AIR_POWER_LOSS, "Air Power Loss", "kW", "hp", 100000,
     2, 2},
    {ID_COLOR_RANGE_OPERATING_COST, IDS_TITLE_OPERATING_COST, "Operating Cost", "$/yr", "$/yr",
     100000000, 0, 0},
    {ID_COLOR_RANGE_GAS_FLOW, IDS_TITLE_GAS_FLOW, "Gas Flow Result", "m\xC2\xB3/s", "kcfm", 1000, 6,
     6},
    {ID_COLOR_RANGE_GAS_CONCENTRATION, IDS_TITLE_GAS_CONCENTRATION, "Gas Concentration", "%", "%",
     100, 5, 5},
    {ID_COLOR_RANGE_RESISTANCE, IDS_TITLE_RESISTANCE, "Resistance", "Ns\xC2\xB2/m^8", "P.U.",
     100000, 5, 5},
    {ID_COLOR_RANGE_VELOCITY, IDS_TITLE_VELOCITY, "Velocity", "m/s", "ft/min", 10000, 2, 0},
    {ID_COLOR_RANGE_AIRFLOW, IDS_RANGE_TITLE_AIRFLOW, "Airflow", "%", "%", 100, 1, 1},
    {ID_COLOR_RANGE_AVG_TEMP, IDS_RANGE_TITLE_AVG_TEMP, "Avg Temp", "%", "%", 100, 2, 2},
    {ID_COLOR_RANGE_TEMP_AT_END, IDS_RANGE_TITLE_TEMP_AT_END, "Temp at End", "%", "%", 100, 2, 2},
    {ID_COLOR_RANGE_FUMES, IDS_RANGE_TITLE_FUMES, "Fumes", "%", "%", 100, 4, 4},
    {ID_COLOR_RANGE_METHANE, IDS_RANGE_TITLE_METHANE, "Methane", "%", "%", 100, 2, 2},
    {ID_COLOR_RANGE_HEADLOSS, IDS_RANGE_TITLE_HEADLOSS, "Headloss", "%", "%", 100, 3, 3},
};

const ColorRangeEdit* FindColorRangeEdit(unsigned id) {
  const auto found = std::find_if(std::begin(kColorRangeEdits), std::end(kColorRangeEdits),
                                  [id](const ColorRangeEdit& c) { return c.id == id; });
  // The pointer leads into the constant table, so it stays valid for the whole run and the caller
  // must not free it.
  return found == std::end(kColorRangeEdits) ? nullptr : &*found;
}

ColorRangesDialogData ColorRangesDialogOf(CGalvwinDoc& doc, const ColorRangeEdit& command,
                                          int units) {
  // Any value other than 1 counts as imperial, and the dialog gets it normalised to 1 or 0.
  const bool metric = units == 1;
  ColorRangesDialogData dialog;
  // The caption on one line (a column's caption may break before its second word).
  dialog.title = LoadResString(command.caption);
  std::replace(dialog.title.begin(), dialog.title.end(), '\n', ' ');
  // A caption missing from the resources leaves an empty title, so the parameter's name stands in.
  if (dialog.title.empty()) dialog.title = command.name;
  dialog.parameterName = command.name;
  // Velocity in metric units gives "0 - 10000 m/s".
  dialog.rangeText = StringPrintf("0 - %.0f %s", command.maximum,
                                  metric ? command.unitMetric : command.unitImperial);
  dialog.maximum = command.maximum;
  dialog.decimals = metric ? command.decimalsMetric : command.decimalsImperial;
  dialog.units = metric ? 1 : 0;
  // The document fills an array of bytes, so the colours pass through this one before they are
  // copied into the dialog's own array.
  std::array<std::uint8_t, 6> colours{};
  doc.OpenColorRanges(command.name, dialog.thresholds, colours);
  std::copy(colours.begin(), colours.end(), dialog.colours.begin());
  return dialog;
}

bool EditParameterColorRanges(CGalvwinDoc& doc, const ColorRangeEdit& command, int units) {
  ColorRangesDialogData dialog = ColorRangesDialogOf(doc, command, units);
  if (DoModalDialog(IDD_COLOR_RANGES, dialog) != IDOK) return false;
  // The way back to bytes keeps the low eight bits of a colour's position, so the positions must
  // lie between 0 and 255.
  std::array<std::uint8_t, 6> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = static_cast<std::uint8_t>(dialog.colours[i]);
  return doc.OpenColorRanges2(command.name, dialog.thresholds, colours);
}

}  // namespace galv

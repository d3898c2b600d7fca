/*
 * Looks up the display commands of the drawing views in two constant tables and runs the
 * colour-range dialog for an entry of the second. A view turns a command id into a table entry
 * with one of the lookups; a null result means the id belongs to neither that table nor, for
 * colour ranges, the set asked for. The entry then drives the editor, which reads the stored
 * ranges, shows them and writes them back after OK. Nothing is kept here between calls.
 */
#include "networkviews/display_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "document/model_document.h"
#include "document/library_area.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"

namespace galv {

namespace {

// Parameter 19 stands here twice under two ids, one for mode 1 and one for the other modes, so a
// search by parameter would be ambiguous while a search by id is not.
constexpr ParameterCommand kFireParameterCommands[] = {
    {ID_SHOW_NO_PARAMETER, 0, 13, FireModeLimit::None},
    {ID_SHOW_AIRWAY, 0, 14, FireModeLimit::None},
    {ID_SHOW_AIRFLOW, 0, 16, FireModeLimit::None},
    {ID_SHOW_HEADLOSS, 0, 17, FireModeLimit::None},
    {ID_SHOW_DELTA_Q, 0, 22, FireModeLimit::OnlyMode1},
    {ID_SHOW_AVG_TEMP, 0, 23, FireModeLimit::OnlyMode1},
    {ID_SHOW_TEMP_AT_END, 0, 24, FireModeLimit::OnlyMode1},
    {ID_SHOW_FUMES, 0, 25, FireModeLimit::OnlyMode1},
    {ID_SHOW_METHANE_PROD, 0, 19, FireModeLimit::OnlyMode1},
    {ID_SHOW_RESISTANCE2, 0, 15, FireModeLimit::NotMode1},
    {ID_SHOW_ROCK_TEMP, 0, 18, FireModeLimit::NotMode1},
    {ID_SHOW_METHANE_PROD2, 0, 19, FireModeLimit::NotMode1},
    {ID_SHOW_CONDUCTIVITY, 0, 20, FireModeLimit::NotMode1},
    {ID_SHOW_DIFFUSIVITY, 0, 21, FireModeLimit::NotMode1},
};

// The third field is both the key the ranges are stored under and the fallback title, so rewording
// it would look up another key. The maximum is one number for both unit systems and is not
// converted.
constexpr ColorRangeCommand kColorRangeCommands[] = {
    {ID_COLOR_RANGE_QUANTITY, 508, "Quantity", "m\xC2\xB3/s", "kcfm", 10000, 2, 2, false},
    {ID_COLOR_RANGE_PRESSURE_DROP, 553, "Pressure Drop", "Pa", "m.in.wg", 32000, 1, 1, false},
    {ID_COLOR_RANGE_AIR_POWER_LOSS, 551, "Air Power Loss", "kW", "hp", 100000, 2, 2, false},
    {ID_COLOR_RANGE_OPERATING_COST, 552, "Operating Cost", "$/yr", "$/yr", 100000000, 0, 0, false},
    {ID_COLOR_RANGE_GAS_FLOW, 555, "Gas Flow Result", "m\xC2\xB3/s", "kcfm", 1000, 6, 6, false},
    {ID_COLOR_RANGE_GAS_CONCENTRATION, 557, "Gas Concentration", "%", "%", 100, 5, 5, false},
    {ID_COLOR_RANGE_RESISTANCE, 506, "Resistance", "Ns\xC2\xB2/m^8", "P.U.", 100000, 5, 5, false},
    {ID_COLOR_RANGE_VELOCITY, 589, "Velocity", "m/s", "ft/min", 10000, 2, 0, false},
    {ID_COLOR_RANGE_AIRFLOW, 572, "Airflow", "%", "%", 100, 1, 1, true},
    {ID_COLOR_RANGE_AVG_TEMP, 573, "Avg Temp", "%", "%", 100, 2, 2, true},
    {ID_COLOR_RANGE_TEMP_AT_END, 574, "Temp at End", "%", "%", 100, 2, 2, true},
    {ID_COLOR_RANGE_FUMES, 575, "Fumes", "%", "%", 100, 4, 4, true},
    {ID_COLOR_RANGE_METHANE, 576, "Methane", "%", "%", 100, 2, 2, true},
    {ID_COLOR_RANGE_HEADLOSS, 577, "Headloss", "%", "%", 100, 3, 3, true},
};

}  // namespace

// Compares the main id only and ignores the limit; the caller has to apply AllowedInFireMode to
// the entry itself.
const ParameterCommand* FindFireParameterCommand(unsigned id) {
  for (const ParameterCommand& command : kFireParameterCommands)
    if (command.id == id) return &command;
  return nullptr;
}

// Without withFireResults an entry marked as a fire result is passed over, so its id gives null
// just as an unknown one does.
const ColorRangeCommand* FindColorRangeCommand(unsigned id, bool withFireResults) {
  for (const ColorRangeCommand& command : kColorRangeCommands)
    if (command.id == id && (withFireResults || !command.fireResult)) return &command;
  return nullptr;
}

bool EditColorRanges(ModelDocument& doc, const ColorRangeCommand& command, bool* confirmed) {
  // Cleared before the dialog opens, so that a cancel leaves it false.
  if (confirmed != nullptr) *confirmed = false;
  const bool metric = doc.GetUnits() == 1;
  ColorRangesDialogData dialog;
  dialog.title = LoadResString(command.caption);
  // The captions are menu texts of two lines; the dialog's caption is one.
  std::replace(dialog.title.begin(), dialog.title.end(), '\n', ' ');
  if (dialog.title.empty()) dialog.title = command.name;
  // For Quantity in metric units this gives "0 - 10000 m³/s".
  dialog.rangeText = StringPrintf("0 - %.0f %s", command.maximum,
                                  metric ? command.unitMetric : command.unitImperial);
  dialog.maximum = command.maximum;
  dialog.decimals = metric ? command.decimalsMetric : command.decimalsImperial;
  dialog.units = metric ? 1 : 0;
  std::array<std::uint8_t, 6> colours{};
  doc.Libraries().OpenColorRanges(command.name, dialog.thresholds, colours);
  std::copy(colours.begin(), colours.end(), dialog.colours.begin());
  // Leaving here on anything but OK keeps the edited copy from reaching the store.
  if (DoModalDialog(IDD_COLOR_RANGES, dialog) != IDOK) return false;
  if (confirmed != nullptr) *confirmed = true;
  // The cast keeps only the low eight bits of each colour.
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = static_cast<std::uint8_t>(dialog.colours[i]);
  return doc.Libraries().OpenColorRanges2(command.name, dialog.thresholds, colours);
}

}  // namespace galv

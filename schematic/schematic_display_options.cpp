// The schematic view's display commands, with their enabling and ticks. What a branch shows
// and how the network is coloured, the display switches, the colour ranges of each parameter,
// the view's bars, the status text of the shown parameter, and the two model commands of its
// menus (reversing the branches of negative flow, the contaminant calculation). Every setting a
// command changes is stored in the model the moment it changes.
#include "schematic/schematic_display_options.h"

#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "gridkit/view_commands.h"
#include "platform/resources/command_ids.h"
#include "networkviews/display_commands.h"
#include "schematic/parameter_status.h"
#include "schematic/schematic_window_host.h"

namespace galv {

namespace {

// The parameters of the results; "two parameters" (11) comes with its dialog.
constexpr ParameterCommand kParameterCommands[] = {
    {ID_SHOW_QUANTITY, 33090, 0, FireModeLimit::None},
    {ID_SHOW_VELOCITY, 33091, 1, FireModeLimit::None},
    {ID_SHOW_PRESSURE_DROP, 33089, 2, FireModeLimit::None},
    {ID_SHOW_AIR_POWER_LOSS, 33093, 3, FireModeLimit::None},
    {ID_SHOW_OPERATING_COST, 33094, 4, FireModeLimit::None},
    {ID_SHOW_RESISTANCE, 33092, 5, FireModeLimit::None},
    {ID_SHOW_BRANCH_NUMBER, 33095, 6, FireModeLimit::None},
    {ID_SHOW_LINE_PLOT, 33096, 7, FireModeLimit::None},
    {ID_SHOW_GAS_FLOW, 0, 8, FireModeLimit::None},
    {ID_SHOW_GAS_CONCENTRATION, 0, 9, FireModeLimit::None},
    {ID_SHOW_PARAM12, 0, 12, FireModeLimit::None},
};

// The parameter command of an id, the view's own or the fire parameters'; null for others.
const ParameterCommand* FindParameterCommand(unsigned id) {
  for (const ParameterCommand& command : kParameterCommands)
    if (command.id == id || (command.alternate != 0 && command.alternate == id)) return &command;
  return FindFireParameterCommand(id);
}

constexpr int kParameterBranchNumber = 6;

// A colour-mode command: "ColorMode" and whether the value texts show with it.
struct ColorModeCommand {
  unsigned id;
  int mode;
  bool showValues;
};
constexpr ColorModeCommand kColorModeCommands[] = {{ID_COLOR_MODE0, 0, true},
                                                   {ID_COLOR_MODE1, 1, true},
                                                   {ID_COLOR_MODE2, 1, false},
                                                   {ID_COLOR_MODE3, 2, true}};

// A display switch: its setting, the item it is stored as, whether the network is laid out
// again (the branches drawn depend on it) and whether the drawing changes at all.
struct SwitchCommand {
  unsigned id;
  int SchematicSettings::*setting;
  const char* item;
  bool layout;
  bool repaint;
};
constexpr SwitchCommand kSwitchCommands[] = {
    {ID_SHOW_JUNCTION_NUMBERS, &SchematicSettings::showJNums, "ShowJNums", false, true},
    {ID_SHOW_JUNCTION_NODES, &SchematicSettings::showJNodes, "ShowJNodes", false, true},
    {ID_SHOW_REL_PRESSURES, &SchematicSettings::showRelPress, "ShowRelPress", false, true},
    {ID_SHOW_SYMBOLS, &SchematicSettings::showSymbols, "ShowSymbols", false, true},
    {ID_SHOW_IR_BRANCHES, &SchematicSettings::showIRBranches, "ShowIRBranches", true, true},
    {ID_DISPLAY_LABELS, &SchematicSettings::displayLabels, "DisplayLabels", false, true},
    {ID_SHOW_SPLIT_BRANCH_WARNING, &SchematicSettings::showSplitBranchWarning,
     "ShowSplitBranchWarning", false, false},
};

// The view's bars and the command that shows or hides each.
struct BarCommand {
  unsigned id;
  unsigned bar;
};
constexpr BarCommand kBarCommands[] = {{ID_VIEW_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_TOOLBAR},
                                       {ID_VIEW_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_LEVELBAR},
                                       {ID_VIEW_SCHEMATIC_TOOLBAR2, IDR_SCHEMATIC_TOOLBAR2}};

template <class Table>
auto FindCommand(const Table& table, unsigned id) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

bool SchematicDisplayOptions::OnCommand(unsigned id) {
  return OnDisplayCommand(id) || OnDualParameterCommand(id);
}

bool SchematicDisplayOptions::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  return OnUpdateDisplayCommand(id, state) || OnUpdateDualParameterCommand(id, state);
}

bool SchematicDisplayOptions::OnDisplayCommand(unsigned id) {
  // A command whose rule has it off does nothing when it arrives anyway (a key, a stale item).
  SchematicCommandState state;
  if (OnUpdateDisplayCommand(id, state) && !state.enabled) return true;
  if (const ParameterCommand* command = FindParameterCommand(id)) {
    SetCurrentParam(command->parameter);
    return true;
  }
  if (const ColorModeCommand* command = FindCommand(kColorModeCommands, id)) {
    SetColorMode(command->mode, command->showValues);
    return true;
  }
  if (const SwitchCommand* command = FindCommand(kSwitchCommands, id)) {
    int& value = view_.ChangeSettings().*(command->setting);
    value = value != 0 ? 0 : 1;
    view_.Doc().SetMiscInt(command->item, value, true);
    if (command->layout) view_.InvalidateLayout();
    if (command->repaint) view_.Repaint();
    return true;
  }
  if (const ColorRangeCommand* command = FindColorRangeCommand(id, true)) {
    if (EditColorRanges(view_.Doc(), *command)) view_.Repaint();
    return true;
  }
  if (const BarCommand* command = FindCommand(kBarCommands, id)) {
    if (view_.Window() != nullptr) view_.Window()->ToggleBar(command->bar);
    return true;
  }
  switch (id) {
    case ID_REVERSE_NEGATIVE_BRANCHES:
      // No undo action; every view, &view_ one included, reloads its records after it.
      ReverseNegativeBranches(view_.Doc());
      return true;
    case ID_CALCULATE_CONTAMINANTS: view_.Doc().CalculateContaminants(); return true;
    default: return false;
  }
}

bool SchematicDisplayOptions::OnUpdateDisplayCommand(unsigned id,
                                                     SchematicCommandState& state) const {
  state = {};
  if (const ParameterCommand* command = FindParameterCommand(id)) {
    state.enabled = AllowedInFireMode(command->limit, view_.Marks().fireResultMode);
    state.checked = state.enabled && view_.Settings().currentParam == command->parameter;
    return true;
  }
  if (const ColorModeCommand* command = FindCommand(kColorModeCommands, id)) {
    state.checked = view_.Settings().colorMode == command->mode &&
                    (command->mode != 1 || view_.Marks().showValues == command->showValues);
    return true;
  }
  if (const SwitchCommand* command = FindCommand(kSwitchCommands, id)) {
    // Symbols and branch numbers share the middle of the branch: no symbols with the numbers.
    state.enabled =
        id != ID_SHOW_SYMBOLS || view_.Settings().currentParam != kParameterBranchNumber;
    state.checked = state.enabled && view_.Settings().*(command->setting) != 0;
    return true;
  }
  if (const ColorRangeCommand* command = FindColorRangeCommand(id, true)) {
    if (command->id == ID_COLOR_RANGE_FUMES) state.enabled = MainFrame().IsSorvaEnabled();
    return true;
  }
  if (const BarCommand* command = FindCommand(kBarCommands, id)) {
    state.checked = view_.Window() != nullptr && view_.Window()->IsBarVisible(command->bar);
    return true;
  }
  switch (id) {
    case ID_REVERSE_NEGATIVE_BRANCHES: state.enabled = true; return true;
    case ID_CALCULATE_CONTAMINANTS:
      state.enabled = !MainFrame().IsSorvaEnabled() && view_.Doc().IsModifiedSinceSimulation() == 0;
      return true;
    // The status pane that tells the results are out of date.
    case ID_INDICATOR_MODIFIED:
      state.enabled = view_.Doc().IsModifiedSinceSimulation() != 0;
      return true;
    default: return false;
  }
}

void SchematicDisplayOptions::SetCurrentParam(int parameter) {
  if (parameter == view_.Settings().currentParam) return;
  view_.ChangeSettings().currentParam = parameter;
  view_.Doc().SetMiscInt("CurrentParam", parameter, true);
  // The status bar's text first: setting it draws what is waiting to be drawn at once, which
  // would be the whole picture, drawn again after its invalidation below.
  ShowParameterStatus();
  view_.Repaint();
}

void SchematicDisplayOptions::SetColorMode(int mode, bool showValuesToo) {
  const bool changed =
      mode != view_.Settings().colorMode || showValuesToo != view_.Marks().showValues;
  if (mode != view_.Settings().colorMode) {
    view_.ChangeSettings().colorMode = static_cast<std::uint8_t>(mode);
    view_.Doc().SetMiscInt("ColorMode", mode, true);
  }
  view_.SetShowValues(showValuesToo);
  if (changed) view_.Repaint();
}

std::string SchematicDisplayOptions::ParameterStatus() const {
  // The time index follows whenever it is above 0, in every result mode.
  return ParameterStatusText(view_.Settings().currentParam, view_.Doc().GetUnits(),
                             view_.Marks().timeIndex);
}

void SchematicDisplayOptions::ShowParameterStatus() {
  if (view_.Window() != nullptr) view_.Window()->SetParameterStatus(ParameterStatus());
}

}  // namespace galv

// The three-dimensional view's display commands and their update rules.
#include "view3d/view3d_display_commands.h"

#include <algorithm>
#include <iterator>

#include "platform/resources/command_ids.h"
#include "networkviews/display_commands.h"
#include "view3d/view3d_camera.h"
#include "view3d/view3d_values.h"
#include "view3d/view3d_window_host.h"

namespace galv {

namespace {

// A parameter command of this view's own: its two ids, its parameter, and whether the
// parameter is also the one shown and ticks the item (the fire parameters and "no parameter"
// are both views' alike, display_commands.h).
struct VisualParameterCommand {
  unsigned id;
  unsigned alternate;  // 0: none
  int parameter;
  bool tickedByShown;  // air power loss and operating cost test the parameter shown
};
// Either id of a row has the same effect. FindParameterCommand returns the first match, so an id
// should stand in one row only.
constexpr VisualParameterCommand kParameterCommands[] = {
    {ID_VISUAL_SHOW_QUANTITY, 33157, 0, false},
    {ID_VISUAL_SHOW_VELOCITY, 33158, 1, false},
    {ID_VISUAL_SHOW_PRESSURE_DROP, 33149, 2, false},
    {ID_VISUAL_SHOW_AIR_POWER_LOSS, 33150, 3, true},
    {ID_VISUAL_SHOW_OPERATING_COST, 33151, 4, true},
    {ID_VISUAL_SHOW_RESISTANCE, 33154, 5, false},
    {ID_VISUAL_SHOW_BRANCH_NUMBER, 33155, 6, false},
    {ID_VISUAL_SHOW_LINE_PLOT, 33156, 7, false},
    {ID_VISUAL_SHOW_PARAM12, 33160, 12, false},
};
// "Two parameters" (parameter 11): the item is on and does nothing; it is ticked while the
// current parameter is 11, which no command of this view sets.
constexpr unsigned kParameter11Ids[] = {ID_VISUAL_SHOW_PARAM11, 33159};

// Pairs a command with the value it selects; what the value means depends on the table it stands
// in.
struct ValueCommand {
  unsigned id;
  int value;
};
// The first three choose an axis view, the last two a projection. All go through SetAxisView, but
// OnUpdateModeCommand ticks the two kinds by different tests.
constexpr ValueCommand kAxisCommands[] = {{ID_VISUAL_AXIS_PLAN, VisualAxisPlan},
                                          {ID_VISUAL_AXIS_LONG, VisualAxisLong},
                                          {ID_VISUAL_AXIS_CROSS, VisualAxisCross},
                                          {ID_VISUAL_PERSPECTIVE, VisualPerspective},
                                          {ID_VISUAL_PARALLEL, VisualParallel}};
// The digit in an id's name is not always the stored value: ID_COLOR_MODE3 stores 2.
constexpr ValueCommand kColourModeCommands[] = {
    {ID_COLOR_MODE0, 0}, {ID_COLOR_MODE1, 1}, {ID_COLOR_MODE3, 2}};
// OnModeCommand tests for the values 1 and 2 to do extra work before the switch, so renumbering
// here means changing it too.
constexpr ValueCommand kGroupModeCommands[] = {{ID_VISUAL_GROUP_MODE_ALL, 0},
                                               {ID_VISUAL_GROUP_MODE_STATUS, 1},
                                               {ID_VISUAL_GROUP_MODE_ACTIVE, 2}};

// The display switches, each toggled by its command.
constexpr unsigned kSwitchIds[] = {ID_SHOW_JUNCTION_NUMBERS, ID_SHOW_REL_PRESSURES, ID_SHOW_SYMBOLS,
                                   ID_SHOW_IR_BRANCHES, ID_DISPLAY_LABELS};

// Serves any table whose entries have an id. The result points into the table itself, and is null
// when the id is not there, which lets callers try one table after another.
template <class Table>
auto FindCommand(const Table& table, unsigned id) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.id == id) return &entry;
  return nullptr;
}

// The test for 0 keeps a row without an alternate from answering to the id 0.
const VisualParameterCommand* FindParameterCommand(unsigned id) {
  for (const VisualParameterCommand& c : kParameterCommands)
    if (c.id == id || (c.alternate != 0 && c.alternate == id)) return &c;
  return nullptr;
}

bool Contains(const unsigned* begin, const unsigned* end, unsigned id) {
  return std::find(begin, end, id) != end;
}

// Every id but the level bar's gives the toolbar, so callers pass only the two bar commands.
unsigned BarOf(unsigned id) {
  return id == ID_VIEW_VISUAL_LEVELBAR ? IDR_VISUAL_LEVELBAR : IDR_VISUAL_TOOLBAR;
}

}  // namespace

// The groups are tried in turn and the first that knows the id ends the search. True means the
// command belongs to this view, even if it changed nothing.
bool VisualDisplayCommands::OnCommand(unsigned id) {
  return OnParameterCommand(id) || OnModeCommand(id) || OnSwitchCommand(id);
}

// Asks the groups in the same order as OnCommand. An id none of them knows leaves the state
// untouched.
bool VisualDisplayCommands::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  return OnUpdateParameterCommand(id, state) || OnUpdateModeCommand(id, state) ||
         OnUpdateSwitchCommand(id, state);
}

// ---- parameters ---------------------------------------------------------------------------------

bool VisualDisplayCommands::OnParameterCommand(unsigned id) {
  if (const VisualParameterCommand* c = FindParameterCommand(id)) {
    // The view's own parameters set both the parameter shown and the current one; the fire
    // parameters below set only the current one.
    view_.SetParameterShown(c->parameter);
    view_.SetParameter(c->parameter);
    return true;
  }
  if (const ParameterCommand* c = FindFireParameterCommand(id)) {
    // A parameter the fire result mode does not allow is dropped, but the command still counts as
    // handled.
    if (AllowedInFireMode(c->limit, view_.FireResultMode())) view_.SetParameter(c->parameter);
    return true;
  }
  // True without any action: the command is claimed and goes no further in this class.
  return Contains(std::begin(kParameter11Ids), std::end(kParameter11Ids), id);
}

bool VisualDisplayCommands::OnUpdateParameterCommand(unsigned id, ViewCommandState& state) const {
  const int currentParameter = view_.Settings().currentParam;
  if (const VisualParameterCommand* c = FindParameterCommand(id)) {
    // Air power loss (3) and operating cost (4) compare with the parameter shown, the others with
    // the current one. The two can differ, since the fire branch of OnParameterCommand does not
    // call SetParameterShown.
    state.checked = (c->tickedByShown ? view_.ParameterShown() : currentParameter) == c->parameter;
    return true;
  }
  if (const ParameterCommand* c = FindFireParameterCommand(id)) {
    state.enabled = AllowedInFireMode(c->limit, view_.FireResultMode());
    // Relies on enabled being set just before: an item that is off is not ticked, even if its
    // parameter is the current one.
    state.checked = state.enabled && currentParameter == c->parameter;
    return true;
  }
  if (Contains(std::begin(kParameter11Ids), std::end(kParameter11Ids), id)) {
    state.checked = currentParameter == 11;
    return true;
  }
  return false;
}

// ---- axes, colour and group modes ---------------------------------------------------------------

bool VisualDisplayCommands::OnModeCommand(unsigned id) {
  if (const ValueCommand* c = FindCommand(kAxisCommands, id)) {
    view_.SetAxisView(c->value);
    return true;
  }
  if (const ValueCommand* c = FindCommand(kColourModeCommands, id)) {
    // Choosing the mode already in force costs no recolouring and no redraw.
    if (view_.Settings().colorMode != c->value) {
      // Stored before ColoursChanged is called, so that the new mode is already in the settings by
      // then.
      view_.ChangeSettings().colorMode = c->value;
      view_.ColoursChanged();
      view_.Invalidate();
    }
    return true;
  }
  if (const ValueCommand* c = FindCommand(kGroupModeCommands, id)) {
    // This and the next call come before SetGroupMode and do not depend on the mode in force, so
    // choosing the same item again repeats them.
    if (c->value == 1) view_.ReloadGroupStatus();
    if (c->value == 2) view_.OnLevelChanged();
    view_.SetGroupMode(c->value);
    return true;
  }
  return false;
}

bool VisualDisplayCommands::OnUpdateModeCommand(unsigned id, ViewCommandState& state) const {
  const VisualSettings& settings = view_.Settings();
  if (const ValueCommand* c = FindCommand(kAxisCommands, id)) {
    // Exactly one of the two projection items is ticked: perspective when the projection is not
    // parallel, parallel when it is. An axis item can be ticked beside it, as that follows
    // axisView.
    if (c->value == VisualPerspective || c->value == VisualParallel)
      state.checked = view_.IsParallelProjection() == (c->value == VisualParallel);
    else
      state.checked = settings.axisView == c->value;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kColourModeCommands, id)) {
    // While the dual parameters are current the colour modes cannot be chosen, but the stored mode
    // keeps its tick, unlike a fire parameter that is off.
    state.enabled = settings.currentParam != kVisualDualParameters;
    state.checked = settings.colorMode == c->value;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kGroupModeCommands, id)) {
    state.checked = settings.groupMode == c->value;
    return true;
  }
  return false;
}

// ---- switches, level list and bars --------------------------------------------------------------

bool VisualDisplayCommands::OnSwitchCommand(unsigned id) {
  // The display switches: each toggled, the window drawn again.
  VisualSettings& settings = view_.ChangeSettings();
  // Matched with kSwitchIds by position: the first id toggles the first pointer, and so on. A new
  // switch goes at the same place in both lists.
  int* switches[] = {&settings.showJNums, &settings.showRelPress, &settings.showSymbols,
                     &settings.showIRBranches, &settings.displayLabels};
  // Catches a list that was extended alone, but not two lists in different orders.
  static_assert(std::size(switches) == std::size(kSwitchIds));
  // Any value other than 0 counts as on and goes to 0; 0 goes to 1.
  for (std::size_t i = 0; i < std::size(kSwitchIds); ++i)
    if (kSwitchIds[i] == id) {
      *switches[i] = *switches[i] != 0 ? 0 : 1;
      view_.Invalidate();
      return true;
    }
  switch (id) {
    case IDC_LEVEL_GROUP_COMBO: view_.OnLevelChanged(); return true;
    case ID_TOGGLE_ANIMATION:
      settings.animation = !settings.animation;
      view_.Invalidate();
      return true;
    case ID_TOGGLE_LABEL_FADING:
      settings.textFade = !settings.textFade;
      view_.Invalidate();
      return true;
    case ID_VIEW_VISUAL_LEVELBAR:
    case ID_VIEW_VISUAL_TOOLBAR:
      // There may be no window; the command then does nothing but is still handled.
      if (IVisualWindow* window = view_.Window()) window->ToggleBar(BarOf(id));
      return true;
    case ID_VIEW_VISUAL_RESULTBAR:
      view_.ShowResultBar(!view_.IsResultBarShown());
      view_.Invalidate();
      return true;
    default: return false;
  }
}

// Reads the same settings that OnSwitchCommand toggles, so a tick follows the stored value without
// state of its own.
bool VisualDisplayCommands::OnUpdateSwitchCommand(unsigned id, ViewCommandState& state) const {
  const VisualSettings& settings = view_.Settings();
  switch (id) {
    case ID_SHOW_JUNCTION_NUMBERS: state.checked = settings.showJNums != 0; return true;
    case ID_SHOW_REL_PRESSURES: state.checked = settings.showRelPress != 0; return true;
    case ID_SHOW_SYMBOLS:
      // Symbols cannot be switched while branch numbers are the current parameter. Only the tick
      // is dropped; the setting stays, and the tick comes back with another parameter.
      state.enabled = settings.currentParam != kVisualBranchNumber;
      state.checked = state.enabled && settings.showSymbols != 0;
      return true;
    case ID_SHOW_IR_BRANCHES: state.checked = settings.showIRBranches != 0; return true;
    case ID_DISPLAY_LABELS: state.checked = settings.displayLabels != 0; return true;
    case ID_TOGGLE_ANIMATION: state.checked = settings.animation; return true;
    case ID_TOGGLE_LABEL_FADING: state.checked = settings.textFade; return true;
    case ID_VIEW_VISUAL_LEVELBAR:
    case ID_VIEW_VISUAL_TOOLBAR: {
      IVisualWindow* window = view_.Window();
      // Without a window a bar counts as hidden; the null test has to come first.
      state.checked = window != nullptr && window->IsBarVisible(BarOf(id));
      return true;
    }
    case ID_VIEW_VISUAL_RESULTBAR: state.checked = view_.IsResultBarShown(); return true;
    // The view has no printout: its printing items are off.
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    // Only the update is answered here: OnCommand has no case for the printing ids and returns
    // false for them.
    case ID_FILE_PAGE_SETUP: state.enabled = false; return true;
    // Claimed without touching the state, so the level list keeps whatever state the caller passed
    // in.
    case IDC_LEVEL_GROUP_COMBO: return true;
    default: return false;
  }
}

}  // namespace galv

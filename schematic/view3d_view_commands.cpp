// The three-dimensional view: its commands of parameters, axes, colour modes, group modes,
// display switches, bars and undo, with their update rules. The fire-result modes and time
// steps come with the fire windows: their items stay disabled here.
#include <algorithm>
#include <iterator>

#include "document/galvwin_doc.h"
#include "document/update_batch.h"
#include "gridkit/view_commands.h"
#include "platform/resources/command_ids.h"
#include "schematic/view3d_view.h"

namespace galv {

namespace {

// A parameter command: its two ids, its parameter, and when it is limited to a fire-result
// mode (Only: only in mode 1; Not: only outside it).
enum class Limit { None, OnlyMode1, NotMode1 };
// One row serves both halves of a command: OnCommand takes the parameter and the limit from it,
// OnUpdateCommand the enabling and the tick. A row added to the table below therefore needs no
// further code in either.
struct ParameterCommand {
  unsigned id;
  unsigned alternate;  // 0: none
  int parameter;
  bool setsShown;      // parameters 0 to 12 are also the parameter shown
  bool tickedByShown;  // air power loss and operating cost test the parameter shown
  Limit limit;
};
// Parameter 19 stands in two rows with opposite limits, so at any fireResultMode exactly one of
// its two ids acts and the other is off. The search returns the first row that matches, so an id
// or alternate used twice would hide the later row.
constexpr ParameterCommand kParameterCommands[] = {
    {ID_VISUAL_SHOW_QUANTITY, 33157, 0, true, false, Limit::None},
    {ID_VISUAL_SHOW_VELOCITY, 33158, 1, true, false, Limit::None},
    {ID_VISUAL_SHOW_PRESSURE_DROP, 33149, 2, true, false, Limit::None},
    {ID_VISUAL_SHOW_AIR_POWER_LOSS, 33150, 3, true, true, Limit::None},
    {ID_VISUAL_SHOW_OPERATING_COST, 33151, 4, true, true, Limit::None},
    {ID_VISUAL_SHOW_RESISTANCE, 33154, 5, true, false, Limit::None},
    {ID_VISUAL_SHOW_BRANCH_NUMBER, 33155, 6, true, false, Limit::None},
    {ID_VISUAL_SHOW_LINE_PLOT, 33156, 7, true, false, Limit::None},
    {ID_VISUAL_SHOW_PARAM12, 33160, 12, true, false, Limit::None},
    {ID_SHOW_NO_PARAMETER, 0, 13, false, false, Limit::None},
    {ID_SHOW_AIRWAY, 0, 14, false, false, Limit::None},
    {ID_SHOW_AIRFLOW, 0, 16, false, false, Limit::None},
    {ID_SHOW_HEADLOSS, 0, 17, false, false, Limit::None},
    {ID_SHOW_DELTA_Q, 0, 22, false, false, Limit::OnlyMode1},
    {ID_SHOW_AVG_TEMP, 0, 23, false, false, Limit::OnlyMode1},
    {ID_SHOW_TEMP_AT_END, 0, 24, false, false, Limit::OnlyMode1},
    {ID_SHOW_FUMES, 0, 25, false, false, Limit::OnlyMode1},
    {ID_SHOW_METHANE_PROD, 0, 19, false, false, Limit::OnlyMode1},
    {ID_SHOW_RESISTANCE2, 0, 15, false, false, Limit::NotMode1},
    {ID_SHOW_ROCK_TEMP, 0, 18, false, false, Limit::NotMode1},
    {ID_SHOW_METHANE_PROD2, 0, 19, false, false, Limit::NotMode1},
    {ID_SHOW_CONDUCTIVITY, 0, 20, false, false, Limit::NotMode1},
    {ID_SHOW_DIFFUSIVITY, 0, 21, false, false, Limit::NotMode1},
};
// "Two parameters" (parameter 11) is not a mode of this view: its item stays off and unticked
// (on, it would do nothing when chosen).
constexpr unsigned kParameter11Ids[] = {ID_VISUAL_SHOW_PARAM11, 33159};

struct ValueCommand {
  unsigned id;
  int value;
};
// The last two entries choose the projection rather than a viewing direction, but SetAxisView
// takes all five values. Their tick is worked out differently in OnUpdateCommand.
constexpr ValueCommand kAxisCommands[] = {{ID_VISUAL_AXIS_PLAN, VisualAxisPlan},
                                          {ID_VISUAL_AXIS_LONG, VisualAxisLong},
                                          {ID_VISUAL_AXIS_CROSS, VisualAxisCross},
                                          {ID_VISUAL_PERSPECTIVE, VisualPerspective},
                                          {ID_VISUAL_PARALLEL, VisualParallel}};
// The value is not always the digit in the id's name: ID_COLOR_MODE3 sets colourMode to 2.
constexpr ValueCommand kColourModeCommands[] = {
    {ID_COLOR_MODE0, 0}, {ID_COLOR_MODE1, 1}, {ID_COLOR_MODE3, 2}};
constexpr ValueCommand kGroupModeCommands[] = {{ID_VISUAL_GROUP_MODE_ALL, 0},
                                               {ID_VISUAL_GROUP_MODE_STATUS, 1},
                                               {ID_VISUAL_GROUP_MODE_ACTIVE, 2}};

// The colour-range commands: caption string, parameter name, unit texts, maximum, decimals
// (metric, imperial).
struct ColourRangeCommand {
  unsigned id;
  unsigned caption;
  const char* name;
  const char* unitMetric;
  const char* unitImperial;
  double maximum;
  int decimalsMetric, decimalsImperial;
};
// The bytes C2 B3 and C2 B2 are superscript 3 and 2 in UTF-8. A hex escape swallows every hex
// digit that follows it, so the next character must not be one; here it is a slash.
constexpr ColourRangeCommand kColourRangeCommands[] = {
    {ID_COLOR_RANGE_QUANTITY, 508, "Quantity", "m\xC2\xB3/s", "kcfm", 10000, 2, 2},
    {ID_COLOR_RANGE_PRESSURE_DROP, 553, "Pressure Drop", "Pa", "m.in.wg", 32000, 1, 1},
    {ID_COLOR_RANGE_AIR_POWER_LOSS, 551, "Air Power Loss", "kW", "hp", 100000, 2, 2},
    {ID_COLOR_RANGE_OPERATING_COST, 552, "Operating Cost", "$/yr", "$/yr", 100000000, 0, 0},
    {ID_COLOR_RANGE_GAS_FLOW, 555, "Gas Flow Result", "m\xC2\xB3/s", "kcfm", 1000, 6, 6},
    {ID_COLOR_RANGE_GAS_CONCENTRATION, 557, "Gas Concentration", "%", "%", 100, 5, 5},
    {ID_COLOR_RANGE_RESISTANCE, 506, "Resistance", "Ns\xC2\xB2/m^8", "P.U.", 100000, 5, 5},
    {ID_COLOR_RANGE_VELOCITY, 589, "Velocity", "m/s", "ft/min", 10000, 2, 0},
};

// The commands of the fire-result browsing, which come with the fire windows.
constexpr unsigned kFireCommands[] = {ID_FIRE_RESULT_MODE0,
                                      ID_FIRE_RESULT_MODE1,
                                      ID_FIRE_RESULT_MODE2,
                                      ID_TIME_INDEX_FIRST,
                                      ID_TIME_INDEX_PREVIOUS,
                                      ID_TIME_INDEX_NEXT,
                                      ID_TIME_INDEX_LAST,
                                      IDC_RESULT_FIRST,
                                      IDC_RESULT_PREVIOUS,
                                      IDC_RESULT_NEXT,
                                      IDC_RESULT_LAST,
                                      IDC_RESULT_PLAY,
                                      ID_SHOW_FUME_FRONT,
                                      ID_SHOW_HEAT_CONTAM,
                                      ID_BRANCH_CRITICAL_CONDITIONS,
                                      ID_JUNCTION_CRITICAL_CONDITIONS};

// Linear search through a table whose entries have an id member. The result points into the table
// itself, not to a copy, and is null when the id is not there.
template <class Table>
auto FindCommand(const Table& table, unsigned id) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.id == id) return &entry;
  return nullptr;
}

const ParameterCommand* FindParameterCommand(unsigned id) {
  // The test against 0 comes first because 0 marks a row without a second id: without it, an id of
  // 0 would match the row of ID_SHOW_NO_PARAMETER.
  for (const ParameterCommand& c : kParameterCommands)
    if (c.id == id || (c.alternate != 0 && c.alternate == id)) return &c;
  return nullptr;
}

bool Contains(const unsigned* begin, const unsigned* end, unsigned id) {
  return std::find(begin, end, id) != end;
}

}  // namespace

// ---- parameters, axes, colour and group modes ------------------------------------------------

void CVisualView::OnLevelChanged() {
  if (window_ == nullptr) return;
  {
    // The inner block ends the batch before the group is read back and the redraw is asked for, so
    // those two steps belong after the closing brace.
    CUpdateBatch batch(doc_, this);
    doc_.SetActiveGroup(window_->GetLevelSelection());
  }
  // Read back from the document instead of copied from the level selection, so the view follows
  // what the document holds after the call.
  activeGroup = doc_.GetActiveGroupID();
  Invalidate();
}

void CVisualView::SetParameter(int parameter) {
  // Choosing the current parameter again keeps the prepared scene and asks for no redraw.
  if (parameter == currentParameter) return;
  currentParameter = parameter;
  pass.scenePrepared = false;
  Invalidate();
}

void CVisualView::SetAxisView(int value) {
  if (value == axisView) return;
  // axisView records perspective and parallel too, so after either of them it equals none of the
  // three plane values. Choosing the plan again then passes the early return above and sets the
  // camera anew.
  axisView = value;
  switch (value) {
    case VisualAxisPlan: camera_.SetPlanView(); break;
    case VisualAxisLong: camera_.SetLongView(); break;
    case VisualAxisCross: camera_.SetCrossView(); break;
    case VisualPerspective: camera_.orthographic = false; break;
    case VisualParallel: camera_.orthographic = true; break;
    default: break;
  }
  Invalidate();
}

// Answers true for an id this view owns even when the command changes nothing, and false for an id
// it does not know. The tables are tried first; the switch at the end takes the commands that fit
// none of them.
bool CVisualView::OnCommand(unsigned id) {
  if (const ParameterCommand* c = FindParameterCommand(id)) {
    // A limited command outside its mode is taken but changes nothing. With fireResultMode 0,
    // ID_SHOW_DELTA_Q returns here and both the current parameter and the parameter shown stay as
    // they were.
    if ((c->limit == Limit::OnlyMode1 && fireResultMode != 1) ||
        (c->limit == Limit::NotMode1 && fireResultMode == 1))
      return true;
    // Set before and apart from SetParameter, which returns early when the parameter is already
    // current. Parameters from 13 up leave it alone: after air power loss (3) and then airway
    // (14), currentParameter is 14 while parameterShown is still 3, so both items are ticked.
    if (c->setsShown) parameterShown = c->parameter;
    SetParameter(c->parameter);
    return true;
  }
  if (Contains(std::begin(kParameter11Ids), std::end(kParameter11Ids), id)) return true;
  if (const ValueCommand* c = FindCommand(kAxisCommands, id)) {
    SetAxisView(c->value);
    return true;
  }
  if (const ValueCommand* c = FindCommand(kColourModeCommands, id)) {
    if (colourMode != c->value) {
      colourMode = c->value;
      // A new colour mode only makes the colours stale. Unlike a new parameter, it leaves
      // scenePrepared as it is.
      pass.coloursValid = false;
      Invalidate();
    }
    return true;
  }
  if (const ValueCommand* c = FindCommand(kGroupModeCommands, id)) {
    // The data a mode depends on is refreshed before the mode is switched: the group status for
    // mode 1, the active group for mode 2. Without a window OnLevelChanged returns at once, and
    // the mode is still set.
    if (c->value == 1) ReloadGroupStatus();
    if (c->value == 2) OnLevelChanged();
    SetGroupMode(c->value);
    return true;
  }
  if (const ColourRangeCommand* c = FindCommand(kColourRangeCommands, id)) {
    // Both unit texts are handed over, but the decimals are chosen here: velocity gets 2 in metric
    // units and 0 in imperial ones.
    EditColorRanges(c->caption, c->name, c->unitMetric, c->unitImperial, c->maximum,
                    metric ? c->decimalsMetric : c->decimalsImperial);
    return true;
  }
  if (Contains(std::begin(kFireCommands), std::end(kFireCommands), id)) return true;
  // The display switches: each toggled, the window drawn again.
  int* switches[] = {&showJNums, &showRelPress, &showSymbols, &showIRBranches, &displayLabels};
  // Matched by position with the pointers above: the id at index i toggles the variable at index
  // i. A new switch must be added at the same place in both arrays, since the loop takes its
  // length from this one.
  const unsigned switchIds[] = {ID_SHOW_JUNCTION_NUMBERS, ID_SHOW_REL_PRESSURES, ID_SHOW_SYMBOLS,
                                ID_SHOW_IR_BRANCHES, ID_DISPLAY_LABELS};
  for (std::size_t i = 0; i < std::size(switchIds); ++i)
    if (switchIds[i] == id) {
      *switches[i] = *switches[i] != 0 ? 0 : 1;
      Invalidate();
      return true;
    }
  switch (id) {
    case IDC_LEVEL_GROUP_COMBO: OnLevelChanged(); return true;
    case ID_SHOW_JUNCTION_NODES: OnShowJunctionNodes(); return true;
    case ID_TOGGLE_ANIMATION:
      animation = !animation;
      Invalidate();
      return true;
    case ID_TOGGLE_LABEL_FADING:
      labelFading = !labelFading;
      Invalidate();
      return true;
    case ID_VIEW_VISUAL_LEVELBAR:
    case ID_VIEW_VISUAL_TOOLBAR:
      if (window_ != nullptr)
        window_->ToggleBar(id == ID_VIEW_VISUAL_LEVELBAR ? IDR_VISUAL_LEVELBAR
                                                         : IDR_VISUAL_TOOLBAR);
      return true;
    case ID_VIEW_VISUAL_RESULTBAR:
      // The view keeps this flag itself, so it changes even without a window. The level bar and
      // toolbar differ: their state is asked of the window.
      resultBarShown = !resultBarShown;
      if (window_ != nullptr) window_->ShowResultBar(resultBarShown);
      Invalidate();
      return true;
    case ID_EDIT_UNDO: doc_.UndoLast(); return true;
    case ID_EDIT_REDO: doc_.RedoLast(); return true;
    case ID_JUNCTION_COLORS: OnJunctionColors(); return true;
    case ID_BACKGROUND_COLORS: OnBackgroundColor(); return true;
    case ID_LETTER_SIZE: OnLetterHeights(); return true;
    case ID_JUNCTION_RANGE: OnJunctionRange(); return true;
    case ID_DELETE_BRANCHES: DeleteSelectedBranches(false); return true;
    case ID_REVERSE_NEGATIVE_BRANCHES:
      // The same condition as in the update rule, tested again here so that the command does
      // nothing once the model has changed since its simulation.
      if (doc_.IsModifiedSinceSimulation() == 0) ReverseNegativeBranches(doc_);
      return true;
    case ID_EDIT_BRANCH: OnEditBranch(); return true;
    case ID_TEMPLATE_FROM_BRANCH: OnTemplateFromBranch(); return true;
    case ID_CONFIRM_TEMPLATE_USE: ApplyTemplateToSelection(); return true;
    case ID_EDIT_FAN_OR_FIXEDQ: OnEditFanOrFixedQ(); return true;
    case ID_BRANCH_CONTAMINANT: OnBranchContaminant(); return true;
    case ID_TEMPLATE_TO_BRANCH:
    case ID_TOGGLE_BRANCH_FLAG: return true;
    default: return false;
  }
}

bool CVisualView::OnUpdateCommand(unsigned id, ViewCommandState& state) {
  // Reset first so that nothing is left from an earlier query. The cases below set only what
  // differs, and some, such as the colour ranges, return the default state untouched.
  state = {};
  if (const ParameterCommand* c = FindParameterCommand(id)) {
    const bool ticked = (c->tickedByShown ? parameterShown : currentParameter) == c->parameter;
    // Two yes-or-no answers are compared: is the row for mode 1 only, and is mode 1 on. For a
    // NotMode1 row in mode 0 both are false, so it is allowed; in mode 1 they differ, so it is
    // off.
    const bool allowed =
        c->limit == Limit::None || (c->limit == Limit::OnlyMode1) == (fireResultMode == 1);
    state.enabled = allowed;
    // A disabled item is not ticked even if its parameter is current. With parameter 19 in mode 1,
    // ID_SHOW_METHANE_PROD has the tick and ID_SHOW_METHANE_PROD2 has none.
    state.checked = allowed && ticked;
    return true;
  }
  if (Contains(std::begin(kParameter11Ids), std::end(kParameter11Ids), id)) {
    state.enabled = false;
    state.checked = false;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kAxisCommands, id)) {
    // The projection items read the camera, not axisView, so exactly one of the two is ticked
    // whatever direction was chosen last. With orthographic true, parallel compares true with true
    // and perspective true with false.
    if (c->value == VisualPerspective || c->value == VisualParallel)
      state.checked = camera_.orthographic == (c->value == VisualParallel);
    else
      state.checked = axisView == c->value;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kColourModeCommands, id)) {
    // With two parameters shown the colour modes are off, but the tick still marks the mode in
    // force.
    state.enabled = currentParameter != kVisualDualParameters;
    state.checked = colourMode == c->value;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kGroupModeCommands, id)) {
    state.checked = groupMode == c->value;
    return true;
  }
  if (FindCommand(kColourRangeCommands, id) != nullptr) return true;
  if (Contains(std::begin(kFireCommands), std::end(kFireCommands), id)) {
    state.enabled = false;
    return true;
  }
  switch (id) {
    case ID_SHOW_JUNCTION_NUMBERS: state.checked = showJNums != 0; return true;
    case ID_SHOW_JUNCTION_NODES: state.checked = showJNodes != 0; return true;
    case ID_SHOW_REL_PRESSURES: state.checked = showRelPress != 0; return true;
    case ID_SHOW_SYMBOLS:
      // The branch-number display turns the item off and hides its tick. showSymbols itself is not
      // touched, so the tick returns with the next parameter if it was set.
      state.enabled = currentParameter != kVisualBranchNumber;
      state.checked = state.enabled && showSymbols != 0;
      return true;
    case ID_SHOW_IR_BRANCHES: state.checked = showIRBranches != 0; return true;
    case ID_DISPLAY_LABELS: state.checked = displayLabels != 0; return true;
    case ID_TOGGLE_ANIMATION: state.checked = animation; return true;
    case ID_TOGGLE_LABEL_FADING: state.checked = labelFading; return true;
    case ID_VIEW_VISUAL_LEVELBAR:
    case ID_VIEW_VISUAL_TOOLBAR:
      // Without a window there is no bar to ask about, so the item is unticked.
      state.checked = window_ != nullptr &&
                      window_->IsBarVisible(id == ID_VIEW_VISUAL_LEVELBAR ? IDR_VISUAL_LEVELBAR
                                                                          : IDR_VISUAL_TOOLBAR);
      return true;
    case ID_VIEW_VISUAL_RESULTBAR: state.checked = resultBarShown; return true;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
      const CKTRUndoRedo* stacks = doc_.GetUndoRedo();
      const bool undo = id == ID_EDIT_UNDO;
      // Without undo stacks the item is off and its text stays at the default. With stacks the
      // text is set even when there is nothing to undo or redo.
      state.enabled = stacks != nullptr && (undo ? stacks->CanUndo() : stacks->CanRedo());
      if (stacks != nullptr)
        state.text = undo ? stacks->GetUndoMenuText() : stacks->GetRedoMenuText();
      return true;
    }
    // Deletes the selected branches and the picked one: off while there are none.
    case ID_DELETE_BRANCHES: state.enabled = !CollectSelectedBranches().empty(); return true;
    // The model's results are current: the branches they found reversed can be turned.
    case ID_REVERSE_NEGATIVE_BRANCHES:
      state.enabled = doc_.IsModifiedSinceSimulation() == 0;
      return true;
    // The view has no printout: its printing items are off.
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_PAGE_SETUP: state.enabled = false; return true;
    // These commands set no condition. They are listed so that the answer is true and not the
    // false given for an unknown id.
    case ID_JUNCTION_COLORS:
    case ID_BACKGROUND_COLORS:
    case ID_LETTER_SIZE:
    case ID_JUNCTION_RANGE:
    case ID_EDIT_BRANCH:
    case ID_TEMPLATE_FROM_BRANCH:
    case ID_EDIT_FAN_OR_FIXEDQ:
    case IDC_LEVEL_GROUP_COMBO: return true;
    case ID_CONFIRM_TEMPLATE_USE: state.enabled = doc_.GetTemplateCount() >= 1; return true;
    case ID_BRANCH_CONTAMINANT: state.enabled = doc_.IsModifiedSinceSimulation() == 0; return true;
    case ID_TEMPLATE_TO_BRANCH:
    case ID_TOGGLE_BRANCH_FLAG: state.enabled = false; return true;
    default: return false;
  }
}

}  // namespace galv

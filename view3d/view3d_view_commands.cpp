// The three-dimensional view: its commands of parameters, axes, colour modes, group modes,
// display switches, bars and undo, with their update rules. The fire-result modes, time steps
// and dialogs are view3d_fire_browsing.cpp's.
#include <algorithm>
#include <iterator>

#include "document/model_document.h"
#include "document/group_area.h"
#include "document/template_area.h"
#include "document/update_batch.h"
#include "gridkit/view_commands.h"
#include "platform/resources/command_ids.h"
#include "schematic/display_commands.h"
#include "view3d/view3d_view.h"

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
// "Two parameters" (parameter 11) is not a mode of this view: its item stays off and unticked
// (on, it would do nothing when chosen).
constexpr unsigned kParameter11Ids[] = {ID_VISUAL_SHOW_PARAM11, 33159};

struct ValueCommand {
  unsigned id;
  int value;
};
constexpr ValueCommand kAxisCommands[] = {{ID_VISUAL_AXIS_PLAN, VisualAxisPlan},
                                          {ID_VISUAL_AXIS_LONG, VisualAxisLong},
                                          {ID_VISUAL_AXIS_CROSS, VisualAxisCross},
                                          {ID_VISUAL_PERSPECTIVE, VisualPerspective},
                                          {ID_VISUAL_PARALLEL, VisualParallel}};
constexpr ValueCommand kColourModeCommands[] = {
    {ID_COLOR_MODE0, 0}, {ID_COLOR_MODE1, 1}, {ID_COLOR_MODE3, 2}};
constexpr ValueCommand kGroupModeCommands[] = {{ID_VISUAL_GROUP_MODE_ALL, 0},
                                               {ID_VISUAL_GROUP_MODE_STATUS, 1},
                                               {ID_VISUAL_GROUP_MODE_ACTIVE, 2}};

template <class Table>
auto FindCommand(const Table& table, unsigned id) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.id == id) return &entry;
  return nullptr;
}

const VisualParameterCommand* FindParameterCommand(unsigned id) {
  for (const VisualParameterCommand& c : kParameterCommands)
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
    CUpdateBatch batch(doc_, this);
    doc_.Groups().SetActiveGroup(window_->GetLevelSelection());
  }
  state_.activeGroup = doc_.GetActiveGroupID();
  Invalidate();
}

void CVisualView::SetParameter(int parameter) {
  if (parameter == settings_.currentParam) return;
  settings_.currentParam = parameter;
  state_.pass.scenePrepared = false;
  Invalidate();
}

void CVisualView::SetAxisView(int value) {
  if (value == settings_.axisView) return;
  settings_.axisView = value;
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

bool CVisualView::OnCommand(unsigned id) {
  if (fire_.OnCommand(id)) return true;
  if (const VisualParameterCommand* c = FindParameterCommand(id)) {
    state_.parameterShown = c->parameter;
    SetParameter(c->parameter);
    return true;
  }
  if (const ParameterCommand* c = FindFireParameterCommand(id)) {
    if (AllowedInFireMode(c->limit, fire_.State().fireResultMode)) SetParameter(c->parameter);
    return true;
  }
  if (Contains(std::begin(kParameter11Ids), std::end(kParameter11Ids), id)) return true;
  if (const ValueCommand* c = FindCommand(kAxisCommands, id)) {
    SetAxisView(c->value);
    return true;
  }
  if (const ValueCommand* c = FindCommand(kColourModeCommands, id)) {
    if (settings_.colorMode != c->value) {
      settings_.colorMode = c->value;
      state_.pass.coloursValid = false;
      Invalidate();
    }
    return true;
  }
  if (const ValueCommand* c = FindCommand(kGroupModeCommands, id)) {
    if (c->value == 1) ReloadGroupStatus();
    if (c->value == 2) OnLevelChanged();
    SetGroupMode(c->value);
    return true;
  }
  if (const ColorRangeCommand* c = FindColorRangeCommand(id, false)) {
    EditColorRanges(*c);
    return true;
  }
  // The display switches: each toggled, the window drawn again.
  int* switches[] = {&settings_.showJNums, &settings_.showRelPress, &settings_.showSymbols,
                     &settings_.showIRBranches, &settings_.displayLabels};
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
      settings_.animation = !settings_.animation;
      Invalidate();
      return true;
    case ID_TOGGLE_LABEL_FADING:
      settings_.textFade = !settings_.textFade;
      Invalidate();
      return true;
    case ID_VIEW_VISUAL_LEVELBAR:
    case ID_VIEW_VISUAL_TOOLBAR:
      if (window_ != nullptr)
        window_->ToggleBar(id == ID_VIEW_VISUAL_LEVELBAR ? IDR_VISUAL_LEVELBAR
                                                         : IDR_VISUAL_TOOLBAR);
      return true;
    case ID_VIEW_VISUAL_RESULTBAR:
      state_.resultBarShown = !state_.resultBarShown;
      if (window_ != nullptr) window_->ShowResultBar(state_.resultBarShown);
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
  state = {};
  if (fire_.OnUpdateCommand(id, state)) return true;
  if (const VisualParameterCommand* c = FindParameterCommand(id)) {
    state.checked =
        (c->tickedByShown ? state_.parameterShown : settings_.currentParam) == c->parameter;
    return true;
  }
  if (const ParameterCommand* c = FindFireParameterCommand(id)) {
    state.enabled = AllowedInFireMode(c->limit, fire_.State().fireResultMode);
    state.checked = state.enabled && settings_.currentParam == c->parameter;
    return true;
  }
  if (Contains(std::begin(kParameter11Ids), std::end(kParameter11Ids), id)) {
    state.enabled = false;
    state.checked = false;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kAxisCommands, id)) {
    if (c->value == VisualPerspective || c->value == VisualParallel)
      state.checked = camera_.orthographic == (c->value == VisualParallel);
    else
      state.checked = settings_.axisView == c->value;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kColourModeCommands, id)) {
    state.enabled = settings_.currentParam != kVisualDualParameters;
    state.checked = settings_.colorMode == c->value;
    return true;
  }
  if (const ValueCommand* c = FindCommand(kGroupModeCommands, id)) {
    state.checked = settings_.groupMode == c->value;
    return true;
  }
  if (FindColorRangeCommand(id, false) != nullptr) return true;
  switch (id) {
    case ID_SHOW_JUNCTION_NUMBERS: state.checked = settings_.showJNums != 0; return true;
    case ID_SHOW_JUNCTION_NODES: state.checked = settings_.showJNodes != 0; return true;
    case ID_SHOW_REL_PRESSURES: state.checked = settings_.showRelPress != 0; return true;
    case ID_SHOW_SYMBOLS:
      state.enabled = settings_.currentParam != kVisualBranchNumber;
      state.checked = state.enabled && settings_.showSymbols != 0;
      return true;
    case ID_SHOW_IR_BRANCHES: state.checked = settings_.showIRBranches != 0; return true;
    case ID_DISPLAY_LABELS: state.checked = settings_.displayLabels != 0; return true;
    case ID_TOGGLE_ANIMATION: state.checked = settings_.animation; return true;
    case ID_TOGGLE_LABEL_FADING: state.checked = settings_.textFade; return true;
    case ID_VIEW_VISUAL_LEVELBAR:
    case ID_VIEW_VISUAL_TOOLBAR:
      state.checked = window_ != nullptr &&
                      window_->IsBarVisible(id == ID_VIEW_VISUAL_LEVELBAR ? IDR_VISUAL_LEVELBAR
                                                                          : IDR_VISUAL_TOOLBAR);
      return true;
    case ID_VIEW_VISUAL_RESULTBAR: state.checked = state_.resultBarShown; return true;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
      const CKTRUndoRedo* stacks = doc_.GetUndoRedo();
      const bool undo = id == ID_EDIT_UNDO;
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
    // The status pane that tells the results are out of date.
    case ID_INDICATOR_MODIFIED: state.enabled = doc_.IsModifiedSinceSimulation() != 0; return true;
    // The view has no printout: its printing items are off.
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_PAGE_SETUP: state.enabled = false; return true;
    case ID_JUNCTION_COLORS:
    case ID_BACKGROUND_COLORS:
    case ID_LETTER_SIZE:
    case ID_JUNCTION_RANGE:
    case ID_EDIT_BRANCH:
    case ID_TEMPLATE_FROM_BRANCH:
    case ID_EDIT_FAN_OR_FIXEDQ:
    case IDC_LEVEL_GROUP_COMBO: return true;
    case ID_CONFIRM_TEMPLATE_USE:
      state.enabled = doc_.Templates().GetTemplateCount() >= 1;
      return true;
    case ID_BRANCH_CONTAMINANT: state.enabled = doc_.IsModifiedSinceSimulation() == 0; return true;
    case ID_TEMPLATE_TO_BRANCH:
    case ID_TOGGLE_BRANCH_FLAG: state.enabled = false; return true;
    default: return false;
  }
}

}  // namespace galv

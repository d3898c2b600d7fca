// The three-dimensional view's browsing of fire results by time step.
#include "view3d/view3d_fire_browsing.h"

#include <algorithm>

#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "networkviews/fire_result_browsing.h"
#include "view3d/view3d_window_host.h"

namespace galv {

namespace {

// The commands of the view's own beside the result modes and time steps
// (fire_result_browsing.h).
enum class FireCommandKind { kPlayback, kDialog, kNothing };
// The value is read for kDialog entries alone; the others carry 0.
struct FireCommand {
  unsigned id;
  FireCommandKind kind;
  int value;  // the dialog's command
};
// The ids handled here after the shared browse table was searched. The value repeats the id as an
// int, so the kDialog case can tell its three dialogs apart.
constexpr FireCommand kFireCommands[] = {
    {IDC_RESULT_PLAY, FireCommandKind::kPlayback, 0},
    {ID_SHOW_FUME_FRONT, FireCommandKind::kDialog, ID_SHOW_FUME_FRONT},
    {ID_SHOW_HEAT_CONTAM, FireCommandKind::kDialog, ID_SHOW_HEAT_CONTAM},
    {ID_BRANCH_CRITICAL_CONDITIONS, FireCommandKind::kDialog, ID_BRANCH_CRITICAL_CONDITIONS},
    // A junction is never picked in this view: the item stays off.
    {ID_JUNCTION_CRITICAL_CONDITIONS, FireCommandKind::kNothing, 0},
};

// Null tells both callers that the command is not theirs, and they then return false.
const FireCommand* FindFireCommand(unsigned id) {
  for (const FireCommand& command : kFireCommands)
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

// The shared browse commands are looked up first, then the view's own table. True means the id was
// recognised, not that something changed: a time step outside mode 1 or a dialog without a picked
// branch still returns true.
bool VisualFireBrowsing::OnCommand(unsigned id) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    if (browse->mode)
      SetFireResultMode(browse->value);
    else if (state_.fireResultMode == 1)
      StepFireTime(browse->value);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  switch (command->kind) {
    case FireCommandKind::kPlayback:
      // The flag only flips here; the time index moves in StepFirePlayback.
      state_.firePlayback = !state_.firePlayback;
      view_.StartAnimation();
      view_.Invalidate();
      break;
    case FireCommandKind::kDialog: {
      // The picked branch (none: nothing opens).
      const BranchRecord* record = view_.PickedRecord();
      // These two dialogs take the result mode as well as the time index and ask for no frame. The
      // critical conditions take the time index alone, and a frame follows only when the call
      // returns true.
      if (command->value == static_cast<int>(ID_SHOW_FUME_FRONT) ||
          command->value == static_cast<int>(ID_SHOW_HEAT_CONTAM)) {
        // With nothing to show, a message says why.
        if (record != nullptr)
          ShowBranchFireData(view_.Doc(), id, record->data, state_.fireResultMode,
                             state_.fireTimeIndex);
      } else if (record != nullptr &&
                 ShowCriticalConditionsOfBranch(view_.Doc(), record->data, state_.fireTimeIndex)) {
        // The conditions of the step loaded, as the schematic shows them.
        view_.Invalidate();
      }
      break;
    }
    case FireCommandKind::kNothing: break;
  }
  return true;
}

// Searches the tables in the same order as OnCommand, so both answer for the same ids.
bool VisualFireBrowsing::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    UpdateFireBrowseCommand(*browse, state_.fireResultMode, state_.fireTimeIndex,
                            MaxFireTimeIndex(view_.Doc()), state);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  const bool fire = MainFrame().IsSorvaEnabled();
  switch (command->kind) {
    case FireCommandKind::kPlayback:
      state.enabled = fire && state_.fireResultMode == 1;
      state.checked = state_.firePlayback;
      break;
    case FireCommandKind::kDialog: {
      const BranchRecord* record = view_.PickedRecord();
      state.enabled = fire && record != nullptr;
      // The && matters: without a picked branch enabled is already false, and the null record is
      // not read.
      if (command->value == static_cast<int>(ID_BRANCH_CRITICAL_CONDITIONS))
        state.enabled = state.enabled && record->data.m_nCriticalCondition != 0;
      break;
    }
    case FireCommandKind::kNothing: state.enabled = false; break;
  }
  return true;
}

// The mode already set, or one outside 0 to 2, changes nothing. With a last index of 4 and a kept
// index of 7, mode 1 clamps to 4; with a kept index of 2 it stays at 2, while mode 2 moves to 4.
// Mode 0 leaves the index alone.
void VisualFireBrowsing::SetFireResultMode(int mode) {
  if (mode == state_.fireResultMode || mode < 0 || mode > 2) return;
  state_.fireResultMode = mode;
  // Results by time step start from the index kept (within the run's steps); final results are
  // the last step's.
  const int maxTimeIndex = MaxFireTimeIndex(view_.Doc());
  // Stores the run's last index with the increment already in the settings; mode 1 replaces that
  // increment further down.
  view_.SetTimeSteps(maxTimeIndex, view_.Settings().timeIncrement);
  if (mode == 1) state_.fireTimeIndex = std::clamp(state_.fireTimeIndex, 0, maxTimeIndex);
  if (mode == 2) state_.fireTimeIndex = maxTimeIndex;
  if (IVisualWindow* window = view_.Window()) {
    // The bar is brought to the new mode before ShowResultKind at the end, because that call reads
    // the kind list's selection back from the window.
    window->SetResultModeSelection(mode);
    // The result-kind list for the mode; the time list with the run's steps.
    window->SetResultMode(mode);
    if (mode == 1) {
      int timeIncrement = 1;
      view_.Doc().GetMiscInt("Sorva Time Incr", timeIncrement, false);
      view_.SetTimeSteps(maxTimeIndex, timeIncrement);
      // Indexes count from 0, so a last index of 4 fills 5 entries. The list gets an increment of
      // at least 1, while the settings keep the value as read.
      window->FillTimeSteps(maxTimeIndex + 1, std::max(timeIncrement, 1));
      window->SetResultTimeSelection(state_.fireTimeIndex);
    }
  }
  ShowResultKind();
}

// Writes the view's state into the bar and loads no records. The steps come from the settings, not
// the document, so SetTimeSteps has to run first, as it does in OnFireRunEnded.
void VisualFireBrowsing::ShowFireResultBar() {
  IVisualWindow* window = view_.Window();
  if (window == nullptr || !MainFrame().IsSorvaEnabled()) return;
  const VisualSettings& settings = view_.Settings();
  window->SetResultModeSelection(state_.fireResultMode);
  window->SetResultMode(state_.fireResultMode);
  // The result-kind list's position of the parameter shown (the first when it lists none).
  int position = 0;
  // A negative parameter ends the list. When the third entry is the one shown, position becomes 2;
  // the loop runs on after a match, so a later duplicate would win.
  for (int p = 0; FireResultKindParameter(state_.fireResultMode, p) >= 0; ++p)
    if (FireResultKindParameter(state_.fireResultMode, p) == settings.currentParam) position = p;
  window->SetResultKindSelection(position);
  window->FillTimeSteps(settings.maxTimeIndex + 1, std::max(settings.timeIncrement, 1));
  window->SetResultTimeSelection(state_.fireTimeIndex);
  window->SetResultParamSelection(state_.lastJunctionResult);
}

// Resets the state directly, since SetFireResultMode would return at once when the mode is already
// 0. The time steps are stored before the bar is filled from them, and the parameter shown is
// kept.
void VisualFireBrowsing::OnFireRunEnded() {
  state_.fireResultMode = 0;
  state_.fireTimeIndex = 0;
  state_.firePlayback = false;
  const int maxTimeIndex = MaxFireTimeIndex(view_.Doc());
  // A run that left no increment keeps the one the view had.
  int timeIncrement = view_.Settings().timeIncrement;
  view_.Doc().GetMiscInt("Sorva Time Incr", timeIncrement, false);
  view_.SetTimeSteps(maxTimeIndex, timeIncrement);
  ShowFireResultBar();
  LoadFireResultStep();
  view_.Invalidate();
}

// Without a window the first kind of the mode is taken. A position that gives a negative parameter
// leaves the parameter shown as it was, but the step is loaded all the same.
void VisualFireBrowsing::ShowResultKind() {
  IVisualWindow* window = view_.Window();
  const int position = window != nullptr ? window->GetResultKindSelection() : 0;
  const int parameter = FireResultKindParameter(state_.fireResultMode, position);
  if (parameter >= 0) view_.SetParameter(parameter);
  LoadFireResultStep();
  view_.Invalidate();
}

// RecordsChanged follows the load because the scene is made again from the new values. No frame is
// requested here; callers that need one call Invalidate themselves.
void VisualFireBrowsing::LoadFireResultStep() {
  LoadFireTimeStep(view_.Doc(), view_.Branches(), view_.Junctions(), state_.fireResultMode,
                   state_.fireTimeIndex);
  view_.RecordsChanged();
}

// The index is not checked here: callers must pass one within the run's steps.
void VisualFireBrowsing::SetFireTimeIndex(int index) {
  state_.fireTimeIndex = index;
  if (IVisualWindow* window = view_.Window()) window->SetResultTimeSelection(index);
  LoadFireResultStep();
}

void VisualFireBrowsing::StepFireTime(int step) {
  const int last = MaxFireTimeIndex(view_.Doc());
  // A step that leads nowhere returns before the records are loaded again or a frame is asked for.
  if (!TimeStepLeadsOn(step, state_.fireTimeIndex, last)) return;
  SetFireTimeIndex(SteppedTimeIndex(step, state_.fireTimeIndex, last));
  view_.Invalidate();
}

// Neither tests nor clears firePlayback. At the last step the index stays put and the flag remains
// set until the command, StopPlayback or the end of a run clears it.
void VisualFireBrowsing::StepFirePlayback() {
  // As the next step, without asking for another frame: the frame being made shows it.
  if (state_.fireResultMode != 1) return;
  const int last = MaxFireTimeIndex(view_.Doc());
  if (TimeStepLeadsOn(kNextTimeStep, state_.fireTimeIndex, last))
    SetFireTimeIndex(SteppedTimeIndex(kNextTimeStep, state_.fireTimeIndex, last));
}

// The window's lists are the source here: each case reads the selection back and brings the state
// into line with it.
void VisualFireBrowsing::OnFireResultChosen(unsigned listId) {
  IVisualWindow* window = view_.Window();
  if (window == nullptr) return;
  switch (listId) {
    case IDC_RESULT_MODE: SetFireResultMode(window->GetResultModeSelection()); return;
    case IDC_RESULT_KIND: ShowResultKind(); return;
    case IDC_RESULT_TIME: {
      const int chosen = window->GetResultTimeSelection();
      // Choosing the step already shown, or having no selection (negative), causes no reload.
      if (state_.fireResultMode != 1 || chosen < 0 || chosen == state_.fireTimeIndex) return;
      // A list longer than the run is cut to its end: choosing 6 with a last index of 4 loads 4.
      SetFireTimeIndex(std::min(chosen, MaxFireTimeIndex(view_.Doc())));
      view_.Invalidate();
      return;
    }
    case IDC_RESULT_PARAM: {
      const int selection = window->GetResultParamSelection();
      state_.junctionResultsShown = selection != 0;
      if (selection != 0) view_.HideRelativePressures();
      // Compared before the new selection is stored on the next line; the other way round the two
      // would be equal and the step would not be loaded.
      if (selection != state_.lastJunctionResult) LoadFireResultStep();
      state_.lastJunctionResult = selection;
      view_.Invalidate();
      return;
    }
    default: return;
  }
}

}  // namespace galv

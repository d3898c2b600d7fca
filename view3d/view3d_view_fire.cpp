// The three-dimensional view: the fire results by time step. The result mode (fire input,
// results by time step, final results) and the time index live in the open view only; the
// records take the values of the mode's time step from the document (as the schematic's do,
// fire_result_browsing.h), the result-kind list chooses the parameter shown, the playback
// steps on at every frame, and the scene draws the fire effects of the step.
#include <algorithm>

#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/fire_result_browsing.h"
#include "view3d/view3d_view.h"

namespace galv {

namespace {

// The commands of the view's own beside the result modes and time steps
// (fire_result_browsing.h).
enum class FireCommandKind { kPlayback, kDialog, kNothing };
struct FireCommand {
  unsigned id;
  FireCommandKind kind;
  int value;  // the dialog's command
};
constexpr FireCommand kFireCommands[] = {
    {IDC_RESULT_PLAY, FireCommandKind::kPlayback, 0},
    {ID_SHOW_FUME_FRONT, FireCommandKind::kDialog, ID_SHOW_FUME_FRONT},
    {ID_SHOW_HEAT_CONTAM, FireCommandKind::kDialog, ID_SHOW_HEAT_CONTAM},
    {ID_BRANCH_CRITICAL_CONDITIONS, FireCommandKind::kDialog, ID_BRANCH_CRITICAL_CONDITIONS},
    // A junction is never picked in this view: the item stays off.
    {ID_JUNCTION_CRITICAL_CONDITIONS, FireCommandKind::kNothing, 0},
};

const FireCommand* FindFireCommand(unsigned id) {
  for (const FireCommand& command : kFireCommands)
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

const BranchRecord* CVisualView::PickedRecord() const {
  return branches_.Find(state_.pickedBranch);
}

bool CVisualView::OnFireCommand(unsigned id) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    if (browse->mode)
      SetFireResultMode(browse->value);
    else if (fire_.fireResultMode == 1)
      StepFireTime(browse->value);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  switch (command->kind) {
    case FireCommandKind::kPlayback:
      fire_.firePlayback = !fire_.firePlayback;
      settings_.animation = true;
      Invalidate();
      break;
    case FireCommandKind::kDialog: {
      // The picked branch (none: nothing opens).
      const BranchRecord* record = PickedRecord();
      if (command->value == static_cast<int>(ID_SHOW_FUME_FRONT) ||
          command->value == static_cast<int>(ID_SHOW_HEAT_CONTAM)) {
        // With nothing to show, a message says why.
        if (record != nullptr)
          ShowBranchFireData(doc_, id, record->data, fire_.fireResultMode, fire_.fireTimeIndex);
      } else if (record != nullptr &&
                 ShowCriticalConditionsOfBranch(doc_, record->data, fire_.fireTimeIndex)) {
        // The conditions of the step loaded, as the schematic shows them.
        Invalidate();
      }
      break;
    }
    case FireCommandKind::kNothing: break;
  }
  return true;
}

bool CVisualView::OnUpdateFireCommand(unsigned id, ViewCommandState& state) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    UpdateFireBrowseCommand(*browse, fire_.fireResultMode, fire_.fireTimeIndex,
                            MaxFireTimeIndex(doc_), state);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  const bool fire = MainFrame().IsSorvaEnabled();
  switch (command->kind) {
    case FireCommandKind::kPlayback:
      state.enabled = fire && fire_.fireResultMode == 1;
      state.checked = fire_.firePlayback;
      break;
    case FireCommandKind::kDialog: {
      const BranchRecord* record = PickedRecord();
      state.enabled = fire && record != nullptr;
      if (command->value == static_cast<int>(ID_BRANCH_CRITICAL_CONDITIONS))
        state.enabled = state.enabled && record->data.m_nCriticalCondition != 0;
      break;
    }
    case FireCommandKind::kNothing: state.enabled = false; break;
  }
  return true;
}

void CVisualView::SetFireResultMode(int mode) {
  if (mode == fire_.fireResultMode || mode < 0 || mode > 2) return;
  fire_.fireResultMode = mode;
  // Results by time step start from the index kept (within the run's steps); final results are
  // the last step's.
  settings_.maxTimeIndex = MaxFireTimeIndex(doc_);
  if (mode == 1) fire_.fireTimeIndex = std::clamp(fire_.fireTimeIndex, 0, settings_.maxTimeIndex);
  if (mode == 2) fire_.fireTimeIndex = settings_.maxTimeIndex;
  if (window_ != nullptr) {
    window_->SetResultModeSelection(mode);
    // The result-kind list for the mode; the time list with the run's steps.
    window_->SetResultMode(mode);
    if (mode == 1) {
      settings_.timeIncrement = 1;
      doc_.GetMiscInt("Sorva Time Incr", settings_.timeIncrement, false);
      window_->FillTimeSteps(settings_.maxTimeIndex + 1, std::max(settings_.timeIncrement, 1));
      window_->SetResultTimeSelection(fire_.fireTimeIndex);
    }
  }
  ShowResultKind();
}

void CVisualView::ShowFireResultBar() {
  if (window_ == nullptr || !MainFrame().IsSorvaEnabled()) return;
  window_->SetResultModeSelection(fire_.fireResultMode);
  window_->SetResultMode(fire_.fireResultMode);
  // The result-kind list's position of the parameter shown (the first when it lists none).
  int position = 0;
  for (int p = 0; FireResultKindParameter(fire_.fireResultMode, p) >= 0; ++p)
    if (FireResultKindParameter(fire_.fireResultMode, p) == settings_.currentParam) position = p;
  window_->SetResultKindSelection(position);
  window_->FillTimeSteps(settings_.maxTimeIndex + 1, std::max(settings_.timeIncrement, 1));
  window_->SetResultTimeSelection(fire_.fireTimeIndex);
  window_->SetResultParamSelection(fire_.lastJunctionResult);
}

void CVisualView::OnFireRunEnded() {
  fire_.fireResultMode = 0;
  fire_.fireTimeIndex = 0;
  fire_.firePlayback = false;
  settings_.maxTimeIndex = MaxFireTimeIndex(doc_);
  doc_.GetMiscInt("Sorva Time Incr", settings_.timeIncrement, false);
  ShowFireResultBar();
  LoadFireResultStep();
  Invalidate();
}

void CVisualView::ShowResultKind() {
  const int position = window_ != nullptr ? window_->GetResultKindSelection() : 0;
  const int parameter = FireResultKindParameter(fire_.fireResultMode, position);
  if (parameter >= 0) SetParameter(parameter);
  LoadFireResultStep();
  Invalidate();
}

void CVisualView::LoadFireResultStep() {
  LoadFireTimeStep(doc_, branches_, junctions_, fire_.fireResultMode, fire_.fireTimeIndex);
  state_.pass.scenePrepared = false;
}

void CVisualView::SetFireTimeIndex(int index) {
  fire_.fireTimeIndex = index;
  if (window_ != nullptr) window_->SetResultTimeSelection(index);
  LoadFireResultStep();
}

void CVisualView::StepFireTime(int step) {
  const int last = MaxFireTimeIndex(doc_);
  if (!TimeStepLeadsOn(step, fire_.fireTimeIndex, last)) return;
  SetFireTimeIndex(SteppedTimeIndex(step, fire_.fireTimeIndex, last));
  Invalidate();
}

void CVisualView::StepFirePlayback() {
  // As the next step, without asking for another frame: the frame being made shows it.
  if (fire_.fireResultMode != 1) return;
  const int last = MaxFireTimeIndex(doc_);
  if (TimeStepLeadsOn(kNextTimeStep, fire_.fireTimeIndex, last))
    SetFireTimeIndex(SteppedTimeIndex(kNextTimeStep, fire_.fireTimeIndex, last));
}

void CVisualView::OnFireResultChosen(unsigned listId) {
  if (window_ == nullptr) return;
  switch (listId) {
    case IDC_RESULT_MODE: SetFireResultMode(window_->GetResultModeSelection()); return;
    case IDC_RESULT_KIND: ShowResultKind(); return;
    case IDC_RESULT_TIME: {
      const int chosen = window_->GetResultTimeSelection();
      if (fire_.fireResultMode != 1 || chosen < 0 || chosen == fire_.fireTimeIndex) return;
      SetFireTimeIndex(std::min(chosen, MaxFireTimeIndex(doc_)));
      Invalidate();
      return;
    }
    case IDC_RESULT_PARAM: {
      const int selection = window_->GetResultParamSelection();
      fire_.junctionResultsShown = selection != 0;
      if (selection != 0) settings_.showRelPress = 0;
      if (selection != fire_.lastJunctionResult) LoadFireResultStep();
      fire_.lastJunctionResult = selection;
      Invalidate();
      return;
    }
    default: return;
  }
}

}  // namespace galv

// A drawing view's browsing of a fire run's results by time step.
#include "networkviews/fire_browsing.h"

#include <algorithm>
#include <utility>

#include "document/fire_area.h"
#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "networkviews/fire_result_browsing.h"
#include "platform/resources/command_ids.h"

namespace galv {

namespace {

// The dialogs of the chosen branch and junction, beside the result modes and time steps
// (fire_result_browsing.h).
enum class FireDialog { kBranchData, kBranchCritical, kJunctionCritical };
struct FireDialogCommand {
  unsigned id;
  FireDialog dialog;
};
constexpr FireDialogCommand kDialogCommands[] = {
    {ID_SHOW_FUME_FRONT, FireDialog::kBranchData},
    {ID_SHOW_HEAT_CONTAM, FireDialog::kBranchData},
    {ID_BRANCH_CRITICAL_CONDITIONS, FireDialog::kBranchCritical},
    {ID_JUNCTION_CRITICAL_CONDITIONS, FireDialog::kJunctionCritical},
};

const FireDialogCommand* FindDialogCommand(unsigned id) {
  for (const FireDialogCommand& command : kDialogCommands)
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

int FireBrowsing::MaxTimeIndex() const { return MaxFireTimeIndex(view_.Doc()); }

int FireBrowsing::KeptMaxTimeIndex() const {
  const std::uint64_t announced = view_.Doc().UpdatesAnnounced();
  if (!keptLast_.held || keptLast_.announced != announced)
    keptLast_ = KeptLastStep{true, announced, MaxTimeIndex()};
  return keptLast_.last;
}

bool FireBrowsing::OnCommand(unsigned id) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    if (browse->mode) {
      SetFireResultMode(browse->value);
    } else if (state_.fireResultMode == 1) {
      const int last = MaxTimeIndex();
      if (TimeStepLeadsOn(browse->value, state_.timeIndex, last)) {
        SetFireTimeIndex(SteppedTimeIndex(browse->value, state_.timeIndex, last));
        view_.Redraw();
      }
    }
    return true;
  }
  const FireDialogCommand* command = FindDialogCommand(id);
  if (command == nullptr) return false;
  ModelDocument& doc = view_.Doc();
  switch (command->dialog) {
    case FireDialog::kBranchData:
      // Where the run has no row of the branch (or no branch is chosen) nothing opens.
      if (const BranchRecord* record = view_.ChosenBranch())
        ShowBranchFireData(doc, id, record->data, state_.timeIndex);
      break;
    case FireDialog::kBranchCritical: {
      // The conditions of the step loaded.
      const BranchRecord* record = view_.ChosenBranch();
      if (record != nullptr && ShowCriticalConditionsOfBranch(doc, record->data, state_.timeIndex,
                                                              view_.CriticalConditionsFromRecord()))
        view_.Redraw();
      break;
    }
    case FireDialog::kJunctionCritical: {
      const int junction = view_.ChosenJunction();
      if (junction < 1 || !doc.Fire().HasSorvaJunctionCondition(junction, state_.timeIndex)) break;
      doc.Fire().ShowJunctionCriticalConditions(junction, state_.timeIndex);
      view_.Redraw();
      break;
    }
  }
  return true;
}

bool FireBrowsing::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    // The run's last step decides only a step while browsing by time step; the bar's buttons
    // ask at every idle pass, and the step kept since the document's last change answers them.
    const bool stepping = !browse->mode && state_.fireResultMode == 1;
    UpdateFireBrowseCommand(*browse, state_.fireResultMode, state_.timeIndex,
                            stepping ? KeptMaxTimeIndex() : 0, state);
    return true;
  }
  // The dialogs' commands are always on: each opens its dialog only where there is something to
  // show.
  if (FindDialogCommand(id) == nullptr) return false;
  state.enabled = true;
  return true;
}

std::pair<int, int> FireBrowsing::ReadTimeSteps() {
  const int last = MaxTimeIndex();
  // A run that left no increment keeps the one the view had.
  int increment = view_.KeptTimeIncrement();
  view_.Doc().GetMiscInt("Sorva Time Incr", increment, false);
  view_.SetTimeSteps(last, increment);
  return {last, std::max(increment, 1)};
}

void FireBrowsing::SetFireResultMode(int mode) {
  if (mode == state_.fireResultMode || mode < 0 || mode > 2) return;
  state_.fireResultMode = mode;
  // The time index stays where it is: the mode's values are those of the step it names.
  const auto [last, increment] = ReadTimeSteps();
  if (IFireResultBar* bar = view_.ResultBar()) {
    bar->SetResultModeSelection(mode);
    // The result-kind list for the mode; the time list with the run's steps.
    bar->SetResultMode(mode);
    if (mode == 1) {
      bar->FillTimeSteps(last + 1, increment);
      bar->SetResultTimeSelection(state_.timeIndex);
    }
    ShowResultKindPosition(bar->GetResultKindSelection());
  }
  // The step shown is told before the picture is invalidated (the status bar's text draws what
  // waits to be drawn at once: the picture would be drawn twice); another mode shows another
  // step, or none, whatever the index kept.
  LoadStep();
  view_.TimeIndexShown();
  view_.Redraw();
}

void FireBrowsing::SetFireTimeIndex(int index) {
  if (IFireResultBar* bar = view_.ResultBar()) bar->SetResultTimeSelection(index);
  if (index == state_.timeIndex) return;
  state_.timeIndex = index;
  LoadStep();
  view_.TimeIndexShown();
}

void FireBrowsing::ShowResultKindPosition(int position) {
  const int parameter = FireResultKindParameter(state_.fireResultMode, position);
  if (parameter >= 0) view_.SetParameter(parameter);
}

void FireBrowsing::OnFireResultChosen(unsigned listId) {
  IFireResultBar* bar = view_.ResultBar();
  if (bar == nullptr) return;
  switch (listId) {
    case IDC_RESULT_MODE: {
      const int mode = bar->GetResultModeSelection();
      if (mode < 0 || mode > 2 || mode == state_.fireResultMode) return;
      view_.ResultModeChosen();
      SetFireResultMode(mode);
      return;
    }
    case IDC_RESULT_KIND:
      ShowResultKindPosition(bar->GetResultKindSelection());
      ReloadFireResults();
      return;
    case IDC_RESULT_TIME: {
      const int chosen = bar->GetResultTimeSelection();
      if (state_.fireResultMode != 1 || chosen < 0 || chosen == state_.timeIndex) return;
      SetFireTimeIndex(std::min(chosen, MaxTimeIndex()));
      view_.Redraw();
      return;
    }
    case IDC_RESULT_PARAM: {
      const int kind = bar->GetResultParamSelection();
      state_.junctionValueShown = kind != 0;
      if (kind != 0) view_.HideRelativePressures();
      const bool changed = kind != state_.junctionValueKind;
      state_.junctionValueKind = kind;
      if (changed) LoadStep();
      view_.Redraw();
      return;
    }
    default: return;
  }
}

void FireBrowsing::ShowFireResultBar() {
  IFireResultBar* bar = view_.ResultBar();
  if (bar == nullptr || !MainFrame().IsSorvaEnabled()) return;
  const auto [last, increment] = ReadTimeSteps();
  bar->SetResultModeSelection(state_.fireResultMode);
  bar->SetResultMode(state_.fireResultMode);
  bar->SetResultKindSelection(ShownKindPosition());
  bar->FillTimeSteps(last + 1, increment);
  bar->SetResultTimeSelection(state_.timeIndex);
  bar->SetResultParamSelection(state_.junctionValueKind);
}

int FireBrowsing::ShownKindPosition() const {
  int position = 0;
  for (int p = 0; FireResultKindParameter(state_.fireResultMode, p) >= 0; ++p)
    if (FireResultKindParameter(state_.fireResultMode, p) == view_.ShownParameter()) position = p;
  return position;
}

void FireBrowsing::OnFireRunEnded() {
  state_.fireResultMode = 0;
  state_.timeIndex = 0;
  // The branches show what the bar's list shows for the fire input: a result kind it does not
  // list gives way to its first position ("None"), as a mode chosen on the bar does.
  ShowResultKindPosition(ShownKindPosition());
  ReadTimeSteps();
  ShowFireResultBar();
  LoadStep();
  view_.TimeIndexShown();
  view_.Redraw();
}

void FireBrowsing::ReloadFireResults() {
  LoadStep();
  view_.Redraw();
}

bool FireBrowsing::RecordsReloaded() {
  if (state_.fireResultMode == 0) return false;
  LoadStep();
  return true;
}

bool FireBrowsing::StepOn() {
  if (state_.fireResultMode != 1) return false;
  const int last = MaxTimeIndex();
  if (!TimeStepLeadsOn(kNextTimeStep, state_.timeIndex, last)) return false;
  SetFireTimeIndex(SteppedTimeIndex(kNextTimeStep, state_.timeIndex, last));
  return true;
}

void FireBrowsing::LoadStep() {
  LoadFireTimeStep(view_.Doc(), view_.Branches(), view_.Junctions(), state_.fireResultMode,
                   state_.timeIndex);
  view_.StepLoaded();
}

}  // namespace galv

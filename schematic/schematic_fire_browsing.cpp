// The schematic view's fire results by time step. The result mode (fire input, results by
// time step, final results), the time index and the result kind live in the open view only; the
// records take the values of the mode's time step from the document, and the result kind marks
// the branches in a critical condition, with air running backwards or recirculating.
#include "schematic/schematic_fire_browsing.h"

#include <algorithm>

#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/branch_values.h"
#include "schematic/fire_result_browsing.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

// The commands of the schematic's own beside the result modes and time steps
// (fire_result_browsing.h): the result kinds, the current branch's fume-front and heat data, and
// the critical conditions of the current branch and of the current junction.
enum class FireCommandKind { kResultKind, kDialog, kBranchCritical, kJunctionCritical };
struct FireCommand {
  unsigned id;
  FireCommandKind kind;
  int value;  // the result kind, or the dialog
};
constexpr FireCommand kFireCommands[] = {
    {IDC_RESULT_KIND0, FireCommandKind::kResultKind, 0},
    {IDC_RESULT_KIND1, FireCommandKind::kResultKind, 1},
    {IDC_RESULT_KIND2, FireCommandKind::kResultKind, 2},
    {IDC_RESULT_KIND3, FireCommandKind::kResultKind, 3},
    {ID_SHOW_FUME_FRONT, FireCommandKind::kDialog, 0},
    {ID_SHOW_HEAT_CONTAM, FireCommandKind::kDialog, 1},
    {ID_BRANCH_CRITICAL_CONDITIONS, FireCommandKind::kBranchCritical, 0},
    {ID_JUNCTION_CRITICAL_CONDITIONS, FireCommandKind::kJunctionCritical, 0},
};

const FireCommand* FindFireCommand(unsigned id) {
  for (const FireCommand& command : kFireCommands)
    if (command.id == id) return &command;
  return nullptr;
}

// Whether the result kind marks the branch (1 critical, 2 backflow, 3 recirculation).
bool MarkedByKind(const CBranch& branch, int kind) {
  switch (kind) {
    case 1: return branch.m_nCriticalCondition != 0;
    case 2: return branch.m_nBackflow != 0;
    case 3: return branch.m_nRecirculation != 0;
    default: return false;
  }
}

}  // namespace

int SchematicFireBrowsing::MaxFireTimeIndex() const { return galv::MaxFireTimeIndex(view_.doc_); }

bool SchematicFireBrowsing::OnCommand(unsigned id) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    if (browse->mode)
      SetFireResultMode(browse->value);
    else if (view_.fireResultMode == 1)
      SetFireTimeIndex(SteppedTimeIndex(browse->value, view_.timeIndex, MaxFireTimeIndex()));
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  switch (command->kind) {
    case FireCommandKind::kResultKind: SetFireResultKind(command->value); break;
    case FireCommandKind::kDialog: {
      const BranchRecord* record = view_.branches_.Find(view_.currentBranch);
      if (record == nullptr) break;
      ShowBranchFireData(view_.doc_, id, record->data, view_.fireResultMode, view_.timeIndex);
      break;
    }
    case FireCommandKind::kBranchCritical: ShowCurrentBranchCriticalConditions(); break;
    case FireCommandKind::kJunctionCritical: ShowCurrentJunctionCriticalConditions(); break;
  }
  return true;
}

bool SchematicFireBrowsing::ShowCurrentBranchCriticalConditions() {
  // The conditions of the step loaded, as the 3-D view shows them.
  const BranchRecord* record = view_.branches_.Find(view_.currentBranch);
  if (record == nullptr ||
      !ShowCriticalConditionsOfBranch(view_.doc_, record->data, view_.timeIndex))
    return false;
  view_.Repaint();
  return true;
}

bool SchematicFireBrowsing::ShowCurrentJunctionCriticalConditions() {
  if (view_.currentJunction < 1 ||
      !view_.doc_.Fire().HasSorvaJunctionCondition(view_.currentJunction, view_.timeIndex))
    return false;
  view_.doc_.Fire().ShowJunctionCriticalConditions(view_.currentJunction, view_.timeIndex);
  view_.Repaint();
  return true;
}

bool SchematicFireBrowsing::OnUpdateCommand(unsigned id, SchematicCommandState& state) const {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    UpdateFireBrowseCommand(*browse, view_.fireResultMode, view_.timeIndex, MaxFireTimeIndex(),
                            state);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  const bool fire = MainFrame().IsSorvaEnabled();
  switch (command->kind) {
    case FireCommandKind::kResultKind: state.enabled = fire && view_.fireResultMode != 0; break;
    case FireCommandKind::kDialog:
      state.enabled = fire && view_.branches_.Contains(view_.currentBranch);
      break;
    case FireCommandKind::kBranchCritical: {
      // Only a branch in a critical condition at the step loaded has conditions to show.
      const BranchRecord* record = view_.branches_.Find(view_.currentBranch);
      state.enabled = fire && record != nullptr && record->data.m_nCriticalCondition != 0;
      break;
    }
    case FireCommandKind::kJunctionCritical:
      state.enabled =
          fire && view_.currentJunction >= 1 &&
          view_.doc_.Fire().HasSorvaJunctionCondition(view_.currentJunction, view_.timeIndex);
      break;
  }
  return true;
}

void SchematicFireBrowsing::ShowFireResultBar() {
  if (view_.window_ == nullptr || !MainFrame().IsSorvaEnabled()) return;
  int increment = 1;
  view_.doc_.GetMiscInt("Sorva Time Incr", increment, false);
  view_.window_->SetResultModeSelection(view_.fireResultMode);
  view_.window_->SetResultMode(view_.fireResultMode);
  // The result-kind list's position of the parameter shown (the first when it lists none).
  int position = 0;
  for (int p = 0; FireResultKindParameter(view_.fireResultMode, p) >= 0; ++p)
    if (FireResultKindParameter(view_.fireResultMode, p) == view_.settings_.currentParam)
      position = p;
  view_.window_->SetResultKindSelection(position);
  view_.window_->FillTimeSteps(MaxFireTimeIndex() + 1, std::max(increment, 1));
  view_.window_->SetResultTimeSelection(view_.timeIndex);
  view_.window_->SetResultParamSelection(view_.junctionValueKind);
}

void SchematicFireBrowsing::OnFireRunEnded() {
  view_.fireResultMode = 0;
  view_.timeIndex = 0;
  view_.settings_.maxTimeIndex = MaxFireTimeIndex();
  view_.doc_.GetMiscInt("Sorva Time Incr", view_.settings_.timeIncrement, false);
  ShowFireResultBar();
  ReloadFireResults();
  view_.display_.ShowParameterStatus();
}

void SchematicFireBrowsing::SetFireResultMode(int mode) {
  if (mode == view_.fireResultMode) return;
  view_.fireResultMode = mode;
  // Final results are the run's last step's (as in the 3-D view); results by time step go on
  // from the index kept.
  const int shownBefore = view_.timeIndex;
  if (mode == 2) view_.timeIndex = MaxFireTimeIndex();
  if (view_.window_ != nullptr) {
    view_.window_->SetResultModeSelection(mode);
    // The result-kind list for the mode; the time list with the run's steps.
    view_.window_->SetResultMode(mode);
    if (mode == 1) {
      int increment = 1;
      view_.doc_.GetMiscInt("Sorva Time Incr", increment, false);
      view_.timeIndex = std::clamp(view_.timeIndex, 0, MaxFireTimeIndex());
      view_.window_->FillTimeSteps(MaxFireTimeIndex() + 1, std::max(increment, 1));
      view_.window_->SetResultTimeSelection(view_.timeIndex);
    }
    ShowResultKindPosition(view_.window_->GetResultKindSelection());
  }
  ReloadFireResults();
  if (view_.timeIndex != shownBefore) view_.display_.ShowParameterStatus();
}

void SchematicFireBrowsing::SetFireTimeIndex(int index) {
  if (view_.window_ != nullptr) view_.window_->SetResultTimeSelection(index);
  if (index == view_.timeIndex) return;
  view_.timeIndex = index;
  ReloadFireResults();
  view_.display_.ShowParameterStatus();
}

void SchematicFireBrowsing::SetFireResultKind(int kind) {
  if (kind == view_.fireResultKind) return;
  view_.fireResultKind = kind;
  ReloadFireResults();
}

void SchematicFireBrowsing::ShowResultKindPosition(int position) {
  const int parameter = FireResultKindParameter(view_.fireResultMode, position);
  if (parameter >= 0) view_.display_.SetCurrentParam(parameter);
}

void SchematicFireBrowsing::OnFireResultChosen(unsigned listId) {
  if (view_.window_ == nullptr) return;
  switch (listId) {
    case IDC_RESULT_MODE: {
      const int mode = view_.window_->GetResultModeSelection();
      if (mode < 0 || mode > 2 || mode == view_.fireResultMode) return;
      view_.fireResultKind = 0;
      SetFireResultMode(mode);
      return;
    }
    case IDC_RESULT_KIND:
      ShowResultKindPosition(view_.window_->GetResultKindSelection());
      ReloadFireResults();
      return;
    case IDC_RESULT_TIME: {
      const int step = view_.window_->GetResultTimeSelection();
      if (view_.fireResultMode == 1 && step >= 0 && step != view_.timeIndex) {
        view_.timeIndex = std::min(step, MaxFireTimeIndex());
        ReloadFireResults();
      }
      return;
    }
    case IDC_RESULT_PARAM: {
      const int kind = view_.window_->GetResultParamSelection();
      view_.junctionValueShown = kind != 0;
      if (kind != 0) view_.settings_.showRelPress = 0;
      const bool changed = kind != view_.junctionValueKind;
      view_.junctionValueKind = kind;
      if (changed) ReloadFireResults();
      return;
    }
    default: return;
  }
}

void SchematicFireBrowsing::ReloadFireResults() {
  // The values of the mode's time step, the branches marked by the result kind after step 0.
  LoadFireTimeStep(view_.doc_, view_.branches_, view_.junctions_, view_.fireResultMode,
                   view_.timeIndex);
  view_.branches_.ForEach([&](BranchRecord& record) {
    record.view.marked = view_.timeIndex > 0 && MarkedByKind(record.data, view_.fireResultKind);
  });
  view_.Repaint();
}

}  // namespace galv

// The schematic view: the fire results by time step. The result mode (fire input, results by
// time step, final results), the time index and the result kind live in the open view only; the
// records take the values of the mode's time step from the document, and the result kind marks
// the branches in a critical condition, with air running backwards or recirculating.
#include <algorithm>

#include "document/fire_dialogs.h"
#include "document/galvwin_doc.h"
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

int CSchematicView::MaxFireTimeIndex() const { return galv::MaxFireTimeIndex(doc_); }

bool CSchematicView::OnFireResultCommand(unsigned id) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    if (browse->mode)
      SetFireResultMode(browse->value);
    else if (fireResultMode == 1)
      SetFireTimeIndex(SteppedTimeIndex(browse->value, timeIndex, MaxFireTimeIndex()));
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  switch (command->kind) {
    case FireCommandKind::kResultKind: SetFireResultKind(command->value); break;
    case FireCommandKind::kDialog: {
      const BranchRecord* record = branches_.Find(currentBranch);
      if (record == nullptr) break;
      ShowBranchFireData(doc_, id, record->data, fireResultMode, timeIndex);
      break;
    }
    case FireCommandKind::kBranchCritical: ShowCurrentBranchCriticalConditions(); break;
    case FireCommandKind::kJunctionCritical: ShowCurrentJunctionCriticalConditions(); break;
  }
  return true;
}

bool CSchematicView::ShowCurrentBranchCriticalConditions() {
  // The record's own values of the step loaded (temperatures in the model's units).
  const BranchRecord* record = branches_.Find(currentBranch);
  if (record == nullptr || record->data.m_nCriticalCondition == 0) return false;
  ShowBranchCriticalConditionRecord(record->data);
  Repaint();
  return true;
}

bool CSchematicView::ShowCurrentJunctionCriticalConditions() {
  if (currentJunction < 1 || !doc_.HasSorvaJunctionCondition(currentJunction, timeIndex))
    return false;
  doc_.ShowJunctionCriticalConditions(currentJunction, timeIndex);
  Repaint();
  return true;
}

bool CSchematicView::OnUpdateFireResultCommand(unsigned id, SchematicCommandState& state) const {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    UpdateFireBrowseCommand(*browse, fireResultMode, timeIndex, MaxFireTimeIndex(), state);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  const bool fire = MainFrame().IsSorvaEnabled();
  switch (command->kind) {
    case FireCommandKind::kResultKind: state.enabled = fire && fireResultMode != 0; break;
    case FireCommandKind::kDialog: state.enabled = fire && branches_.Contains(currentBranch); break;
    case FireCommandKind::kBranchCritical: {
      // Only a branch in a critical condition at the step loaded has conditions to show.
      const BranchRecord* record = branches_.Find(currentBranch);
      state.enabled = fire && record != nullptr && record->data.m_nCriticalCondition != 0;
      break;
    }
    case FireCommandKind::kJunctionCritical:
      state.enabled = fire && currentJunction >= 1 &&
                      doc_.HasSorvaJunctionCondition(currentJunction, timeIndex);
      break;
  }
  return true;
}

void CSchematicView::ShowFireResultBar() {
  if (window_ == nullptr || !MainFrame().IsSorvaEnabled()) return;
  int increment = 1;
  doc_.GetMiscInt("Sorva Time Incr", increment, false);
  window_->SetResultModeSelection(fireResultMode);
  window_->SetResultMode(fireResultMode);
  // The result-kind list's position of the parameter shown (the first when it lists none).
  int position = 0;
  for (int p = 0; FireResultKindParameter(fireResultMode, p) >= 0; ++p)
    if (FireResultKindParameter(fireResultMode, p) == settings_.currentParam) position = p;
  window_->SetResultKindSelection(position);
  window_->FillTimeSteps(MaxFireTimeIndex() + 1, std::max(increment, 1));
  window_->SetResultTimeSelection(timeIndex);
  window_->SetResultParamSelection(junctionValueKind);
}

void CSchematicView::OnFireRunEnded() {
  fireResultMode = 0;
  timeIndex = 0;
  settings_.maxTimeIndex = MaxFireTimeIndex();
  doc_.GetMiscInt("Sorva Time Incr", settings_.timeIncrement, false);
  ShowFireResultBar();
  ReloadFireResults();
  ShowParameterStatus();
}

void CSchematicView::SetFireResultMode(int mode) {
  if (mode == fireResultMode) return;
  fireResultMode = mode;
  if (window_ != nullptr) {
    window_->SetResultModeSelection(mode);
    // The result-kind list for the mode; the time list with the run's steps.
    window_->SetResultMode(mode);
    if (mode == 1) {
      int increment = 1;
      doc_.GetMiscInt("Sorva Time Incr", increment, false);
      timeIndex = std::clamp(timeIndex, 0, MaxFireTimeIndex());
      window_->FillTimeSteps(MaxFireTimeIndex() + 1, std::max(increment, 1));
      window_->SetResultTimeSelection(timeIndex);
    }
    ShowResultKindPosition(window_->GetResultKindSelection());
  }
  ReloadFireResults();
}

void CSchematicView::SetFireTimeIndex(int index) {
  if (window_ != nullptr) window_->SetResultTimeSelection(index);
  if (index == timeIndex) return;
  timeIndex = index;
  ReloadFireResults();
  ShowParameterStatus();
}

void CSchematicView::SetFireResultKind(int kind) {
  if (kind == fireResultKind) return;
  fireResultKind = kind;
  ReloadFireResults();
}

void CSchematicView::ShowResultKindPosition(int position) {
  const int parameter = FireResultKindParameter(fireResultMode, position);
  if (parameter >= 0) SetCurrentParam(parameter);
}

void CSchematicView::OnFireResultChosen(unsigned listId) {
  if (window_ == nullptr) return;
  switch (listId) {
    case IDC_RESULT_MODE: {
      const int mode = window_->GetResultModeSelection();
      if (mode < 0 || mode > 2 || mode == fireResultMode) return;
      fireResultKind = 0;
      SetFireResultMode(mode);
      return;
    }
    case IDC_RESULT_KIND:
      ShowResultKindPosition(window_->GetResultKindSelection());
      ReloadFireResults();
      return;
    case IDC_RESULT_TIME: {
      const int step = window_->GetResultTimeSelection();
      if (fireResultMode == 1 && step >= 0 && step != timeIndex) {
        timeIndex = std::min(step, MaxFireTimeIndex());
        ReloadFireResults();
      }
      return;
    }
    case IDC_RESULT_PARAM: {
      const int kind = window_->GetResultParamSelection();
      junctionValueShown = kind != 0;
      if (kind != 0) settings_.showRelPress = 0;
      const bool changed = kind != junctionValueKind;
      junctionValueKind = kind;
      if (changed) ReloadFireResults();
      return;
    }
    default: return;
  }
}

void CSchematicView::ReloadFireResults() {
  // The values of the mode's time step, the branches marked by the result kind after step 0.
  LoadFireTimeStep(doc_, branches_, junctions_, fireResultMode, timeIndex);
  branches_.ForEach([&](BranchRecord& record) {
    record.view.marked = timeIndex > 0 && MarkedByKind(record.data, fireResultKind);
  });
  Repaint();
}

}  // namespace galv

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
#include "networkviews/branch_values.h"
#include "networkviews/fire_result_browsing.h"
#include "schematic/schematic_view_context.h"
#include "schematic/schematic_display_options.h"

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

int SchematicFireBrowsing::MaxFireTimeIndex() const { return galv::MaxFireTimeIndex(ctx_.doc); }

bool SchematicFireBrowsing::OnCommand(unsigned id) {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    if (browse->mode)
      SetFireResultMode(browse->value);
    else if (ctx_.marks.fireResultMode == 1)
      SetFireTimeIndex(SteppedTimeIndex(browse->value, ctx_.marks.timeIndex, MaxFireTimeIndex()));
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  switch (command->kind) {
    case FireCommandKind::kResultKind: SetFireResultKind(command->value); break;
    case FireCommandKind::kDialog: {
      const BranchRecord* record = ctx_.branches.Find(ctx_.marks.currentBranch);
      if (record == nullptr) break;
      ShowBranchFireData(ctx_.doc, id, record->data, ctx_.marks.fireResultMode,
                         ctx_.marks.timeIndex);
      break;
    }
    case FireCommandKind::kBranchCritical: ShowCurrentBranchCriticalConditions(); break;
    case FireCommandKind::kJunctionCritical: ShowCurrentJunctionCriticalConditions(); break;
  }
  return true;
}

bool SchematicFireBrowsing::ShowCurrentBranchCriticalConditions() {
  // The conditions of the step loaded, as the 3-D view shows them.
  const BranchRecord* record = ctx_.branches.Find(ctx_.marks.currentBranch);
  if (record == nullptr ||
      !ShowCriticalConditionsOfBranch(ctx_.doc, record->data, ctx_.marks.timeIndex))
    return false;
  ctx_.view.Repaint();
  return true;
}

bool SchematicFireBrowsing::ShowCurrentJunctionCriticalConditions() {
  if (ctx_.marks.currentJunction < 1 ||
      !ctx_.doc.Fire().HasSorvaJunctionCondition(ctx_.marks.currentJunction, ctx_.marks.timeIndex))
    return false;
  ctx_.doc.Fire().ShowJunctionCriticalConditions(ctx_.marks.currentJunction, ctx_.marks.timeIndex);
  ctx_.view.Repaint();
  return true;
}

bool SchematicFireBrowsing::OnUpdateCommand(unsigned id, SchematicCommandState& state) const {
  if (const FireBrowseCommand* browse = FindFireBrowseCommand(id)) {
    UpdateFireBrowseCommand(*browse, ctx_.marks.fireResultMode, ctx_.marks.timeIndex,
                            MaxFireTimeIndex(), state);
    return true;
  }
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  const bool fire = MainFrame().IsSorvaEnabled();
  switch (command->kind) {
    case FireCommandKind::kResultKind:
      state.enabled = fire && ctx_.marks.fireResultMode != 0;
      break;
    case FireCommandKind::kDialog:
      state.enabled = fire && ctx_.branches.Contains(ctx_.marks.currentBranch);
      break;
    case FireCommandKind::kBranchCritical: {
      // Only a branch in a critical condition at the step loaded has conditions to show.
      const BranchRecord* record = ctx_.branches.Find(ctx_.marks.currentBranch);
      state.enabled = fire && record != nullptr && record->data.m_nCriticalCondition != 0;
      break;
    }
    case FireCommandKind::kJunctionCritical:
      state.enabled = fire && ctx_.marks.currentJunction >= 1 &&
                      ctx_.doc.Fire().HasSorvaJunctionCondition(ctx_.marks.currentJunction,
                                                                ctx_.marks.timeIndex);
      break;
  }
  return true;
}

void SchematicFireBrowsing::ShowFireResultBar() {
  if (ctx_.window == nullptr || !MainFrame().IsSorvaEnabled()) return;
  int increment = 1;
  ctx_.doc.GetMiscInt("Sorva Time Incr", increment, false);
  ctx_.window->SetResultModeSelection(ctx_.marks.fireResultMode);
  ctx_.window->SetResultMode(ctx_.marks.fireResultMode);
  // The result-kind list's position of the parameter shown (the first when it lists none).
  int position = 0;
  for (int p = 0; FireResultKindParameter(ctx_.marks.fireResultMode, p) >= 0; ++p)
    if (FireResultKindParameter(ctx_.marks.fireResultMode, p) == ctx_.settings.currentParam)
      position = p;
  ctx_.window->SetResultKindSelection(position);
  ctx_.window->FillTimeSteps(MaxFireTimeIndex() + 1, std::max(increment, 1));
  ctx_.window->SetResultTimeSelection(ctx_.marks.timeIndex);
  ctx_.window->SetResultParamSelection(ctx_.marks.junctionValueKind);
}

void SchematicFireBrowsing::OnFireRunEnded() {
  ctx_.marks.fireResultMode = 0;
  ctx_.marks.timeIndex = 0;
  ctx_.settings.maxTimeIndex = MaxFireTimeIndex();
  ctx_.doc.GetMiscInt("Sorva Time Incr", ctx_.settings.timeIncrement, false);
  ShowFireResultBar();
  ReloadFireResults();
  ctx_.display.ShowParameterStatus();
}

void SchematicFireBrowsing::SetFireResultMode(int mode) {
  if (mode == ctx_.marks.fireResultMode) return;
  ctx_.marks.fireResultMode = mode;
  // Final results are the run's last step's (as in the 3-D view); results by time step go on
  // from the index kept.
  const int shownBefore = ctx_.marks.timeIndex;
  if (mode == 2) ctx_.marks.timeIndex = MaxFireTimeIndex();
  if (ctx_.window != nullptr) {
    ctx_.window->SetResultModeSelection(mode);
    // The result-kind list for the mode; the time list with the run's steps.
    ctx_.window->SetResultMode(mode);
    if (mode == 1) {
      int increment = 1;
      ctx_.doc.GetMiscInt("Sorva Time Incr", increment, false);
      ctx_.marks.timeIndex = std::clamp(ctx_.marks.timeIndex, 0, MaxFireTimeIndex());
      ctx_.window->FillTimeSteps(MaxFireTimeIndex() + 1, std::max(increment, 1));
      ctx_.window->SetResultTimeSelection(ctx_.marks.timeIndex);
    }
    ShowResultKindPosition(ctx_.window->GetResultKindSelection());
  }
  ReloadFireResults();
  if (ctx_.marks.timeIndex != shownBefore) ctx_.display.ShowParameterStatus();
}

void SchematicFireBrowsing::SetFireTimeIndex(int index) {
  if (ctx_.window != nullptr) ctx_.window->SetResultTimeSelection(index);
  if (index == ctx_.marks.timeIndex) return;
  ctx_.marks.timeIndex = index;
  ReloadFireResults();
  ctx_.display.ShowParameterStatus();
}

void SchematicFireBrowsing::SetFireResultKind(int kind) {
  if (kind == ctx_.marks.fireResultKind) return;
  ctx_.marks.fireResultKind = kind;
  ReloadFireResults();
}

void SchematicFireBrowsing::ShowResultKindPosition(int position) {
  const int parameter = FireResultKindParameter(ctx_.marks.fireResultMode, position);
  if (parameter >= 0) ctx_.display.SetCurrentParam(parameter);
}

void SchematicFireBrowsing::OnFireResultChosen(unsigned listId) {
  if (ctx_.window == nullptr) return;
  switch (listId) {
    case IDC_RESULT_MODE: {
      const int mode = ctx_.window->GetResultModeSelection();
      if (mode < 0 || mode > 2 || mode == ctx_.marks.fireResultMode) return;
      ctx_.marks.fireResultKind = 0;
      SetFireResultMode(mode);
      return;
    }
    case IDC_RESULT_KIND:
      ShowResultKindPosition(ctx_.window->GetResultKindSelection());
      ReloadFireResults();
      return;
    case IDC_RESULT_TIME: {
      const int step = ctx_.window->GetResultTimeSelection();
      if (ctx_.marks.fireResultMode == 1 && step >= 0 && step != ctx_.marks.timeIndex) {
        ctx_.marks.timeIndex = std::min(step, MaxFireTimeIndex());
        ReloadFireResults();
      }
      return;
    }
    case IDC_RESULT_PARAM: {
      const int kind = ctx_.window->GetResultParamSelection();
      ctx_.marks.junctionValueShown = kind != 0;
      if (kind != 0) ctx_.settings.showRelPress = 0;
      const bool changed = kind != ctx_.marks.junctionValueKind;
      ctx_.marks.junctionValueKind = kind;
      if (changed) ReloadFireResults();
      return;
    }
    default: return;
  }
}

void SchematicFireBrowsing::ReloadFireResults() {
  // The values of the mode's time step, the branches marked by the result kind after step 0.
  LoadFireTimeStep(ctx_.doc, ctx_.branches, ctx_.junctions, ctx_.marks.fireResultMode,
                   ctx_.marks.timeIndex);
  ctx_.branches.ForEach([&](BranchRecord& record) {
    record.view.marked =
        ctx_.marks.timeIndex > 0 && MarkedByKind(record.data, ctx_.marks.fireResultKind);
  });
  ctx_.view.Repaint();
}

}  // namespace galv

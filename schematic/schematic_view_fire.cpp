// The schematic view: the fire results by time step. The result mode (fire input, results by
// time step, final results), the time index and the result kind live in the open view only; the
// records take the values of the mode's time step from the document, and the result kind marks
// the branches in a critical condition, with air running backwards or recirculating.
#include <algorithm>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/branch_values.h"
#include "schematic/fire_result_browsing.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

// The commands of the schematic's own beside the result modes and time steps
// (fire_result_browsing.h).
enum class FireCommandKind { kResultKind, kDialog };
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
      if (command->value == 0)
        doc_.ShowFumeFrontData(record->data.m_nSequence, timeIndex);
      else
        doc_.ShowHeatContamData(record->data.m_nSequence);
      break;
    }
  }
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
  }
  return true;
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

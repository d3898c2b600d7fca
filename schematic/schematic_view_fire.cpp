// The schematic view: the fire results by time step. The result mode (fire input, results by
// time step, final results), the time index and the result kind live in the open view only; the
// records take the values of the mode's time step from the document, and the result kind marks
// the branches in a critical condition, with air running backwards or recirculating.
#include <algorithm>
#include <array>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/branch_values.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

// The parameter each position of the result-kind list shows: in fire-input mode, and in the
// two result modes.
constexpr std::array<int, 9> kInputKinds = {
    ParamNone,       ParamAirway,          ParamFireResistance,    ParamAirflow,
    ParamHeadloss,   ParamRockTemperature, ParamMethaneProduction, ParamConductivity,
    ParamDiffusivity};
constexpr std::array<int, 9> kResultKinds = {ParamNone,
                                             ParamAirway,
                                             ParamDeltaQ,
                                             ParamAirflow,
                                             ParamAverageTemperature,
                                             ParamEndTemperature,
                                             ParamFumes,
                                             ParamMethaneProduction,
                                             ParamHeadloss};

// The commands of this part, with what each sets.
enum class FireCommandKind { kMode, kTimeStep, kResultKind, kDialog };
struct FireCommand {
  unsigned id;
  FireCommandKind kind;
  int value;  // the mode, the step (0 first, 1 previous, 2 next, 3 last) or the result kind
};
constexpr FireCommand kFireCommands[] = {
    {ID_FIRE_RESULT_MODE0, FireCommandKind::kMode, 0},
    {ID_FIRE_RESULT_MODE1, FireCommandKind::kMode, 1},
    {ID_FIRE_RESULT_MODE2, FireCommandKind::kMode, 2},
    // The menu's time steps and the bar's buttons do the same.
    {ID_TIME_INDEX_FIRST, FireCommandKind::kTimeStep, 0},
    {ID_TIME_INDEX_PREVIOUS, FireCommandKind::kTimeStep, 1},
    {ID_TIME_INDEX_NEXT, FireCommandKind::kTimeStep, 2},
    {ID_TIME_INDEX_LAST, FireCommandKind::kTimeStep, 3},
    {IDC_RESULT_FIRST, FireCommandKind::kTimeStep, 0},
    {IDC_RESULT_PREVIOUS, FireCommandKind::kTimeStep, 1},
    {IDC_RESULT_NEXT, FireCommandKind::kTimeStep, 2},
    {IDC_RESULT_LAST, FireCommandKind::kTimeStep, 3},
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

// The time index a step command leads to from index, kept within 0 to last.
int SteppedIndex(int step, int index, int last) {
  switch (step) {
    case 0: return 0;
    case 1: return std::max(index - 1, 0);
    case 2: return std::min(index + 1, last);
    default: return last;
  }
}

// The fire values of a record's branch as the paint reads them.
void TakeFireValues(BranchRecord& record, int units) {
  const CBranch& b = record.data;
  BranchFireValues& fire = record.fire;
  fire.airflow = b.m_dQuantity;
  fire.headloss = b.m_dHeadloss;
  fire.fumes = b.m_dFumes;
  fire.averageTemperature = b.m_dAverageTemperature;
  fire.endTemperature = b.m_dTemperatureAtEnd;
  fire.deltaQ = b.m_dDeltaQ;
  fire.backflow = b.m_nBackflow != 0;
  fire.recirculation = b.m_nRecirculation != 0;
  fire.fumeFront = b.m_nFumeFront != 0;
  fire.fumeFrontFrom = b.m_nFumeFrontFrom;
  // The paint takes the position in feet, as the run stores it.
  fire.fumeFrontPosition = b.m_dFumeFrontPosition / (units == 1 ? 0.3048 : 1.0);
  fire.heatSource = b.m_nHeatSource != 0;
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

int CSchematicView::MaxFireTimeIndex() const {
  int last = 0;
  doc_.GetMiscInt("Max Time Index", last, false);
  return std::max(last, 0);
}

bool CSchematicView::OnFireResultCommand(unsigned id) {
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  switch (command->kind) {
    case FireCommandKind::kMode: SetFireResultMode(command->value); break;
    case FireCommandKind::kTimeStep:
      if (fireResultMode == 1)
        SetFireTimeIndex(SteppedIndex(command->value, timeIndex, MaxFireTimeIndex()));
      break;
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
  const FireCommand* command = FindFireCommand(id);
  if (command == nullptr) return false;
  const bool fire = MainFrame().IsSorvaEnabled();
  switch (command->kind) {
    case FireCommandKind::kMode:
      state.enabled = fire;
      state.checked = fireResultMode == command->value;
      break;
    case FireCommandKind::kTimeStep: {
      // Only the steps that lead somewhere.
      const bool back = command->value <= 1;
      state.enabled =
          fire && fireResultMode == 1 && (back ? timeIndex > 0 : timeIndex < MaxFireTimeIndex());
      break;
    }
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
  const auto& kinds = fireResultMode == 0 ? kInputKinds : kResultKinds;
  if (position < 0 || position >= static_cast<int>(kinds.size())) return;
  SetCurrentParam(kinds[static_cast<std::size_t>(position)]);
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
  // 1. The branches' values of the mode's time step, marked by the result kind after step 0.
  std::vector<CBranch*> records;
  records.reserve(branches_.Size());
  branches_.ForEach([&](BranchRecord& record) {
    if (timeIndex == 0) record.view.marked = false;
    records.push_back(&record.data);
  });
  doc_.LoadSorvaTimeStep(records, fireResultMode, timeIndex);
  const int units = doc_.GetUnits();
  branches_.ForEach([&](BranchRecord& record) {
    TakeFireValues(record, units);
    if (timeIndex > 0) record.view.marked = MarkedByKind(record.data, fireResultKind);
  });
  // 2. The junctions' values of the step.
  if (!junctions_.empty()) {
    CWaitCursor wait;
    JunctionMap values;
    for (const auto& [number, record] : junctions_) values.emplace(number, record.data);
    doc_.LoadSorvaJunctionResults(values, timeIndex);
    for (auto& [number, record] : junctions_) {
      const auto found = values.find(number);
      if (found == values.end()) continue;
      record.data.m_dTemperature = found->second.m_dTemperature;
      record.data.m_dMethane = found->second.m_dMethane;
      record.fireFumes = found->second.m_dFumes;
      record.fireCritical = found->second.m_nCriticalCondition != 0;
    }
  }
  Repaint();
}

}  // namespace galv

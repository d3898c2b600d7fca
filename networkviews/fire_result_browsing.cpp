#include "networkviews/fire_result_browsing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "networkviews/branch_fetch.h"
#include "networkviews/branch_values.h"

namespace galv {

namespace {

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

constexpr FireBrowseCommand kBrowseCommands[] = {
    {ID_FIRE_RESULT_MODE0, true, 0},
    {ID_FIRE_RESULT_MODE1, true, 1},
    {ID_FIRE_RESULT_MODE2, true, 2},
    // The menu's time steps and the bar's buttons do the same.
    {ID_TIME_INDEX_FIRST, false, kFirstTimeStep},
    {ID_TIME_INDEX_PREVIOUS, false, kPreviousTimeStep},
    {ID_TIME_INDEX_NEXT, false, kNextTimeStep},
    {ID_TIME_INDEX_LAST, false, kLastTimeStep},
    {IDC_RESULT_FIRST, false, kFirstTimeStep},
    {IDC_RESULT_PREVIOUS, false, kPreviousTimeStep},
    {IDC_RESULT_NEXT, false, kNextTimeStep},
    {IDC_RESULT_LAST, false, kLastTimeStep},
};

}  // namespace

int FireResultKindParameter(int mode, int position) {
  const auto& kinds = mode == 0 ? kInputKinds : kResultKinds;
  if (position < 0 || position >= static_cast<int>(kinds.size())) return -1;
  return kinds[static_cast<std::size_t>(position)];
}

int FireResultKindShown(int mode, int parameter) {
  for (int position = 0; FireResultKindParameter(mode, position) >= 0; ++position)
    if (FireResultKindParameter(mode, position) == parameter) return parameter;
  return FireResultKindParameter(mode, 0);
}

int SteppedTimeIndex(int step, int index, int last) {
  switch (step) {
    case kFirstTimeStep: return 0;
    case kPreviousTimeStep: return std::max(index - 1, 0);
    case kNextTimeStep: return std::min(index + 1, last);
    default: return last;
  }
}

bool TimeStepLeadsOn(int step, int index, int last) {
  return step == kFirstTimeStep || step == kPreviousTimeStep ? index > 0 : index < last;
}

const FireBrowseCommand* FindFireBrowseCommand(unsigned id) {
  for (const FireBrowseCommand& command : kBrowseCommands)
    if (command.id == id) return &command;
  return nullptr;
}

void UpdateFireBrowseCommand(const FireBrowseCommand& command, int mode, int timeIndex, int last,
                             ViewCommandState& state) {
  const bool fire = MainFrame().IsSorvaEnabled();
  if (command.mode) {
    state.enabled = fire;
    state.checked = mode == command.value;
  } else if (command.id >= ID_TIME_INDEX_FIRST && command.id <= ID_TIME_INDEX_LAST) {
    // The menu's time steps: on in results by time step, at whatever step (at an end they do
    // nothing).
    state.enabled = fire && mode == 1;
  } else {
    state.enabled = fire && mode == 1 && TimeStepLeadsOn(command.value, timeIndex, last);
  }
}

int MaxFireTimeIndex(ModelDocument& doc) { return doc.Fire().ResultSteps().last; }

bool ShowBranchFireData(ModelDocument& doc, unsigned command, const CBranch& branch,
                        int timeIndex) {
  const int airway = branch.fireAirway_;
  if (command == ID_SHOW_HEAT_CONTAM) {
    // The sources' parameters are the run's, whatever the step shown.
    if (!doc.Fire().HasSorvaHeatContamData(airway)) return false;
    doc.Fire().ShowHeatContamData(airway);
    return true;
  }
  if (!doc.Fire().HasSorvaFumeFront(airway, timeIndex)) return false;
  doc.Fire().ShowFumeFrontData(airway, timeIndex);
  return true;
}

bool ShowCriticalConditionsOfBranch(ModelDocument& doc, const CBranch& branch, int timeIndex,
                                    bool fromRecord) {
  if (branch.m_nCriticalCondition == 0) return false;
  if (fromRecord) return doc.Fire().ShowBranchCriticalConditionRecord(branch) != 0;
  return doc.Fire().ShowBranchCriticalConditions(branch.fireAirway_, timeIndex) != 0;
}

void LoadFireTimeStep(ModelDocument& doc, BranchRecordMap& branches, JunctionRecordMap& junctions,
                      int mode, int timeIndex) {
  // 1. The branches' values of the mode's time step.
  std::vector<CBranch*> records;
  records.reserve(branches.Size());
  branches.ForEach([&](BranchRecord& record) { records.push_back(&record.data); });
  doc.Fire().LoadSorvaTimeStep(records, mode, timeIndex);
  const int units = doc.GetUnits();
  branches.ForEach([&](BranchRecord& record) { TakeFireValues(record, units); });
  // 2. The junctions' values of the step: a junction without a row shows its own fumes and
  //    critical mark, one with rows the values of its last row (its critical conditions over its
  //    air's).
  if (junctions.empty()) return;
  CWaitCursor wait;
  for (auto& [number, record] : junctions) {
    record.fireFumes = record.data.m_dFumes;
    record.fireCritical = record.data.m_nCriticalCondition != 0;
  }
  // The rows come by junction (the air's, then the critical conditions'), as the map holds
  // the records: each is found a few places on from the last, else looked up.
  auto at = junctions.begin();
  doc.Fire().ReadSorvaJunctionResults(timeIndex, [&](const JunctionStepValues& values) {
    int steps = 0;
    while (at != junctions.end() && at->first < values.junction && steps++ < 4) ++at;
    if (at == junctions.end() || at->first != values.junction) {
      at = junctions.lower_bound(values.junction);
      if (at == junctions.end() || at->first != values.junction) return;
    }
    JunctionRecord& record = at->second;
    record.data.m_dTemperature = values.temperature;
    record.data.m_dMethane = values.methane;
    record.fireFumes = values.fumes;
    record.fireCritical = values.critical != 0;
  });
}

}  // namespace galv

// The schematic's side of the fire browsing: the view's face for it and the result kinds.
#include "schematic/schematic_fire_browsing.h"

#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_display_options.h"
#include "schematic/schematic_window_host.h"

namespace galv {

namespace {

// The result kinds' commands: 0 none, 1 critical, 2 backflow, 3 recirculation.
constexpr unsigned kResultKindCommands[] = {IDC_RESULT_KIND0, IDC_RESULT_KIND1, IDC_RESULT_KIND2,
                                            IDC_RESULT_KIND3};

// The position in the table is the kind, so a further kind needs its command at the matching index
// and a higher loop bound.
int ResultKindOf(unsigned id) {
  for (int kind = 0; kind < 4; ++kind)
    if (kResultKindCommands[kind] == id) return kind;
  return -1;
}

// Whether the result kind marks the branch.
bool MarkedByKind(const CBranch& branch, int kind) {
  switch (kind) {
    case 1: return branch.m_nCriticalCondition != 0;
    case 2: return branch.m_nBackflow != 0;
    case 3: return branch.m_nRecirculation != 0;
    default: return false;
  }
}

}  // namespace

// True means the command was one of the result kinds, even when that kind was already chosen and
// nothing had to be done.
bool SchematicFireBrowsing::OnCommand(unsigned id) {
  const int kind = ResultKindOf(id);
  if (kind < 0) return false;
  if (kind != view_.Marks().fireResultKind) {
    // Stored first, because MarkBranches reads the kind back from the view's marks.
    view_.SetFireResultKind(kind);
    MarkBranches();
    view_.Repaint();
  }
  return true;
}

// The command is claimed even while disabled; the state alone carries whether it can be used.
bool SchematicFireBrowsing::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  if (ResultKindOf(id) < 0) return false;
  state.enabled = MainFrame().IsSorvaEnabled() && view_.Marks().fireResultMode != 0;
  return true;
}

// Rewrites the mark of each branch, so step 0 or kind 0 clears them all. With kind 2 at step 3, a
// branch whose m_nBackflow is 1 is marked and one with 0 loses its mark.
void SchematicFireBrowsing::MarkBranches() {
  view_.ChangeBranches().ForEach([&](BranchRecord& record) {
    record.view.marked =
        view_.Marks().timeIndex > 0 && MarkedByKind(record.data, view_.Marks().fireResultKind);
  });
}

ModelDocument& SchematicFireBrowsing::Doc() { return view_.Doc(); }
IFireResultBar* SchematicFireBrowsing::ResultBar() { return view_.Window(); }
BranchRecordMap& SchematicFireBrowsing::Branches() { return view_.ChangeBranches(); }
JunctionRecordMap& SchematicFireBrowsing::Junctions() { return view_.ChangeJunctions(); }

const BranchRecord* SchematicFireBrowsing::ChosenBranch() {
  return view_.Branches().Find(view_.Marks().currentBranch);
}

int SchematicFireBrowsing::ChosenJunction() const { return view_.Marks().currentJunction; }
int SchematicFireBrowsing::ShownParameter() const { return view_.Settings().currentParam; }
void SchematicFireBrowsing::SetParameter(int parameter) {
  view_.Display().SetCurrentParam(parameter);
}

// The increment stays in the settings, where KeptTimeIncrement reads it back.
void SchematicFireBrowsing::SetTimeSteps(int maxTimeIndex, int timeIncrement) {
  SchematicSettings& settings = view_.ChangeSettings();
  settings.maxTimeIndex = maxTimeIndex;
  settings.timeIncrement = timeIncrement;
}

int SchematicFireBrowsing::KeptTimeIncrement() const { return view_.Settings().timeIncrement; }
void SchematicFireBrowsing::HideRelativePressures() { view_.ChangeSettings().showRelPress = 0; }
// Kind 0 marks no branch, so the next StepLoaded clears the marks of the kind chosen before.
void SchematicFireBrowsing::ResultModeChosen() { view_.SetFireResultKind(0); }
// The conditions belong to the step, so the marks are worked out again; the records and the time
// index must already be those of the new step.
void SchematicFireBrowsing::StepLoaded() { MarkBranches(); }
void SchematicFireBrowsing::TimeIndexShown() { view_.Display().ShowParameterStatus(); }
void SchematicFireBrowsing::Redraw() { view_.Repaint(); }

}  // namespace galv

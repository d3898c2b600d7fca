// The schematic's side of the fire browsing: the view's face for it and the result kinds.
#include "schematic/schematic_fire_browsing.h"

#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_display_options.h"
#include "schematic/schematic_view_context.h"

namespace galv {

namespace {

// The result kinds' commands: 0 none, 1 critical, 2 backflow, 3 recirculation.
constexpr unsigned kResultKindCommands[] = {IDC_RESULT_KIND0, IDC_RESULT_KIND1, IDC_RESULT_KIND2,
                                            IDC_RESULT_KIND3};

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

bool SchematicFireBrowsing::OnCommand(unsigned id) {
  const int kind = ResultKindOf(id);
  if (kind < 0) return false;
  if (kind != ctx_.marks.fireResultKind) {
    ctx_.marks.fireResultKind = kind;
    MarkBranches();
    ctx_.view.Repaint();
  }
  return true;
}

bool SchematicFireBrowsing::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  if (ResultKindOf(id) < 0) return false;
  state.enabled = MainFrame().IsSorvaEnabled() && ctx_.marks.fireResultMode != 0;
  return true;
}

void SchematicFireBrowsing::MarkBranches() {
  ctx_.branches.ForEach([&](BranchRecord& record) {
    record.view.marked =
        ctx_.marks.timeIndex > 0 && MarkedByKind(record.data, ctx_.marks.fireResultKind);
  });
}

ModelDocument& SchematicFireBrowsing::Doc() { return ctx_.doc; }
IFireResultBar* SchematicFireBrowsing::ResultBar() { return ctx_.window; }
BranchRecordMap& SchematicFireBrowsing::Branches() { return ctx_.branches; }
JunctionRecordMap& SchematicFireBrowsing::Junctions() { return ctx_.junctions; }

const BranchRecord* SchematicFireBrowsing::ChosenBranch() {
  return ctx_.branches.Find(ctx_.marks.currentBranch);
}

int SchematicFireBrowsing::ChosenJunction() const { return ctx_.marks.currentJunction; }
int SchematicFireBrowsing::ShownParameter() const { return ctx_.settings.currentParam; }
void SchematicFireBrowsing::SetParameter(int parameter) { ctx_.display.SetCurrentParam(parameter); }

void SchematicFireBrowsing::SetTimeSteps(int maxTimeIndex, int timeIncrement) {
  ctx_.settings.maxTimeIndex = maxTimeIndex;
  ctx_.settings.timeIncrement = timeIncrement;
}

int SchematicFireBrowsing::KeptTimeIncrement() const { return ctx_.settings.timeIncrement; }
void SchematicFireBrowsing::HideRelativePressures() { ctx_.settings.showRelPress = 0; }
void SchematicFireBrowsing::ResultModeChosen() { ctx_.marks.fireResultKind = 0; }
void SchematicFireBrowsing::StepLoaded() { MarkBranches(); }
void SchematicFireBrowsing::TimeIndexShown() { ctx_.display.ShowParameterStatus(); }
void SchematicFireBrowsing::Redraw() { ctx_.view.Repaint(); }

}  // namespace galv

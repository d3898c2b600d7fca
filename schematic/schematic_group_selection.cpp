// The schematic view's groups: the branches selected by group or by contaminant, the branches
// marked at two junctions, the group mode, and the level bar's active group.
#include "schematic/schematic_group_selection.h"

#include <cmath>

#include "document/contaminant_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/group_area.h"
#include "document/update_batch.h"
#include "modeldb/contaminants_data_set.h"
#include "schematic/schematic_view_context.h"

namespace galv {

void SchematicGroupSelection::SetGroupMode(int mode) {
  const std::uint8_t clamped = ClampGroupMode(mode);
  if (clamped == ctx_.settings.groupMode) return;
  ctx_.settings.groupMode = clamped;
  ctx_.doc.SetMiscInt(schematic_settings::kGroupMode, clamped, true);
  ctx_.doc.UpdateAllViews(ctx_.sender, HINT_GROUP_MODE, nullptr);
  ctx_.view.InvalidateLayout();
  ctx_.view.Repaint();
}

void SchematicGroupSelection::FillLevelCombo() {
  std::vector<std::string> entries;
  int active = -1;
  if (ctx_.doc.Groups().FillGroupList(entries, active) > 0 && ctx_.window != nullptr)
    ctx_.window->FillLevelList(entries, active);
}

void SchematicGroupSelection::OnLevelChanged() {
  if (ctx_.window == nullptr) return;
  const int selection = ctx_.window->GetLevelSelection();
  int changed = 0;
  {
    CUpdateBatch batch(ctx_.doc, ctx_.sender);
    changed = ctx_.doc.Groups().SetActiveGroup(selection);
  }
  if (changed == 0) return;
  ctx_.modes.activeGroup = ctx_.doc.GetActiveGroupID();
  ctx_.modes.activeGroupOff = ctx_.doc.Groups().IsDefaultGroupActive();
  SelectBranchesOfGroup(ctx_.modes.activeGroup);
  ctx_.view.InvalidateLayout();
  ctx_.view.Repaint();
  if (ctx_.settings.groupMode == GroupModeActive) {
    ctx_.doc.UpdateAllViews(ctx_.sender, HINT_LEVEL_FILTER, nullptr);
    ctx_.view.Repaint();
  }
}

void SchematicGroupSelection::SelectBranchesOfGroup(std::int32_t group) {
  ctx_.branches.ForEach(
      [&](BranchRecord& record) { record.view.selected = record.data.m_nGroupID == group; });
}

void SchematicGroupSelection::MarkBranchesAtJunctions(int a, int b) {
  ctx_.branches.ForEach([&](BranchRecord& record) {
    const int from = record.data.m_nFrom, to = record.data.m_nTo;
    auto touches = [&](int j) { return j >= 1 && (from == j || to == j); };
    record.view.marked = a < 1 || b < 1 ? touches(a) || touches(b)
                                        : (from == a && to == b) || (from == b && to == a);
  });
}

void SchematicGroupSelection::SelectContaminatedBranches() {
  const double threshold = ctx_.doc.Contaminants().GetContaminantThreshold();
  CContaminantsDataSet* gases = ctx_.doc.Tables().GetContaminantsDataSet();
  ctx_.branches.ForEach([&](BranchRecord& record) {
    double concentration = 0.0;
    record.view.selected = gases != nullptr &&
                           gases->GetGasConcentration(record.data.m_nBranchID, concentration) &&
                           std::abs(concentration) >= threshold;
  });
}

}  // namespace galv

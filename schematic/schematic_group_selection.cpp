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
#include "schematic/schematic_window_host.h"

namespace galv {

void SchematicGroupSelection::SetGroupMode(int mode) {
  const std::uint8_t clamped = ClampGroupMode(mode);
  // The clamped value is compared, so an out-of-range mode that clamps to the current one changes
  // nothing.
  if (clamped == view_.Settings().groupMode) return;
  // The settings and the document take the mode before the hint goes out, so a view that reads it
  // on the hint finds the new one.
  view_.ChangeSettings().groupMode = clamped;
  view_.Doc().SetMiscInt(schematic_settings::kGroupMode, clamped, true);
  view_.Doc().UpdateAllViews(view_.Sender(), HINT_GROUP_MODE, nullptr);
  view_.InvalidateLayout();
  view_.Repaint();
}

void SchematicGroupSelection::FillLevelCombo() {
  std::vector<std::string> entries;
  int active = -1;
  // With no groups to list, the level bar keeps the entries it had.
  if (view_.Doc().Groups().FillGroupList(entries, active) > 0 && view_.Window() != nullptr)
    view_.Window()->FillLevelList(entries, active);
}

void SchematicGroupSelection::OnLevelChanged() {
  if (view_.Window() == nullptr) return;
  const int selection = view_.Window()->GetLevelSelection();
  int changed = 0;
  {
    // The inner braces end the batch as soon as the group is set, before the new group is read
    // back below.
    CUpdateBatch batch(view_.Doc(), view_.Sender());
    changed = view_.Doc().Groups().SetActiveGroup(selection);
  }
  if (changed == 0) return;
  view_.SetActiveGroup(view_.Doc().GetActiveGroupID(), view_.Doc().Groups().IsDefaultGroupActive());
  SelectBranchesOfGroup(view_.Modes().activeGroup);
  view_.InvalidateLayout();
  view_.Repaint();
  // Only in this mode does the active group filter what is shown, so only then are the other views
  // told.
  if (view_.Settings().groupMode == GroupModeActive) {
    view_.Doc().UpdateAllViews(view_.Sender(), HINT_LEVEL_FILTER, nullptr);
    view_.Repaint();
  }
}

// Replaces the selection: branches of other groups are deselected.
void SchematicGroupSelection::SelectBranchesOfGroup(std::int32_t group) {
  view_.ChangeBranches().ForEach(
      [&](BranchRecord& record) { record.view.selected = record.data.m_nGroupID == group; });
}

// With a = 3 and b = 5 only branches joining 3 and 5, in either direction, are marked. With a = 3
// and b = 0 every branch ending at 3 is. With both below 1 all marks are cleared.
void SchematicGroupSelection::MarkBranchesAtJunctions(int a, int b) {
  view_.ChangeBranches().ForEach([&](BranchRecord& record) {
    const int from = record.data.m_nFrom, to = record.data.m_nTo;
    auto touches = [&](int j) { return j >= 1 && (from == j || to == j); };
    record.view.marked = a < 1 || b < 1 ? touches(a) || touches(b)
                                        : (from == a && to == b) || (from == b && to == a);
  });
}

void SchematicGroupSelection::SelectContaminatedBranches() {
  const double threshold = view_.Doc().Contaminants().GetContaminantThreshold();
  CContaminantsDataSet* gases = view_.Doc().Tables().GetContaminantsDataSet();
  view_.ChangeBranches().ForEach([&](BranchRecord& record) {
    double concentration = 0.0;
    // The size counts, not the sign: at a threshold of 0.5, -0.7 selects and 0.4 does not. A
    // branch without a concentration, or a model without the table, ends up deselected.
    record.view.selected = gases != nullptr &&
                           gases->GetGasConcentration(record.data.m_nBranchID, concentration) &&
                           std::abs(concentration) >= threshold;
  });
}

}  // namespace galv

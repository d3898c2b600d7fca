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
#include "schematic/schematic_view.h"

namespace galv {

void SchematicGroupSelection::SetGroupMode(int mode) {
  const std::uint8_t clamped = ClampGroupMode(mode);
  if (clamped == view_.settings_.groupMode) return;
  view_.settings_.groupMode = clamped;
  view_.doc_.SetMiscInt(schematic_settings::kGroupMode, clamped, true);
  view_.doc_.UpdateAllViews(&view_, HINT_GROUP_MODE, nullptr);
  view_.InvalidateLayout();
  view_.Repaint();
}

void SchematicGroupSelection::FillLevelCombo() {
  std::vector<std::string> entries;
  int active = -1;
  if (view_.doc_.Groups().FillGroupList(entries, active) > 0 && view_.window_ != nullptr)
    view_.window_->FillLevelList(entries, active);
}

void SchematicGroupSelection::OnLevelChanged() {
  if (view_.window_ == nullptr) return;
  const int selection = view_.window_->GetLevelSelection();
  int changed = 0;
  {
    CUpdateBatch batch(view_.doc_, &view_);
    changed = view_.doc_.Groups().SetActiveGroup(selection);
  }
  if (changed == 0) return;
  view_.activeGroup_ = view_.doc_.GetActiveGroupID();
  view_.activeGroupOff_ = view_.doc_.Groups().IsDefaultGroupActive();
  SelectBranchesOfGroup(view_.activeGroup_);
  view_.InvalidateLayout();
  view_.Repaint();
  if (view_.settings_.groupMode == GroupModeActive) {
    view_.doc_.UpdateAllViews(&view_, HINT_LEVEL_FILTER, nullptr);
    view_.Repaint();
  }
}

void SchematicGroupSelection::SelectBranchesOfGroup(std::int32_t group) {
  view_.branches_.ForEach(
      [&](BranchRecord& record) { record.view.selected = record.data.m_nGroupID == group; });
}

void SchematicGroupSelection::MarkBranchesAtJunctions(int a, int b) {
  view_.branches_.ForEach([&](BranchRecord& record) {
    const int from = record.data.m_nFrom, to = record.data.m_nTo;
    auto touches = [&](int j) { return j >= 1 && (from == j || to == j); };
    record.view.marked = a < 1 || b < 1 ? touches(a) || touches(b)
                                        : (from == a && to == b) || (from == b && to == a);
  });
}

void SchematicGroupSelection::SelectContaminatedBranches() {
  const double threshold = view_.doc_.Contaminants().GetContaminantThreshold();
  CContaminantsDataSet* gases = view_.doc_.Tables().GetContaminantsDataSet();
  view_.branches_.ForEach([&](BranchRecord& record) {
    double concentration = 0.0;
    record.view.selected = gases != nullptr &&
                           gases->GetGasConcentration(record.data.m_nBranchID, concentration) &&
                           std::abs(concentration) >= threshold;
  });
}

}  // namespace galv

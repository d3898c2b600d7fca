// The model document: the groups, the active group and the column layout table.
#include <unordered_set>
#include <vector>

#include "document/choice_list_area.h"
#include "document/group_area.h"
#include "document/group_code_dialog_data.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/column_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "platform/host/dialogs.h"

namespace galv {

// ---- groups ------------------------------------------------------------------------------------

void GroupArea::OnGroups() {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  // Both tables are required, since without the branches the used groups could not be told and the
  // dialog might offer them for deletion. Junctions and labels are optional below.
  if (groups == nullptr || branches == nullptr) return;
  JunctionGroupsDialogData dialog;
  dialog.units = doc_.GetUnits();
  std::int32_t active = -1;
  groups->FillDialog(dialog.grid, active);
  // A group anything of the model belongs to stays: branches, junctions and labels.
  branches->GetUsedGroupIDs(dialog.usedGroupIds);
  // The set only guards against duplicates; the dialog reads the vector. With branches in groups 1
  // and 3 and junctions in 3 and 5, keep skips the second 3 and the vector ends as 1, 3, 5.
  std::unordered_set<std::int32_t> used(dialog.usedGroupIds.begin(), dialog.usedGroupIds.end());
  const auto keep = [&](std::int32_t group) {
    if (used.insert(group).second) dialog.usedGroupIds.push_back(group);
  };
  if (CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet()) {
    std::vector<std::int32_t> numbers, junctionGroups;
    junctions->GetNumbersAndGroups(numbers, junctionGroups);
    for (std::int32_t group : junctionGroups) keep(group);
  }
  if (CLabelSet* labels = doc_.Tables().GetLabelSet()) {
    std::vector<std::int32_t> labelGroups;
    labels->GetUsedGroupIDs(labelGroups);
    for (std::int32_t group : labelGroups) keep(group);
  }
  // The local active keeps the value from before the dialog, so that a new choice can be told from
  // it afterwards.
  dialog.activeId = active;
  if (DoModalDialog(IDD_JUNCTION_GROUPS, dialog) != IDOK) return;
  // The batch reaches the views after the hint.
  CUpdateBatch batch(doc_);
  // When UpdateFromDialog reports a change, the choice lists are rebuilt first, so that views
  // refreshed by the hint find them current. Otherwise a different active group alone still
  // refreshes the views, but records no change.
  if (groups->UpdateFromDialog(dialog.grid, dialog.deletedIds, dialog.activeId)) {
    doc_.ChoiceLists().UpdateChoiceLists();
    doc_.RecordChange(CHANGE_GROUPS, -1, -1);
    doc_.UpdateAllViews(nullptr, HINT_LEVEL_FILTER, nullptr);
  } else if (dialog.activeId != active) {
    doc_.UpdateAllViews(nullptr, HINT_LEVEL_FILTER, nullptr);
  }
}

// Passes on the answer of SetDefaultByIndex. On 0, which also stands for a missing table, the
// choice lists stay as they are and no change is recorded.
int GroupArea::SetActiveGroup(int index) {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  if (groups == nullptr) return 0;
  // Opened before the write, so that the write and the recorded change fall into the same batch.
  CUpdateBatch batch(doc_);
  const int result = groups->SetDefaultByIndex(index);
  if (result != 0) {
    doc_.ChoiceLists().UpdateChoiceLists();
    doc_.RecordChange(CHANGE_GROUPS, -1, -1);
  }
  return result;
}

bool GroupArea::IsDefaultGroupActive() {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  // False also when there is no group table, so it does not prove that another group is active.
  return groups != nullptr && groups->IsDefaultGroupActive();
}

int GroupArea::GetGroupDefaultZ(std::int32_t groupId, double& z) {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  // Without a table the answer is 0 and z keeps the caller's value.
  return groups ? groups->GetDefaultZ(groupId, z) : 0;
}

int GroupArea::FillGroupList(std::vector<std::string>& entries, int& activeIndex) {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  // Here -1 marks the missing table, and entries and activeIndex are left as passed in.
  return groups ? groups->FillGroupList(entries, activeIndex) : -1;
}

int GroupArea::FillGroupNames(std::vector<std::string>& names) {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  return groups ? groups->FillGroupNames(names) : -1;
}

int GroupArea::GetGroupStatusMap(std::unordered_map<std::int32_t, std::uint8_t>& map) {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  // Unlike the two list methods above, a missing table gives 0 here; the map is then not emptied,
  // so earlier entries stay in it.
  return groups ? groups->GetStatusMap(map) : 0;
}

}  // namespace galv

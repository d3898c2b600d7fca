// The model document: the groups, the active group and the column layout table.
#include <unordered_set>
#include <vector>

#include "document/galvwin_doc.h"
#include "document/group_code_dialogs.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/column_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "platform/host/dialogs.h"

namespace galv {

CGroupDataSet* CGalvwinDoc::GetGroupDataSet() { return GetSet<CGroupDataSet>(); }

CColumnDataSet* CGalvwinDoc::GetColumnDataSet() { return GetSet<CColumnDataSet>(); }

// The active group is the one the group table holds as its default; -1 means there is no table to
// ask.
std::int32_t CGalvwinDoc::GetActiveGroupID() {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups ? groups->GetDefaultGroupID() : -1;
}

// ---- groups ------------------------------------------------------------------------------------

void CGalvwinDoc::OnGroups() {
  CGroupDataSet* groups = GetGroupDataSet();
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  // Without the branch table the groups in use could not be worked out, and the dialog would not
  // know which ones must stay.
  if (groups == nullptr || branches == nullptr) return;
  JunctionGroupsDialogData dialog;
  dialog.units = GetUnits();
  std::int32_t active = -1;
  // `active` keeps the group that was active before the dialog, to be compared with the user's
  // choice afterwards.
  groups->FillDialog(dialog.grid, active);
  // A group anything of the model belongs to stays: branches, junctions and labels.
  branches->GetUsedGroupIDs(dialog.usedGroupIds);
  // The set mirrors the vector, so that `keep` appends an id only once. With 1 and 3 used by
  // branches, and junctions in 3 and 5, only 5 is added and the list becomes 1, 3, 5.
  std::unordered_set<std::int32_t> used(dialog.usedGroupIds.begin(), dialog.usedGroupIds.end());
  const auto keep = [&](std::int32_t group) {
    if (used.insert(group).second) dialog.usedGroupIds.push_back(group);
  };
  if (CJunctionDataSet* junctions = GetJunctionDataSet()) {
    std::vector<std::int32_t> numbers, junctionGroups;
    // The junction numbers come with the call; only the groups are used here.
    junctions->GetNumbersAndGroups(numbers, junctionGroups);
    for (std::int32_t group : junctionGroups) keep(group);
  }
  if (CLabelSet* labels = GetLabelSet()) {
    std::vector<std::int32_t> labelGroups;
    labels->GetUsedGroupIDs(labelGroups);
    for (std::int32_t group : labelGroups) keep(group);
  }
  dialog.activeId = active;
  if (DoModalDialog(IDD_JUNCTION_GROUPS, dialog) != IDOK) return;
  // The batch reaches the views after the hint.
  CUpdateBatch batch(*this);
  // A change to the table refreshes the choice lists, is recorded and then reaches the views. If
  // the table reports no change but another group was made active, the views are refreshed and
  // nothing is recorded.
  if (groups->UpdateFromDialog(dialog.grid, dialog.deletedIds, dialog.activeId)) {
    UpdateChoiceLists();
    RecordChange(CHANGE_GROUPS, -1, -1);
    UpdateAllViews(nullptr, HINT_LEVEL_FILTER, nullptr);
  } else if (dialog.activeId != active) {
    UpdateAllViews(nullptr, HINT_LEVEL_FILTER, nullptr);
  }
}

// Answers the table's own result, or 0 without a table. On 0 neither the choice lists nor the
// change record is touched; unlike OnGroups, it sends the views no level-filter hint itself.
int CGalvwinDoc::SetActiveGroup(int index) {
  CGroupDataSet* groups = GetGroupDataSet();
  if (groups == nullptr) return 0;
  CUpdateBatch batch(*this);
  const int result = groups->SetDefaultByIndex(index);
  if (result != 0) {
    UpdateChoiceLists();
    RecordChange(CHANGE_GROUPS, -1, -1);
  }
  return result;
}

bool CGalvwinDoc::IsDefaultGroupActive() {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups != nullptr && groups->IsDefaultGroupActive();
}

// Without a group table the answer is 0 and `z` keeps the caller's value.
int CGalvwinDoc::GetGroupDefaultZ(std::int32_t groupId, double& z) {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups ? groups->GetDefaultZ(groupId, z) : 0;
}

// Without a group table the answer is -1, and both `entries` and `activeIndex` are left as they
// were.
int CGalvwinDoc::FillGroupList(std::vector<std::string>& entries, int& activeIndex) {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups ? groups->FillGroupList(entries, activeIndex) : -1;
}

int CGalvwinDoc::FillGroupNames(std::vector<std::string>& names) {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups ? groups->FillGroupNames(names) : -1;
}

// Without a group table the answer is 0 and the map is not cleared.
int CGalvwinDoc::GetGroupStatusMap(std::unordered_map<std::int32_t, std::uint8_t>& map) {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups ? groups->GetStatusMap(map) : 0;
}

}  // namespace galv

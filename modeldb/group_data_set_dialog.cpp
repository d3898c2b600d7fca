// The group table: the exchange with the groups dialog grid and unit conversion.
#include <unordered_set>

#include "modeldb/assign_changed.h"
#include "modeldb/group_code_strings.h"
#include "modeldb/group_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

// Grid rows count from 1. activeId is written only when a marked group is met, so the caller
// should set it beforehand to the value that means none.
int CGroupDataSet::FillDialog(TextGrid& grid, std::int32_t& activeId) {
  if (!Rescan()) return 0;
  const std::string shown = LoadResString(IDS_GROUP_STATUS_ON);
  const std::string hidden = LoadResString(IDS_GROUP_STATUS_OFF);
  grid.SetRowCount(0);
  int row = 0;
  ForEachRecord([&] {
    ++row;
    grid.SetValue(row, GROUP_GRID_NUMBER, FormatInt(m_nGroupNumber));
    grid.SetValue(row, GROUP_GRID_NAME, m_strGroupName);
    grid.SetValue(row, GROUP_GRID_DEFAULT_Z, FormatFixed(m_dDefaultZCoord, 1));
    grid.SetValue(row, GROUP_GRID_STATUS, m_byStatus == 0 ? hidden : shown);
    // The id ties the row to its record: UpdateFromDialog finds the group by this text, not by the
    // row's position.
    grid.SetValue(row, GROUP_GRID_ID, FormatInt(m_nGroupID));
    if (m_bIsDefault) activeId = m_nGroupID;
  });
  return 1;
}

// Each column is joined with |= because a short-circuiting || would skip the remaining assignments
// after the first difference. The record must already be in AddNew or Edit.
bool CGroupDataSet::AssignGridRow(const TextGrid& grid, int row, std::int32_t activeId) {
  const std::string hidden = LoadResString(IDS_GROUP_STATUS_OFF);
  bool changed = AssignChanged(m_nGroupNumber, Atol(grid.GetValue(row, GROUP_GRID_NUMBER)));
  changed |= AssignChanged(m_strGroupName, grid.GetValue(row, GROUP_GRID_NAME));
  changed |= AssignChanged(m_dDefaultZCoord, Atof(grid.GetValue(row, GROUP_GRID_DEFAULT_Z)));
  // Only the exact hidden text gives 0; any other text, an empty one included, counts as shown.
  changed |= AssignChanged(m_byStatus, grid.GetValue(row, GROUP_GRID_STATUS) == hidden ? 0 : 1);
  // This also works for rows added in the dialog: if activeId is -2, the new row whose id is -2
  // becomes the active group, although the table then gives it another key.
  changed |= AssignChanged(m_bIsDefault, Atol(grid.GetValue(row, GROUP_GRID_ID)) == activeId);
  return changed;
}

// Deletions come first, so a grid row that still names a deleted group is no longer found below
// and is skipped instead of being written back.
bool CGroupDataSet::UpdateFromDialog(const TextGrid& grid,
                                     const std::vector<std::int32_t>& deletedIds,
                                     std::int32_t activeId) {
  bool stored = false;
  // 1. The groups deleted in the dialog.
  for (std::int32_t id : deletedIds) {
    if (!FindGroup(id)) continue;
    Delete();
    stored = true;
  }
  // 2. and 3. Every row: a new group for a row added in the dialog, else its group's record;
  // each column written only where it differs.
  for (int row = 1; row <= grid.GetRowCount(); ++row) {
    const std::int32_t id = Atol(grid.GetValue(row, GROUP_GRID_ID));
    if (id < 0) {
      // The answer of AssignGridRow is not needed here, since a new group counts as stored even if
      // its values equal the defaults.
      AddRecord([&] { AssignGridRow(grid, row, activeId); });
      stored = true;
      continue;
    }
    if (!FindGroup(id)) continue;
    Edit();
    // The edit is closed with the knowledge of whether any column differed, and only a stored
    // change affects the answer.
    if (FinishEdit(AssignGridRow(grid, row, activeId))) stored = true;
  }
  return stored;
}

}  // namespace galv

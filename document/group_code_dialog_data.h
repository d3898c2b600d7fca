#pragma once
// The groups dialog and the Branch Codes dialog, as plain data for the dialog seam
// (platform/host/dialogs.h). Their grids are the tables' (GroupGridColumn, BranchCodeGridColumn).
#include <cstdint>
#include <vector>

#include "modeldb/text_grid.h"

namespace galv {

inline constexpr unsigned IDD_BRANCH_CODES = 139;     // BranchCodesDialogData
inline constexpr unsigned IDD_JUNCTION_GROUPS = 143;  // JunctionGroupsDialogData

struct JunctionGroupsDialogData {
  int units = 0;  // 1 metric, 0 imperial
  // One row per group; a row the user adds carries a GroupID below 0.
  TextGrid grid;
  // The groups branches, junctions or labels belong to: the dialog refuses to delete them.
  std::vector<std::int32_t> usedGroupIds;
  std::int32_t activeId = -1;
  // Read back: the stored groups the user deleted.
  std::vector<std::int32_t> deletedIds;
};

struct BranchCodesDialogData {
  TextGrid grid;  // rows 1 to 8, by the codes' order
  std::uint8_t defaultCode = 0;
};

}  // namespace galv

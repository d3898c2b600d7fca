#pragma once
// The find and go-to dialogs the table views and the schematic open (platform/host/dialogs.h),
// by resource id with the plain data each is opened over. The caller presets the fields and
// reads them back after OK; the dialogs take whole numbers only and check no range.
//
//   IDD_FIND_BRANCH               FindBranchDialogData             a branch by its junctions
//   IDD_FIND_JUNCTION             FindJunctionDialogData           a junction by its number
//   IDD_GOTO_BRANCH               GoToBranchDialogData             a branch by its number
//   IDD_FIND_BRANCH_IN_SCHEMATIC  FindBranchInSchematicDialogData  by number or junctions
namespace galv {

inline constexpr unsigned IDD_FIND_BRANCH = 154;
inline constexpr unsigned IDD_FIND_JUNCTION = 155;
inline constexpr unsigned IDD_GOTO_BRANCH = 156;
inline constexpr unsigned IDD_FIND_BRANCH_IN_SCHEMATIC = 193;

struct FindBranchDialogData {
  // How the branch is looked for: by both ends, or as the next branch at the From junction.
  enum Mode : int { kFromTo = 0, kJunction = 1 };
  int from = 1;
  int to = 10000;
  int mode = kFromTo;
};

struct FindJunctionDialogData {
  int junction = 1;
};

struct GoToBranchDialogData {
  int branch = 1;
};

// 0 in a field: left empty.
struct FindBranchInSchematicDialogData {
  int from = 0;
  int to = 0;
  int branch = 0;
};

}  // namespace galv

#pragma once
// Control ids of the dialogs with a grid (dialogs/ui/grid_dialogs.h); their dialog ids are the
// document's.

#include "document/command_dialog_data.h"          // IDD_SELECT_KFACTOR
#include "document/group_code_dialog_data.h"       // IDD_BRANCH_CODES, IDD_JUNCTION_GROUPS
#include "document/template_choice_dialog_data.h"  // IDD_SELECT_TEMPLATE

namespace galv {

namespace grid_dialog_ids {
inline constexpr unsigned kTemplateGrid = 951;
inline constexpr unsigned kCount = 744;
inline constexpr unsigned kCountLabel = 954;
inline constexpr unsigned kLibraryUnit = 1220;
inline constexpr unsigned kLibraryGrid = 1221;
inline constexpr unsigned kCodeGrid = 1067;
inline constexpr unsigned kMakeDefaultCode = 1069;
inline constexpr unsigned kGroupGrid = 1119;
inline constexpr unsigned kMakeDefaultGroup = 1115;
inline constexpr unsigned kHideAllGroups = 1116;
inline constexpr unsigned kShowAllGroups = 1117;
inline constexpr unsigned kSortGroups = 1120;
inline constexpr unsigned kAddGroup = 1130;
inline constexpr unsigned kDeleteGroup = 1131;
}  // namespace grid_dialog_ids

}  // namespace galv

#pragma once
// Resource string ids of the group and branch-code tables (texts in
// resources/strings_groups_codes.cpp; the first code's name is the branch table's).

#include "modeldb/branch_strings.h"

namespace galv {

// The name of a new model's group and of its default branch code.
inline constexpr unsigned IDS_DEFAULT_NAME = 710;

// A group's [Status] in the groups dialog: 1 shown, 0 hidden.
inline constexpr unsigned IDS_GROUP_STATUS_ON = 836;
inline constexpr unsigned IDS_GROUP_STATUS_OFF = 837;

// The names of a new model's branch codes 1 to 7, in code order (codes 6 and 7 share a name).
inline constexpr unsigned IDS_CODE_NAME_1 = IDS_SURFACE_FROM_END;
inline constexpr unsigned IDS_CODE_NAME_2 = 713;
inline constexpr unsigned IDS_CODE_NAME_3 = 714;
inline constexpr unsigned IDS_CODE_NAME_4 = 715;
inline constexpr unsigned IDS_CODE_NAME_5 = 926;
inline constexpr unsigned IDS_CODE_NAME_6 = 718;
// The text of the colour-choice column of the branch codes dialog, the same in every row.
inline constexpr unsigned IDS_CODE_COLOR_CHOICE = 719;

}  // namespace galv

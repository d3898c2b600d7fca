#pragma once
// Resource string ids of the schematic's editing (texts in
// resources/strings_schematic_edit.cpp): the document's refusal of a split it cannot share out,
// and the view's messages and reports of its edit modes, deletions and finds. A new branch
// between two junctions a branch joins already is refused with the branch dialog's message
// (IDS_BRANCH_PAIR_TAKEN, dialogs/dialog_strings.h).

namespace galv {

// Join mode chosen in a model without junctions.
inline constexpr unsigned IDS_MERGE_NO_JUNCTIONS = 846;
// A branch was split while a new branch was drawn (the notice that the user may turn off).
inline constexpr unsigned IDS_SPLIT_BRANCH_WARNING = 1722;
// A branch whose ends lack coordinates cannot be split: its resistance, pressure drop and
// length could not be shared between the two parts ("%1": the branch).
inline constexpr unsigned IDS_SPLIT_NO_DISTANCE = 1723;
// Find in the schematic found no branch for what was asked: the branch tables' message of the
// same number, whose text is registered with theirs (resources/strings_branch_views.cpp).
inline constexpr unsigned IDS_FIND_NO_BRANCH_IN_SCHEMATIC = 923;

}  // namespace galv

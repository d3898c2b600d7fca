#pragma once
// Resource string ids of the schematic's editing (texts in
// resources/strings_schematic_edit.cpp): the document's refusal of a split it cannot share out,
// and the view's messages and reports of its edit modes, deletions and finds.

namespace galv {

// Join mode chosen in a model without junctions.
inline constexpr unsigned IDS_MERGE_NO_JUNCTIONS = 846;
// A branch was split while a new branch was drawn (the notice that the user may turn off).
inline constexpr unsigned IDS_SPLIT_BRANCH_WARNING = 1722;
// A branch whose ends lack coordinates cannot be split: its resistance, pressure drop and
// length could not be shared between the two parts ("%1": the branch).
inline constexpr unsigned IDS_SPLIT_NO_DISTANCE = 1723;
// Find in the schematic found no branch for what was asked.
inline constexpr unsigned IDS_FIND_NOT_IN_SCHEMATIC = 1726;
// A new branch between two junctions that a branch joins already ("%1", "%2": the junctions).
inline constexpr unsigned IDS_NEW_BRANCH_PAIR_TAKEN = 1727;

}  // namespace galv

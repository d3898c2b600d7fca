#pragma once
// Resource ids of the branch tables (texts in resources/strings_branch_views.cpp).

namespace galv {

// What follows the document's title in the caption of the view's window, and the title of its
// printed pages.
inline constexpr unsigned IDS_BRANCH_INPUT_CAPTION = 791;
inline constexpr unsigned IDS_BRANCH_RESULTS_CAPTION = 792;
inline constexpr unsigned IDS_BRANCH_INPUT_PRINT_TITLE = 915;
inline constexpr unsigned IDS_BRANCH_RESULTS_PRINT_TITLE = 916;

// Find Branch: no branch joins the two junctions; no other branch meets the junction.
inline constexpr unsigned IDS_FIND_NO_BRANCH_BETWEEN = 923;
inline constexpr unsigned IDS_FIND_NOTHING_AT_JUNCTION = 924;

}  // namespace galv

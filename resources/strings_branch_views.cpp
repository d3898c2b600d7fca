// Texts of the branch tables: captions, printed titles and the answers of Find Branch.
#include "resources/string_table.h"
#include "tableviews/branch_view_strings.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_BRANCH_INPUT_CAPTION, " - Branch Input"},
    {galv::IDS_BRANCH_RESULTS_CAPTION, " - Branch Results"},
    {galv::IDS_BRANCH_INPUT_PRINT_TITLE, "Branch Input"},
    {galv::IDS_BRANCH_RESULTS_PRINT_TITLE, "Branch Results"},
    {galv::IDS_FIND_NO_BRANCH_BETWEEN, "No branch joins these two junctions."},
    {galv::IDS_FIND_NOTHING_AT_JUNCTION, "Nothing was found at this junction."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

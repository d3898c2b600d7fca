// Texts of the schematic's editing.
#include "document/schematic_edit_strings.h"
#include "resources/string_table.h"

namespace {
// Only the refusal to split has a marker, %1 for the branch; the other two are shown as they
// stand. The warning speaks of a split already made, the refusal of one not made.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_MERGE_NO_JUNCTIONS, "The model has no junctions to join."},
    {galv::IDS_SPLIT_BRANCH_WARNING,
     "A branch was split where the new branch meets it. Check the data of both parts."},
    {galv::IDS_SPLIT_NO_DISTANCE,
     "Branch %1 cannot be split: its junctions lack coordinates, so its resistance, pressure "
     "drop and length cannot be shared between the two parts."},
};
// A count typed by hand could miss rows added later.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

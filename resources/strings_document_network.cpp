// Texts of the document's branch and junction operations.
#include "document/network_edit_strings.h"
#include "resources/string_table.h"

namespace {
// IDS_BRANCH_EXISTS_REVERSED swaps its places so that both "exists" texts can take the same values
// in the same order: for 3 and 7 it reads "A branch from 7 to 3". The branch and junction limits
// come in through %1, but the 255 characters and the distance of 1000000000 are written out and
// must be changed together with the checks they describe.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_TOO_MANY_BRANCHES, "A model holds at most %1 branches."},
    {galv::IDS_TOO_MANY_JUNCTIONS, "A model holds at most %1 junctions."},
    {galv::IDS_BRANCH_TO_ITSELF, "A branch cannot start and end at the same junction."},
    {galv::IDS_BRANCH_EXISTS, "A branch from %1 to %2 already exists."},
    {galv::IDS_BRANCH_EXISTS_REVERSED,
     "A branch from %2 to %1 already joins these junctions in the other direction."},
    {galv::IDS_TRANSIT_NOT_ONE_PATH,
     "The selected branches do not make one path from end to end, so the transit time opens "
     "on the stored junction sequence. Select the branches of one unbranched path (or none)."},
    {galv::IDS_TRANSIT_PATH_TOO_LONG,
     "The selected path has more junctions than a sequence can hold (255 characters), so the "
     "transit time opens on the stored junction sequence."},
    {galv::IDS_BRANCHES_NOT_DELETED, "The branches were not deleted: the model is as it was."},
    {galv::IDS_JUNCTION_HAS_BRANCHES,
     "The junction cannot be deleted while branches are attached to it."},
    {galv::IDS_JUNCTION_DISTANCE_TOO_LARGE,
     "The distance between junctions %1 and %2 is more than 1000000000: the length is left as "
     "it is."},
};
// Only a real array works in this division; a pointer to the rows would give a wrong count.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the document's fan and fixed-quantity operations.
#include "document/fan_document_strings.h"
#include "resources/string_table.h"

namespace {
// Where a text names a branch, %1 is its From end and %2 its To end: 12 and 15 give "There is no
// branch from 12 to 15." In IDS_TOO_MANY_FANS %1 is the limit instead. The two "not changed" texts
// promise that the old data still stand and that the dialog or editor opens again with the values
// typed.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_ADD_FAN_CAPTION, "Add Fan"},
    {galv::IDS_ADD_FIXEDQ_CAPTION, "Add Fixed Quantity"},
    {galv::IDS_BRANCH_NOT_CONNECTED,
     "The branch does not join two junctions: give it a From and a To junction first."},
    {galv::IDS_NO_BRANCH_FROM_TO, "There is no branch from %1 to %2."},
    {galv::IDS_BRANCH_HAS_FAN, "The branch from %1 to %2 already has a fan."},
    {galv::IDS_BRANCH_HAS_FIXEDQ, "The branch from %1 to %2 already has a fixed quantity."},
    {galv::IDS_TOO_MANY_FANS, "A model can hold at most %1 fans."},
    {galv::IDS_FAN_NOT_CHANGED,
     "The fan on the branch from %1 to %2 was not changed: the model could not be written, and "
     "the fan is as it was. Its dialog shows the values again, to be confirmed once the model "
     "can be written, or cancelled."},
    {galv::IDS_FAN_CURVE_NOT_CHANGED,
     "The curve of the fan on the branch from %1 to %2 was not stored: the model could not be "
     "written, and the fan's curve is as it was. The curve editor shows the curve again, to be "
     "confirmed once the model can be written, or cancelled."},
};
// The count, 9 here, comes from the array itself and follows it when rows change.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the table views: the checks of typed values and the template fields chooser.
#include "resources/string_table.h"
#include "gridkit/grid_strings.h"

namespace {
// The cell text "%1 in row %2" forms a phrase that fits where another text names the place of a
// value, as in "typed for %2". The question about a value stored since uses %1 and %3 three times
// each, so all occurrences must be filled, and it explains the answer No, which the caller has to
// carry out as described. The range texts take the lower limit first.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_VALUE_NOT_A_NUMBER, "Please enter a number."},
    {galv::IDS_VALUE_OUT_OF_RANGE, "Please enter a number between %1 and %2."},
    {galv::IDS_VALUE_NOT_AN_INTEGER, "Please enter a whole number."},
    {galv::IDS_INTEGER_OUT_OF_RANGE, "Please enter a whole number between %1 and %2."},
    {galv::IDS_TEXT_TOO_LONG, "Please enter no more than %1 characters."},
    {galv::IDS_FIND_TEXT_NOT_FOUND, "No cell holds \"%1\"."},
    {galv::IDS_CELL_VALUE_NOT_STORED,
     "The value \"%1\" typed into the table was not stored: it could not be written. It stays in "
     "its cell, to be stored once the model can be written."},
    {galv::IDS_CELL_VALUES_NOT_STORED,
     "The values typed into the table for %1 were not stored: they could not be written. They "
     "stay in their cells, to be stored once the model can be written."},
    {galv::IDS_CELL_IN_ROW, "%1 in row %2"},
    {galv::IDS_TYPED_VALUE_STORED_SINCE,
     "The value \"%1\" typed for %2 could not be stored when it was typed, and waits to be "
     "stored; \"%3\" has been stored there since. Store \"%1\" in place of \"%3\"?\n\nNo takes "
     "\"%1\" back and keeps \"%3\"."},
    {galv::IDS_DEPENDENT_FIELD_WITHOUT_BASE,
     "The heat and gas fields can only be applied together with the airway profile. "
     "Please add the airway profile to the active fields."},
};
// Adjacent string literals join into one, so a long text still counts as one row here.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the editing dialogs: the checks of their data exchange, the captions and labels of
// the branch and template dialogs, their unit labels and messages.
#include "dialogs/model/dialog_strings.h"
#include "resources/string_table.h"

namespace {
using namespace galv;
const galvres::StringEntry kEntries[] = {
    {IDS_DDX_NOT_A_WHOLE_NUMBER, "Please enter a whole number."},
    {IDS_DDX_NOT_A_NUMBER, "Please enter a number."},
    {IDS_DDX_WHOLE_NUMBER_RANGE, "Please enter a whole number between %1 and %2."},
    {IDS_DDX_NUMBER_RANGE, "Please enter a number between %1 and %2."},
    {IDS_DDX_TEXT_TOO_LONG, "Please enter no more than %1 characters."},
    {IDS_UNIT_KFACTOR_LABEL_METRIC, "(kg/m\u00b3)"},
    {IDS_UNIT_RPERL_LABEL_METRIC, "(Ns\u00b2/m\u2078 per 1000 m)"},
    {IDS_UNIT_RPERL_LABEL_IMPERIAL, "(P.U. per 1000 ft)"},
    {IDS_UNIT_TEMPERATURE_METRIC, "(\u00b0C)"},
    {IDS_UNIT_TEMPERATURE_IMPERIAL, "(\u00b0F)"},
    {IDS_UNIT_DIFFUSIVITY_METRIC, "(m\u00b2/s)"},
    {IDS_UNIT_DIFFUSIVITY_IMPERIAL, "(ft\u00b2/h)"},
    {IDS_UNIT_CONDUCTIVITY_METRIC, "(W/m K)"},
    {IDS_UNIT_CONDUCTIVITY_IMPERIAL, "(Btu/h ft \u00b0F)"},
    {IDS_UNIT_CH4_RATE_METRIC, "(m\u00b3/s)"},
    {IDS_UNIT_CH4_RATE_IMPERIAL, "(ft\u00b3/min)"},
    {IDS_UNIT_CH4_PER_AREA_METRIC, "(m\u00b3/s per m\u00b2)"},
    {IDS_UNIT_CH4_PER_AREA_IMPERIAL, "(ft\u00b3/min per ft\u00b2)"},
    {IDS_CAPTION_RESISTANCE, "Resistance"},
    {IDS_CAPTION_PRESSURE_DROP, "Pressure drop"},
    {IDS_CAPTION_QUANTITY, "Quantity"},
    {IDS_CAPTION_KFACTOR, "K factor"},
    {IDS_CAPTION_RPERL, "R per L"},
    {IDS_CAPTION_EQUIVALENT_LENGTH, "Equiv. length"},
    {IDS_CAPTION_WIDTH, "Width"},
    {IDS_CAPTION_DIAMETER, "Diameter"},
    {IDS_CAPTION_HEIGHT, "Height"},
    {IDS_CAPTION_INVERT_HEIGHT, "Invert height"},
    {IDS_CAPTION_CENTER_HEIGHT, "Center height"},
    {IDS_CAPTION_ARCH_FACTOR, "Arch factor"},
    {IDS_CAPTION_RIB_HEIGHT, "Rib height"},
    {IDS_LABEL_FROM, "From"},
    {IDS_LABEL_TO, "To"},
    {IDS_LABEL_BRANCH_ID, "Branch ID"},
    {IDS_NOTE_1, "Note 1"},
    {IDS_NOTE_1 + 1, "Note 2"},
    {IDS_NOTE_1 + 2, "Note 3"},
    {IDS_NOTE_1 + 3, "Note 4"},
    {IDS_BRANCH_PAIR_TAKEN,
     "A branch already joins these two junctions. (To turn this branch round, use Reverse.)"},
    {IDS_JUNCTION_NUMBER_IN_USE,
     "Another junction has this number already. Please enter a number no junction has."},
    {IDS_JUNCTION_AT_POINT_CAPTION, "Junction at the Point"},
    {IDS_JUNCTION_NOT_FOUND,
     "No junction has this number. Please enter the number of an existing junction."},
    {IDS_DELETE_FIXED_QUANTITY_QUESTION, "Delete the fixed quantity of this branch?"},
};
// The table gets a pointer to the rows and their count. The rows have static storage, so the
// pointer stays valid until the program ends, and they must stand above this line because its
// initializer names them.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the unit conversion command.
#include "document/unit_conversion_strings.h"
#include "resources/string_table.h"

namespace {
// The failure text promises that the model is unchanged, which holds only if a failed conversion
// is taken back as a whole. Its %1 follows a blank line and gives the cause.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_CONVERT_UNITS_QUESTION,
     "Convert every value of the model into the other unit system?\n\nMetric models become "
     "imperial and imperial models metric."},
    {galv::IDS_UNITS_CONVERTED,
     "The model was converted. The simulation results are out of date: run the simulation "
     "again."},
    {galv::IDS_UNIT_CONVERSION_FAILED,
     "The unit conversion failed, and nothing was converted: the model is as it was.\n\n%1"},
};
// The count follows the rows above.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the fan, fixed-quantity and result tables.
#include "modeldb/fan_result_strings.h"
#include "resources/string_table.h"

namespace {
// The lowest number of fans in parallel, 1, is written into its message and must agree with the
// check that refuses the value.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_FAN_CURVE_DEFINED, "Fan curve"},
    {galv::IDS_FAN_ON, "On"},
    {galv::IDS_FAN_OFF, "Off"},
    {galv::IDS_FANS_IN_PARALLEL_BELOW_ONE,
     "A fan needs at least 1 fan in parallel: the value was not stored."},
    {galv::IDS_RESULT_FLAG_BOOSTER, "B"},
    {galv::IDS_RESULT_FLAG_REGULATOR, "R"},
};
// The count is 6 here.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the fan-curve tables.
#include "fancurves/fan_curve_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_POINT_TABLE_NAME_REFUSED,
     "A fan curve names its point table \"%1\", which is not a point table of this program. "
     "The curve is not read."},
    {galv::IDS_CURVE_NAMES_OTHER_TABLE,
     "Fan curve %1 names \"%2\", the point table of another curve, as its own: the file is "
     "damaged. Check the curve's points; deleting the curve leaves that table alone."},
    {galv::IDS_CURVE_QUANTITY_TWICE,
     "Two points of the curve have the same quantity: each quantity may appear once."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

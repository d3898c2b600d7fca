// Texts of the fire dialogs: their unit labels, the names of the time table's events and its
// messages.
#include "dialogs/fire_dialog_strings.h"
#include "resources/string_table.h"

namespace {
using namespace galv;
const galvres::StringEntry kEntries[] = {
    // (620 and 621, the density's, are the model view's.)
    {IDS_UNIT_FRICTION_FACTOR_METRIC, "(kg/m\u00b3 \u00d7 10\u207b\u2074)"},
    {IDS_UNIT_FRICTION_FACTOR_IMPERIAL, "(lb min\u00b2/ft\u2074 \u00d7 10\u207b\u00b9\u2070)"},
    {IDS_UNIT_SOURCE_FLOW_METRIC, "(m\u00b3/s)"},
    {IDS_UNIT_SOURCE_FLOW_IMPERIAL, "(ft\u00b3/min)"},
    {IDS_UNIT_SOURCE_HEAT_METRIC, "(kW)"},
    {IDS_UNIT_SOURCE_HEAT_IMPERIAL, "(Btu/min)"},
    {IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC, "(m\u00b3/s)"},
    {IDS_UNIT_CONTAMINANT_PRODUCTION_IMPERIAL, "(ft\u00b3/min)"},
    {IDS_UNIT_HEAT_PRODUCTION_METRIC, "(kW)"},
    {IDS_UNIT_HEAT_PRODUCTION_IMPERIAL, "(Btu/min)"},
    {IDS_UNIT_MINUTES, "(min)"},
    {IDS_SORVA_EVENT_TYPE, "Resistance change"},
    {IDS_SORVA_EVENT_TYPE_FAN, "Fan characteristic"},
    {IDS_SORVA_EVENT_TYPE_CONTAMINATION, "Contamination"},
    {IDS_SORVA_EVENT_TYPE_BRANCH, "Branch event"},
    {IDS_SORVA_EVENT_TYPE_TIME_INCREMENT, "Time increment"},
    {IDS_SORVA_EVENT_TYPE_TIME_INTERVAL, "Output interval"},
    {IDS_SORVA_EVENT_TYPE_JUNCTION, "Junction event"},
    {IDS_SORVA_BRANCH_NOT_FOUND, "There is no branch %1 in the model."},
    {IDS_SORVA_JUNCTION_NOT_FOUND, "There is no junction %1 in the model."},
};
// The count, 20 here, includes the unit labels, the event names and both "not found" messages.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

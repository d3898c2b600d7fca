// Texts of the model-information form and its printed report.
#include "resources/string_table.h"
#include "tableviews/model_view_strings.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_DENSITY_UNIT_METRIC, "kg/m3"},
    {galv::IDS_DENSITY_UNIT_IMPERIAL, "lb/ft3"},
    {galv::IDS_MODEL_VIEW_CAPTION, " - Model Information"},
    {galv::IDS_REPORT_MODEL_INFORMATION, "Model Information Report"},
    {galv::IDS_REPORT_AIR_DENSITY, "Average air density: "},
    {galv::IDS_REPORT_BRANCHES, "Branches: "},
    {galv::IDS_REPORT_FAN_EFFICIENCY, "Average fan efficiency: "},
    {galv::IDS_REPORT_COST_OF_POWER, "Cost of power: "},
    {galv::IDS_REPORT_JUNCTIONS, "Junctions: "},
    {galv::IDS_REPORT_REFERENCE_JUNCTION, "Reference junction: "},
    {galv::IDS_REPORT_FANS, "Fans: "},
    {galv::IDS_REPORT_UNITS, "Units: "},
    {galv::IDS_REPORT_FIXED_QUANTITIES, "Fixed quantities: "},
    {galv::IDS_REPORT_LAST_SIMULATION, "Last Simulation"},
    {galv::IDS_REPORT_EXECUTE_DATE, "Date: "},
    {galv::IDS_REPORT_ITERATIONS, "Iterations: "},
    {galv::IDS_REPORT_EXECUTE_TIME, "Time: "},
    {galv::IDS_REPORT_ERRORS, "Execution errors: "},
    {galv::IDS_REPORT_RESULTS_OUT_OF_DATE, "Results out of date: "},
    {galv::IDS_REPORT_CONTINUED, " (continued)"},
    {galv::IDS_REPORT_EXECUTION_ERRORS, "Execution Errors"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

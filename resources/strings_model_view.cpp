// Texts of the model-information form and its printed report.
#include "resources/string_table.h"
#include "tableviews/model_view_strings.h"

namespace {
// The singular text for an unstored value takes the value as %1 and its field as %2, while the
// plural takes just the fields as %1, so the arguments of one do not fit the other. Field names
// carry no colon and unit names read as adjectives, so they can stand inside such sentences, as in
// "converted to imperial units". Report labels that introduce a value end in a colon and a space,
// so the value can follow directly, and " (continued)" begins with the space that parts it from a
// heading.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_DENSITY_UNIT_METRIC, "kg/m3"},
    {galv::IDS_DENSITY_UNIT_IMPERIAL, "lb/ft3"},
    {galv::IDS_MODEL_VIEW_CAPTION, " - Model Information"},
    {galv::IDS_FORM_VALUE_NOT_STORED,
     "The value \"%1\" typed for %2 was not stored: it could not be written. It stays in the "
     "form, to be stored once the model can be written."},
    {galv::IDS_FORM_VALUES_NOT_STORED,
     "The values typed for %1 were not stored: they could not be written. They stay in the form, "
     "to be stored once the model can be written."},
    {galv::IDS_FORM_UNITS_NOT_CONVERTED,
     "The model was not converted to %1 units: it could not be written."},
    {galv::IDS_FORM_FIELD_TITLE, "Title"},
    {galv::IDS_FORM_FIELD_AIR_DENSITY, "Average air density"},
    {galv::IDS_FORM_FIELD_FAN_EFFICIENCY, "Average fan efficiency"},
    {galv::IDS_FORM_FIELD_COST_OF_POWER, "Cost of power"},
    {galv::IDS_FORM_FIELD_REFERENCE_JUNCTION, "Reference junction"},
    {galv::IDS_FORM_FIELD_COMMENTS, "Comments"},
    {galv::IDS_FORM_UNITS_IMPERIAL, "imperial"},
    {galv::IDS_FORM_UNITS_METRIC, "metric (SI)"},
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
// kEntries has to stay above this line: objects of one file are initialized in the order they are
// defined, and the table is built from the finished array.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

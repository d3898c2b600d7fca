// Texts of the tables of junctions, fans, fixed quantities, fan results, contaminants and branch
// templates, and of the fan report.
#include "resources/string_table.h"
#include "tableviews/model_table_strings.h"

namespace {
// Captions that begin with " - " are worded to follow other text, and the contaminants caption,
// which ends with it, to stand before some. The separator belongs to the text, so code that joins
// the parts must not add its own. The print titles give the same names without it.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_FIXEDQ_CAPTION, " - Fixed Quantities"},
    {galv::IDS_FAN_INPUT_CAPTION, " - Fans"},
    {galv::IDS_FAN_RESULTS_CAPTION, " - Fan Results"},
    {galv::IDS_JUNCTION_CAPTION, " - Junctions"},
    {galv::IDS_CONTAMINANTS_CAPTION, "Contaminants - "},
    {galv::IDS_TEMPLATE_CAPTION, " - Branch Templates"},
    {galv::IDS_CONTAMINANTS_PRINT_TITLE, "Contaminants"},
    {galv::IDS_FAN_RESULTS_PRINT_TITLE, "Fan Results"},
    {galv::IDS_FIXEDQ_PRINT_TITLE, "Fixed Quantities"},
    {galv::IDS_JUNCTION_PRINT_TITLE, "Junctions"},
    {galv::IDS_TEMPLATE_PRINT_TITLE, "Branch Templates"},
    {galv::IDS_FAN_REPORT_TITLE, "Fan Report"},
    {galv::IDS_FAN_REPORT_NUMBER, "Fan %1"},
    {galv::IDS_FAN_REPORT_FROM, "From Junction: %1"},
    {galv::IDS_FAN_REPORT_TO, "To Junction: %1"},
    {galv::IDS_FAN_REPORT_PRESSURE, "Fan Pressure: %1 %2"},
    {galv::IDS_FAN_REPORT_MOTOR_POWER, "Motor Power: %1 %2"},
    {galv::IDS_FAN_REPORT_NO_FANS, "The model has no fans: the fan report has nothing to print."},
    {galv::IDS_FAN_REPORT_PARALLEL, "Fans in Parallel: %1"},
    {galv::IDS_FAN_REPORT_SERIES, "Fans in Series: %1"},
    {galv::IDS_FAN_REPORT_DESCRIPTION, "Description: %1"},
    {galv::IDS_RIB_HEIGHT_ABOVE_HEIGHT, "The rib height cannot be greater than the height."},
};
// The size of the whole array divided by the size of one row gives 22 here. This holds only while
// kEntries is a true array in this scope; through a pointer the division would give a wrong count.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

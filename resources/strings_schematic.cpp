// Texts of the schematic.
#include "resources/string_table.h"
#include "schematic/schematic_strings.h"

namespace {
// Both gridline questions spell out what the answer No does, so they need a box that offers No and
// a caller that then hides the lines. The text for a junction value that is too large carries its
// limit as plain digits, so it must be changed together with the limit that the drawing code
// applies.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_SCHEMATIC_CAPTION, " - Schematic"},
    {galv::IDS_THIN_ACROSS_GRID,
     "The vertical gridlines are now very close together.\n"
     "Double their spacing until they are readable? (No hides them.)"},
    {galv::IDS_THIN_UP_GRID,
     "The horizontal gridlines are now very close together.\n"
     "Double their spacing until they are readable? (No hides them.)"},
    {galv::IDS_JUNCTION_VALUE_TOO_LARGE, "[> 99999]"},
    {galv::IDS_TITLE_PRESSURE_DROP, "Pressure Drop"},
    {galv::IDS_TITLE_AIR_POWER_LOSS, "Air Power Loss"},
    {galv::IDS_TITLE_OPERATING_COST, "Operating Cost"},
    {galv::IDS_TITLE_BRANCH_NUMBER, "Branch Number"},
    {galv::IDS_TITLE_LINE_PLOT, "Line Plot"},
    {galv::IDS_TITLE_GAS_FLOW, "Gas Flow"},
    {galv::IDS_TITLE_GAS_CONCENTRATION, "Gas Concentration"},
    {galv::IDS_DXF_NO_BRANCHES, "The model has no branches: there is no drawing to export."},
};
// Rows can be reordered freely as far as this count is concerned.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

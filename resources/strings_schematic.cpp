// Texts of the schematic.
#include "resources/string_table.h"
#include "schematic/schematic_strings.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_SCHEMATIC_CAPTION, " - Schematic"},
    {galv::IDS_THIN_ACROSS_GRID,
     "The vertical gridlines are now very close together.\n"
     "Double their spacing until they are readable? (No hides them.)"},
    {galv::IDS_THIN_UP_GRID,
     "The horizontal gridlines are now very close together.\n"
     "Double their spacing until they are readable? (No hides them.)"},
    {galv::IDS_DXF_NO_BRANCHES, "The model has no branches: there is no drawing to export."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

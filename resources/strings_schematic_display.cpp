// Texts of the schematic's display options: the status bar's names of the parameters that have
// no line in the printed title.
#include "resources/string_table.h"
#include "schematic/schematic_display_strings.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_STATUS_DUAL_PARAMETERS, "Two Parameters"},
    {galv::IDS_STATUS_PARAM12, "Fixed Quantities"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the junction table.
#include "modeldb/junction_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_JUNCTION_COORD_UNKNOWN, "Unknown"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

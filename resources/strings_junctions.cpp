// Texts of the junction table.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {725, "Unknown"},  // the cell of a coordinate that is not known
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

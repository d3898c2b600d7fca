// Texts shared by the model tables: the on/off and yes/no choices, the surface states, "None"
// and the fan flag.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {701, "On"},
    {702, "Off"},
    {722, "Yes"},
    {723, "No"},
    {703, "None"},
    {711, "From open"},
    {712, "To open"},
    {721, "None"},
    {750, "F"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

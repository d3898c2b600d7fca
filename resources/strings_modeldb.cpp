// Texts shared by the model tables: the on/off and yes/no choices and "None".
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {701, "Off"},
    {702, "On"},
    {722, "Yes"},
    {723, "No"},
    {721, "None"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

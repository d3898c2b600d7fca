// Texts shared by the model tables: the on/off and yes/no choices and the stamp of a model that
// has never been simulated.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {701, "On"},
    {702, "Off"},
    {720, "Not run"},
    {722, "Yes"},
    {723, "No"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the group and branch-code tables: default names and the group status texts.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {710, "Default"},
    {713, "Intake"},
    {714, "Return"},
    {715, "Belt"},
    {926, "Escapeway"},
    {718, "Other"},
    {719, "Choose..."},
    {836, "Shown"},
    {837, "Hidden"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

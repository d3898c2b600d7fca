// Texts shared by the model tables: the on/off and yes/no choices and "None".
#include "modeldb/modeldb_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_CHOICE_OFF, "Off"}, {galv::IDS_CHOICE_ON, "On"}, {galv::IDS_CHOICE_YES, "Yes"},
    {galv::IDS_CHOICE_NO, "No"},   {galv::IDS_NONE, "None"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

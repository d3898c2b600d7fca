// Texts of the group and branch-code tables: default names and the group status texts.
#include "modeldb/group_code_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_DEFAULT_NAME, "Default"},        {galv::IDS_CODE_NAME_2, "Intake"},
    {galv::IDS_CODE_NAME_3, "Return"},          {galv::IDS_CODE_NAME_4, "Belt"},
    {galv::IDS_CODE_NAME_5, "Escapeway"},       {galv::IDS_CODE_NAME_6, "Other"},
    {galv::IDS_CODE_COLOR_CHOICE, "Choose..."}, {galv::IDS_GROUP_STATUS_ON, "Shown"},
    {galv::IDS_GROUP_STATUS_OFF, "Hidden"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

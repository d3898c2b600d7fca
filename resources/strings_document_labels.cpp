// Texts of the document's label and group operations.
#include "document/label_group_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_NEW_LABEL_TEXT, "New Label"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

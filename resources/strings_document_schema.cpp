// Texts of the model file's schema.
#include "platform/dao/schema_strings.h"
#include "resources/string_table.h"

namespace {
// The three failure texts have no numbered places, so they tell which step ran out of memory but
// not which table or field.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_NOT_AVAILABLE, "N/A"},
    {galv::IDS_TABLEDEF_MEMORY_FAILURE, "Failed to create tabledef--Memory exception thrown."},
    {galv::IDS_FIELD_MEMORY_FAILURE, "Failed to create field--Memory exception thrown."},
    {galv::IDS_APPEND_MEMORY_FAILURE, "Failed to append tabledef--Memory exception thrown."},
};
// Four rows, so the count is 4.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

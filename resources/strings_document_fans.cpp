// Texts of the document's fan and fixed-quantity operations.
#include "document/fan_document_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_BRANCH_HAS_FAN, "The branch from %1 to %2 already has a fan."},
    {galv::IDS_BRANCH_HAS_FIXEDQ, "The branch from %1 to %2 already has a fixed quantity."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the document's template operations.
#include "document/template_document_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_TOO_MANY_TEMPLATES, "A model can hold at most %1 templates."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

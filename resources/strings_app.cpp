// Texts of the application shell.
#include "document/document_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDR_MAINFRAME, "Galvwin"},  // the main frame: the application's title
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

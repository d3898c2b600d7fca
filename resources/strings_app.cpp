// Texts of the application shell.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {100, "Galvwin"},  // the main frame: the application's title
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of opening files, shared by the documents.
#include "document/document_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_FILE_TYPE_UNKNOWN, "This type of file cannot be opened here."},
    {galv::IDS_FILE_OPEN_FAILED, "The file could not be opened."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

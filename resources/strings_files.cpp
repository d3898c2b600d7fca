// Texts of the platform's checks of the files a user names.
#include "platform/fs/file_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_FILE_NOT_REGULAR,
     "It is not a regular file (it is a device or a pipe, for example)."},
    {galv::IDS_FILE_WRITE_FAILED, "The file could not be written:\n%1"},
    {galv::IDS_FILE_TOO_LARGE,
     "It holds %1 bytes, more than any file of its kind (at most %2 bytes are read)."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

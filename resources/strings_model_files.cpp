// Texts of creating and opening model files.
#include "document/model_file/model_file_strings.h"
#include "resources/string_table.h"

namespace {
// The texts for damage, a failed update and a failed compaction end in %2 on a line of its own,
// which leaves room for a longer detail. The missing table and missing column texts take %2 inside
// the sentence, so it must be a bare name there.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_UPGRADE_DATA_QUESTION,
     "This model holds fire simulation results in an older layout. Convert them to the "
     "current layout now?"},
    {galv::IDS_NOT_A_MODEL_FILE, "%1 is not a model file."},
    {galv::IDS_MODEL_FILE_DAMAGED, "%1 is damaged and cannot be opened.\n%2"},
    {galv::IDS_MODEL_TABLE_MISSING, "%1 cannot be opened as a model: it has no table %2."},
    {galv::IDS_MODEL_NOT_UPGRADED, "%1 cannot be brought up to date as a model.\n%2"},
    {galv::IDS_MODEL_COLUMN_MISSING,
     "%1 cannot be brought up to date as a model: its column %2 could not be added."},
    {galv::IDS_IMPORTER_NOT_AVAILABLE,
     "%1 cannot be imported: this program has no importer for this kind of file."},
    {galv::IDS_COMPACT_FAILED, "The file %1 could not be compacted.\n%2"},
};
// The row count is taken from the array itself, so a new row needs no second change.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the importers.
#include "importers/importer_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_TEXT_HEADER_WORD,
     "This file is not a model text file: its first line must read GALVWIN."},
    {galv::IDS_TEXT_SITE_HEADER_WORD,
     "This file is not a site model text file: its first line must read DEDEZOVE."},
    {galv::IDS_TEXT_VERSION,
     "This model text file has a version this program cannot read (it reads 1001 to 1100)."},
    {galv::IDS_TEXT_NOTES_HEADING,
     "The model text file was imported, but some of its records were left out:"},
    {galv::IDS_TEXT_NOTE_JUNCTION_NUMBER,
     "%1: %2 junction(s) left out: a junction number lies between 1 and 10000 (first at line "
     "%3)."},
    {galv::IDS_TEXT_NOTE_JUNCTION_TWICE,
     "%1: %2 junction(s) left out: their number was given before (first at line %3)."},
    {galv::IDS_TEXT_NOTE_BEYOND_LIMIT, "%1: %2 record(s) left out: a model holds at most %3."},
    {galv::IDS_TEXT_NOTE_POINT_COUNT,
     "%1: the fan at line %3 gives a number of curve points outside 0 to 20, so the lines after "
     "it cannot be read and were left out; what follows keeps the new model's values."},
    {galv::IDS_TEXT_NOTE_FAN_WITHOUT_FREE_BRANCH,
     "%1: %2 fan(s) left out: every branch between their junctions already carries a fan or a "
     "fixed quantity; their curves were kept (first at line %3)."},
    {galv::IDS_TEXT_NOTE_JUNCTION_LIMIT,
     "%1: %2 branch(es) left out: their ends would make more junctions than the %3 a model "
     "holds."},
    {galv::IDS_TEXT_IMPORT_FAILED, "The model text file %1 was not imported: %2"},
    {galv::IDS_IMPORT_MODEL_NOT_WRITTEN,
     "the model it makes in the temporary folder %1 could not be written."},
    {galv::IDS_TEXT_SECTION_HEADER, "Model information"},
    {galv::IDS_TEXT_SECTION_JUNCTIONS, "Junctions"},
    {galv::IDS_TEXT_SECTION_BRANCHES, "Branches"},
    {galv::IDS_TEXT_SECTION_FANS, "Fans"},
    {galv::IDS_TEXT_SECTION_GROUPS, "Groups"},
    {galv::IDS_TEXT_SECTION_LABELS, "Labels"},
    {galv::IDS_TEXT_SECTION_LABEL_DEFAULT, "Default label"},
    {galv::IDS_TEXT_SECTION_DXF_SETTINGS, "DXF settings"},
    {galv::IDS_TEXT_SECTION_GRID_SETTINGS, "Grid settings"},
    {galv::IDS_TEXT_SECTION_DISPLAY, "Display settings"},
};
// The header words and the version range 1001 to 1100 are repeated in the texts above and must
// agree with what the reader accepts. IDS_IMPORT_MODEL_NOT_WRITTEN starts in lower case to follow
// the colon of IDS_TEXT_IMPORT_FAILED.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the DXF import and export.
#include "importers/dxf_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_DXF_FRAME_CHANGED,
     "The drawing did not fit the model's coordinates of -1000000000 to 1000000000.\n"
     "Its coordinates were divided by a scaling factor and moved by slides, shown next;\n"
     "the model keeps them for the drawings imported after it."},
    {galv::IDS_DXF_BINARY,
     "This is a binary DXF drawing. Only ASCII DXF drawings can be imported: save the drawing "
     "as ASCII DXF and import that file."},
    {galv::IDS_DXF_LINE_TOO_LONG,
     "Line %1 of the drawing is longer than %2 characters, which no DXF drawing needs: the file "
     "is damaged or not a DXF drawing. Nothing was imported."},
    {galv::IDS_DXF_BAD_GROUP_CODE,
     "Line %1 of the drawing should hold a group code (a whole number) but reads \"%2\": the "
     "file is damaged or not a DXF drawing. Nothing was imported."},
    {galv::IDS_DXF_ENDS_WITHIN_GROUP,
     "The drawing ends early: the group code at line %1 has no value. Nothing was imported."},
    {galv::IDS_DXF_ENTITIES_NOT_CLOSED,
     "The drawing ends early: its ENTITIES section (line %1) has no end. Nothing was imported."},
    {galv::IDS_DXF_BAD_NUMBER,
     "Line %1 of the drawing should hold a number but reads \"%2\". Nothing was imported."},
    {galv::IDS_DXF_TOO_MANY_ENTITIES,
     "The drawing holds more than %2 entities (line %1). Nothing was imported."},
    {galv::IDS_DXF_TOO_MANY_VERTICES,
     "A polyline of the drawing has more than %2 vertices (line %1). Nothing was imported."},
    {galv::IDS_DXF_TOO_MANY_SEGMENTS,
     "The chosen layer has more than %2 line segments (line %1). Nothing was imported."},
    {galv::IDS_DXF_TOO_MANY_TEXTS,
     "The chosen layer has more than %2 texts (line %1). Nothing was imported."},
    {galv::IDS_DXF_TOO_MANY_LAYERS,
     "The drawing has more than %2 layers (line %1). Nothing was imported."},
    {galv::IDS_DXF_NOT_A_FILE, "%1 is not a file that can be imported."},
    {galv::IDS_DXF_FILE_TOO_LARGE,
     "%1 is larger than %2 MB, more than a drawing can be imported from."},
    {galv::IDS_DXF_TOO_MANY_BRANCHES,
     "The layer %1 gives %2 branches and the model holds %3: a model holds at most 10000 "
     "branches. Nothing was imported."},
    {galv::IDS_DXF_TOO_MANY_JUNCTIONS,
     "The layer %1 gives %2 junctions and the model holds %3: a model holds at most 7000 "
     "junctions. Nothing was imported."},
    {galv::IDS_DXF_NO_JUNCTION_NUMBERS,
     "The layer %1 gives %2 junctions, but only %3 junction numbers from 1 to 10000 are free. "
     "Nothing was imported."},
    {galv::IDS_DXF_FRAME_TOO_LARGE,
     "The drawing is too large for the model's coordinates, even divided by the largest scaling "
     "factor the model keeps. Nothing was imported."},
    {galv::IDS_DXF_IMPORT_FAILED, "The drawing was not imported: %1"},
    {galv::IDS_DXF_LEFT_OUT_HEADING,
     "The drawing was imported, but not every text on its layer became a label:"},
    {galv::IDS_DXF_LEFT_OUT_TEXTS,
     "%1 text(s) lie outside the model's coordinates of -1000000000 to 1000000000."},
};
// IDS_DXF_LEFT_OUT_HEADING ends with a colon because lines such as IDS_DXF_LEFT_OUT_TEXTS are
// meant to follow it; unlike the refusals, the pair speaks of an import that did take place. The
// constructor receives all of them as one run of rows, with the count taken from the array.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

// Texts of the three-dimensional view and of the schematic's small dialogs.
#include "resources/string_table.h"
#include "schematic/schematic_dialog_strings.h"
#include "view3d/view3d_strings.h"

namespace {
// The identifiers come from two headers, those of the 3-D view and those of the schematic's
// dialogs. "Less than" in the junction range text means that equal numbers are refused too. The
// template notice promises that Undo restores the values, so it depends on that command covering
// templates.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_VISUAL_CAPTION, " - 3-D View"},
    {galv::IDS_VISUAL_NO_PIXEL_FORMAT, "ChoosePixelFormat failed"},
    {galv::IDS_VISUAL_NO_CONTEXT,
     "The 3-D view cannot be shown: no OpenGL rendering context could be made for its window."},
    {galv::IDS_JUNCTION_RANGE_ORDER,
     "The minimum junction number must be less than the maximum junction number."},
    {galv::IDS_TEMPLATE_WARNING_NOTICE,
     "The values the template applies will replace those of the selected branches. Undo "
     "gives each branch back its values."},
    {galv::IDS_TEMPLATE_WARNING_AGAIN, "Do not show this message again"},
};
// Both headers' rows go into this one table.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

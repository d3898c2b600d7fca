// Texts of the schematic's dialogs.
#include "resources/string_table.h"
#include "schematic/schematic_dialog_strings.h"

namespace {
// The zoom limits come in as %1, so changing them needs no new text. In the gridline texts %1
// stands directly before "gridlines" and has to be a word that fits there. The three views have a
// full sentence each instead of a second marker, which lets a translation reword each one as a
// whole.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_ZOOM_WINDOW_ORDER, "Each minimum must be less than its maximum."},
    {galv::IDS_ZOOM_WINDOW_TOO_SMALL, "The window must be at least %1 units wide and high."},
    {galv::IDS_ZOOM_WINDOW_TOO_LARGE, "The window may be at most %1 units wide and high."},
    {galv::IDS_GRID_TOO_DENSE_PLAN,
     "The %1 gridlines would be too close together in the plan: make the spacing larger."},
    {galv::IDS_GRID_TOO_DENSE_LONG,
     "The %1 gridlines would be too close together in the long section: make the spacing "
     "larger."},
    {galv::IDS_GRID_TOO_DENSE_CROSS,
     "The %1 gridlines would be too close together in the cross section: make the spacing "
     "larger."},
    {galv::IDS_SHADE_GREY, "Dim Grey"},
    {galv::IDS_RANGE_HEADER_THRESHOLD, "Up to"},
    {galv::IDS_RANGE_COLOR_UNKNOWN,
     "\"%1\" is not a colour of the list. Type the name of one of its colours, or choose it "
     "from the list."},
    {galv::IDS_RANGE_TITLE_AIRFLOW, "Airflow"},
    {galv::IDS_RANGE_TITLE_AVG_TEMP, "Average Temperature"},
    {galv::IDS_ADD_LABEL_CAPTION, "Add Label"},
};
// The constructor gets the array and its length separately, because an array passed as an argument
// loses its length.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

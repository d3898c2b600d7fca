// Texts of the fan curves: tables, fan-curve files, legacy archives, the exchange of curves
// with fan-curve files and the curve editor.
#include "fantables/fan_curve_strings.h"
#include "gridkit/report_strings.h"
#include "resources/string_table.h"

namespace {
using namespace galv;
// The IDS_ARCHIVE_ texts that start in lower case are reasons for %2 of
// IDS_LEGACY_ARCHIVE_REFUSED, after its colon: byte 512 gives "cannot be read: the file ends at
// byte 512, before its data is complete." A new reason should start in lower case too and end with
// its own full stop. IDS_PRINT_TIME_FORMAT is no numbered text but a time pattern in the style of
// strftime, where %H:%M:%S prints 14:07:09; it must not go through the code that fills %1. The
// line break in "Point\nNumber" splits the column header over two lines.
const galvres::StringEntry kEntries[] = {
    {IDS_POINT_TABLE_NAME_REFUSED,
     "A fan curve names its point table \"%1\", a name that cannot be given to the database as "
     "it stands. The curve is not read."},
    {IDS_CURVE_NAMES_OTHER_TABLE,
     "Fan curve %1 names \"%2\", the point table of another curve, as its own: the file is "
     "damaged. Check the curve's points; deleting the curve leaves that table alone."},
    // The fan-curve file.
    {IDS_FANFILE_WORKING_COPY_FAILED,
     "The temporary working copy of the fan-curve file could not be created.\n\n%1"},
    {IDS_FANFILE_SAVE_FAILED, "The fan-curve file could not be saved to %1.\n\n%2"},
    {IDS_NOT_A_FAN_CURVE_FILE, "%1 is not a fan-curve file: it holds no table of fan curves."},
    {IDS_NOT_A_FAN_CURVE_DATABASE,
     "%1 is not a fan-curve file. A fan database of the older kind is read into an open "
     "fan-curve file with Import Fan Database."},
    // The fan-curve file view and its printed catalogue.
    {IDS_FANFILE_VIEW_CAPTION, " - Fan Curves"},
    {IDS_PRINT_FAN_CURVES, "Fan Curve Catalogue"},
    {IDS_PRINT_CURVE_NUMBER, "Curve %1"},
    {IDS_PRINT_FAN_NAME, "Fan Name: %1"},
    {IDS_PRINT_FAN_SETTING, "Fan Setting: %1"},
    {IDS_PRINT_COMMENTS, "Comments"},
    {IDS_PRINT_POINT_COUNT, "Number of Points: %1"},
    {IDS_PRINT_PRESSURE_HEADING, "Fan Pressure"},
    {IDS_PRINT_TIME_FORMAT, "Printed: %m/%d/%y %H:%M:%S"},
    {IDS_PRINT_PAGE_OF, "Page %1 of %2"},
    // Legacy archives.
    {IDS_FAN_DATABASE_OPEN_FAILED, "Unable to open file '%1'"},
    {IDS_LEGACY_ARCHIVE_REFUSED, "%1 cannot be read: %2\n\nNothing was imported."},
    {IDS_ARCHIVE_ENDS_EARLY, "the file ends at byte %1, before its data is complete."},
    {IDS_ARCHIVE_IS_CURRENT_FILE,
     "it is a fan-curve file of the current kind, which is opened with File Open."},
    {IDS_ARCHIVE_UNKNOWN_CLASS, "it holds an object of an unknown or unexpected kind at byte %1."},
    {IDS_ARCHIVE_BAD_SCHEMA,
     "it holds an object of a version this program does not read at "
     "byte %1."},
    {IDS_ARCHIVE_BAD_REFERENCE,
     "it refers to an object that is missing or of another kind at byte %1."},
    {IDS_ARCHIVE_TEXT_TOO_LONG, "it holds a text longer than 255 characters at byte %1."},
    {IDS_ARCHIVE_NOT_A_NUMBER, "it holds a value that is not a finite number at byte %1."},
    {IDS_ARCHIVE_BAD_UNITS, "it names an unknown unit system at byte %1."},
    {IDS_ARCHIVE_TOO_MANY_CURVES, "it holds more than 100 curves (byte %1)."},
    {IDS_ARCHIVE_BAD_POINT_COUNT, "a curve gives a number of points outside 0 to 15 at byte %1."},
    {IDS_ARCHIVE_BAD_DENSITY, "a curve gives an air density that is not above 0 at byte %1."},
    {IDS_ARCHIVE_COUNT_TOO_LARGE,
     "it gives a count at byte %1 that is larger than the file can hold."},
    {IDS_ARCHIVE_TOO_MANY_FAN_CURVES, "it lists more than 1000 curves (byte %1)."},
    // Exchange with fan-curve files.
    {IDS_VALUES_LIMITED,
     "%1 values were outside the range allowed in the new units and were set to the nearest "
     "value allowed."},
    {IDS_EXCHANGE_LEGACY_ARCHIVE,
     "This is a fan-curve archive of an older kind. Open it with File Open and save it as a "
     "fan-curve file first."},
    {IDS_FAN_FILE_HAS_NO_CURVES, "%1 holds no fan curve."},
    {IDS_UNITS_DIFFER,
     "The fan-curve file and the curve are in different units. The values will be "
     "converted."},
    // The curve editor.
    {IDS_POINT_NUMBER_HEADER, "Point\nNumber"},
    {IDS_FAN_FILE_DIALOG_TITLE, "Fan Curve File"},
    {IDS_SAVE_CURVE_CAPTION, "Save the Curve into the Fan Curve File"},
    {IDS_REMOVE_CURVE_QUESTION, "Remove the curve of this fan?"},
    {IDS_FAN_CURVE_NOT_STORED,
     "The curve was not stored: the file could not be written. It is shown again, to be "
     "confirmed once the file can be written, or cancelled."},
    {IDS_FAN_FILE_NO_CURVES, "The file has no curves: its catalogue has nothing to print."},
    {IDS_DUPLICATE_QUANTITY, "Another point of the curve has this quantity."},
    {IDS_FAN_NEEDS_CURVE, "A fan needs a curve: define its curve first."},
    {IDS_DENSITY_NOT_POSITIVE, "The air density must be a number above 0."},
    {IDS_FREQUENCY_NOT_POSITIVE, "The frequency must be above 0."},
    // Fan placement.
    {IDS_CHOICE_FAN, "A fan"},
    {IDS_CHOICE_FIXED_QUANTITY, "A fixed quantity"},
    {IDS_CHOICE_FIRE_SOURCE, "A fire contaminant source"},
    {IDS_DELETE_FAN_QUESTION, "Delete this fan?"},
};
// Limits are written out in the texts above: 255 characters, 100 curves, 1000 listed curves and 0
// to 15 points. They are not shared with the code that checks them, so a change to one side has to
// be made on the other. The same goes for the commands named to the user, File Open and Import Fan
// Database, which must match the menu. The comment lines between the groups of rows have no effect
// on the table: it sees one unbroken array, and the division counts its rows across all groups.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

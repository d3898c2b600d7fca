#pragma once
// Resource string ids of the fan curves: tables, fan-curve files, legacy archives, the exchange
// of curves with fan-curve files and the curve editor (texts in resources/strings_fancurves.cpp).

namespace galv {

// ---- tables ------------------------------------------------------------------------------------
// A curve names its point table in a form the program does not write ("%1": the name).
inline constexpr unsigned IDS_POINT_TABLE_NAME_REFUSED = 39210;
// A curve whose header names another curve's point table ("%1" the curve, "%2" the table).
inline constexpr unsigned IDS_CURVE_NAMES_OTHER_TABLE = 39216;

// ---- the fan-curve file ------------------------------------------------------------------------
// The working copy could not be made ("%1": the system's reason).
inline constexpr unsigned IDS_FANFILE_WORKING_COPY_FAILED = 39211;
// A save failed ("%1": the target, "%2": the engine's description).
inline constexpr unsigned IDS_FANFILE_SAVE_FAILED = 39212;
// A database without a table of fan curves was opened as a fan-curve file ("%1": the path).
inline constexpr unsigned IDS_NOT_A_FAN_CURVE_FILE = 39213;
// A file that is no database at all was opened as a fan-curve file ("%1": the path).
inline constexpr unsigned IDS_NOT_A_FAN_CURVE_DATABASE = 39217;

// ---- the fan-curve file view ------------------------------------------------------------------
// Follows the document's title in the caption of the view's frame.
inline constexpr unsigned IDS_FANFILE_VIEW_CAPTION = 799;
// The printed catalogue: the page header's right text; a curve's lines ("%1": its number, its
// name, its setting, its number of points); the heading of the pressure column. The comments'
// caption, the footer's time and its page are the reports' shared texts (report_strings.h).
inline constexpr unsigned IDS_PRINT_FAN_CURVES = 914;
inline constexpr unsigned IDS_PRINT_CURVE_NUMBER = 913;
inline constexpr unsigned IDS_PRINT_FAN_NAME = 910;
inline constexpr unsigned IDS_PRINT_FAN_SETTING = 911;
inline constexpr unsigned IDS_PRINT_POINT_COUNT = 912;
inline constexpr unsigned IDS_PRINT_PRESSURE_HEADING = 568;

// ---- legacy archives ---------------------------------------------------------------------------
// The older fan database chosen cannot be opened ("%1": the path).
inline constexpr unsigned IDS_FAN_DATABASE_OPEN_FAILED = 39214;
// An archive was refused; nothing was imported ("%1": the path, "%2": the reason below).
inline constexpr unsigned IDS_LEGACY_ARCHIVE_REFUSED = 39215;
// The reasons ("%1": the byte offset where reading stopped).
inline constexpr unsigned IDS_ARCHIVE_ENDS_EARLY = 39220;
inline constexpr unsigned IDS_ARCHIVE_IS_CURRENT_FILE = 39221;
inline constexpr unsigned IDS_ARCHIVE_UNKNOWN_CLASS = 39222;
inline constexpr unsigned IDS_ARCHIVE_BAD_SCHEMA = 39223;
inline constexpr unsigned IDS_ARCHIVE_BAD_REFERENCE = 39224;
inline constexpr unsigned IDS_ARCHIVE_TEXT_TOO_LONG = 39225;
inline constexpr unsigned IDS_ARCHIVE_NOT_A_NUMBER = 39226;
inline constexpr unsigned IDS_ARCHIVE_BAD_UNITS = 39227;
inline constexpr unsigned IDS_ARCHIVE_TOO_MANY_CURVES = 39228;
inline constexpr unsigned IDS_ARCHIVE_BAD_POINT_COUNT = 39229;
inline constexpr unsigned IDS_ARCHIVE_BAD_DENSITY = 39230;
inline constexpr unsigned IDS_ARCHIVE_COUNT_TOO_LARGE = 39231;
inline constexpr unsigned IDS_ARCHIVE_TOO_MANY_FAN_CURVES = 39233;

// ---- exchange with fan-curve files -------------------------------------------------------------
// Values were limited in a conversion of units ("%1": how many); also the model's conversion.
inline constexpr unsigned IDS_VALUES_LIMITED = 870;
// A legacy ".fan" archive was chosen where a fan-curve file is needed.
inline constexpr unsigned IDS_EXCHANGE_LEGACY_ARCHIVE = 872;
// The chosen fan-curve file holds no curve ("%1": the path).
inline constexpr unsigned IDS_FAN_FILE_HAS_NO_CURVES = 873;
// The file and the curve differ in their units (OK converts, Cancel stops).
inline constexpr unsigned IDS_UNITS_DIFFER = 874;

// ---- the curve editor --------------------------------------------------------------------------
// The header of the point grid's row numbers.
inline constexpr unsigned IDS_POINT_NUMBER_HEADER = 540;
// The title of the file dialog of the exchange with fan-curve files, and the caption of the
// curve selection dialog when it saves.
inline constexpr unsigned IDS_FAN_FILE_DIALOG_TITLE = 871;
inline constexpr unsigned IDS_SAVE_CURVE_CAPTION = 876;
// Removing the fan's curve (Yes/No).
inline constexpr unsigned IDS_REMOVE_CURVE_QUESTION = 814;
// The curve confirmed in the editor could not be written (the engine's reason follows on a line
// of its own); the editor shows it again.
inline constexpr unsigned IDS_FAN_CURVE_NOT_STORED = 39943;
// File > Print of a fan-curve file without curves.
inline constexpr unsigned IDS_FAN_FILE_NO_CURVES = 39944;
// A quantity typed into the grid is already another point's (also: a grid stored with two
// points of one quantity, which would leave the curve without a slope between them).
inline constexpr unsigned IDS_DUPLICATE_QUANTITY = 815;
// A fan cannot be stored without a curve.
inline constexpr unsigned IDS_FAN_NEEDS_CURVE = 19566;
// The fan laws need an air density and a frequency above 0.
inline constexpr unsigned IDS_DENSITY_NOT_POSITIVE = 39240;
inline constexpr unsigned IDS_FREQUENCY_NOT_POSITIVE = 39241;

// ---- fan placement -----------------------------------------------------------------------------
// The elements a branch without one can take, in the order offered.
inline constexpr unsigned IDS_CHOICE_FAN = 755;
inline constexpr unsigned IDS_CHOICE_FIXED_QUANTITY = 756;
inline constexpr unsigned IDS_CHOICE_FIRE_SOURCE = 928;
// Deleting the fan of the fan data dialog (Yes/No).
inline constexpr unsigned IDS_DELETE_FAN_QUESTION = 816;

}  // namespace galv

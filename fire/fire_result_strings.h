#pragma once
// Resource string ids of the fire results (texts in resources/strings_fire_results.cpp), and
// their fixed texts. "%1", "%2" ... are the inserts each text names.

namespace galv {

// A listing that was not read: "%1" the listing's path, "%2" why (one of the texts below).
inline constexpr unsigned IDS_FIRE_LISTING_REFUSED = 39770;
// "%1" the line of the block's header, "%2" the header.
inline constexpr unsigned IDS_FIRE_LISTING_ENDS_IN_BLOCK = 39771;
// "%1" the line's number, "%2" the line.
inline constexpr unsigned IDS_FIRE_LISTING_LINE_CUT = 39772;
inline constexpr unsigned IDS_FIRE_LISTING_NO_DENSITY = 39773;
// "%1" the line's number, "%2" the airway, "%3" the line.
inline constexpr unsigned IDS_FIRE_LISTING_AIRWAY = 39774;
inline constexpr unsigned IDS_FIRE_LISTING_NO_BASIC_DATA = 39775;
// A row whose number could not be read: "%1" the line's number, "%2" the word and why (one of
// the fixed texts below), "%3" the row.
inline constexpr unsigned IDS_FIRE_LISTING_UNREADABLE = 39785;
// "%1" the first step the listing lacks, "%2" the last step the run asked for.
inline constexpr unsigned IDS_FIRE_LISTING_STEP_MISSING = 39786;
// "%1" the step, "%2" how many of the mine's airways it lacks, "%3" the first of them.
inline constexpr unsigned IDS_FIRE_LISTING_STEP_AIRWAYS = 39787;
// "%1" how many of the mine's airways the basic data lack, "%2" the first of them.
inline constexpr unsigned IDS_FIRE_LISTING_BASIC_AIRWAYS = 39788;
// A statement that the kernel left the later steps out whose hour cannot be read: "%1" the
// line's number, "%2" the word and why (one of the fixed texts below), "%3" the line.
inline constexpr unsigned IDS_FIRE_LISTING_HOUR = 39818;
// A statement that the kernel left the later steps out with a time step after it: "%1" the
// line's number, "%2" the step, "%3" the line.
inline constexpr unsigned IDS_FIRE_LISTING_STEP_AFTER_OMITTED = 39861;
// The listing's reader failed on the database: "%1" the engine's description.
inline constexpr unsigned IDS_FIRE_RESULTS_NOT_STORED = 39776;

// The caption of the junction dialog that picks the branch of a new fire source.
inline constexpr unsigned IDS_ADD_SR_CONTAMINANT_CAPTION = 927;

// Why a row's word could not be read ("%s" the word).
inline constexpr const char* kFireWordNotANumber = "\"%s\" is not a number";
inline constexpr const char* kFireWordOutOfRange = "\"%s\" is out of the column's range";
inline constexpr const char* kFireWordMissing = "a column holds no number";
inline constexpr const char* kFireRowLength =
    "the row is shorter than 5 or longer than 240 characters";

// Why the hour of a statement that steps were left out could not be read ("%s" the word).
inline constexpr const char* kFireHourNotANumber = "\"%s\" is not a number of hours";
inline constexpr const char* kFireHourOutOfRange = "\"%s\" is no number of hours a run can have";
inline constexpr const char* kFireHourMissing = "the line gives no hour";

// The status bar's text while a listing is read.
inline constexpr const char* kFireParseProgress = "Parsing Sorva output file line # %d";
// The status text while a view's branches read the run's common data from its table.
inline constexpr const char* kFireFetchingCommonData = "Fetching Sorvanta data.";

}  // namespace galv

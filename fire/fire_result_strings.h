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
// The listing's reader failed on the database: "%1" the engine's description.
inline constexpr unsigned IDS_FIRE_RESULTS_NOT_STORED = 39776;

// The caption of the junction dialog that picks the branch of a new fire source.
inline constexpr unsigned IDS_ADD_SR_CONTAMINANT_CAPTION = 927;

// The status bar's texts while the results are read.
inline constexpr const char* kFireParseProgress = "Parsing Sorva output file line # %d";
inline constexpr const char* kFireFetchingCommonData = "Fetching Sorvanta data.";

}  // namespace galv

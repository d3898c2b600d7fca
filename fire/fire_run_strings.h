#pragma once
// Resource string ids of the fire run (texts in resources/strings_fire_run.cpp), and the run's
// own fixed texts. "%1", "%2" and "%3" are the inserts each text names.

namespace galv {

// The kernel's folder lacks a stage: "%1" the missing programs, "%2" the folder.
inline constexpr unsigned IDS_FIRE_KERNEL_MISSING = 39750;
// "%1" the system's reason, naming the file or folder.
inline constexpr unsigned IDS_FIRE_KERNEL_START_FAILED = 39751;
// The listing the kernel was to write anew is an earlier run's: "%1" the listing, "%2" the
// console output file.
inline constexpr unsigned IDS_FIRE_KERNEL_NO_LISTING = 39754;
// The deck refused: "%1" one line per record below.
inline constexpr unsigned IDS_FIRE_DECK_REFUSED = 39757;
// "%1" the event's time.
inline constexpr unsigned IDS_FIRE_EVENT_OFF_NETWORK = 39760;
// The model is too large for the kernel's numbers: "%1" one line per problem below.
inline constexpr unsigned IDS_FIRE_MODEL_TOO_LARGE = 39765;
// "%1" the airways the deck would number, "%2" the largest the kernel numbers.
inline constexpr unsigned IDS_FIRE_TOO_MANY_AIRWAYS = 39766;
// "%1" the junction's number, "%2" the largest the kernel numbers.
inline constexpr unsigned IDS_FIRE_JUNCTION_NUMBER_TOO_LARGE = 39767;
// The listing's window: "%1" the listing's path.
inline constexpr unsigned IDS_FIRE_LISTING_TITLE = 39763;
// The run's end in place of the fixed text of completion when the kernel stopped early, as it
// said in its listing: "%1" the last time step the results hold, "%2" its time, "%3" the last
// step the run asked for.
inline constexpr unsigned IDS_FIRE_RUN_STOPPED_EARLY = 39816;
// The average values confirmed in their dialog could not be written (the engine's reason follows
// on a line of its own); the dialog shows them again.
inline constexpr unsigned IDS_FIRE_AVERAGES_NOT_STORED = 39942;
// The same for the control cards and for the fire run's comments.
inline constexpr unsigned IDS_FIRE_CONTROL_CARDS_NOT_STORED = 39945;
inline constexpr unsigned IDS_FIRE_COMMENTS_NOT_STORED = 39946;
// The average values, the control cards or the fire run's comments could not be read from the
// model for their dialog, which was not opened (the engine's reason follows on a line of its own).
inline constexpr unsigned IDS_FIRE_AVERAGES_NOT_READ = 39947;
inline constexpr unsigned IDS_FIRE_CONTROL_CARDS_NOT_READ = 39948;
inline constexpr unsigned IDS_FIRE_COMMENTS_NOT_READ = 39949;
// The fire run could not read the model (its network, its fire input): it did not run, and the
// previous results are kept (the engine's reason follows on a line of its own).
inline constexpr unsigned IDS_FIRE_RUN_NOT_READ = 39986;
// The time table could not be read from the model for its dialog, which was not opened.
inline constexpr unsigned IDS_FIRE_TIME_TABLE_NOT_READ = 39987;

// The run's fixed texts: the status bar's steps and its messages.
inline constexpr const char* kFireStatusGathering = "Gathering data for Sorva kernel.";
inline constexpr const char* kFireStatusBuildingDeck = "Building Sorva input file.";
inline constexpr const char* kFireStatusExecuting = "Executing Sorva kernel.";
inline constexpr const char* kFireStatusFixingListing = "Fixing Sorva output file.";
inline constexpr const char* kFireStatusReadingDeck = "Parsing Sorva input file.";
inline constexpr const char* kFireStatusParsing = "Parsing Sorva output file.";
inline constexpr const char* kFireDeckFailed = "Failed to create input file";
inline constexpr const char* kFireTimedOut = "Sorva execution timed out";
inline constexpr const char* kFireCompletedWithErrors = "Sorva execution completed with errors.";
inline constexpr const char* kFireComplete = "Sorva execution complete";

}  // namespace galv

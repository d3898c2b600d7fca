// Texts of the fire run.
#include "fire/fire_run_strings.h"
#include "resources/string_table.h"

namespace {
// IDS_FIRE_MODEL_TOO_LARGE frames a reason at %1, such as too many airways or too high a junction
// number. Its 9999 is written out, while the reasons take the limit at %2, so the two must be kept
// equal. For example, junction 10000 gives "Junction 10000 has a number above 9999: renumber it to
// run a fire simulation." The names sorva0, sorva1, sorva2, KernelFolder and [Fire] tell the user
// what to install and set, so they must be spelled as the program looks for them.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_FIRE_KERNEL_MISSING,
     "The fire simulation kernel is not installed: %1 not found in %2.\n\nThe kernel is a "
     "separate program. Place its programs sorva0, sorva1 and sorva2 in the program's folder, or "
     "name the folder that holds them as KernelFolder in the [Fire] section of the program's "
     "settings file."},
    {galv::IDS_FIRE_KERNEL_START_FAILED, "The fire simulation kernel could not be started:\n%1"},
    {galv::IDS_FIRE_KERNEL_NO_LISTING,
     "The fire simulation kernel ended without writing its listing %1 anew: the listing there is "
     "an earlier run's and was not read, and the previous results are kept.\n\nWhat the kernel "
     "wrote is in %2."},
    {galv::IDS_FIRE_DECK_REFUSED,
     "The fire simulation cannot start: the fire input names branches the model does not "
     "have.\n\n%1\n\nCorrect the fire input and run the simulation again."},
    {galv::IDS_FIRE_EVENT_OFF_NETWORK,
     "The time table's event at %1 minutes is on a branch that is no longer in the model."},
    {galv::IDS_FIRE_MODEL_TOO_LARGE,
     "The fire simulation cannot start: the fire simulation kernel numbers airways and "
     "junctions up to 9999.\n\n%1\n\nNothing was run, and the previous results are kept."},
    {galv::IDS_FIRE_TOO_MANY_AIRWAYS,
     "The model gives %1 airways (its branches and those joining the atmosphere); the kernel "
     "takes at most %2."},
    {galv::IDS_FIRE_JUNCTION_NUMBER_TOO_LARGE,
     "Junction %1 has a number above %2: renumber it to run a fire simulation."},
    {galv::IDS_FIRE_LISTING_TITLE, "Fire Simulation Listing - %1"},
    {galv::IDS_FIRE_RUN_STOPPED_EARLY,
     "Sorva execution stopped early: the kernel wrote that it stopped, and its results end at "
     "time step %1, at %2; the run asked for the time steps up to %3.\n\nFire > View Output "
     "shows the kernel's listing."},
    {galv::IDS_FIRE_AVERAGES_NOT_STORED,
     "The average values were not stored: the model could not be written. They are shown again, "
     "to be confirmed once it can be, or cancelled."},
    {galv::IDS_FIRE_CONTROL_CARDS_NOT_STORED,
     "The control cards were not stored: the model could not be written. They are shown again, "
     "to be confirmed once it can be, or cancelled."},
    {galv::IDS_FIRE_COMMENTS_NOT_STORED,
     "The comments were not stored: the model could not be written. They are shown again, to be "
     "confirmed once it can be, or cancelled."},
    {galv::IDS_FIRE_AVERAGES_NOT_READ,
     "The average values were not shown: they could not be read from the model."},
    {galv::IDS_FIRE_CONTROL_CARDS_NOT_READ,
     "The control cards were not shown: they could not be read from the model."},
    {galv::IDS_FIRE_COMMENTS_NOT_READ,
     "The fire run's comments were not shown: they could not be read from the model."},
    {galv::IDS_FIRE_RUN_NOT_READ,
     "The fire simulation was not run: the model could not be read, and the previous results "
     "are kept."},
    {galv::IDS_FIRE_TIME_TABLE_NOT_READ,
     "The time table was not shown: it could not be read from the model."},
};
// The rows above keep "not stored" apart from "not read": the first says that the typed values are
// shown again to be confirmed or cancelled, the second that nothing was shown because the model
// could not be read. Texts that say the previous results are kept are true only if those results
// have not been cleared before the message appears.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

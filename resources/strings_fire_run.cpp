// Texts of the fire run.
#include "fire/fire_run_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_FIRE_KERNEL_MISSING,
     "The fire simulation kernel is not installed: %1 not found in %2.\n\nThe kernel is a "
     "separate program. Place its programs sorva0, sorva1 and sorva2 in the program's folder, or "
     "name the folder that holds them as KernelFolder in the [Fire] section of the program's "
     "settings file."},
    {galv::IDS_FIRE_KERNEL_START_FAILED, "The fire simulation kernel could not be started:\n%1"},
    {galv::IDS_FIRE_KERNEL_EXIT_FAILED,
     "The fire simulation kernel's program %1 ended with exit status %2; its results were not "
     "read and the previous results are kept.\n\nWhat the kernel wrote is in %3."},
    {galv::IDS_FIRE_KERNEL_KILLED,
     "The fire simulation kernel's program %1 was ended by signal %2; its results were not read "
     "and the previous results are kept.\n\nWhat the kernel wrote is in %3."},
    {galv::IDS_FIRE_KERNEL_NO_LISTING,
     "The fire simulation kernel ended without writing its listing %1; the previous results are "
     "kept.\n\nWhat the kernel wrote is in %2."},
    {galv::IDS_FIRE_RUN_CANCELLED,
     "The fire simulation was cancelled and the kernel stopped; the previous results are kept."},
    {galv::IDS_FIRE_KERNEL_STOPPED,
     "The kernel ran longer than %1 minutes and was stopped; its results were not read and the "
     "previous results are kept."},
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
    {galv::IDS_FIRE_RUN_TITLE, "Fire Simulation"},
    {galv::IDS_FIRE_KERNEL_RUNNING, "The fire simulation kernel is running.\nFolder: %1"},
    {galv::IDS_FIRE_LISTING_TITLE, "Fire Simulation Listing - %1"},
    {galv::IDS_FIRE_WORK_FOLDER_FAILED,
     "The folder in which the fire simulation kernel works cannot be made ready, and the kernel "
     "was not run; the previous results are kept:\n%1"},
    {galv::IDS_FIRE_RUN_FILES_GONE,
     "The fire simulation was stopped: %1 is no longer there. The kernel's program %2 removed "
     "it, and the kernel's results were not read.\n\nThe model you are working on is intact. "
     "Save it to keep it; while its folder is missing, Save asks where to save it."},
    {galv::IDS_FIRE_RUN_FILES_NOT_KEPT,
     "The fire simulation's results were read and stored, but its files %1 could not take the "
     "places of the previous run's beside the model; they are in %2.\n%3"},
    {galv::IDS_FIRE_RUN_FILES_PARTLY_KEPT,
     "The fire simulation's results were read and stored, and its files %1 took the places of "
     "the previous run's beside the model, but %2 could not; they are in %3."},
    {galv::IDS_FIRE_RUN_FOLDER_NOT_REMOVED,
     "The fire simulation's results were read and stored, and its files %1 took the places of "
     "the previous run's beside the model, but the kernel's folder %2 could not be removed.\n%3"},
    {galv::IDS_FIRE_RUN_FILES_NOT_TAKEN,
     "The model was saved as %1, but not every file of its fire run could go with it into that "
     "folder; not there: %2. A new run of the fire simulation makes them anew.\n%3"},
    {galv::IDS_FIRE_LISTING_OF_RESULTS_MISSING,
     "It is the listing of the fire run whose results the model holds (%1). A run keeps its "
     "listing in the folder the model was in when it ran, and a model saved into another folder "
     "takes it along; it is not in %2, where the model came without it (a copy or a move of the "
     "model file alone) or where it was removed. Run the fire simulation again to make it anew."},
    {galv::IDS_FIRE_LISTING_WITHOUT_RUN,
     "The model holds no fire run's results: a listing comes with a fire run (Fire > Run Fire "
     "Simulation)."},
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
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

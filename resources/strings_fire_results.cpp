// Texts of the fire results.
#include "fire/fire_result_strings.h"
#include "fire/fire_status_strings.h"
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {galv::IDS_ADD_SR_CONTAMINANT_CAPTION, "Add Fire Contaminant"},
    {galv::IDS_FIRE_LISTING_REFUSED,
     "The fire simulation kernel's listing %1 was not read, and the previous results are "
     "kept:\n\n%2"},
    {galv::IDS_FIRE_LISTING_ENDS_IN_BLOCK,
     "The listing stops part-way: it ends inside the block that begins at line %1 (\"%2\")."},
    {galv::IDS_FIRE_LISTING_LINE_CUT,
     "The listing stops part-way: its last line, line %1, is cut off:\n%2"},
    {galv::IDS_FIRE_LISTING_NO_DENSITY,
     "Line %1 gives the reference temperature without the reference density:\n%2"},
    {galv::IDS_FIRE_LISTING_AIRWAY,
     "Line %1 names airway %2, which is none of the run's airways:\n%3"},
    {galv::IDS_FIRE_LISTING_NO_BASIC_DATA,
     "The file holds no basic data of the airways: it is not a listing of the fire simulation "
     "kernel."},
    {galv::IDS_FIRE_LISTING_UNREADABLE, "Line %1 holds a number that cannot be read: %2.\n%3"},
    {galv::IDS_FIRE_LISTING_STEP_MISSING,
     "The listing stops part-way: it lacks time step %1, and the run asked for the time steps "
     "up to %2."},
    {galv::IDS_FIRE_LISTING_STEP_AIRWAYS,
     "The listing stops part-way: time step %1 lacks the state of %2 of the mine's airways, the "
     "first of them airway %3."},
    {galv::IDS_FIRE_LISTING_BASIC_AIRWAYS,
     "The listing stops part-way: its basic data lack %1 of the mine's airways, the first of "
     "them airway %2."},
    {galv::IDS_FIRE_LISTING_HOUR,
     "Line %1 gives the hour from which the kernel left the later time steps out, but it "
     "cannot be read: %2.\n%3"},
    {galv::IDS_FIRE_LISTING_STEP_AFTER_OMITTED,
     "Line %1 says that the kernel left the later time steps out, but time step %2 follows it; "
     "the kernel says so only after its last step:\n%3"},
    {galv::IDS_FIRE_RESULTS_NOT_STORED,
     "The fire simulation's results could not be stored, and the previous results are "
     "kept:\n%1"},
    {galv::IDS_SORVA_STATUS_SOURCES, "Fire and contaminant sources: %1"},
    {galv::IDS_SORVA_STATUS_EVENTS, "Events in the time table: %1"},
    {galv::IDS_SORVA_STATUS_RESULTS, "Fire results: time steps 0 to %1"},
    {galv::IDS_SORVA_STATUS_NO_RESULTS, "No fire results: the fire simulation has not been run."},
    {galv::IDS_SORVA_STATUS_STOPPED_EARLY,
     "Fire results: time steps 0 to %1, stopped early at %2 (the run asked for the time steps "
     "up to %3)"},
};
// In the texts about missing airways a count comes before the first missing one: step 5, 3 and 21
// say that time step 5 lacks the state of 3 airways, the first of them airway 21. Swapping the two
// values would still read well but be wrong.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace

#pragma once
// A fire run's results in the largest model, for the benchmarks of the fire road: the stand-in
// kernel's listing (tests/fire_kernel) of a run over the model's first 9,997 airways (the kernel
// numbers 9,999), its 7,000 junctions and two airways to the atmosphere, 24 time steps (4 in a
// trial run, bench/bench_trial.h), with a fire in airway 5,000, written beside the model and read
// into the result tables as the fire run does after the kernel has finished. The model's last
// three branches are not the run's: the views show the run's values on the others.
#include <filesystem>
#include <string>
#include <vector>

#include "network/branch_record.h"
#include "tests/fire_kernel/standin_listing.h"

namespace galv {

class CGalvwinDoc;

// The run's deck and its airways as the deck numbers them: the model's branches in [Row] order,
// then the two joined to the atmosphere junction.
struct LargestFireRun {
  standin::Deck deck;
  std::vector<CBranch> airways;
};
LargestFireRun MakeLargestFireRun(CGalvwinDoc& doc);

// The run's listing written to a file, the run's airway map built and its timing stored as the
// fire run stores them before it reads the listing.
struct ListedFireRun {
  LargestFireRun run;
  standin::Listing listing;
  std::filesystem::path path;
};
ListedFireRun WriteLargestFireListing(CGalvwinDoc& doc, const std::filesystem::path& path);

// The listing read into the result tables and the common data stored (one transaction each, as
// the run reads it): false with the message the document gave when it refused the listing.
bool ReadFireListing(CGalvwinDoc& doc, const ListedFireRun& listed, std::string& why);

}  // namespace galv

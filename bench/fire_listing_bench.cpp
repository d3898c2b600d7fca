// The fire kernel's listing read into the largest model: the stand-in kernel's listing
// (tests/fire_kernel) of a run over the model's first 9,997 airways (the kernel numbers 9,999),
// its 7,000 junctions and two airways to the atmosphere, 24 time steps, parsed into the result
// tables and the common data stored, as the fire run does after the kernel has finished (one
// transaction); and one time step of those results loaded into the records of both drawing
// views, as playback does at every step (the second view's load takes the rows the first read).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_trial.h"
#include "bench/fire_results.h"
#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "platform/dao/dao.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_fetch.h"
#include "networkviews/fire_result_browsing.h"
#include "networkviews/view_records.h"
#include "tests/support/sql_query.h"

namespace galv {
namespace {

// The largest model with the kernel's listing of its run written where the document reads it,
// and the run's airway map built.
struct ListedRun {
  ListedRun() {
    if (!model.ok()) return;
    listed = WriteLargestFireListing(model.doc(), folder.File("sorva.tmp"));
  }

  OpenLargestModel model;
  ScratchFolder folder;
  ListedFireRun listed;
};

void BM_FireListingIntoTheLargestModel(benchmark::State& state) {
  ListedRun listed;
  if (!listed.model.ok()) {
    state.SkipWithError(listed.model.Why().c_str());
    return;
  }
  CGalvwinDoc& doc = listed.model.doc();
  const standin::Listing& listing = listed.listed.listing;
  for (auto _ : state) {
    std::string why;
    if (!ReadFireListing(doc, listed.listed, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
  }
  state.counters["lines"] =
      static_cast<double>(std::count(listing.text.begin(), listing.text.end(), '\n'));
  state.counters["phase rows"] = static_cast<double>(
      Atol(test::QueryText(*doc.GetDatabase(), "SELECT count(*) FROM SorvaPhaseData")));
  state.counters["MB"] = static_cast<double>(listing.text.size()) / 1e6;
}
BENCHMARK(BM_FireListingIntoTheLargestModel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(TimedIterations(3));

void BM_FireTimeStepIntoTheViewsRecords(benchmark::State& state) {
  ListedRun listed;
  if (!listed.model.ok()) {
    state.SkipWithError(listed.model.Why().c_str());
    return;
  }
  CGalvwinDoc& doc = listed.model.doc();
  const LargestFireRun& run = listed.listed.run;
  std::string why;
  if (!ReadFireListing(doc, listed.listed, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  // The records of the two views playing the run back: the schematic's and the 3-D view's.
  BranchRecordMap branches, branches3d;
  JunctionRecordMap junctions, junctions3d;
  FetchBranchData(doc, branches);
  FetchBranchData(doc, branches3d);
  view_records::ReloadJunctions(doc, junctions);
  view_records::ReloadJunctions(doc, junctions3d);
  const int last = MaxFireTimeIndex(doc);
  // Every step the loop loads has rows for the run's airways (the kernel lists all but the few
  // it leaves out) and its junctions: a step without rows would measure nothing.
  CDaoDatabase& db = *doc.GetDatabase();
  const std::string fewest = std::to_string(run.airways.size() * 99 / 100);
  const std::string stepsWithRows = test::QueryText(
      db,
      "SELECT count(*) FROM (SELECT [Time Index] FROM SorvaPhaseData WHERE [Time Index] "
      "BETWEEN 1 AND " +
          std::to_string(last) + " GROUP BY [Time Index] HAVING count(*) >= " + fewest + ")");
  const std::string junctionRows =
      test::QueryText(db, "SELECT count(*) FROM SorvaAirJunctionParamsData WHERE [Time Index] = 1");
  if (last < 1 || Atol(stepsWithRows) != last ||
      Atol(junctionRows) < static_cast<long>(junctions.size())) {
    state.SkipWithError(("the steps lack rows: " + stepsWithRows + " of " + std::to_string(last) +
                         " steps with " + fewest + " airways or more, " + junctionRows +
                         " junction rows at step 1")
                            .c_str());
    return;
  }
  int step = 0;
  const int keptBefore = doc.Fire().KeptStepReads();
  for (auto _ : state) {
    step = step % std::max(last, 1) + 1;
    LoadFireTimeStep(doc, branches, junctions, 1, step);
    LoadFireTimeStep(doc, branches3d, junctions3d, 1, step);
  }
  state.counters["branches"] = static_cast<double>(branches.Size());
  state.counters["junctions"] = static_cast<double>(junctions.size());
  state.counters["steps"] = last;
  // The second view takes the step's phase and junction rows the first read (fire_step_keep.h).
  state.counters["reads kept per step"] =
      static_cast<double>(doc.Fire().KeptStepReads() - keptBefore) /
      static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["phase rows per step"] = static_cast<double>(
      Atol(test::QueryText(db, "SELECT count(*) FROM SorvaPhaseData WHERE [Time Index] = 1")));
}
BENCHMARK(BM_FireTimeStepIntoTheViewsRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

// The fire kernel's listing read into the largest model: the stand-in kernel's listing
// (tests/fire_kernel) of a run over the model's first 9,997 airways (the kernel numbers 9,999),
// its 7,000 junctions and two airways to the atmosphere, 24 time steps, parsed into the result
// tables and the common data stored, as the fire run does after the kernel has finished (one
// transaction); and one time step of those results loaded into the records of both drawing
// views, as playback does at every step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/text/number_text.h"
#include "schematic/branch_fetch.h"
#include "schematic/fire_result_browsing.h"
#include "schematic/view_records.h"
#include "tests/fire_kernel/standin_listing.h"
#include "tests/support/linked_resources.h"
#include "tests/support/sql_query.h"

namespace galv {
namespace {

// Keeps the last message the document shows, so that a refused listing says why.
class MessageKeeper : public IHost {
 public:
  MessageKeeper() : before_(SetHost(this)) { test::InstallLinkedResourceModule(); }
  ~MessageKeeper() override { SetHost(before_); }
  int MessageBox(const std::string& text, unsigned, unsigned stringId) override {
    last = text.empty() ? "message " + std::to_string(stringId) : text;
    return IDOK;
  }
  void SetStatusText(const std::string&) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  std::string last;

 private:
  IHost* before_;
};

// The run's airways as the deck numbers them: the model's branches in [Row] order, then the two
// joined to the atmosphere junction.
struct LargestRun {
  standin::Deck deck;
  std::vector<CBranch> airways;
};

LargestRun MakeRun(CGalvwinDoc& doc) {
  LargestRun run;
  CDaoDatabase& db = *doc.GetDatabase();
  const std::vector<std::string> froms =
      test::QueryColumn(db, "SELECT [From] FROM BranchData ORDER BY Row");
  const std::vector<std::string> tos =
      test::QueryColumn(db, "SELECT [To] FROM BranchData ORDER BY Row");
  const std::vector<std::string> junctions =
      test::QueryColumn(db, "SELECT [Junction Number] FROM JunctionData ORDER BY Row");
  standin::Deck& deck = run.deck;
  deck.refTemperature = 75.0;
  deck.refDensity = 0.075;
  deck.timeIncrement = 30;
  deck.timeSpan = 12;  // hours: 24 steps
  deck.junctions.reserve(junctions.size() + 1);
  int highest = 0;
  for (const std::string& number : junctions) {
    standin::Junction junction;
    junction.number = static_cast<int>(Atol(number));
    junction.temperature = 60.0;
    junction.z = -0.01 * junction.number;
    highest = std::max(highest, junction.number);
    deck.junctions.push_back(junction);
  }
  deck.atmosphere = highest + 1;
  deck.junctions.push_back({deck.atmosphere, 60.0, 0.0, 0.0});
  for (const standin::Junction& junction : deck.junctions)
    deck.junctionByNumber[junction.number] = &junction;
  auto add = [&](int from, int to) {
    standin::Airway airway;
    airway.number = static_cast<int>(deck.airways.size()) + 1;
    airway.from = from;
    airway.to = to;
    airway.rockTemperature = 70.0;
    deck.airways.push_back(airway);
    CBranch branch;
    branch.m_nFrom = from;
    branch.m_nTo = to;
    run.airways.push_back(branch);
  };
  // The kernel numbers airways up to 9999: the model's first branches, as many as leave room for
  // the two airways to the atmosphere (the listing refuses an airway numbered beyond).
  constexpr std::size_t kKernelAirways = 9999;
  for (std::size_t i = 0; i < froms.size() && i < tos.size() && i + 2 < kKernelAirways; ++i)
    add(static_cast<int>(Atol(froms[i])), static_cast<int>(Atol(tos[i])));
  add(deck.junctions.front().number, deck.atmosphere);
  add(highest, deck.atmosphere);
  deck.airwayCount = static_cast<int>(deck.airways.size());
  standin::Source fire;
  fire.airway = 5000;
  fire.heat = 2000.0;
  deck.sources.push_back(fire);
  return run;
}

// The largest model with the kernel's listing of its run written where the document reads it,
// and the run's airway map built.
struct ListedRun {
  ListedRun() {
    if (!model.ok()) return;
    run = MakeRun(model.doc());
    listing = standin::WriteListing(run.deck, standin::Mode::kFull);
    path = folder.File("sorva.tmp");
    std::ofstream(path, std::ios::binary) << listing.text;
    model.doc().Fire().BuildAirwayMap(run.airways);
  }

  OpenLargestModel model;
  LargestRun run;
  standin::Listing listing;
  ScratchFolder folder;
  std::filesystem::path path;
};

void BM_FireListingIntoTheLargestModel(benchmark::State& state) {
  ListedRun listed;
  if (!listed.model.ok()) {
    state.SkipWithError("the largest model could not be made");
    return;
  }
  CGalvwinDoc& doc = listed.model.doc();
  const LargestRun& run = listed.run;
  const standin::Listing& listing = listed.listing;
  const std::filesystem::path& path = listed.path;
  doc.SetMiscInt("Sorva Time Incr", run.deck.timeIncrement, true);
  // The steps the deck asked for: the reading checks that every one is there.
  doc.SetMiscInt("Max Time Index", run.deck.timeSpan * 60 / run.deck.timeIncrement, true);
  MessageKeeper messages;
  for (auto _ : state) {
    if (!doc.Fire().ParseSorvaOutput(path, false)) {
      state.SkipWithError(("the listing was refused: " + messages.last).c_str());
      return;
    }
    doc.Fire().SaveSorvaCommonData();
  }
  state.counters["lines"] =
      static_cast<double>(std::count(listing.text.begin(), listing.text.end(), '\n'));
  state.counters["phase rows"] = static_cast<double>(
      Atol(test::QueryText(*doc.GetDatabase(), "SELECT count(*) FROM SorvaPhaseData")));
  state.counters["MB"] = static_cast<double>(listing.text.size()) / 1e6;
}
BENCHMARK(BM_FireListingIntoTheLargestModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FireTimeStepIntoTheViewsRecords(benchmark::State& state) {
  ListedRun listed;
  if (!listed.model.ok()) {
    state.SkipWithError("the largest model could not be made");
    return;
  }
  CGalvwinDoc& doc = listed.model.doc();
  const LargestRun& run = listed.run;
  // The run's timing, as the fire run reads it back from its deck before the listing: the
  // listing's minutes become time indexes by this increment.
  doc.SetMiscInt("Max Time Index", run.deck.timeSpan * 60 / run.deck.timeIncrement, true);
  doc.SetMiscInt("Sorva Time Incr", run.deck.timeIncrement, true);
  MessageKeeper messages;
  if (!doc.Fire().ParseSorvaOutput(listed.path, false)) {
    state.SkipWithError(("the listing was refused: " + messages.last).c_str());
    return;
  }
  doc.Fire().SaveSorvaCommonData();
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
  for (auto _ : state) {
    step = step % std::max(last, 1) + 1;
    LoadFireTimeStep(doc, branches, junctions, 1, step);
    LoadFireTimeStep(doc, branches3d, junctions3d, 1, step);
  }
  state.counters["branches"] = static_cast<double>(branches.Size());
  state.counters["junctions"] = static_cast<double>(junctions.size());
  state.counters["steps"] = last;
  state.counters["phase rows per step"] = static_cast<double>(
      Atol(test::QueryText(db, "SELECT count(*) FROM SorvaPhaseData WHERE [Time Index] = 1")));
}
BENCHMARK(BM_FireTimeStepIntoTheViewsRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

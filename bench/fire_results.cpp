#include "bench/fire_results.h"

#include <algorithm>
#include <fstream>

#include "bench/bench_trial.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/text/number_text.h"
#include "tests/support/linked_resources.h"
#include "tests/support/sql_query.h"

namespace galv {

namespace {

// Keeps the last message the document shows, so that a refused listing says why.
class FireMessageKeeper : public IHost {
 public:
  FireMessageKeeper() : before_(SetHost(this)) { test::InstallLinkedResourceModule(); }
  ~FireMessageKeeper() override { SetHost(before_); }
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

}  // namespace

LargestFireRun MakeLargestFireRun(CGalvwinDoc& doc) {
  LargestFireRun run;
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
  // Hours: 24 steps, or 4 in a trial run (the fewest a step of the windows' benchmark needs).
  deck.timeSpan = IsTrialRun() ? 2 : 12;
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

ListedFireRun WriteLargestFireListing(CGalvwinDoc& doc, const std::filesystem::path& path) {
  ListedFireRun listed;
  listed.run = MakeLargestFireRun(doc);
  listed.listing = standin::WriteListing(listed.run.deck, standin::Mode::kFull);
  listed.path = path;
  std::ofstream(path, std::ios::binary) << listed.listing.text;
  doc.Fire().BuildAirwayMap(listed.run.airways);
  // The run's timing, as the fire run reads it back from its deck before the listing: the
  // listing's minutes become time indexes by this increment, and every step the deck asked for
  // must be there.
  const standin::Deck& deck = listed.run.deck;
  doc.SetMiscInt("Sorva Time Incr", deck.timeIncrement, true);
  doc.SetMiscInt("Max Time Index", deck.timeSpan * 60 / deck.timeIncrement, true);
  return listed;
}

bool ReadFireListing(CGalvwinDoc& doc, const ListedFireRun& listed, std::string& why) {
  FireMessageKeeper messages;
  if (!doc.Fire().ParseSorvaOutput(listed.path, false)) {
    why = "the listing was refused: " + messages.last;
    return false;
  }
  doc.Fire().SaveSorvaCommonData();
  return true;
}

}  // namespace galv

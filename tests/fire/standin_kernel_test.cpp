// The stand-in fire kernel's listing, read as the program's listing parser reads one: every
// block found by its header, with its framing lines holding their texts at their places, rows
// where the parser starts reading them, and every time step's rows naming each airway in order;
// and each mode's own course.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fire/kernel_run_fixture.h"

namespace galv::test {
namespace {

// A block as the parser frames it: its header text (with a text the same line must, or must not,
// hold), a framing line that must hold a text, and the line of its first row.
struct Framing {
  const char* name;
  const char* header;
  const char* alsoInLine;
  const char* notInLine;
  int framingLine;
  const char* framingText;
  int firstRow;
};

// In the parser's order of testing; the statement, reference, quasi-equilibrium and time
// headers have no rows.
const Framing kFramings[] = {
    {"statement", "ATTENTION", nullptr, nullptr, 0, nullptr, -1},
    {"reference", "REF.TEMP.(TR):", "(DR):", nullptr, 0, nullptr, -1},
    {"network results", "NETWORK CALCULATION RESULTS", nullptr, nullptr, 0, nullptr, 4},
    {"basic data", "BASIC DATA", nullptr, nullptr, 2, "PERI.", 4},
    {"fans", "FANS", nullptr, nullptr, 2, "AIRFLOW", 4},
    {"reversals", "REVERSAL", "HAS OCC", nullptr, 0, nullptr, 2},
    {"concentration and temperature", "CONCENTRATION AND TEMP", nullptr, nullptr, 2, "AIRWAY", 4},
    {"no sources", "HEAT/CONTAMI.", "NO", nullptr, 0, nullptr, -1},
    {"heat and contaminants", "HEAT/CONTAMI.", nullptr, nullptr, 3, "FUMES", 5},
    {"quasi-equilibrium", "QUASI-EQUILIBRIUM", nullptr, nullptr, 0, nullptr, -1},
    {"temperature part", "OUTPUT OF THE TEMPERATURE PART", nullptr, nullptr, 2,
     "TEMP. AND CONCENTRA.", 6},
    {"airway rows", "TEMP. AND CONCENTRA.", nullptr, nullptr, 2, "T AT END", 4},
    {"heat sources", "DATA FOR HEAT", nullptr, nullptr, 2, "O2 LEFT", 4},
    {"junction air", "TERS OF AIR IN JUN", nullptr, nullptr, 2, "JUNCTION   TEMP.", 4},
    {"recirculation", "RECIRCULATION PATH(S)", nullptr, nullptr, 0, nullptr, 4},
    {"critical airways", "CRITICAL CONDITIONS", "AIRWAYS", nullptr, 0, nullptr, 5},
    {"critical junctions", "CRITICAL CONDITIONS", nullptr, "AIRWAYS", 2, "TEMP. F", 5},
    {"fume fronts", "FUME FRONT IN AIR", nullptr, nullptr, 3, "FUME", 5},
    {"time", "TIME AT", nullptr, nullptr, 0, nullptr, -1},
};

bool Holds(const std::string& line, const char* text) {
  return text != nullptr && line.find(text) != std::string::npos;
}

const Framing* HeaderOf(const std::string& line) {
  for (const Framing& f : kFramings)
    if (Holds(line, f.header) && (!f.alsoInLine || Holds(line, f.alsoInLine)) &&
        (!f.notInLine || !Holds(line, f.notInLine)))
      return &f;
  return nullptr;
}

int LeadingNumber(const std::string& row) { return std::atoi(row.c_str()); }

// What a walk through the listing found.
struct ListingWalk {
  std::vector<std::string> blocks;  // in order; a repeated time step is not one
  std::map<std::string, std::vector<std::vector<int>>> rowNumbers;  // leading number of each row
  std::vector<int> times;                                           // the time steps started
  std::vector<std::string> problems;

  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& block : blocks) n += block == name;
    return n;
  }
};

ListingWalk Walk(const std::string& listing) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < listing.size()) {
    const std::size_t end = listing.find('\n', pos);
    lines.push_back(listing.substr(pos, end == std::string::npos ? end : end - pos));
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  ListingWalk walk;
  bool quasi = false;
  int lastTime = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Framing* f = HeaderOf(lines[i]);
    if (f == nullptr) continue;
    const std::string name = f->name;
    if (name == "quasi-equilibrium") quasi = true;
    if (name == "time") {
      const int time = std::atoi(lines[i].c_str() + lines[i].find("TIME AT") + 7);
      if (time == lastTime) {
        // A repeat: passed over up to the next step or the quasi-equilibrium.
        while (i + 1 < lines.size() && !Holds(lines[i + 1], "QUASI-EQUILIBRIUM") &&
               !Holds(lines[i + 1], "TIME AT"))
          ++i;
        continue;
      }
      lastTime = time;
      walk.times.push_back(time);
      walk.blocks.push_back(name);
      continue;
    }
    walk.blocks.push_back(name);
    if (name == "statement" || (name == "basic data" && quasi)) {
      while (i + 1 < lines.size() && lines[i + 1].size() > 1) ++i;
      continue;
    }
    if (f->firstRow < 0) continue;
    if (f->framingText &&
        (i + f->framingLine >= lines.size() || !Holds(lines[i + f->framingLine], f->framingText)))
      walk.problems.push_back(name + " at line " + std::to_string(i + 1) + " lacks its framing");
    if (name == "temperature part" &&
        !(Holds(lines[i + 4], "T AT END") && Holds(lines[i + 4], "DELTA Q")))
      walk.problems.push_back("the temperature part's column header");
    std::vector<int> rows;
    std::size_t row = i + static_cast<std::size_t>(f->firstRow);
    for (; row < lines.size() && !lines[row].empty(); ++row) {
      if (lines[row].size() < 5 || lines[row].size() > 240)
        walk.problems.push_back(name + " row at line " + std::to_string(row + 1));
      rows.push_back(LeadingNumber(lines[row]));
    }
    walk.rowNumbers[name].push_back(rows);
    i = row;
  }
  return walk;
}

class StandinKernelTest : public KernelRunTest {
 protected:
  ListingWalk RunMode(const std::string& mode) {
    SetStandinKernelMode(runFolder_, mode);
    RunToItsEnd();
    listing_ = ReadBytes(runFolder_ / kListingName);
    return Walk(listing_);
  }
  std::string listing_;
};

TEST_F(StandinKernelTest, TheFullListingHasEveryBlockTheParserReads) {
  const ListingWalk walk = RunMode("full");
  EXPECT_EQ(run_.State(), KernelRunState::kFinished);
  EXPECT_TRUE(walk.problems.empty()) << ::testing::PrintToString(walk.problems);
  for (const Framing& f : kFramings) EXPECT_GE(walk.Count(f.name), 1) << f.name;
  EXPECT_EQ(walk.Count("statement"), 3);
  // A time step every 30 minutes up to the span of 5 hours.
  ASSERT_EQ(walk.times.size(), 10u);
  EXPECT_EQ(walk.times.front(), 30);
  EXPECT_EQ(walk.times.back(), 300);
  // Every step's rows name every airway, in order.
  const std::vector<int> everyAirway = {1, 2, 3, 4};
  ASSERT_EQ(walk.rowNumbers.at("airway rows").size(), 10u);
  for (const std::vector<int>& rows : walk.rowNumbers.at("airway rows"))
    EXPECT_EQ(rows, everyAirway);
  EXPECT_EQ(walk.rowNumbers.at("temperature part")[0], everyAirway);
  EXPECT_EQ(walk.rowNumbers.at("basic data")[0], everyAirway);
  // The rows the parser passes over for the atmosphere's airway 4 (to junction 5) are there.
  EXPECT_EQ(walk.rowNumbers.at("reversals")[0], (std::vector<int>{4, 2, 3}));
  EXPECT_EQ(walk.rowNumbers.at("heat sources")[0], (std::vector<int>{4, 2, 3}));
  EXPECT_EQ(walk.rowNumbers.at("heat and contaminants")[0], (std::vector<int>{2, 3}));
  EXPECT_NE(listing_.find("JUNCTION 5 IS OPEN TO THE ATMOSPHERE."), std::string::npos);
  EXPECT_EQ(listing_.find('\x1A'), std::string::npos);
  EXPECT_EQ(listing_.find("* ERROR *"), std::string::npos);
  EXPECT_EQ(listing_.find("TERMINATED"), std::string::npos);
}

TEST_F(StandinKernelTest, EachModeTakesItsOwnCourse) {
  ListingWalk walk = RunMode("error");
  EXPECT_EQ(run_.State(), KernelRunState::kFinished);
  EXPECT_EQ(walk.times.size(), 2u);
  EXPECT_NE(listing_.find("* ERROR *"), std::string::npos);
  EXPECT_NE(listing_.find("TERMINATED"), std::string::npos);

  walk = RunMode("ctrlz");
  EXPECT_TRUE(walk.problems.empty()) << ::testing::PrintToString(walk.problems);
  const std::size_t first = listing_.find('\x1A');
  EXPECT_LT(first, listing_.size() / 2);
  EXPECT_EQ(listing_.back(), '\x1A');

  walk = RunMode("quasi");
  EXPECT_TRUE(walk.problems.empty()) << ::testing::PrintToString(walk.problems);
  EXPECT_EQ(walk.times.size(), 3u);
  ASSERT_GE(walk.blocks.size(), 2u);
  // The quasi-equilibrium comes right after the first step's blocks (and its repeat).
  const auto quasi = std::find(walk.blocks.begin(), walk.blocks.end(), "quasi-equilibrium");
  const auto second = std::find(walk.blocks.begin(), walk.blocks.end(), "time") + 1;
  EXPECT_LT(quasi, std::find(second, walk.blocks.end(), "time"));

  walk = RunMode("noatm");
  EXPECT_TRUE(walk.problems.empty()) << ::testing::PrintToString(walk.problems);
  EXPECT_EQ(listing_.find("ATMOSPHERE."), std::string::npos);
  EXPECT_EQ(walk.rowNumbers.at("reversals")[0], (std::vector<int>{2, 3}));
  EXPECT_EQ(walk.rowNumbers.at("fume fronts")[0], (std::vector<int>{2, 3}));

  walk = RunMode("crash");
  EXPECT_EQ(run_.State(), KernelRunState::kFinished);
  EXPECT_NE(Console().find("crashing as asked"), std::string::npos) << Console();
  EXPECT_EQ(walk.Count("basic data"), 1);
  EXPECT_TRUE(walk.times.empty());

  std::filesystem::remove(runFolder_ / kListingName);
  RunMode("nolisting");
  EXPECT_EQ(run_.State(), KernelRunState::kFinished);
  EXPECT_FALSE(std::filesystem::exists(runFolder_ / kListingName));
}

}  // namespace
}  // namespace galv::test

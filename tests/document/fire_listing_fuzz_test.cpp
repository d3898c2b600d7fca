// The listing reader against listings spoiled on purpose: the stand-in kernel's listing of a
// run, cut short, with bytes flipped, with numbers far outside any column, with lines lost or
// doubled, cut at a step's end under words that may or may not be the kernel's. Every spoiled
// listing is either read whole (every step the run asked for there, with every airway of the
// mine, or, where the kernel said in its own words that it stopped, every step up to there) or
// refused with its reason; a refused one leaves the model's results exactly as they were, never
// a crash or half a run.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "platform/text/number_text.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_checks.h"

namespace galv::test {
namespace {

// One spoiling of a listing, drawn from the generator.
using Spoil = std::string (*)(const std::string& listing, std::mt19937& random);

std::size_t Anywhere(const std::string& text, std::mt19937& random) {
  return std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
}

std::string CutShort(const std::string& listing, std::mt19937& random) {
  return listing.substr(0, Anywhere(listing, random));
}

std::string FlipBytes(const std::string& listing, std::mt19937& random) {
  std::string spoiled = listing;
  const int flips = std::uniform_int_distribution<int>(1, 4)(random);
  for (int i = 0; i < flips; ++i)
    spoiled[Anywhere(spoiled, random)] =
        static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
  return spoiled;
}

// Cut at the end of a block (after its empty line), where nothing but the listing's end shows
// that something is missing.
std::string CutAtABlocksEnd(const std::string& listing, std::mt19937& random) {
  std::vector<std::size_t> ends;
  for (std::size_t at = listing.find("\n\n"); at != std::string::npos;
       at = listing.find("\n\n", at + 1))
    ends.push_back(at + 2);
  if (ends.empty()) return listing;
  return listing.substr(
      0, ends[std::uniform_int_distribution<std::size_t>(0, ends.size() - 1)(random)]);
}

// A number of the listing replaced by one no column can hold.
std::string HugeNumber(const std::string& listing, std::mt19937& random) {
  static const char* const kHuge[] = {"99999999999999999999999",
                                      "1e999",
                                      "-1e999",
                                      "nan",
                                      "inf",
                                      "2147483648",
                                      "-2147483649",
                                      "1e-999",
                                      "0x7fffffff",
                                      "123456789012345678901234567890.5"};
  std::string spoiled = listing;
  std::size_t at = Anywhere(spoiled, random);
  while (at < spoiled.size() && !std::isdigit(static_cast<unsigned char>(spoiled[at]))) ++at;
  if (at == spoiled.size()) return spoiled;
  std::size_t end = at;
  while (end < spoiled.size() && spoiled[end] != ' ' && spoiled[end] != '\n') ++end;
  const char* huge =
      kHuge[std::uniform_int_distribution<std::size_t>(0, std::size(kHuge) - 1)(random)];
  return spoiled.replace(at, end - at, huge);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

// A line lost, doubled, or made very long.
std::string ShuffleLines(const std::string& listing, std::mt19937& random) {
  std::vector<std::string> lines = Lines(listing);
  const std::size_t at = std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random);
  switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at)); break;
    case 1: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]); break;
    default: lines[at].insert(0, std::string(100000, '7')); break;
  }
  std::string spoiled;
  for (const std::string& line : lines) spoiled += line;
  return spoiled;
}

// The kernel's statement that it left the steps from that hour on out.
std::string SteadyFrom(const std::string& hours) {
  return " *** ATTENTION *** OUTPUT OF LATER STEPS\n OMITTED DUE TO THE STEADY STATE\n"
         " THE AIR HAS SETTLED\n ------\n THE LAST STEP WRITTEN IS THE ONE ABOVE\n ------\n"
         " STEADY FROM THE HOUR " +
         hours + "\n\n";
}

TEST_F(FireRunTest, ASpoiledListingIsReadWholeOrRefusedWithTheResultsKept) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::string listing = ReadBytes(folder_ / kCleanListingName);
  ASSERT_GT(listing.size(), 1000u);
  const std::filesystem::path spoiledPath = dir_ / "spoiled.tmp";
  const struct {
    const char* name;
    Spoil spoil;
    int times;
  } kinds[] = {{"cut short", &CutShort, 60},
               {"cut at a block's end", &CutAtABlocksEnd, 60},
               {"bytes flipped", &FlipBytes, 120},
               {"a huge number", &HugeNumber, 120},
               {"lines lost, doubled or long", &ShuffleLines, 60}};
  // The model's own airways (the deck numbers them first, the airways to the atmosphere after).
  const long mineAirways = static_cast<long>(Number("SELECT count(*) FROM BranchData"));
  const long maxTimeIndex = Setting("Max Time Index");
  ASSERT_GT(maxTimeIndex, 1);
  std::mt19937 random(20240611);
  int refused = 0, read = 0;
  for (const auto& kind : kinds) {
    for (int i = 0; i < kind.times; ++i) {
      const std::string spoiled = kind.spoil(listing, random);
      std::ofstream(spoiledPath, std::ios::binary | std::ios::trunc) << spoiled;
      const std::map<std::string, long> before = Stored();
      host_.messages.clear();
      bool complete = false;
      EXPECT_NO_THROW(complete = doc_.Fire().ParseSorvaOutput(spoiledPath, false))
          << kind.name << " " << i;
      if (complete) {
        ++read;
        EXPECT_TRUE(host_.messages.empty()) << kind.name << " " << i;
        // Read whole: every step the run asked for, with every airway of the mine (a spoiling
        // never makes the kernel's own statement that it stopped early).
        for (long step = 0; step <= maxTimeIndex; ++step)
          EXPECT_EQ(
              static_cast<long>(Number(
                  "SELECT count(DISTINCT AirwayID) FROM SorvaPhaseData WHERE [Time Index] = " +
                  std::to_string(step) + " AND AirwayID <= " + std::to_string(mineAirways))),
              mineAirways)
              << kind.name << " " << i << ": step " << step;
        continue;
      }
      ++refused;
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(i));
      ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
      EXPECT_NE(LastMessage().find(spoiledPath.string()), std::string::npos);
      EXPECT_EQ(Stored(), before);
    }
  }
  // Both ends were reached: the spoiling is neither always harmless nor always fatal.
  EXPECT_GT(refused, 50);
  EXPECT_GT(read, 10);
}

// Mended fault: a listing cut at a step's end was read as complete when a statement that the
// kernel left the later steps out followed the cut with an hour that could not be read (taken
// as 0) or that lay before the cut, or when "TERMINATED" stood anywhere in it; the run stored a
// few of its steps and said it had completed. Only the kernel's own words, at the cut, in their
// form, end a listing early.
TEST_F(FireRunTest, AListingCutAtAStepsEndIsReadOnlyWithTheKernelsOwnWordsThere) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::string listing = ReadBytes(folder_ / kCleanListingName);
  const int increment = Setting("Sorva Time Incr");
  ASSERT_EQ(Setting("Max Time Index"), 10);
  const auto steadyFrom = &SteadyFrom;
  const std::string terminated =
      " * ERROR * AIRWAY 2: THE AIR TEMPERATURE LEFT THE TABLES\n"
      " RUN TERMINATED\n";
  const std::filesystem::path spoiledPath = dir_ / "cut.tmp";
  // (The stand-in writes its first step twice: the lines after the repeat are passed over up
  // to the next step, so the cuts come later.)
  for (const int last : {2, 5, 9}) {
    // The listing up to the end of step `last`: up to the next step's time line.
    char next[32];
    std::snprintf(next, sizeof next, "\n TIME AT %5d MIN\n", (last + 1) * increment);
    const std::size_t cut = listing.find(next);
    ASSERT_NE(cut, std::string::npos) << next;
    const std::string head = listing.substr(0, cut + 1);
    const auto hours = [&](int step) { return FormatFixed(step * increment / 60.0, 2); };
    struct Case {
      std::string name;
      std::string tail;
      int lastStep;  // the last step the results hold; -1: refused
    };
    const Case cases[] = {
        {"an unreadable hour", steadyFrom("XX"), -1},
        {"no hour", steadyFrom(""), -1},
        {"an hour before the cut", steadyFrom(hours(last)), -1},
        {"the hour 0", steadyFrom("0.00"), -1},
        {"TERMINATED in an ordinary line", " FAN 1 TERMINATED ITS START\n\n", -1},
        {"nothing", "", -1},
        // The kernel's own words, at the cut: the results end there.
        {"the statement of the kernel", steadyFrom(hours(last + 1)), last + 1},
        {"the error report of the kernel", terminated, last},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " after step " + std::to_string(last));
      std::ofstream(spoiledPath, std::ios::binary | std::ios::trunc) << head << c.tail;
      const std::map<std::string, long> before = Stored();
      host_.messages.clear();
      const bool complete = doc_.Fire().ParseSorvaOutput(spoiledPath, false);
      if (c.lastStep < 0) {
        EXPECT_FALSE(complete);
        ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
        EXPECT_EQ(Stored(), before);
        // The hour's line, the seventh of the statement, and why.
        if (c.tail.find("HOUR XX") != std::string::npos) {
          const long hourLine = std::count(head.begin(), head.end(), '\n') + 7;
          EXPECT_NE(LastMessage().find("Line " + std::to_string(hourLine) + " gives the hour"),
                    std::string::npos)
              << LastMessage();
          EXPECT_NE(LastMessage().find("\"XX\" is not a number of hours"), std::string::npos)
              << LastMessage();
        }
        continue;
      }
      EXPECT_TRUE(complete) << LastMessage();
      EXPECT_EQ(Number("SELECT max([Time Index]) FROM SorvaPhaseData"), c.lastStep);
      // Short of the run's last step, the status says the kernel stopped early.
      EXPECT_EQ(doc_.Fire().SorvaStatusLines().back().find("stopped early") != std::string::npos,
                c.lastStep < 10)
          << doc_.Fire().SorvaStatusLines().back();
    }
  }
}

// Mended fault: the kernel's statement that it left the later steps out was taken wherever it
// stood: at the start of a listing cut after step 5 it excused the steps after as a stop, and
// between two steps of a complete listing it copied one step into the next beside that step's own
// rows (read as complete). It excuses steps after the last step only; elsewhere it is refused.
TEST_F(FireRunTest, TheStatementThatStepsWereLeftOutIsReadOnlyAfterTheLastStep) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::string listing = ReadBytes(folder_ / kCleanListingName);
  const int increment = Setting("Sorva Time Incr");
  ASSERT_EQ(Setting("Max Time Index"), 10);
  // The listing up to the end of a step: up to the next step's time line.
  const auto upToStep = [&](int last) {
    char next[32];
    std::snprintf(next, sizeof next, "\n TIME AT %5d MIN\n", (last + 1) * increment);
    const std::size_t cut = listing.find(next);
    EXPECT_NE(cut, std::string::npos) << next;
    return cut == std::string::npos ? std::string::npos : cut + 1;
  };
  const auto steadyFrom = [&](int step) {
    return SteadyFrom(FormatFixed(step * increment / 60.0, 2));
  };
  const std::size_t afterStep5 = upToStep(5);
  const std::size_t lastStepEnd = listing.find(" *** ATTENTION *** OUTPUT OF LATER STEPS");
  ASSERT_NE(lastStepEnd, std::string::npos);
  struct Case {
    const char* name;
    std::string text;
    std::size_t statementAt;  // where the statement stands in the text
    int followingStep;        // the step after the statement; -1: none, the listing is read
  };
  const std::string cut = listing.substr(0, afterStep5);
  const std::string steps = listing.substr(0, lastStepEnd);
  const Case cases[] = {
      // The temperature part, step 0, is the first to follow.
      {"at the start of a cut listing", steadyFrom(6) + cut, 0, 0},
      {"after the basic data of a cut listing",
       cut.substr(0, cut.find(" TIME AT")) + steadyFrom(6) + cut.substr(cut.find(" TIME AT")),
       cut.find(" TIME AT"), 1},
      {"between two steps of a complete listing",
       steps.substr(0, afterStep5) + steadyFrom(6) + steps.substr(afterStep5), afterStep5, 6},
      {"after the last step", steps + steadyFrom(11), lastStepEnd, -1},
  };
  const std::filesystem::path spoiledPath = dir_ / "statement.tmp";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(spoiledPath, std::ios::binary | std::ios::trunc) << c.text;
    const std::map<std::string, long> before = Stored();
    host_.messages.clear();
    const bool complete = doc_.Fire().ParseSorvaOutput(spoiledPath, false);
    // No airway's state is read twice in a step.
    EXPECT_EQ(Number("SELECT count(*) FROM (SELECT 1 FROM SorvaPhaseData GROUP BY [Time Index], "
                     "AirwayID HAVING count(*) > 1)"),
              0);
    if (c.followingStep < 0) {
      EXPECT_TRUE(complete) << LastMessage();
      EXPECT_TRUE(host_.messages.empty());
      EXPECT_EQ(Number("SELECT max([Time Index]) FROM SorvaPhaseData"), 11);
      continue;
    }
    EXPECT_FALSE(complete);
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
    EXPECT_EQ(Stored(), before);
    // The statement's "OMITTED DUE TO" line, its second, and the step after it.
    const long omittedLine =
        std::count(c.text.begin(), c.text.begin() + static_cast<std::ptrdiff_t>(c.statementAt),
                   '\n') +
        2;
    EXPECT_NE(LastMessage().find("Line " + std::to_string(omittedLine) +
                                 " says that the kernel left the later time steps out, but time "
                                 "step " +
                                 std::to_string(c.followingStep) + " follows it"),
              std::string::npos)
        << LastMessage();
    EXPECT_NE(LastMessage().find(" OMITTED DUE TO THE STEADY STATE"), std::string::npos);
  }
}

// The same statement at every block's end of a complete listing: read only after the last step,
// and never a step's rows twice.
TEST_F(FireRunTest, TheStatementThatStepsWereLeftOutAtEveryBlocksEndIsReadOnlyAfterTheLastStep) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::string listing = ReadBytes(folder_ / kCleanListingName);
  const std::size_t lastStepEnd = listing.find(" *** ATTENTION *** OUTPUT OF LATER STEPS");
  ASSERT_NE(lastStepEnd, std::string::npos);
  const std::string steps = listing.substr(0, lastStepEnd);
  // The stand-in writes its first step twice; the repeat's lines, up to the next step's time
  // line, are passed over unread.
  const std::size_t firstTime = steps.find(" TIME AT ");
  const std::string firstTimeLine =
      steps.substr(firstTime, steps.find('\n', firstTime) - firstTime);
  const std::size_t repeat = steps.find(firstTimeLine, firstTime + 1);
  ASSERT_NE(repeat, std::string::npos);
  const std::size_t afterRepeat = steps.find(" TIME AT ", repeat + 1);
  const std::size_t lastTime = steps.rfind(" TIME AT ");
  const std::string statement = SteadyFrom(FormatFixed(11 * Setting("Sorva Time Incr") / 60.0, 2));
  const std::filesystem::path spoiledPath = dir_ / "statement.tmp";
  int refused = 0, read = 0;
  for (std::size_t end = steps.find("\n\n"); end != std::string::npos;
       end = steps.find("\n\n", end + 1)) {
    const std::size_t at = end + 2;
    if (at > repeat && at <= afterRepeat) continue;
    SCOPED_TRACE("the statement at byte " + std::to_string(at));
    std::ofstream(spoiledPath, std::ios::binary | std::ios::trunc)
        << steps.substr(0, at) << statement << steps.substr(at);
    host_.messages.clear();
    const bool complete = doc_.Fire().ParseSorvaOutput(spoiledPath, false);
    EXPECT_EQ(complete, at > lastTime) << LastMessage();
    if (complete) {
      ++read;
      EXPECT_EQ(Number("SELECT count(*) FROM (SELECT 1 FROM SorvaPhaseData GROUP BY "
                       "[Time Index], AirwayID HAVING count(*) > 1)"),
                0);
    } else {
      ++refused;
      EXPECT_NE(LastMessage().find("says that the kernel left the later time steps out"),
                std::string::npos)
          << LastMessage();
    }
  }
  EXPECT_GT(refused, 20);
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace galv::test

// The fire run of the model document against the stand-in kernel (tests/fire_kernel): the deck
// written into the model's folder from the model's tables, the kernel found in its folder as the
// run starts it and waited for in the model's folder, the listing cleaned and the timing read
// back; and every way a run stops before its results are read, each told to the user with the
// previous results kept.
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fire_area.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/fire_status_strings.h"
#include "fire/kernel_deck.h"
#include "fire/kernel_files.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "fire/sorva_time_table_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/finished_process.h"
#include "tests/support/script_kernel.h"
#include "tests/support/standin_kernel.h"

namespace galv::test {
namespace {

using std::chrono::milliseconds;

TEST_F(FireRunTest, ARunWritesTheDeckRunsTheKernelAndReadsTheTimingBack) {
  Run("full");
  EXPECT_EQ(LastMessage(), kFireComplete) << ::testing::PrintToString(host_.MessageIds());
  EXPECT_EQ(host_.messages.size(), 1u);
  // The model's folder holds the run's files.
  EXPECT_EQ(folder_, model_.parent_path());
  for (const char* name : {kDeckName, kListingName, kCleanListingName, kConsoleName})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / name)) << name;
  // The kernel read the deck: three airways of the mine and two to the atmosphere junction 5.
  const std::string console = ReadBytes(folder_ / kConsoleName);
  EXPECT_NE(console.find("5 airways, 1 fans, 5 junctions, 0 sources, 0 events, 0 comment lines, "
                         "atmosphere junction 5"),
            std::string::npos)
      << console;
  const std::string deck = ReadBytes(folder_ / kDeckName);
  EXPECT_NE(deck.find(" 4,1,5,0,"), std::string::npos) << deck;
  EXPECT_NE(deck.find(" 5,4,5,0,"), std::string::npos) << deck;
  // Waited for once, under the wait cursor, with the status bar saying that the kernel runs; the
  // steps shown in the status bar.
  ASSERT_EQ(host_.outsideWaits.size(), 1u);
  EXPECT_EQ(host_.outsideWaits[0].status, kFireStatusExecuting);
  EXPECT_GT(host_.outsideWaits[0].waitDepth, 0);
  const std::vector<std::string> steps = {kFireStatusGathering,
                                          kFireStatusBuildingDeck,
                                          kFireStatusExecuting,
                                          kFireStatusFixingListing,
                                          kFireStatusReadingDeck,
                                          kFireStatusParsing,
                                          ""};
  EXPECT_EQ(host_.statusTexts, steps);
  EXPECT_EQ(host_.waitDepth, 0);
  // The timing of control card 1: a step every 30 minutes for 5 hours.
  EXPECT_EQ(Setting("Max Time Index"), 10);
  EXPECT_EQ(Setting("Sorva Time Incr"), 30);
  // The atmosphere junction was the deck's alone.
  EXPECT_EQ(Count("JunctionData"), 4);
  EXPECT_FALSE(doc_.Junctions().JunctionExists(5));
  // The results name the run's five airways, the last one the deck's own (4 -> 5); the model
  // keeps its three branches.
  EXPECT_EQ(Count("SorvaCommonData"), 5);
  EXPECT_EQ(Text("SELECT [From] || '-' || [To] FROM SorvaCommonData WHERE AirwayID = 5"), "4-5");
  EXPECT_EQ(Count("BranchData"), 3);
  // Nothing was shown to read.
  EXPECT_TRUE(host_.shownTexts.empty());
}

// Makes a folder the current folder for its lifetime.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentFolder() { std::filesystem::current_path(before_); }

 private:
  std::filesystem::path before_;
};

// The kernel's programs are looked for as the run starts them, after the deck is written.
TEST_F(FireRunTest, TheKernelIsLookedForInItsFolderNeverInTheCurrentFolder) {
  // The current folder holds a kernel and a deck template; the kernel's folder holds nothing.
  const std::filesystem::path current = MakeStandinKernelFolder(dir_ / "current");
  std::ofstream(current / kDeckTemplateName) << "NOT A CARD\n$##CC1$\n";
  ScopedCurrentFolder inCurrent(current);
  const std::filesystem::path kernel = frame_.fireKernelFolder;
  frame_.fireKernelFolder = dir_ / "empty";
  std::filesystem::create_directories(frame_.fireKernelFolder);
  Run("full");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_KERNEL_MISSING});
  EXPECT_NE(LastMessage().find("sorva0, sorva1, sorva2"), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find(frame_.fireKernelFolder.string()), std::string::npos);
  EXPECT_EQ(host_.messages.back().type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_TRUE(host_.outsideWaits.empty());
  EXPECT_EQ(host_.statusTexts.back(), kFireStatusExecuting);
  EXPECT_TRUE(std::filesystem::exists(folder_ / kDeckName));
  EXPECT_EQ(ReadBytes(folder_ / kDeckName).find("NOT A CARD"), std::string::npos);
  // With the kernel in its folder, the current folder's template is not read either.
  frame_.fireKernelFolder = kernel;
  host_.messages.clear();
  Run("full");
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(ReadBytes(folder_ / kDeckName).find("NOT A CARD"), std::string::npos);
}

TEST_F(FireRunTest, TheKernelsFolderGivesTheDeckTemplate) {
  EarlierResults();
  std::ofstream(frame_.fireKernelFolder / kDeckTemplateName)
      << "$##CC1$\nA LINE THE KERNEL DOES NOT KNOW\n$##AIRWAY$\n";
  Run("full");
  EXPECT_NE(ReadBytes(folder_ / kDeckName).find("\nA LINE THE KERNEL DOES NOT KNOW\n"),
            std::string::npos);
  // The stand-in refuses the deck loudly and writes no listing; the run goes on to the listing,
  // says that it cannot be opened, and keeps the earlier results.
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(LastMessage(), LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");
  EXPECT_NE(ReadBytes(folder_ / kConsoleName).find("malformed deck"), std::string::npos);
  ExpectEarlierResultsKept();
}

TEST_F(FireRunTest, NoToASharedOpeningStopsBeforeAnythingIsWritten) {
  // Junction 2 in the atmosphere too: two branches meet there.
  OpenToAtmosphere(2);
  host_.Answer(IDNO);
  Run("full");
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_JOIN_SHARED_OPENING});
  EXPECT_FALSE(std::filesystem::exists(folder_ / kDeckName));
  EXPECT_TRUE(host_.outsideWaits.empty());
  EXPECT_EQ(Count("JunctionData"), 4);
  // Yes joins it, once.
  host_.Answer(IDYES);
  Run("full");
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_NE(ReadBytes(folder_ / kConsoleName).find("6 airways"), std::string::npos);
}

TEST_F(FireRunTest, TheAtmosphereJunctionNeverTakesANumberADeletionGaveUp) {
  // Junction 5 made and deleted: its number waits for an undo, and the run passes over it.
  ASSERT_EQ(doc_.Junctions().CreateJunction(), 5);
  ASSERT_EQ(doc_.Junctions().DeleteJunction(5, false), 1);
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::string console = ReadBytes(folder_ / kConsoleName);
  EXPECT_NE(console.find("5 airways, 1 fans, 5 junctions, 0 sources, 0 events, 0 comment lines, "
                         "atmosphere junction 6"),
            std::string::npos)
      << console;
  EXPECT_NE(ReadBytes(folder_ / kDeckName).find(" 5,4,6,0,"), std::string::npos);
  EXPECT_EQ(Text("SELECT [From] || '-' || [To] FROM SorvaCommonData WHERE AirwayID = 5"), "4-6");
  EXPECT_EQ(Count("JunctionData"), 4);
}

TEST_F(FireRunTest, TheAtmosphereJunctionsNumberIsGivenUpUntilTheModelIsSaved) {
  // Each run gives its atmosphere junction's number up as a deletion does: the next run and a
  // new junction pass over it, until the model is saved.
  const auto atmosphereOfTheRun = [this] {
    const std::string console = ReadBytes(folder_ / kConsoleName);
    const std::string said = "atmosphere junction ";
    const std::size_t at = console.find(said);
    return at == std::string::npos ? -1 : std::atoi(console.c_str() + at + said.size());
  };
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(atmosphereOfTheRun(), 5);
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(atmosphereOfTheRun(), 6);
  EXPECT_NE(ReadBytes(folder_ / kDeckName).find(" 5,4,6,0,"), std::string::npos);
  EXPECT_EQ(Text("SELECT [From] || '-' || [To] FROM SorvaCommonData WHERE AirwayID = 5"), "4-6");
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 7);
  EXPECT_EQ(Count("JunctionData"), 5);
  // A run the user stops (No to joining a shared opening) gives its number up too.
  OpenToAtmosphere(2);
  host_.Answer(IDNO);
  Run("full");
  ASSERT_EQ(host_.MessageIds().back(), IDS_JOIN_SHARED_OPENING);
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 9);
  // Saved, the model forgets the numbers given up.
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  EXPECT_EQ(doc_.Junctions().CreateJunction(), 5);
}

TEST_F(FireRunTest, TheAtmosphereJunctionKeepsANewJunctionsHeightWhereTheOpeningHasNone) {
  // Opening 1 lies at (100, 200) with no known height, opening 4 at (0, 0, 0): the atmosphere
  // junction beside opening 1 keeps the height a new junction gets (the group's, 0 here), so
  // opening 4's airway to it has its length; opening 1's has none.
  CJunctionDataSet& set = *doc_.Tables().GetJunctionDataSet();
  ASSERT_EQ(set.SetCoordinate(1, 1, 100.0), 1);
  ASSERT_EQ(set.SetCoordinate(1, 2, 200.0), 1);
  for (int axis : {1, 2, 3}) ASSERT_EQ(set.SetCoordinate(4, axis, 0.0), 1);
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete) << ::testing::PrintToString(host_.MessageIds());
  const std::string deck = ReadBytes(folder_ / kDeckName);
  // The airway's length is its eighth field.
  const auto lengthOf = [&deck](const std::string& start) {
    const std::size_t at = deck.find("\n" + start);
    if (at == std::string::npos) return std::string("(no airway)");
    std::string line = deck.substr(at + 1, deck.find('\n', at + 1) - at - 1);
    for (int field = 0; field < 7; ++field) line.erase(0, line.find(',') + 1);
    return line.substr(0, line.find(','));
  };
  EXPECT_EQ(lengthOf(" 4,1,5,0,"), "0") << deck;
  // From (0, 0, 0) to (110, 210, 0): 237.1 m, which the deck gives in feet.
  EXPECT_EQ(lengthOf(" 5,4,5,0,"), "778") << deck;
}

TEST_F(FireRunTest, AListingThatReportsErrorsIsShownAndTheRunGoesOn) {
  // The status bar names the reading of the deck's timing while the errors are said (it named
  // the fixing of the listing).
  std::vector<std::string> statusAtMessage;
  host_.onMessage = [this, &statusAtMessage](const RecordedMessage&) {
    statusAtMessage.push_back(host_.GetStatusText());
  };
  Run("error");
  ASSERT_FALSE(statusAtMessage.empty());
  EXPECT_EQ(statusAtMessage[0], kFireStatusReadingDeck);
  // The steps in order (the parse's line-by-line progress follows, after a listing that reports
  // errors).
  const std::vector<std::string> steps = {kFireStatusGathering,   kFireStatusBuildingDeck,
                                          kFireStatusExecuting,   kFireStatusFixingListing,
                                          kFireStatusReadingDeck, kFireStatusParsing};
  ASSERT_GT(host_.statusTexts.size(), steps.size());
  EXPECT_EQ(
      std::vector<std::string>(host_.statusTexts.begin(), host_.statusTexts.begin() + steps.size()),
      steps);
  EXPECT_EQ(host_.statusTexts.back(), "");
  ASSERT_EQ(host_.shownTexts.size(), 1u);
  EXPECT_NE(host_.shownTexts[0].first.find((folder_ / kCleanListingName).string()),
            std::string::npos);
  EXPECT_EQ(host_.shownTexts[0].second, ReadBytes(folder_ / kCleanListingName));
  EXPECT_NE(host_.shownTexts[0].second.find("TERMINATED"), std::string::npos);
  // The errors said, the run ends as any run that read its listing (which ends after its second
  // step).
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[0].text, kFireCompletedWithErrors);
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK));
  EXPECT_EQ(host_.messages[1].text, kFireComplete);
  EXPECT_EQ(host_.messages[1].type, static_cast<unsigned>(MB_OK));
  EXPECT_EQ(doc_.Fire().ResultSteps().last, 2);
}

TEST_F(FireRunTest, TheDecksTimingIsReadBackBeforeTheListingsErrorsAreShown) {
  // The kernel takes the deck away (a folder takes its name) and reports errors: the deck's
  // message comes while the status names the reading of the deck, before the listing and the
  // errors' message.
  struct Seen {
    std::string status;
    std::size_t listingsShown;
  };
  std::vector<Seen> seen;
  host_.onMessage = [this, &seen](const RecordedMessage&) {
    seen.push_back({host_.GetStatusText(), host_.shownTexts.size()});
  };
  Run("error+deckgone");
  ASSERT_TRUE(std::filesystem::is_directory(folder_ / kDeckName));
  ASSERT_EQ(host_.messages.size(), 3u) << ::testing::PrintToString(host_.MessageIds());
  EXPECT_EQ(host_.messages[0].stringId, IDS_FILE_OPEN_FAILED);
  EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_FILE_OPEN_FAILED) + "\nIs a directory");
  EXPECT_EQ(seen[0].status, kFireStatusReadingDeck);
  EXPECT_EQ(seen[0].listingsShown, 0u);
  EXPECT_EQ(host_.messages[1].text, kFireCompletedWithErrors);
  EXPECT_EQ(seen[1].status, kFireStatusReadingDeck);
  EXPECT_EQ(seen[1].listingsShown, 1u);
  // The run goes on: the control card's timing and the results are stored.
  EXPECT_EQ(host_.messages[2].text, kFireComplete);
  EXPECT_EQ(Setting("Max Time Index"), 10);
  EXPECT_EQ(Setting("Sorva Time Incr"), 30);
  EXPECT_GT(Count("SorvaCommonData"), 0);
}

// Mended fault: a run whose kernel stopped early without reporting an error (its statement that
// it left the later steps out) said "Sorva execution complete", and the fire status named every
// step the run asked for, though the results held 5 of its 11. A kernel that reported its error
// has said so ("Sorva execution completed with errors."), and its run ends as complete.
TEST_F(FireRunTest, AKernelThatStoppedEarlyIsReportedAsStoppingEarlyNamingTheLastTimeRead) {
  struct Case {
    const char* mode;
    const char* lastStep;
    const char* lastTime;
    bool stoppedEarlySaid;
  };
  const Case cases[] = {
      {"error", "2", "60 MIN", false},
      // Three steps, then the statement that the steps from the hour 2.00 were left out: the
      // third step's rows stand for the fourth.
      {"quasi", "4", "120 MIN", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    host_.messages.clear();
    Run(c.mode);
    ASSERT_EQ(Setting("Max Time Index"), 10);
    ASSERT_FALSE(host_.messages.empty());
    if (c.stoppedEarlySaid) {
      EXPECT_EQ(LastMessage(), FormatString3(LoadResString(IDS_FIRE_RUN_STOPPED_EARLY), c.lastStep,
                                             c.lastTime, "10"));
      EXPECT_EQ(LastMessage().rfind("Sorva execution stopped early", 0), 0u) << LastMessage();
    } else {
      EXPECT_EQ(LastMessage(), kFireComplete);
    }
    EXPECT_EQ(
        doc_.Fire().SorvaStatusLines().back(),
        FormatString3(LoadResString(IDS_SORVA_STATUS_STOPPED_EARLY), c.lastStep, c.lastTime, "10"));
    EXPECT_EQ(Text("SELECT max([Time Index]) FROM SorvaPhaseData"), c.lastStep);
    // The views' time steps end there too, at the time the listing gave it.
    const FireResultSteps steps = doc_.Fire().ResultSteps();
    EXPECT_EQ(FormatInt(steps.last), c.lastStep);
    EXPECT_EQ(FireStepTimeText(steps, steps.last), c.lastTime);
  }
  // A run that holds every step is complete, and its status says so.
  host_.messages.clear();
  Run("full");
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(doc_.Fire().ResultSteps().last, 10);
  EXPECT_EQ(doc_.Fire().SorvaStatusLines().back(),
            FormatString1(LoadResString(IDS_SORVA_STATUS_RESULTS), "10"));
}

TEST_F(FireRunTest, TheCleanedListingHasNoCtrlZ) {
  Run("ctrlz");
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_NE(ReadBytes(folder_ / kListingName).find('\x1A'), std::string::npos);
  const std::string cleaned = ReadBytes(folder_ / kCleanListingName);
  EXPECT_EQ(cleaned.size(), ReadBytes(folder_ / kListingName).size());
  EXPECT_EQ(cleaned.find('\x1A'), std::string::npos);
}

// Mended fault: after 30 minutes the kernel was left running. It is ended with everything it
// started; the run says that it timed out and goes on with the listing the kernel wrote.
TEST_F(FireRunTest, AKernelPastItsTimeIsEndedAndTheRunGoesOnWithItsListing) {
  EarlierResults();
  // Long enough for the stand-in to have started its helper on a busy machine (a sanitizer's
  // build among other tests): a stage ended before that leaves no helper to look for.
  const milliseconds timeout(3000);
  doc_.Fire().SetSorvaTimeout(timeout);
  // The stand-in writes the start of its listing, then hangs.
  const auto took = Run("hang");
  // Ended by its time limit, not by its own end. How soon after the limit a busy machine lets
  // it end is no part of the test.
  EXPECT_GE(took, timeout);
  EXPECT_LT(took, timeout + std::chrono::seconds(60));
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{0, IDS_FIRE_LISTING_REFUSED}));
  EXPECT_EQ(host_.messages[0].text, kFireTimedOut);
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
  // The listing, read as the kernel left it, stops part-way: the earlier results stay.
  EXPECT_NE(LastMessage().find("stops part-way"), std::string::npos) << LastMessage();
  const long helper = StandinHelperProcess(folder_);
  ASSERT_GT(helper, 0);
  EXPECT_TRUE(EndsSoon(helper));
  EXPECT_TRUE(std::filesystem::exists(folder_ / kCleanListingName));
  ExpectEarlierResultsKept();
}

// A kernel whose stage fails goes on to the listing, read as the kernel left it: a listing cut
// short is refused, a listing the kernel did not write cannot be opened, and the previous
// results stay. Mended fault: a listing left by an earlier run was read as this run's.
TEST_F(FireRunTest, AKernelThatFailsGoesOnToTheListingItLeft) {
  struct Case {
    const char* name;
    const char* mode;  // the stand-in's, or nullptr: a kernel of three stages that do nothing
    unsigned message;
    std::string text;  // in the message
  };
  const Case cases[] = {
      {"a stage that fails after a cut listing", "crash", IDS_FIRE_LISTING_REFUSED,
       "stops part-way"},
      {"no listing (the earlier one removed by the first stage)", "nolisting", IDS_FILE_OPEN_FAILED,
       LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory"},
      {"the earlier run's listing left as it was", nullptr, IDS_FIRE_KERNEL_NO_LISTING,
       (folder_ / kListingName).string()},
  };
  const std::filesystem::path kernel = frame_.fireKernelFolder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EarlierResults();
    std::ofstream(folder_ / kListingName) << "AN EARLIER RUN'S LISTING\n";
    frame_.fireKernelFolder =
        c.mode != nullptr ? kernel : MakeScriptKernelFolder(dir_ / "idle", "");
    host_.messages.clear();
    Run(c.mode != nullptr ? c.mode : "full");
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message});
    EXPECT_NE(LastMessage().find(c.text), std::string::npos) << LastMessage();
    ExpectEarlierResultsKept();
  }
  EXPECT_NE(LastMessage().find((folder_ / kConsoleName).string()), std::string::npos)
      << LastMessage();
  EXPECT_EQ(ReadBytes(folder_ / kListingName), "AN EARLIER RUN'S LISTING\n");
}

// Mended fault: a kernel that could not be started ended the run without a word.
TEST_F(FireRunTest, AKernelThatCannotStartIsReported) {
  const std::filesystem::path stage = frame_.fireKernelFolder / "sorva0";
  std::filesystem::remove(stage);
  std::ofstream(stage) << "not a program\n";
  std::filesystem::permissions(stage, std::filesystem::perms::owner_all);
  Run("full");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_KERNEL_START_FAILED});
  EXPECT_NE(LastMessage().find(stage.string()), std::string::npos) << LastMessage();
  EXPECT_TRUE(host_.outsideWaits.empty());
  EXPECT_TRUE(std::filesystem::exists(folder_ / kDeckName));
}

TEST_F(FireRunTest, TheModelsCommentsGoInAsCommentLines) {
  doc_.Tables().GetSRParametersDataSet()->SetComments(
      "Study of a fire at the fan\n  9 9 0 0 0  75.0 20 20 1 30 5 -1 1 0  0.074\n 9,1,2");
  Run("full");
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_NE(ReadBytes(folder_ / kConsoleName).find("3 comment lines"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder_ / kDeckName).rfind("$Study of a fire at the fan\n$  9 9 0", 0), 0u);
}

// A fire source on junctions no branch joins goes out on airway 0, which the kernel judges (the
// stand-in refuses it). An event on a branch the model lacks refuses the deck, and the run says
// that the deck was not made.
TEST_F(FireRunTest, FireInputOnBranchesTheModelLacksGoesOutOnAirwayZeroOrRefusesTheDeck) {
  CSRContaminantsDataSet& sources = *doc_.Tables().GetSRContaminantsDataSet();
  const std::int32_t source = sources.AddNew(99);
  sources.Edit();
  sources.m_nFrom = 7;
  sources.m_nTo = 8;
  sources.Update();
  Run("full");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_NE(ReadBytes(folder_ / kDeckName).find("\n0,3,0,"), std::string::npos);
  EXPECT_NE(ReadBytes(folder_ / kConsoleName).find("an event on no airway: 0"), std::string::npos);

  std::int32_t branch = 0;
  FieldValueLists lists;
  ASSERT_TRUE(sources.DeleteRecord(source, &branch, &lists));
  std::filesystem::remove(folder_ / kDeckName);
  doc_.Tables().GetSorvaTimeTableDataSet()->AddNew(99);
  host_.messages.clear();
  host_.outsideWaits.clear();
  Run("full");
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FIRE_DECK_REFUSED, 0}));
  EXPECT_NE(host_.messages[0].text.find("event at 0 minutes"), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(LastMessage(), kFireDeckFailed);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kDeckName));
  EXPECT_TRUE(host_.outsideWaits.empty());
}

// Mended fault: a junction numbered 10000 (the model allows it) ran the kernel to the end, and
// only the listing's reading refused the run, as the listing numbers junctions up to 9999.
TEST_F(FireRunTest, AJunctionNumberTheKernelCannotListRefusesTheRunBeforeItStarts) {
  ASSERT_EQ(doc_.Tables().GetJunctionDataSet()->AddJunction(10000, COORD_UNSET, COORD_UNSET,
                                                            COORD_UNSET, -1),
            10000);
  Run("full");
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FIRE_MODEL_TOO_LARGE, 0}));
  EXPECT_NE(host_.messages[0].text.find("Junction 10000 has a number above 9999"),
            std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(LastMessage(), kFireDeckFailed);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kDeckName));
  EXPECT_TRUE(host_.outsideWaits.empty());
}

TEST_F(FireRunTest, LinksPlacedAtTheRunsFileNamesAreNotWrittenThrough) {
  const std::filesystem::path precious = dir_ / "precious";
  std::ofstream(precious) << "precious";
  for (const char* name : {kDeckName, kCleanListingName, kConsoleName})
    std::filesystem::create_symlink(precious, folder_ / name);
  Run("full");
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(ReadBytes(precious), "precious");
  for (const char* name : {kDeckName, kCleanListingName, kConsoleName})
    EXPECT_FALSE(std::filesystem::is_symlink(folder_ / name)) << name;
}

// A deck that cannot be made is said as a file that cannot be opened, with the system's text on a
// line of its own, and then "Failed to create input file".
TEST_F(FireRunTest, ADeckThatCouldNotBeMadeIsToldAndThenTheRunSaysTheDeckFailed) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  std::filesystem::remove(folder_ / kDeckName);
  host_.messages.clear();
  {
    FileSizeLimit full(100);
    Run("full");
  }
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FILE_OPEN_FAILED, 0}));
  EXPECT_EQ(host_.messages[0].text,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(EFBIG));
  EXPECT_EQ(host_.messages[1].text, kFireDeckFailed);
  EXPECT_EQ(host_.messages[1].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));

  // The kernel's deck template is refused (a link, read without following it).
  const std::filesystem::path deckTemplate = frame_.fireKernelFolder / kDeckTemplateName;
  std::filesystem::remove(deckTemplate);
  std::filesystem::create_symlink(dir_ / "elsewhere.dat", deckTemplate);
  host_.messages.clear();
  Run("full");
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FILE_OPEN_FAILED, 0}));
  EXPECT_EQ(host_.messages[0].text.rfind(LoadResString(IDS_FILE_OPEN_FAILED) + "\n", 0), 0u)
      << host_.messages[0].text;
  EXPECT_EQ(host_.messages[0].text.find(deckTemplate.string()), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(LastMessage(), kFireDeckFailed);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kDeckName));
  EXPECT_TRUE(std::filesystem::is_symlink(deckTemplate));
}

// A kernel's folder without a deck template is given the default one, which the run then reads;
// when the folder cannot take it, the run says so and makes no deck.
TEST_F(FireRunTest, AKernelFolderWithoutATemplateIsGivenTheDefaultOne) {
  const std::filesystem::path deckTemplate = frame_.fireKernelFolder / kDeckTemplateName;
  std::filesystem::remove(deckTemplate);
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(ReadBytes(deckTemplate), std::string(kDefaultDeckTemplate));
  // The template written is the folder's own from then on.
  std::ofstream(deckTemplate) << "$##CC1$\nA LINE OF THE FOLDER'S OWN TEMPLATE\n";
  Run("full");
  EXPECT_NE(ReadBytes(folder_ / kDeckName).find("A LINE OF THE FOLDER'S OWN TEMPLATE"),
            std::string::npos);

  // A disk too full for the default template.
  std::filesystem::remove(deckTemplate);
  host_.messages.clear();
  {
    FileSizeLimit full(100);
    Run("full");
  }
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FILE_OPEN_FAILED, 0}));
  EXPECT_EQ(host_.messages[0].text,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(EFBIG));
  EXPECT_EQ(LastMessage(), kFireDeckFailed);
  EXPECT_FALSE(std::filesystem::exists(deckTemplate));
  // The deck of the run before is left as it was.
  EXPECT_NE(ReadBytes(folder_ / kDeckName).find("A LINE OF THE FOLDER'S OWN TEMPLATE"),
            std::string::npos);
}

TEST_F(FireRunTest, ViewOutputShowsTheKernelsListing) {
  doc_.Fire().OnViewSorvaOutput();
  // No listing yet: message 875, a line feed and the system's text.
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(LastMessage(), LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(ENOENT));
  EXPECT_TRUE(host_.shownTexts.empty());
  Run("full");
  doc_.Fire().OnViewSorvaOutput();
  ASSERT_EQ(host_.shownTexts.size(), 1u);
  EXPECT_NE(host_.shownTexts[0].first.find((folder_ / kListingName).string()), std::string::npos);
  EXPECT_EQ(host_.shownTexts[0].second, ReadBytes(folder_ / kListingName));
}

// Mended fault: Fire > View Output on a sorva.out that was a FIFO blocked the program for ever,
// and a listing of any size was taken into memory whole.
TEST_F(FireRunTest, ViewOutputRefusesAListingThatIsNoFileOrTooLarge) {
  const std::filesystem::path listing = folder_ / kListingName;
  std::filesystem::remove(listing);
  ASSERT_EQ(::mkfifo(listing.c_str(), 0600), 0);
  doc_.Fire().OnViewSorvaOutput();
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(LastMessage(),
            LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + LoadResString(IDS_FILE_NOT_REGULAR));
  std::filesystem::remove(listing);
  std::ofstream(listing).close();
  std::filesystem::resize_file(listing, kMaxListingBytes + 1);  // sparse: nothing written
  host_.messages.clear();
  doc_.Fire().OnViewSorvaOutput();
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_NE(LastMessage().find(std::to_string(kMaxListingBytes)), std::string::npos)
      << LastMessage();
  EXPECT_TRUE(host_.shownTexts.empty());
}

TEST_F(FireRunTest, AModelNeverSavedRunsInItsWorkingFolder) {
  CGalvwinDoc untitled;
  ASSERT_TRUE(NewModel(untitled, 1));
  ASSERT_TRUE(untitled.GetPathName().empty());
  const std::filesystem::path folder = untitled.Fire().GetFireRunFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder, untitled.GetWorkingCopyPath().parent_path());
  ASSERT_GT(untitled.Branches().AddBranch(1, 2), 0);
  SetStandinKernelMode(folder, "full");
  host_.messages.clear();
  untitled.Fire().OnRunSorva();
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_TRUE(std::filesystem::exists(folder / kDeckName));
  EXPECT_TRUE(std::filesystem::exists(folder / kCleanListingName));
}

}  // namespace
}  // namespace galv::test

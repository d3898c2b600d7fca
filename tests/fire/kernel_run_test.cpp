// A run of the fire kernel (the stand-in of tests/fire_kernel in its place): the three stages in
// order in the run's folder, their console output gathered, a stage that fails followed by the
// next as in a batch, a stage that cannot start ending the run with its reason, and a run past
// its time ended whole.
#include "fire/kernel_run.h"

#include <gtest/gtest.h>

#include "tests/fire/kernel_run_fixture.h"

namespace galv::test {
namespace {

TEST_F(KernelRunTest, TheStagesRunInOrderInTheRunsFolder) {
  RunToItsEnd();
  EXPECT_EQ(run_.State(), KernelRunState::kFinished);
  const std::string console = Console();
  const std::size_t stage0 = console.find("stand-in kernel sorva0: in " + runFolder_.string());
  const std::size_t stage1 = console.find(
      "stand-in kernel sorva1: mode full, 4 airways, 2 fans, "
      "5 junctions, 2 sources, 6 events, 2 comment lines, "
      "atmosphere junction 5");
  const std::size_t stage2 = console.find("stand-in kernel sorva2: in ");
  EXPECT_NE(stage0, std::string::npos) << console;
  EXPECT_NE(stage1, std::string::npos) << console;
  EXPECT_NE(stage2, std::string::npos) << console;
  EXPECT_LT(stage0, stage1);
  EXPECT_LT(stage1, stage2);
  EXPECT_TRUE(std::filesystem::is_regular_file(runFolder_ / kListingName));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "injected"));
  EXPECT_FALSE(std::filesystem::exists(runFolder_ / "injected"));
}

TEST_F(KernelRunTest, AStageThatFailsIsFollowedByTheNextAsInABatch) {
  struct Case {
    const char* mode;
    const char* console;  // what a failing stage says
    int failures;         // how many stages say it
  };
  const Case cases[] = {
      // sorva1 writes a listing of its basic data alone and ends with status 3.
      {"crash", "crashing as asked", 1},
      // Every stage ends with status 2, each after the one before.
      {"nonsense", "unknown mode \"nonsense\"", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SetStandinKernelMode(runFolder_, c.mode);
    RunToItsEnd();
    EXPECT_EQ(run_.State(), KernelRunState::kFinished);
    EXPECT_EQ(run_.StageProgram(), "sorva2");
    const std::string console = Console();
    int said = 0;
    for (std::size_t at = console.find(c.console); at != std::string::npos;
         at = console.find(c.console, at + 1))
      ++said;
    EXPECT_EQ(said, c.failures) << console;
    if (c.failures == 1) {
      EXPECT_NE(console.find("stand-in kernel sorva2: in"), std::string::npos) << console;
    }
  }
}

TEST_F(KernelRunTest, AMalformedDeckFailsTheKernelLoudly) {
  std::string deck = GoldenDeck();
  deck.replace(deck.find(kGoldenDeckLines[3]), kGoldenDeckLines[3].size(), " 1,1,2");
  std::ofstream(runFolder_ / kDeckName, std::ios::binary) << deck;
  RunToItsEnd();
  EXPECT_EQ(run_.State(), KernelRunState::kFinished);
  EXPECT_NE(Console().find("malformed deck: line 4: an airway card has 3 fields"),
            std::string::npos)
      << Console();
  EXPECT_NE(Console().find("stand-in kernel sorva2: "), std::string::npos) << Console();
  EXPECT_FALSE(std::filesystem::exists(runFolder_ / kListingName));
}

TEST_F(KernelRunTest, AStageThatCannotStartIsNamed) {
  std::filesystem::remove(setup_.kernelFolder / "sorva2");
  EXPECT_EQ(MissingKernelPrograms(setup_.kernelFolder), std::vector<std::string>{"sorva2"});
  RunToItsEnd();
  EXPECT_EQ(run_.State(), KernelRunState::kStartFailed);
  EXPECT_EQ(run_.StageProgram(), "sorva2");
  EXPECT_NE(run_.Error().find((setup_.kernelFolder / "sorva2").string()), std::string::npos)
      << run_.Error();
  EXPECT_TRUE(MissingKernelPrograms(dir_ / "empty").size() == 3);
}

// The helper of the hanging stand-in, the run kept going meanwhile (0 when there is none).
long HelperOf(KernelRun& run, const std::filesystem::path& runFolder) {
  for (int tries = 0; tries < 300; ++tries) {
    run.Poll();
    if (const long helper = StandinHelperProcess(runFolder); helper > 0) return helper;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return 0;
}

TEST_F(KernelRunTest, AKernelPastItsTimeIsEndedWithItsHelpers) {
  SetStandinKernelMode(runFolder_, "hang");
  // Long enough for the stand-in to have started its helper on a busy machine (a sanitizer's
  // build among other tests): a stage ended before that leaves no helper to look for.
  const milliseconds timeout(3000);
  setup_.timeout = timeout;
  const auto start = Clock::now();
  ASSERT_TRUE(run_.Start(setup_)) << run_.Error();
  const long helper = HelperOf(run_, runFolder_);
  ASSERT_GT(helper, 0);
  // The stand-in hangs for ever: only its time limit ends the run. How soon after the limit a
  // busy machine lets it end is no part of the test; a run that is never ended fails it.
  const auto giveUp = start + timeout + std::chrono::seconds(60);
  bool ended = false;
  while (!(ended = run_.Poll()) && Clock::now() < giveUp)
    std::this_thread::sleep_for(milliseconds(10));
  const auto took = Clock::now() - start;
  ASSERT_TRUE(ended) << "the run went on past its time";
  EXPECT_EQ(run_.State(), KernelRunState::kTimedOut);
  EXPECT_EQ(run_.StageProgram(), "sorva1");
  EXPECT_GE(took, timeout) << "the run was ended before its time";
  EXPECT_TRUE(EndsSoon(helper)) << "the kernel's helper " << helper << " outlived the run";
}

}  // namespace
}  // namespace galv::test

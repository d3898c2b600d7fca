// What a stage of the fire kernel does to the run around it: the processes it leaves are ended
// when it ends, and a stage that removes the run's folder or the model's file stops the run,
// naming what is gone. The stages are shell scripts (tests/support/script_kernel.h).
#include <sys/prctl.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/fire/kernel_run_fixture.h"
#include "tests/support/script_kernel.h"

namespace galv::test {
namespace {

// Mended fault: the processes a stage started in the background kept running after the run,
// whatever the stage's end; one in a session of its own escaped even the time limit and Cancel.
TEST_F(KernelRunTest, NothingAStageStartedOutlivesTheStage) {
  struct Case {
    const char* end;
    KernelRunState state;
  };
  const Case cases[] = {
      {"exit 0", KernelRunState::kFinished},
      {"exit 4", KernelRunState::kStageFailed},
      {"kill -KILL $$", KernelRunState::kStageFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    for (const char* name : {"plain.pid", "stubborn.pid", "setsid.pid", "inner.pid"})
      std::filesystem::remove(runFolder_ / name);
    // The second stage looks for the first one's helpers: none may be left by then.
    setup_.kernelFolder = MakeScriptKernelFolder(
        dir_ / "scripts", StartHelpersScript() + c.end,
        "for f in *.pid; do kill -0 $(cat $f) 2>/dev/null && echo \"left: $f\"; done; true");
    RunToItsEnd();
    EXPECT_EQ(run_.State(), c.state) << Console();
    EXPECT_EQ(run_.StageProgram(), c.state == KernelRunState::kFinished ? "sorva2" : "sorva0");
    for (const long helper : HelperIds(runFolder_)) {
      ASSERT_GT(helper, 0);
      EXPECT_TRUE(ProcessIsGone(helper)) << "the helper " << helper << " outlived its stage";
    }
    EXPECT_EQ(Console().find("left:"), std::string::npos) << Console();
    int subreaper = 0;
    ::prctl(PR_GET_CHILD_SUBREAPER, &subreaper, 0, 0, 0);
    EXPECT_EQ(subreaper, 0) << "the program stayed the subreaper after the run";
    std::filesystem::remove_all(dir_ / "scripts");
  }
}

// Mended fault: a stage that removed the run's folder (and the model's file in it) was followed
// by the next stage, whose start failed, and the message blamed that start.
TEST_F(KernelRunTest, AStageThatRemovesTheRunsFolderOrAKeptFileStopsTheRun) {
  const std::filesystem::path model = runFolder_ / "mine.gmd";
  struct Case {
    const char* script;
    std::filesystem::path missing;
  };
  const Case cases[] = {
      {"rm -rf \"$PWD\"", runFolder_},
      {"rm -f mine.gmd", model},
      // Whatever else a failing stage says, the folder that went is what the user hears of.
      {"rm -rf \"$PWD\"; exit 3", runFolder_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::filesystem::create_directories(runFolder_);
    std::ofstream(runFolder_ / kDeckName, std::ios::binary) << GoldenDeck();
    std::ofstream(model) << "model";
    const std::filesystem::path ran = dir_ / "sorva1 ran";
    std::filesystem::remove(ran);
    setup_.kernelFolder =
        MakeScriptKernelFolder(dir_ / "scripts", c.script, "touch '" + ran.string() + "'");
    setup_.keptFiles = {model};
    RunToItsEnd();
    EXPECT_EQ(run_.State(), KernelRunState::kFilesGone);
    EXPECT_EQ(run_.MissingPath(), c.missing);
    EXPECT_EQ(run_.StageProgram(), "sorva0");
    EXPECT_FALSE(std::filesystem::exists(ran)) << "the run went on after its folder went";
    std::filesystem::remove_all(dir_ / "scripts");
  }
}

}  // namespace
}  // namespace galv::test

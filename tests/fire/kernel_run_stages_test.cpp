// What a stage of the fire kernel does to the run around it: the processes it leaves are ended
// when it ends (also those that cleared their environment and left its group or session, and
// those that ended already), the program's other children are left alone, and a stage that
// removes the run's folder leaves the next one unable to start. The stages are shell scripts
// (tests/support/script_kernel.h).
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "tests/fire/kernel_run_fixture.h"
#include "tests/support/script_kernel.h"

namespace galv::test {
namespace {

// Mended fault: the processes a stage started in the background kept running after the run,
// whatever the stage's end; one in a session of its own escaped even the time limit.
TEST_F(KernelRunTest, NothingAStageStartedOutlivesTheStage) {
  for (const char* end : {"exit 0", "exit 4", "kill -KILL $$"}) {
    SCOPED_TRACE(end);
    for (const char* name : {"plain.pid", "stubborn.pid", "setsid.pid", "inner.pid"})
      std::filesystem::remove(runFolder_ / name);
    // The second stage looks for the first one's helpers: none may be left by then.
    setup_.kernelFolder = MakeScriptKernelFolder(
        dir_ / "scripts", StartHelpersScript() + end,
        "for f in *.pid; do kill -0 $(cat $f) 2>/dev/null && echo \"left: $f\"; done; "
        "echo looked; true");
    RunToItsEnd();
    // The second stage ran after the first, whatever its end.
    EXPECT_EQ(run_.State(), KernelRunState::kFinished) << Console();
    EXPECT_NE(Console().find("looked"), std::string::npos) << Console();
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

// A run of a stage that leaves a helper behind, beside children of the program's own that the
// end of the stage must leave alone: plain children started before the run and while it runs
// (one of each still running, one of each ended and not yet reaped), and a child process of its
// own (not a stage) whose helper left its session with a cleared environment.
class StageHelperTest : public KernelRunTest {
 protected:
  // The helper: writes its id into helper.pid in its current folder, then sleeps as long as its
  // argument says (its id stays that of the sleep).
  std::filesystem::path Helper() {
    const std::filesystem::path helper = dir_ / "helper";
    if (!std::filesystem::exists(helper)) {
      std::ofstream(helper) << "#!/bin/sh\necho $$ > helper.pid\nexec /bin/sleep \"$1\"\n";
      std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    }
    return helper;
  }
  // `start` starts the helper (the word HELPER stands for its path); the stage then waits until
  // the helper has written its id, and ends.
  void RunStageThatLeavesAHelper(std::string start, const std::string& thenWait = "") {
    const std::string helper = "'" + Helper().string() + "'";
    for (std::size_t at = start.find("HELPER"); at != std::string::npos; at = start.find("HELPER"))
      start.replace(at, 6, helper);
    std::filesystem::remove(runFolder_ / "helper.pid");
    setup_.kernelFolder = MakeScriptKernelFolder(
        dir_ / "scripts", start + "\nwhile [ ! -s helper.pid ]; do sleep 0.01; done\n" + thenWait);

    const std::set<pid_t> endedBefore = EndedUnreapedChildren();
    const pid_t runningBefore = StartChild(false);
    const pid_t endedBeforeRun = StartChild(true);
    const std::filesystem::path otherFolder = dir_ / "other";
    std::filesystem::create_directories(otherFolder);
    std::filesystem::remove(otherFolder / "helper.pid");
    ChildProcess other;
    ChildProcessLaunch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"-c", "env -i setsid '" + Helper().string() + "' 30 & wait"};
    launch.workingFolder = otherFolder;
    launch.grace = milliseconds(300);
    std::string error;
    ASSERT_TRUE(other.Start(launch, error)) << error;
    const long otherHelper = ReadHelperId(otherFolder);

    ASSERT_TRUE(run_.Start(setup_)) << run_.Error();
    const pid_t runningDuring = StartChild(false);
    const pid_t endedDuring = StartChild(true);
    while (!run_.Poll()) std::this_thread::sleep_for(milliseconds(10));
    EXPECT_EQ(run_.State(), KernelRunState::kFinished) << Console();
    helper_ = ReadHelperId(runFolder_);
    EXPECT_GT(helper_, 0) << "the helper wrote no id";
    if (helper_ > 0) {
      EXPECT_TRUE(ProcessIsGone(helper_)) << "the helper outlived its stage";
    }

    // No process of the stage's is left ended and unreaped; the program's own ended children are
    // still there to be reaped by their owner.
    std::set<pid_t> expected = endedBefore;
    expected.insert({endedBeforeRun, endedDuring});
    for (const pid_t ended : EndedUnreapedChildren())
      EXPECT_EQ(expected.count(ended), 1u) << "the process " << ended << " was left a zombie";
    for (const pid_t ended : {endedBeforeRun, endedDuring}) {
      int status = 0;
      EXPECT_EQ(::waitpid(ended, &status, 0), ended) << "the program's child was reaped";
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    }
    // The program's running children run on, still its own to end and wait for.
    for (const pid_t running : {runningBefore, runningDuring}) {
      int status = 0;
      EXPECT_EQ(::waitpid(running, &status, WNOHANG), 0) << running << " was ended or reaped";
      ::kill(running, SIGKILL);
      EXPECT_EQ(::waitpid(running, &status, 0), running);
    }
    EXPECT_FALSE(other.Poll()) << "the other child process was ended";
    ASSERT_GT(otherHelper, 0);
    EXPECT_EQ(::kill(static_cast<pid_t>(otherHelper), 0), 0)
        << "the other child's helper was ended";
    // Its own end takes its helper with it.
    other.Cancel();
    EXPECT_TRUE(ProcessIsGone(otherHelper)) << "the other child's helper outlived its cancel";
    int subreaper = 0;
    ::prctl(PR_GET_CHILD_SUBREAPER, &subreaper, 0, 0, 0);
    EXPECT_EQ(subreaper, 0) << "the program stayed the subreaper after the run";
    std::filesystem::remove_all(dir_ / "scripts");
  }

  // A child of the program's own: sleeps, or ends at once with status 3.
  static pid_t StartChild(bool endAtOnce) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!endAtOnce) ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
      ::_exit(3);
    }
    EXPECT_GT(pid, 0);
    return pid;
  }
  static long ReadHelperId(const std::filesystem::path& folder) {
    for (int tries = 0; tries < 500; ++tries) {
      std::ifstream in(folder / "helper.pid");
      long pid = 0;
      if (in >> pid && pid > 0) return pid;
      std::this_thread::sleep_for(milliseconds(10));
    }
    return 0;
  }

  long helper_ = 0;
};

// Mended fault: a helper that cleared its environment and left the stage's group (a session or a
// group of its own, at once or through a process that ended) kept running after the stage ended,
// also when it ignored the request to end.
TEST_F(StageHelperTest, AHelperThatClearedItsEnvironmentAndLeftTheGroupOutlivedItsStage) {
  const char* const cases[] = {
      "env -i setsid HELPER 30 &",
      "trap '' TERM; env -i setsid HELPER 30 &",
      // A group of its own in the stage's session.
      "env -i perl -e 'setpgrp(0, 0); exec @ARGV' HELPER 30 &",
      // Through a double fork: the process between ends at once.
      "env -i sh -c 'setsid \"$0\" 30 & exit 0' HELPER &",
      "trap '' TERM; env -i setsid -f HELPER 30",
  };
  for (const char* start : cases) {
    SCOPED_TRACE(start);
    RunStageThatLeavesAHelper(start);
  }
}

// Mended fault: a short helper that cleared its environment and left the stage's session was
// left running, and when it ended it stayed an ended, unreaped child of the program; so did one
// that ended before its stage did.
TEST_F(StageHelperTest, AShortHelperThatLeftItsStageStayedAZombieOfTheProgram) {
  {
    SCOPED_TRACE("ends after the stage");
    RunStageThatLeavesAHelper("env -i setsid HELPER 2 &");
  }
  {
    SCOPED_TRACE("ended before the stage");
    RunStageThatLeavesAHelper("env -i setsid -f HELPER 0",
                              "p=$(cat helper.pid)\n"
                              "while [ -e /proc/$p ] && ! grep -q ') Z' /proc/$p/stat; do "
                              "sleep 0.01; done\n");
  }
}

// Mended fault: a helper that cleared its environment and moved into the program's own process
// group was taken for a child of the program's own: it ran on after its stage, and when it ended
// it stayed a zombie of the program (every time, with a helper that moves at once).
TEST_F(StageHelperTest, AHelperThatMovedIntoTheProgramsGroupOutlivedItsStage) {
  // A look at the stage's processes that falls in the moment the helper's parent lives catches
  // it even so: a few rounds.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    RunStageThatLeavesAHelper("exec '" + GroupJoinerProgram().string() + "' " +
                              std::to_string(::getpgrp()) + " helper.pid");
  }
}

// Mended fault: when the program was killed during a run, the stage that was running ran on to
// its end, and so did what it had started.
TEST_F(KernelRunTest, AStageEndsWithTheProgram) {
  setup_.kernelFolder =
      MakeScriptKernelFolder(dir_ / "scripts",
                             "echo $$ > stage.part && mv stage.part stage.pid\n"
                             "sleep 100 & echo $! > helper.part && mv helper.part helper.pid\n"
                             "wait");
  // The program: runs the kernel until it is killed.
  const pid_t program = ::fork();
  if (program == 0) {
    if (!run_.Start(setup_)) ::_exit(1);
    while (!run_.Poll()) std::this_thread::sleep_for(milliseconds(10));
    ::_exit(2);
  }
  ASSERT_GT(program, 0);
  const auto readId = [this](const char* name) {
    for (int tries = 0; tries < 500; ++tries) {
      std::ifstream in(runFolder_ / name);
      long pid = 0;
      if (in >> pid && pid > 0) return static_cast<pid_t>(pid);
      std::this_thread::sleep_for(milliseconds(10));
    }
    return pid_t{0};
  };
  const pid_t stage = readId("stage.pid");
  const pid_t helper = readId("helper.pid");
  ::kill(program, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before the program was killed: " << status;
  ASSERT_GT(stage, 0);
  ASSERT_GT(helper, 0);
  const bool stageEnded = EndsSoon(stage);
  const bool helperEnded = EndsSoon(helper);
  EXPECT_TRUE(stageEnded) << "the stage outlived the program";
  EXPECT_TRUE(helperEnded) << "the stage's helper outlived the program";
  if (!helperEnded) ::kill(helper, SIGKILL);
  if (!stageEnded) ::kill(stage, SIGKILL);
}

// A stage that removes the run's folder is followed by the next as any stage is: that one cannot
// start in a folder that is gone, and the run ends there, naming the folder.
TEST_F(KernelRunTest, AStageThatRemovesTheRunsFolderLeavesTheNextUnableToStart) {
  const std::filesystem::path ran = dir_ / "sorva1 ran";
  setup_.kernelFolder =
      MakeScriptKernelFolder(dir_ / "scripts", "rm -rf \"$PWD\"", "touch '" + ran.string() + "'");
  RunToItsEnd();
  EXPECT_EQ(run_.State(), KernelRunState::kStartFailed);
  EXPECT_EQ(run_.StageProgram(), "sorva1");
  EXPECT_NE(run_.Error().find(runFolder_.string()), std::string::npos) << run_.Error();
  EXPECT_FALSE(std::filesystem::exists(ran));
}

}  // namespace
}  // namespace galv::test

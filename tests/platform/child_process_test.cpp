// Child processes: the argument vector and the working folder reach the child untouched (no
// shell reads them), its output lands in the file, its exit status is kept, and a timeout or a
// cancel ends its whole process group, helpers that ignore the request to end included; when the
// child ends, nothing it started is left running, the helpers that left its group included, and
// the program's other children are left alone.
#include "platform/process/child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/file_checks.h"
#include "tests/support/finished_process.h"
#include "tests/support/script_kernel.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class ChildProcessTest : public ::testing::Test {
 protected:
  // Runs the program to its end; fails the test when it cannot start.
  ChildProcess& Run(ChildProcessLaunch launch) {
    if (launch.outputFile.empty()) launch.outputFile = output_;
    std::string error;
    EXPECT_TRUE(child_.Start(launch, error)) << error;
    child_.Wait();
    return child_;
  }
  static ChildProcessLaunch Shell(const std::string& script) {
    ChildProcessLaunch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"-c", script};
    return launch;
  }

  TempDir dir_;
  std::filesystem::path output_ = dir_ / "output.txt";
  ChildProcess child_;
};

// Folder names and arguments that a shell would read as more than text.
const char* const kAwkwardNames[] = {
    "with spaces",      "\"double quoted\"", "'single quoted'", "$(touch injected)",
    "`touch injected`", "semi;colon & amp",  "dollar $HOME",    "back\\slash",
};

TEST_F(ChildProcessTest, ArgumentsReachTheChildExactlyAsGiven) {
  ChildProcessLaunch launch;
  launch.program = "/usr/bin/printf";
  launch.arguments = {"[%s]\n"};
  std::string expected;
  for (const char* name : kAwkwardNames) {
    launch.arguments.push_back(name);
    expected += std::string("[") + name + "]\n";
  }
  launch.workingFolder = dir_.path();
  ChildProcess& child = Run(launch);
  EXPECT_EQ(child.State(), ChildState::kExited);
  EXPECT_EQ(child.ExitCode(), 0);
  EXPECT_EQ(ReadBytes(output_), expected);
  // Nothing was run from the texts.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "injected"));
}

TEST_F(ChildProcessTest, TheChildWorksInItsOwnFolderAndTheProgramsFolderStays) {
  const std::filesystem::path before = std::filesystem::current_path();
  for (const char* name : kAwkwardNames) {
    SCOPED_TRACE(name);
    const std::filesystem::path folder = dir_ / name;
    std::filesystem::create_directories(folder);
    ChildProcessLaunch launch;
    launch.program = "/bin/pwd";
    launch.arguments = {"-P"};
    launch.workingFolder = folder;
    Run(launch);
    EXPECT_EQ(ReadBytes(output_), std::filesystem::canonical(folder).string() + "\n");
    EXPECT_EQ(std::filesystem::current_path(), before);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "injected"));
}

TEST_F(ChildProcessTest, OutputAndErrorsGoToTheFileAndInputIsEmpty) {
  Run(Shell("echo out; echo err >&2; cat"));
  EXPECT_EQ(child_.ExitCode(), 0);
  EXPECT_EQ(ReadBytes(output_), "out\nerr\n");
  // A new file replaces what had the name; appending keeps it.
  Run(Shell("echo again"));
  EXPECT_EQ(ReadBytes(output_), "again\n");
  ChildProcessLaunch append = Shell("echo more");
  append.outputMode = ChildOutput::kAppend;
  Run(append);
  EXPECT_EQ(ReadBytes(output_), "again\nmore\n");
}

TEST_F(ChildProcessTest, ALinkPlacedAtTheOutputsNameIsNeverWrittenThrough) {
  const std::filesystem::path target = dir_ / "elsewhere.txt";
  std::ofstream(target) << "precious\n";
  std::filesystem::create_symlink(target, output_);
  // A new file: the link is replaced by the file.
  Run(Shell("echo out"));
  EXPECT_EQ(ReadBytes(target), "precious\n");
  EXPECT_FALSE(std::filesystem::is_symlink(output_));
  EXPECT_EQ(ReadBytes(output_), "out\n");
  // Appending through a link is refused.
  std::filesystem::remove(output_);
  std::filesystem::create_symlink(target, output_);
  ChildProcessLaunch append = Shell("echo out");
  append.outputFile = output_;
  append.outputMode = ChildOutput::kAppend;
  std::string error;
  EXPECT_FALSE(child_.Start(append, error));
  EXPECT_NE(error.find(output_.string()), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(target), "precious\n");
}

TEST_F(ChildProcessTest, TheExitStatusOrTheSignalIsKept) {
  struct Case {
    const char* script;
    ChildState state;
    int exitCode;
    int signal;
  };
  const Case cases[] = {
      {"exit 0", ChildState::kExited, 0, 0},
      {"exit 7", ChildState::kExited, 7, 0},
      {"kill -SEGV $$", ChildState::kKilledBySignal, -1, SIGSEGV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ChildProcess& child = Run(Shell(c.script));
    EXPECT_EQ(child.State(), c.state);
    if (c.state == ChildState::kExited) {
      EXPECT_EQ(child.ExitCode(), c.exitCode);
    } else {
      EXPECT_EQ(child.Signal(), c.signal);
    }
  }
}

TEST_F(ChildProcessTest, AProgramThatCannotStartIsReportedWithItsReason) {
  ChildProcessLaunch missing;
  missing.program = dir_ / "no such program";
  std::string error;
  EXPECT_FALSE(child_.Start(missing, error));
  EXPECT_NE(error.find("no such program"), std::string::npos) << error;
  EXPECT_EQ(child_.State(), ChildState::kNotStarted);

  ChildProcessLaunch noFolder = Shell("exit 0");
  noFolder.workingFolder = dir_ / "no such folder";
  noFolder.outputFile = output_;
  EXPECT_FALSE(child_.Start(noFolder, error));
  EXPECT_NE(error.find("no such folder"), std::string::npos) << error;

  // Not a program at all: it is not handed to a shell either.
  const std::filesystem::path text = dir_ / "script.txt";
  std::ofstream(text) << "touch injected\n";
  ::chmod(text.c_str(), 0755);
  ChildProcessLaunch notProgram;
  notProgram.program = text;
  notProgram.workingFolder = dir_.path();
  notProgram.outputFile = output_;
  EXPECT_FALSE(child_.Start(notProgram, error));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "injected"));
}

TEST_F(ChildProcessTest, TheChildLeadsAProcessGroupOfItsOwn) {
  ChildProcessLaunch launch;
  launch.program = "/bin/sleep";
  launch.arguments = {"30"};
  launch.outputFile = output_;
  std::string error;
  ASSERT_TRUE(child_.Start(launch, error)) << error;
  EXPECT_EQ(::getpgid(child_.Id()), child_.Id());
  EXPECT_NE(::getpgid(child_.Id()), ::getpgrp());
  EXPECT_FALSE(child_.Poll());
  child_.Cancel();
}

// A script whose helper ignores the request to end: only the kill after the grace ends it.
ChildProcessLaunch Stubborn(const std::filesystem::path& pidFile) {
  ChildProcessLaunch launch;
  launch.program = "/bin/sh";
  launch.arguments = {"-c", "trap '' TERM; sleep 100 & echo $! > '" + pidFile.string() + "'; wait"};
  launch.grace = milliseconds(300);
  return launch;
}

long ReadPid(const std::filesystem::path& file) {
  for (int tries = 0; tries < 200; ++tries) {
    std::ifstream in(file);
    long pid = 0;
    if (in >> pid && pid > 0) return pid;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return 0;
}

TEST_F(ChildProcessTest, ATimeoutEndsTheWholeGroupWithinItsGrace) {
  const std::filesystem::path pidFile = dir_ / "helper.pid";
  ChildProcessLaunch launch = Stubborn(pidFile);
  launch.outputFile = output_;
  launch.timeout = milliseconds(500);
  const auto start = Clock::now();
  std::string error;
  ASSERT_TRUE(child_.Start(launch, error)) << error;
  const long helper = ReadPid(pidFile);
  ASSERT_GT(helper, 0);
  child_.Wait();
  const auto took = Clock::now() - start;
  EXPECT_EQ(child_.State(), ChildState::kTimedOut);
  EXPECT_GE(took, milliseconds(500));
  // The helper ignores the request to end: only the kill after the grace ends the group. How
  // soon a busy machine lets it end is no part of the test (a group never killed waits for ever).
  EXPECT_LT(took, milliseconds(500) + std::chrono::seconds(60));
  EXPECT_TRUE(EndsSoon(helper)) << "the helper " << helper << " outlived its group";
}

TEST_F(ChildProcessTest, CancelEndsTheWholeGroup) {
  const std::filesystem::path pidFile = dir_ / "helper.pid";
  ChildProcessLaunch launch = Stubborn(pidFile);
  launch.outputFile = output_;
  std::string error;
  ASSERT_TRUE(child_.Start(launch, error)) << error;
  const long helper = ReadPid(pidFile);
  ASSERT_GT(helper, 0);
  const pid_t leader = child_.Id();
  EXPECT_FALSE(child_.Poll());
  child_.Cancel();
  EXPECT_EQ(child_.State(), ChildState::kCancelled);
  EXPECT_TRUE(child_.Poll());
  EXPECT_TRUE(EndsSoon(helper));
  EXPECT_TRUE(EndsSoon(leader));
}

TEST_F(ChildProcessTest, AChildStillRunningIsEndedWithItsObject) {
  const std::filesystem::path pidFile = dir_ / "helper.pid";
  long helper = 0;
  {
    ChildProcess child;
    ChildProcessLaunch launch = Stubborn(pidFile);
    launch.outputFile = output_;
    std::string error;
    ASSERT_TRUE(child.Start(launch, error)) << error;
    helper = ReadPid(pidFile);
  }
  ASSERT_GT(helper, 0);
  EXPECT_TRUE(EndsSoon(helper));
}

// A script that leaves the helpers of StartHelpersScript behind, then ends as `end` says.
ChildProcessLaunch LeavesHelpers(const std::filesystem::path& folder, const std::string& end) {
  ChildProcessLaunch launch;
  launch.program = "/bin/sh";
  launch.arguments = {"-c", StartHelpersScript() + end + "\n"};
  launch.workingFolder = folder;
  launch.grace = milliseconds(300);
  return launch;
}

// Mended fault: what a stage started in the background outlived it when it ended, whatever its
// end; only a timeout or Cancel ended the group, and a helper in a session of its own escaped
// even those.
TEST_F(ChildProcessTest, NothingAChildStartedOutlivesItsEnd) {
  struct Case {
    const char* end;
    ChildState state;
    int exitCode;
    int signal;
  };
  const Case cases[] = {
      {"exit 0", ChildState::kExited, 0, 0},
      {"exit 5", ChildState::kExited, 5, 0},
      {"kill -KILL $$", ChildState::kKilledBySignal, -1, SIGKILL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    const std::filesystem::path folder = dir_ / ("case " + std::to_string(&c - cases));
    std::filesystem::create_directories(folder);
    ChildProcessLaunch launch = LeavesHelpers(folder, c.end);
    launch.outputFile = folder / "output.txt";
    std::string error;
    ASSERT_TRUE(child_.Start(launch, error)) << error;
    child_.Wait();
    EXPECT_EQ(child_.State(), c.state) << ReadBytes(folder / "output.txt");
    if (c.state == ChildState::kExited)
      EXPECT_EQ(child_.ExitCode(), c.exitCode);
    else
      EXPECT_EQ(child_.Signal(), c.signal);
    for (const long helper : HelperIds(folder)) {
      ASSERT_GT(helper, 0);
      EXPECT_TRUE(ProcessIsGone(helper)) << "the helper " << helper << " outlived the child";
    }
  }
}

TEST_F(ChildProcessTest, TheProgramsOtherChildrenAreLeftAlone) {
  // A child of the program's own, started before the child and one started while it runs.
  auto startSleeper = [] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  };
  const pid_t before = startSleeper();
  ASSERT_GT(before, 0);
  ChildProcessLaunch launch = LeavesHelpers(dir_.path(), "exit 0");
  launch.outputFile = output_;
  std::string error;
  ASSERT_TRUE(child_.Start(launch, error)) << error;
  const pid_t during = startSleeper();
  ASSERT_GT(during, 0);
  child_.Wait();
  EXPECT_EQ(child_.State(), ChildState::kExited);
  for (const long helper : HelperIds(dir_.path())) EXPECT_TRUE(ProcessIsGone(helper)) << helper;
  // Still running, and still the program's to wait for.
  for (const pid_t other : {before, during}) {
    int status = 0;
    EXPECT_EQ(::waitpid(other, &status, WNOHANG), 0) << other << " was ended or reaped";
    ::kill(other, SIGKILL);
    EXPECT_EQ(::waitpid(other, &status, 0), other);
  }
}

// Whether the system counts the program as its descendants' subreaper.
bool SubreaperFlag() {
  int flag = 0;
  EXPECT_EQ(::prctl(PR_GET_CHILD_SUBREAPER, &flag, 0, 0, 0), 0);
  return flag != 0;
}

TEST_F(ChildProcessTest, TheProgramIsTheSubreaperOnlyWhileAChildRuns) {
  ASSERT_FALSE(SubreaperFlag());
  ChildProcessLaunch launch = Shell("sleep 0.2");
  launch.outputFile = output_;
  std::string error;
  ASSERT_TRUE(child_.Start(launch, error)) << error;
  EXPECT_TRUE(SubreaperFlag());
  {
    // A second child at the same time: the flag stays until the last one is over.
    ChildProcess second;
    ASSERT_TRUE(second.Start(Shell("exit 0"), error)) << error;
    second.Wait();
    EXPECT_TRUE(SubreaperFlag());
  }
  child_.Wait();
  EXPECT_FALSE(SubreaperFlag());
  // A program that was a subreaper already stays one.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
  Run(Shell("exit 0"));
  EXPECT_TRUE(SubreaperFlag());
  ::prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
  // Cancelled or started in vain, the same.
  ASSERT_TRUE(child_.Start(Shell("sleep 100"), error)) << error;
  child_.Cancel();
  EXPECT_FALSE(SubreaperFlag());
  ChildProcessLaunch missing;
  missing.program = dir_ / "no such program";
  EXPECT_FALSE(child_.Start(missing, error));
  EXPECT_FALSE(SubreaperFlag());
}

TEST_F(ChildProcessTest, TheChildsProcessesBearItsMarkAndAnInheritedMarkIsReplaced) {
  ::setenv(kChildMarkName, "inherited", 1);
  ChildProcessLaunch launch = Shell("env | grep GALVWIN_CHILD_MARK; sh -c 'env | grep MARK'");
  Run(launch);
  ::unsetenv(kChildMarkName);
  const std::string output = ReadBytes(output_);
  EXPECT_EQ(output.find("inherited"), std::string::npos) << output;
  const std::size_t first = output.find('\n');
  ASSERT_NE(first, std::string::npos) << output;
  // The same mark twice: the child's and its own child's.
  EXPECT_EQ(output.substr(first + 1), output.substr(0, first + 1));
  EXPECT_EQ(output.rfind(std::string(kChildMarkName) + "=" + std::to_string(::getpid()) + ".", 0),
            0u)
      << output;
}

}  // namespace
}  // namespace galv::test

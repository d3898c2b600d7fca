#pragma once
// A program the program starts and waits for (the fire kernel): started from an argument vector,
// never through a shell, in a working folder of its own (the program's own working folder never
// changes), with its standard output and standard error in a file, in a session and process group
// of its own (so that nothing it starts can join the program's group), and with its exit status
// kept.
//
// Nothing the child starts outlives it. When the child ends (whatever its status), runs past its
// timeout or is cancelled, its group is ended (SIGTERM, the grace, SIGKILL), and so is every other
// process of the child's: while the child runs, the program is the subreaper of its descendants,
// so that a process that left the group (setsid, a group of its own, a cleared environment) is
// adopted by the program when its parent ends; the child's processes are told from the program's
// other children by parentage (child_descendants.h), each ended and reaped with the group, an
// adopted one that ended already reaped too. The program's other children are left alone, their
// exit statuses kept for their owners. Should the program end while the child runs (killed, or
// crashed), the child's group is killed with it (child_watchdog.h).
//
// The wait is the caller's: Poll() answers at once, so that a window can keep drawing and offer
// Cancel between two polls (the grace of a child that ended and left processes behind passes
// between polls too); Wait() blocks for callers without one.
//
// Tests: tests/platform/child_process_test.cpp.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/process/child_descendants.h"
#include "platform/process/child_watchdog.h"

namespace galv {

// The name of the environment entry that marks every process a child starts as the child's (which
// tells apart the processes of two children running at once as long as they keep it).
inline constexpr const char* kChildMarkName = "GALVWIN_CHILD_MARK";

// How the output file is opened. Neither follows a symbolic link at the file's name.
enum class ChildOutput {
  kNewFile,  // a file of that name is removed, and the file created anew
  kAppend,   // appended to (created when missing)
};

struct ChildProcessLaunch {
  // Run as given: no search along the path, no shell reading it.
  std::filesystem::path program;
  // The arguments after the program's own name (which is the program's path), passed untouched.
  std::vector<std::string> arguments;
  // The child's current folder.
  std::filesystem::path workingFolder;
  // Standard output and standard error; standard input reads nothing. Empty: both discarded.
  std::filesystem::path outputFile;
  ChildOutput outputMode = ChildOutput::kNewFile;
  // After this long the child's group is ended (zero: no limit).
  std::chrono::milliseconds timeout{0};
  // How long the group has between the request to end (SIGTERM) and the kill (SIGKILL).
  std::chrono::milliseconds grace{2000};
};

enum class ChildState {
  kNotStarted,
  kRunning,
  kExited,          // ExitCode() holds its status
  kKilledBySignal,  // ended by a signal from elsewhere (a crash); Signal() holds it
  kTimedOut,        // ran past its timeout: its group was ended
  kCancelled,       // Cancel(): its group was ended
};

class ChildProcess {
 public:
  ChildProcess() = default;
  // A child still running has its group ended.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts the child. False with the reason in error (the system's text, naming what failed)
  // when the output file cannot be made or the program cannot be started (missing, not
  // executable, the working folder missing).
  bool Start(const ChildProcessLaunch& launch, std::string& error);
  // Answers at once whether the child is over: it has ended and nothing it started is left
  // running (what is left has had its grace and been killed). A child past its timeout has its
  // group ended.
  bool Poll();
  // Polls until the child is over.
  void Wait();
  // Ends the group of a running child and what it started, waiting out the grace (nothing for
  // one that is over).
  void Cancel();

  ChildState State() const { return state_; }
  bool IsRunning() const { return state_ == ChildState::kRunning; }
  int ExitCode() const { return exitCode_; }
  int Signal() const { return signal_; }
  pid_t Id() const { return pid_; }

 private:
  // The child's end begins: SIGTERM to its group and to the processes it left that the program
  // adopted; the state it will take when all is over.
  void BeginEnding(ChildState endState);
  // Whether nothing of the child's is left running (the processes it left that ended are reaped);
  // a process newly adopted is asked to end.
  bool NothingLeft();
  // SIGKILL to the group and to every adopted process of the child's, until none is left.
  void KillWhatIsLeft();
  // The leader reaped, the subreaper released: the child is over.
  void Finish();
  // The processes of the child's (the leader aside) that the program adopted and that ended are
  // reaped; `signal` (0: none) is sent to those still running, once per process unless `again`.
  // Answers whether one of them, or the leader, is still running.
  bool CatchAdopted(int signal, bool again);
  void Reap(int status);

  ChildState state_ = ChildState::kNotStarted;
  pid_t pid_ = -1;
  int exitCode_ = -1;
  int signal_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
  bool hasDeadline_ = false;
  std::chrono::milliseconds grace_{2000};
  // The mark this child's processes carry in their environment ("NAME=value").
  std::string mark_;
  std::unique_ptr<SubreaperScope> subreaper_;
  // The child's processes, told from the program's other children.
  ChildDescendants descendants_;
  // Kills the child's group should the program end first.
  ChildWatchdog watchdog_;
  // The processes already signalled (by id and start time).
  std::set<std::pair<pid_t, unsigned long long>> signalled_;
  // The end under way: the state it leads to, and when the grace is over.
  bool ending_ = false;
  ChildState endState_ = ChildState::kExited;
  std::chrono::steady_clock::time_point endBy_{};
  // While the child runs, the processes it leaves are looked for now and then.
  std::chrono::steady_clock::time_point nextLook_{};
};

}  // namespace galv

#pragma once
// A program the program starts and waits for (the fire kernel): started from an argument vector,
// never through a shell, in a working folder of its own (the program's own working folder never
// changes), with its standard output and standard error in a file, in a process group of its own
// so that a timeout or a cancel ends everything it started, and with its exit status kept.
//
// The wait is the caller's: Poll() answers at once, so that a window can keep drawing and offer
// Cancel between two polls; Wait() blocks for callers without one.
//
// Tests: tests/platform/child_process_test.cpp.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace galv {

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
  // Answers at once whether the child is over; a child past its timeout has its group ended
  // here first.
  bool Poll();
  // Polls until the child is over.
  void Wait();
  // Ends the group of a running child (nothing for one that is over).
  void Cancel();

  ChildState State() const { return state_; }
  bool IsRunning() const { return state_ == ChildState::kRunning; }
  int ExitCode() const { return exitCode_; }
  int Signal() const { return signal_; }
  pid_t Id() const { return pid_; }

 private:
  // SIGTERM to the group, the grace, SIGKILL to what is left; the child reaped.
  void EndGroup();
  void Reap(int status);

  ChildState state_ = ChildState::kNotStarted;
  pid_t pid_ = -1;
  int exitCode_ = -1;
  int signal_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
  bool hasDeadline_ = false;
  std::chrono::milliseconds grace_{2000};
};

}  // namespace galv

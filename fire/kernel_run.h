#pragma once
// One run of the fire kernel: its three stages one after the other, as a batch runs them, each a
// child process with the run's folder as its working folder and its console output gathered in
// portview.txt there, under one time limit for the whole run. A stage that ends with another
// status than 0, or by a signal, is followed by the next, as in a batch: what the kernel made of
// the run is in its listing. Poll() answers at once, so that the caller can keep the windows
// drawn while it waits; a run past its limit has the stage that was running ended with
// everything it started, and a stage that ends leaves nothing it started running
// (platform/process/child_process.h).
//
// Tests: tests/fire/kernel_run_test.cpp, tests/fire/kernel_run_stages_test.cpp.
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/process/child_process.h"

namespace galv {

// The time a kernel run may take.
inline constexpr std::chrono::milliseconds kDefaultKernelTimeout{1'800'000};

struct KernelRunSetup {
  std::filesystem::path kernelFolder;  // where the stages' programs are
  std::filesystem::path runFolder;     // where the deck is, and the kernel works
  std::chrono::milliseconds timeout = kDefaultKernelTimeout;
  std::chrono::milliseconds grace{2000};  // for the running stage to end when asked to
};

enum class KernelRunState {
  kNotStarted,
  kRunning,
  kFinished,     // every stage ran to its end, whatever its status
  kStartFailed,  // a stage could not be started: Error() says why
  kTimedOut,     // the running stage was ended at the run's time limit
};

class KernelRun {
 public:
  // Starts the first stage; false when it could not be started.
  bool Start(const KernelRunSetup& setup);
  // True once the run is over (whatever its outcome); starts the next stage when one ended.
  bool Poll();

  KernelRunState State() const { return state_; }
  // The stage that runs, could not be started or was ended at the time limit: its program's
  // name.
  std::string StageProgram() const;
  const std::string& Error() const { return error_; }
  std::filesystem::path ConsoleFile() const;

 private:
  bool StartStage();

  KernelRunSetup setup_;
  KernelRunState state_ = KernelRunState::kNotStarted;
  std::size_t stage_ = 0;
  ChildProcess child_;
  std::string error_;
  std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace galv

#pragma once
// One run of the fire kernel: its three stages one after the other, each a child process with
// the run's folder as its working folder and its console output gathered in portview.txt there,
// under one time limit for the whole run. Poll() answers at once, so that the caller can wait
// behind a progress window and offer Cancel; a run past its limit, or cancelled, has the stage
// that was running ended with everything it started, and a stage that ends leaves nothing it
// started running (platform/process/child_process.h).
//
// After each stage the run's folder and the files the run must keep (the model's file) are
// looked for: a stage that removed one stops the run there, naming what is gone (of folders, the
// outermost that went), rather than leaving the next stage to fail in a folder that is no longer
// there.
//
// Tests: tests/fire/kernel_run_test.cpp, tests/fire/kernel_run_stages_test.cpp.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process/child_process.h"

namespace galv {

// The time a kernel run may take.
inline constexpr std::chrono::milliseconds kDefaultKernelTimeout{1'800'000};

struct KernelRunSetup {
  std::filesystem::path kernelFolder;  // where the stages' programs are
  std::filesystem::path runFolder;     // where the deck is, and the kernel works
  // Files that no stage may remove (the model's file); the run's folder is always looked for.
  std::vector<std::filesystem::path> keptFiles;
  std::chrono::milliseconds timeout = kDefaultKernelTimeout;
  std::chrono::milliseconds grace{2000};  // for the running stage to end when asked to
};

enum class KernelRunState {
  kNotStarted,
  kRunning,
  kFinished,     // every stage ended with exit status 0
  kStartFailed,  // a stage could not be started: Error() says why
  kStageFailed,  // a stage ended with another status or by a signal
  kFilesGone,    // after a stage the run's folder or a kept file was gone: MissingPath() names it
  kTimedOut,
  kCancelled,
};

class KernelRun {
 public:
  // Starts the first stage; false when it could not be started.
  bool Start(const KernelRunSetup& setup);
  // True once the run is over (whatever its outcome); starts the next stage when one ended well.
  bool Poll();
  // Ends the run (the running stage's group); the state is then kCancelled.
  void Cancel();

  KernelRunState State() const { return state_; }
  // The stage that failed, was ended or could not be started: its program's name.
  std::string StageProgram() const;
  // How a failed stage ended.
  const ChildProcess& Stage() const { return child_; }
  const std::string& Error() const { return error_; }
  // The folder or file that a stage removed (kFilesGone); of the run's folder and the folders
  // above it, the outermost that is gone.
  const std::filesystem::path& MissingPath() const { return missing_; }
  std::filesystem::path ConsoleFile() const;

 private:
  bool StartStage();
  // Whether the run's folder and its kept files are all there; else names the first one gone.
  bool FilesAreThere();

  KernelRunSetup setup_;
  KernelRunState state_ = KernelRunState::kNotStarted;
  std::size_t stage_ = 0;
  ChildProcess child_;
  std::string error_;
  std::filesystem::path missing_;
  std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace galv

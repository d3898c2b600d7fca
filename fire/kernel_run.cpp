/*
 * Drives one child process object through the stages in turn. Start fixes the deadline and
 * launches stage 0. After that only Poll notices that a stage has ended and launches the next, so
 * the caller must go on calling it until it gives true.
 */
#include "fire/kernel_run.h"

#include <algorithm>

#include "fire/kernel_files.h"

namespace galv {

bool KernelRun::Start(const KernelRunSetup& setup) {
  if (state_ == KernelRunState::kRunning) child_.Cancel();
  setup_ = setup;
  stage_ = 0;
  error_.clear();
  deadline_ = std::chrono::steady_clock::now() + setup.timeout;
  return StartStage();
}

bool KernelRun::StartStage() {
  const KernelStage& stage = KernelStages()[stage_];
  ChildProcessLaunch launch;
  launch.program = setup_.kernelFolder / stage.program;
  launch.arguments = stage.arguments;
  launch.workingFolder = setup_.runFolder;
  launch.outputFile = ConsoleFile();
  launch.outputMode = stage_ == 0 ? ChildOutput::kNewFile : ChildOutput::kAppend;
  // What is left of the run's time, at least a moment.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline_ - std::chrono::steady_clock::now());
  // The deadline is set once for the run, so a stage gets what the earlier ones left: of 1,800 s,
  // with 600 s used, 1,200 s. Past the deadline the limit is 1 ms, not zero or less.
  launch.timeout = std::max(left, std::chrono::milliseconds(1));
  launch.grace = setup_.grace;
  if (!child_.Start(launch, error_)) {
    state_ = KernelRunState::kStartFailed;
    return false;
  }
  state_ = KernelRunState::kRunning;
  return true;
}

bool KernelRun::Poll() {
  if (state_ != KernelRunState::kRunning) return true;
  if (!child_.Poll()) return false;
  if (child_.State() == ChildState::kTimedOut) {
    state_ = KernelRunState::kTimedOut;
    return true;
  }
  // The next stage follows whatever the end of this one, as in a batch.
  if (++stage_ < KernelStages().size()) return !StartStage();  // over when it cannot start
  state_ = KernelRunState::kFinished;
  return true;
}

std::string KernelRun::StageProgram() const {
  // After the last stage stage_ is 3, one past the list, so it is held to index 2.
  return KernelStages()[std::min(stage_, KernelStages().size() - 1)].program;
}

std::filesystem::path KernelRun::ConsoleFile() const { return setup_.runFolder / kConsoleName; }

}  // namespace galv

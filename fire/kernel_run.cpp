#include "fire/kernel_run.h"

#include <algorithm>

#include "fire/kernel_files.h"

namespace galv {

bool KernelRun::Start(const KernelRunSetup& setup) {
  Cancel();
  setup_ = setup;
  stage_ = 0;
  error_.clear();
  missing_.clear();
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
  // A stage that took the run's folder or the model's file with it stops the run, however it
  // ended: what follows would only fail for want of them.
  if (child_.State() != ChildState::kCancelled && !FilesAreThere()) {
    state_ = KernelRunState::kFilesGone;
    return true;
  }
  if (child_.State() == ChildState::kExited && child_.ExitCode() == 0) {
    if (++stage_ < KernelStages().size()) return !StartStage();  // over when it cannot start
    state_ = KernelRunState::kFinished;
    return true;
  }
  switch (child_.State()) {
    case ChildState::kTimedOut: state_ = KernelRunState::kTimedOut; break;
    case ChildState::kCancelled: state_ = KernelRunState::kCancelled; break;
    default: state_ = KernelRunState::kStageFailed; break;
  }
  return true;
}

bool KernelRun::FilesAreThere() {
  std::error_code ec;
  if (!std::filesystem::is_directory(setup_.runFolder, ec)) {
    // The outermost of the folders that went (the model's folder that held the run's).
    missing_ = setup_.runFolder;
    while (missing_.has_relative_path() && !std::filesystem::exists(missing_.parent_path(), ec))
      missing_ = missing_.parent_path();
    return false;
  }
  for (const std::filesystem::path& file : setup_.keptFiles) {
    // The file itself, not what a link there leads to.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
      // A file whose folder went with it: the folder is what the user must hear of.
      missing_ = std::filesystem::is_directory(file.parent_path(), ec) ? file : file.parent_path();
      return false;
    }
  }
  return true;
}

void KernelRun::Cancel() {
  if (state_ != KernelRunState::kRunning) return;
  child_.Cancel();
  state_ = KernelRunState::kCancelled;
}

std::string KernelRun::StageProgram() const {
  return KernelStages()[std::min(stage_, KernelStages().size() - 1)].program;
}

std::filesystem::path KernelRun::ConsoleFile() const { return setup_.runFolder / kConsoleName; }

}  // namespace galv

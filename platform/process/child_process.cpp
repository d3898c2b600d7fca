#include "platform/process/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace galv {

namespace {

constexpr std::chrono::milliseconds kPollStep{10};

std::string SystemText(int error) { return std::system_category().message(error); }

std::string PathError(const std::filesystem::path& path, int error) {
  return path.string() + ": " + SystemText(error);
}

// The output file's descriptor: never through a symbolic link at its name; a new file is
// created exclusively after whatever had the name is removed.
int OpenOutput(const ChildProcessLaunch& launch, std::string& error) {
  const char* name = launch.outputFile.empty() ? "/dev/null" : launch.outputFile.c_str();
  int flags = O_WRONLY | O_CLOEXEC;
  if (!launch.outputFile.empty()) {
    flags |= O_NOFOLLOW | O_CREAT;
    if (launch.outputMode == ChildOutput::kNewFile) {
      if (::unlink(name) != 0 && errno != ENOENT) {
        error = PathError(launch.outputFile, errno);
        return -1;
      }
      flags |= O_EXCL;
    } else {
      flags |= O_APPEND;
    }
  }
  const int fd = ::open(name, flags, 0644);
  if (fd < 0) error = PathError(launch.outputFile.empty() ? "/dev/null" : launch.outputFile, errno);
  return fd;
}

// Releases the spawn structures however Start ends.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
};

}  // namespace

ChildProcess::~ChildProcess() {
  if (state_ == ChildState::kRunning) Cancel();
}

bool ChildProcess::Start(const ChildProcessLaunch& launch, std::string& error) {
  if (state_ == ChildState::kRunning) Cancel();
  state_ = ChildState::kNotStarted;
  exitCode_ = -1;
  signal_ = 0;
  grace_ = launch.grace;

  const int output = OpenOutput(launch, error);
  if (output < 0) return false;

  SpawnSetup setup;
  // 1. Standard input reads nothing; output and errors go to the file; nothing else of this
  //    process is inherited.
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, output, 1);
  posix_spawn_file_actions_adddup2(&setup.actions, output, 2);
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
  // 2. The child's own working folder.
  if (!launch.workingFolder.empty())
    posix_spawn_file_actions_addchdir_np(&setup.actions, launch.workingFolder.c_str());
  // 3. A process group of its own (led by the child), default signal handling, nothing blocked.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setpgroup(&setup.attributes, 0);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // 4. The argument vector, each argument exactly as given.
  std::vector<std::string> texts;
  texts.reserve(launch.arguments.size() + 1);
  texts.push_back(launch.program.string());
  texts.insert(texts.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, launch.program.c_str(), &setup.actions, &setup.attributes,
                               argv.data(), environ);
  ::close(output);
  if (rc != 0) {
    // The system does not say which step failed: a missing working folder is the one the
    // program's path does not explain.
    std::error_code ec;
    if (!launch.workingFolder.empty() && !std::filesystem::is_directory(launch.workingFolder, ec))
      error = PathError(launch.workingFolder, rc);
    else
      error = PathError(launch.program, rc);
    return false;
  }
  pid_ = pid;
  state_ = ChildState::kRunning;
  hasDeadline_ = launch.timeout.count() > 0;
  if (hasDeadline_) deadline_ = std::chrono::steady_clock::now() + launch.timeout;
  return true;
}

void ChildProcess::Reap(int status) {
  if (WIFEXITED(status)) {
    state_ = ChildState::kExited;
    exitCode_ = WEXITSTATUS(status);
  } else {
    state_ = ChildState::kKilledBySignal;
    signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
}

bool ChildProcess::Poll() {
  if (state_ != ChildState::kRunning) return true;
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done == pid_) {
    Reap(status);
    return true;
  }
  if (done < 0 && errno != EINTR) {
    // Reaped elsewhere (or never ours): nothing more can be learnt of it.
    state_ = ChildState::kKilledBySignal;
    return true;
  }
  if (hasDeadline_ && std::chrono::steady_clock::now() >= deadline_) {
    EndGroup();
    state_ = ChildState::kTimedOut;
    return true;
  }
  return false;
}

void ChildProcess::Wait() {
  while (!Poll()) std::this_thread::sleep_for(kPollStep);
}

void ChildProcess::Cancel() {
  if (state_ != ChildState::kRunning) return;
  EndGroup();
  state_ = ChildState::kCancelled;
}

void ChildProcess::EndGroup() {
  // 1. Ask the whole group to end.
  ::kill(-pid_, SIGTERM);
  // 2. Give it the grace to do so; the leader is looked at without being reaped, so that its
  //    id (the group's) cannot be handed to another process before step 3.
  const auto until = std::chrono::steady_clock::now() + grace_;
  while (std::chrono::steady_clock::now() < until) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid_)
      break;
    std::this_thread::sleep_for(kPollStep);
  }
  // 3. Whatever is left of the group, the leader included, is killed.
  ::kill(-pid_, SIGKILL);
  // 4. The leader is reaped.
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  Reap(status);
}

}  // namespace galv

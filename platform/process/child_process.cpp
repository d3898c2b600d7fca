#include "platform/process/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/process/child_descendants.h"

extern char** environ;

namespace galv {

namespace {

constexpr std::chrono::milliseconds kPollStep{10};
// How often a running child's adopted processes are looked for (so that one that ends before the
// child is still known as the child's, and reaped).
constexpr std::chrono::milliseconds kLookStep{100};
// How long killing what is left may take: a process killed hands its own children to the program,
// which kills them in turn.
constexpr std::chrono::milliseconds kKillLimit{5000};

// Tells the marks of the children of this process apart.
std::atomic<unsigned long> childSerial{0};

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

// The program's environment for the child: any mark it inherited replaced by the child's own.
std::vector<std::string> ChildEnvironment(const std::string& mark) {
  std::vector<std::string> entries;
  const std::string prefix = std::string(kChildMarkName) + "=";
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) entries.emplace_back(*entry);
  entries.push_back(mark);
  return entries;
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
  // 3. A session and so a process group of its own (led by the child: a process may join only a
  //    group of its own session, so none of the child's can move into the program's group and
  //    pass for one the program started), default signal handling, nothing blocked.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // 4. The argument vector, each argument exactly as given.
  std::vector<std::string> texts;
  texts.reserve(launch.arguments.size() + 1);
  texts.push_back(launch.program.string());
  texts.insert(texts.end(), launch.arguments.begin(), launch.arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  // 5. The environment, marked as this child's: whatever it starts inherits the mark.
  mark_ = std::string(kChildMarkName) + "=" + std::to_string(::getpid()) + "." +
          std::to_string(++childSerial);
  std::vector<std::string> environment = ChildEnvironment(mark_);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // 6. The program adopts what the child leaves when its parent ends, for as long as it runs, and
  //    tells the child's processes from its other children from the child's start on.
  subreaper_ = std::make_unique<SubreaperScope>();
  // The watchdog starts first: the program's own child from before the child's start.
  watchdog_.Start();
  pid_t pid = -1;
  int rc = 0;
  descendants_.Start(
      [&] {
        rc = ::posix_spawn(&pid, launch.program.c_str(), &setup.actions, &setup.attributes,
                           argv.data(), envp.data());
        return rc == 0 ? pid : -1;
      },
      mark_);
  ::close(output);
  if (rc != 0) {
    watchdog_.Stop();
    descendants_.Forget();
    subreaper_.reset();
    // The system does not say which step failed: a missing working folder is the one the
    // program's path does not explain.
    std::error_code ec;
    if (!launch.workingFolder.empty() && !std::filesystem::is_directory(launch.workingFolder, ec))
      error = PathError(launch.workingFolder, rc);
    else
      error = PathError(launch.program, rc);
    return false;
  }
  watchdog_.Watch(pid);
  pid_ = pid;
  state_ = ChildState::kRunning;
  ending_ = false;
  endState_ = ChildState::kRunning;
  signalled_.clear();
  const auto now = std::chrono::steady_clock::now();
  nextLook_ = now + kLookStep;
  hasDeadline_ = launch.timeout.count() > 0;
  if (hasDeadline_) deadline_ = now + launch.timeout;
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
  const auto now = std::chrono::steady_clock::now();
  if (!ending_) {
    // The leader is looked at without being reaped: while it is not, its id (the group's) cannot
    // be handed to another process, and the group can be signalled safely.
    siginfo_t info{};
    const int rc = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    if (rc != 0 && errno != EINTR) {
      // Reaped elsewhere (or never ours): nothing more can be learnt of it, and its id may be
      // another's already.
      state_ = ChildState::kKilledBySignal;
      watchdog_.Stop();
      descendants_.Forget();
      subreaper_.reset();
      return true;
    }
    if (rc == 0 && info.si_pid == pid_) {
      BeginEnding(ChildState::kRunning);
    } else if (hasDeadline_ && now >= deadline_) {
      BeginEnding(ChildState::kTimedOut);
    } else {
      if (now >= nextLook_) {
        CatchAdopted(0, false);
        nextLook_ = now + kLookStep;
      }
      return false;
    }
  }
  // The end under way: over once nothing is left, or at the end of the grace.
  if (!NothingLeft()) {
    if (std::chrono::steady_clock::now() < endBy_) return false;
    KillWhatIsLeft();
  }
  Finish();
  return true;
}

void ChildProcess::Wait() {
  while (!Poll()) std::this_thread::sleep_for(kPollStep);
}

void ChildProcess::Cancel() {
  if (state_ != ChildState::kRunning) return;
  if (!ending_) BeginEnding(ChildState::kCancelled);
  endState_ = ChildState::kCancelled;
  bool left = !NothingLeft();
  while (left && std::chrono::steady_clock::now() < endBy_) {
    std::this_thread::sleep_for(kPollStep);
    left = !NothingLeft();
  }
  if (left) KillWhatIsLeft();
  Finish();
}

void ChildProcess::BeginEnding(ChildState endState) {
  ending_ = true;
  endState_ = endState;
  endBy_ = std::chrono::steady_clock::now() + grace_;
  // 1. The whole group is asked to end (the adopted processes are asked as they are found).
  ::kill(-pid_, SIGTERM);
}

bool ChildProcess::NothingLeft() { return !CatchAdopted(SIGTERM, false); }

void ChildProcess::KillWhatIsLeft() {
  // 2. After the grace, the group and every adopted process of the child's are killed, and then
  //    those they leave in turn.
  const auto until = std::chrono::steady_clock::now() + kKillLimit;
  do {
    ::kill(-pid_, SIGKILL);
    if (!CatchAdopted(SIGKILL, true)) return;
    std::this_thread::sleep_for(kPollStep / 5);
  } while (std::chrono::steady_clock::now() < until);
}

void ChildProcess::Finish() {
  // 3. The leader is reaped, its group empty (the watchdog told so first, while the group's id
  //    is still the leader's); the program stops adopting.
  watchdog_.Stop();
  int status = 0;
  pid_t done = -1;
  while ((done = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
  }
  if (done == pid_) {
    Reap(status);
  } else {
    state_ = ChildState::kKilledBySignal;
    signal_ = 0;
  }
  if (endState_ == ChildState::kTimedOut || endState_ == ChildState::kCancelled) state_ = endState_;
  ending_ = false;
  signalled_.clear();
  descendants_.Forget();
  subreaper_.reset();
}

bool ChildProcess::CatchAdopted(int signal, bool again) {
  const pid_t self = ::getpid();
  bool left = false;
  for (const ProcessEntry& process : descendants_.Processes()) {
    if (process.pid == pid_) {
      // The leader is reaped last (Finish): its id names the group until then.
      left = left || !process.ended;
      continue;
    }
    if (process.ended) {
      // Ended: reaped when it is the program's (its id is the program's to wait for, and stays
      // the process's until then); else its parent, one of the child's, reaps it or hands it to
      // the program when it ends.
      int status = 0;
      if (process.parent == self && ::waitpid(process.pid, &status, WNOHANG) == process.pid) {
        signalled_.erase({process.pid, process.started});
        // Its own children were handed to the program when it ended: look again for them.
        left = true;
      }
      continue;
    }
    left = true;
    if (signal != 0 && (again || signalled_.insert({process.pid, process.started}).second))
      SignalProcess(process, signal);
  }
  return left;
}

}  // namespace galv

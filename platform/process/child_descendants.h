#pragma once
// What a child process may leave behind, and how the program finds it: the processes of the
// child's group, and those that left the group (a group or a session of their own, a cleared
// environment) and that the program adopts when their parent ends, as the subreaper of its
// descendants.
//
// A child's processes are told by parentage, whatever their environment, group or session: the
// child itself and its descendants (a process whose parent is one of the child's), and the
// program's children that it adopted while the child ran (a process whose parent ends is handed
// to the program) with their descendants. A child of the program is never the child's when it was
// the program's before the child started, when it started before the child, when it is in the
// program's own process group (what the program starts itself: none of a child's can join it,
// the child leading a session of its own), when it is another child that is
// followed, or when it descends from one of those. A process in a group of its own that the
// program adopts while a child runs, from a parent the program never saw, cannot be told from one
// the child left: it is taken as the child's. With several children followed at once, such a
// process goes to the child whose group it is in or whose mark its environment bears
// (ChildProcess sets it), else to the last child that started before it, preferring one that has
// ended (its end hands its children to the program). A process is named by its id and the time it
// started, so that an id the system hands to another process is never taken for the first one's.
// The program's other children are never signalled or reaped here.
//
// Tests: tests/platform/child_process_test.cpp, tests/fire/kernel_run_stages_test.cpp.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace galv {

// Makes the program the subreaper of its descendants for the object's lifetime (an orphan among
// them is adopted by the program, not by the system's first process). Scopes nest, on any
// thread: the flag the program had before the first is restored when the last ends.
class SubreaperScope {
 public:
  SubreaperScope();
  ~SubreaperScope();
  SubreaperScope(const SubreaperScope&) = delete;
  SubreaperScope& operator=(const SubreaperScope&) = delete;
};

// One process of the system's process table.
struct ProcessEntry {
  pid_t pid = 0;
  pid_t parent = 0;
  pid_t group = 0;
  // When it started (clock ticks since the system started): with the id, it names one process.
  unsigned long long started = 0;
  bool ended = false;  // a zombie: ended, not yet reaped by its parent
};

// The processes the system lists now (those that end while they are read are left out).
std::vector<ProcessEntry> ListProcesses();

// Whether the environment the process was started with holds exactly the entry `entry`
// ("NAME=value"). False for a process that has ended (its environment is gone) or whose
// environment cannot be read.
bool ProcessEnvironmentHas(pid_t pid, const std::string& entry);

// Sends `signal` to the process `process` names: false when it is gone, or when its id now names
// another process (one that started at another time).
bool SignalProcess(const ProcessEntry& process, int signal);

// The processes of one child of the program's, told apart from the program's other children for
// as long as the object follows the child (from Start to Forget or its end). The program should
// be the subreaper of its descendants meanwhile (SubreaperScope): else what the child's processes
// leave when they end is lost to the system's first process.
class ChildDescendants {
 public:
  ChildDescendants() = default;
  ~ChildDescendants();
  ChildDescendants(const ChildDescendants&) = delete;
  ChildDescendants& operator=(const ChildDescendants&) = delete;

  // Starts the child through `spawn`, which answers its id (-1: it did not start), while the
  // program's children before it are noted as not the child's. `mark` is the entry ("NAME=value")
  // the child's environment holds, if any. Answers what `spawn` answered.
  pid_t Start(const std::function<pid_t()>& spawn, const std::string& mark);
  // The child's processes as the system lists them now: the child, its descendants, the processes
  // the program adopted from it and theirs, those that ended and are not reaped yet included.
  std::vector<ProcessEntry> Processes();
  // The child is no longer followed.
  void Forget();

 private:
  unsigned long id_ = 0;  // 0: no child followed
};

}  // namespace galv

#pragma once
// What a child process may leave behind, and how the program finds it: the processes of the
// child's group, and those that left the group (a group or a session of their own) and that the
// program adopts when their parent ends, as the subreaper of its descendants.
//
// An adopted process is told from the program's other children by the mark that every process
// the child starts inherits in its environment (ChildProcess sets it); the program's other
// children, and whatever it adopts from them, are never signalled or reaped here.
//
// Tests: tests/platform/child_process_test.cpp.
#include <sys/types.h>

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
  bool ended = false;  // a zombie: ended, not yet reaped by its parent
};

// The processes the system lists now (those that end while they are read are left out).
std::vector<ProcessEntry> ListProcesses();

// Whether the environment the process was started with holds exactly the entry `entry`
// ("NAME=value"). False for a process that has ended (its environment is gone) or whose
// environment cannot be read.
bool ProcessEnvironmentHas(pid_t pid, const std::string& entry);

}  // namespace galv

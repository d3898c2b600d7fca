#pragma once
// Processes that have ended: the id of one, for the tests of files named after the process that
// made them, the wait for one that is being ended, and the ended children this process has not
// reaped.
#include <sys/types.h>

#include <set>

namespace galv::test {

// The id of a child process that has run and been reaped: no process has it (until the system
// hands it out again, which takes a while).
pid_t FinishedProcessId();

// Whether the process ends within two seconds (one that has ended but that its parent has not
// reaped yet counts as ended).
bool EndsSoon(pid_t pid);

// The children of this process that have ended and that nobody has reaped (zombies), read from
// the system's process table.
std::set<pid_t> EndedUnreapedChildren();

}  // namespace galv::test

#pragma once
// Processes that have ended: the id of one, for the tests of files named after the process that
// made them, and the wait for one that is being ended.
#include <sys/types.h>

namespace galv::test {

// The id of a child process that has run and been reaped: no process has it (until the system
// hands it out again, which takes a while).
pid_t FinishedProcessId();

// Whether the process ends within two seconds (one that has ended but that its parent has not
// reaped yet counts as ended).
bool EndsSoon(pid_t pid);

}  // namespace galv::test

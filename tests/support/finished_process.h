#pragma once
// The id of a process that has ended, for the tests of files named after the process that made
// them.
#include <sys/types.h>

namespace galv::test {

// The id of a child process that has run and been reaped: no process has it (until the system
// hands it out again, which takes a while).
pid_t FinishedProcessId();

}  // namespace galv::test

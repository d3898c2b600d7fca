#pragma once
// What ends a child's process group when the program ends before the child is over (killed, or
// crashed): a small process of the program's own, started before the child, in the program's
// process group (which tells it from the processes of a child that runs meanwhile; it ignores
// the signals that end the group, Ctrl+C in the program's terminal, say), that waits on a socket
// whose other end only the program holds. Told the child's group, it kills that group when the
// socket ends without the program's word that the child is over: the system closes a process's
// sockets when it ends, however it ends.
//
// Tests: tests/fire/kernel_run_stages_test.cpp.
#include <sys/types.h>

namespace galv {

class ChildWatchdog {
 public:
  ChildWatchdog() = default;
  // Stops a watchdog still watching.
  ~ChildWatchdog();
  ChildWatchdog(const ChildWatchdog&) = delete;
  ChildWatchdog& operator=(const ChildWatchdog&) = delete;

  // Starts the watchdog (before the child, so that it is never taken for one of the child's
  // processes). False when it could not be started.
  bool Start();
  // The group to kill should the program end: the child's, once started.
  void Watch(pid_t group);
  // The program's word that the child is over: the watchdog ends without a kill, and is reaped.
  void Stop();

 private:
  pid_t pid_ = -1;
  int socket_ = -1;  // the program's end
};

}  // namespace galv

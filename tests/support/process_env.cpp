/*
 * Gets the id of an ended process by forking a child and reaping it, and swaps TMPDIR for an
 * object's lifetime.
 */
#include "tests/support/process_env.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace galv::test {

pid_t FinishedProcessId() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stream buffers the child inherited from the test program.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TemporaryFolderOverride::TemporaryFolderOverride(const std::filesystem::path& folder) {
  if (const char* value = ::getenv("TMPDIR")) previous_ = value;
  ::setenv("TMPDIR", folder.c_str(), 1);
}

TemporaryFolderOverride::~TemporaryFolderOverride() {
  if (previous_)
    ::setenv("TMPDIR", previous_->c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

}  // namespace galv::test

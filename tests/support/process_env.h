#pragma once
// What tests of process-owned files need: the id of a process that has ended, and the system's
// temporary folder pointed elsewhere for a while.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace galv::test {

// The id of a child process that has run and been reaped: no process has it (until the system
// hands it out again, which takes a while).
pid_t FinishedProcessId();

// Makes the system's temporary folder (TMPDIR) the given one while the object lives.
class TemporaryFolderOverride {
 public:
  explicit TemporaryFolderOverride(const std::filesystem::path& folder);
  ~TemporaryFolderOverride();
  TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
  TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace galv::test

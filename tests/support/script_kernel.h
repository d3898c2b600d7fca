#pragma once
// A fire kernel of shell scripts, for the tests of what a stage does to the run around it (leaves
// processes behind, removes the run's folder): each stage is a script of its own.
#include <filesystem>
#include <string>
#include <vector>

namespace galv::test {

// Makes folder (created when missing) a kernel folder whose stages sorva0, sorva1 and sorva2 run
// these shell scripts (an empty script ends at once, with status 0). Answers folder.
std::filesystem::path MakeScriptKernelFolder(const std::filesystem::path& folder,
                                             const std::string& sorva0,
                                             const std::string& sorva1 = "",
                                             const std::string& sorva2 = "");

// A script's lines that start three helpers and wait until each has written its process id into
// the run's folder: a plain one (plain.pid), one that ignores the request to end (stubborn.pid),
// and one in a session of its own (setsid.pid) whose own child ignores the request too
// (inner.pid).
std::string StartHelpersScript();

// The process ids the helpers of StartHelpersScript wrote into folder (0 for one that wrote none).
std::vector<long> HelperIds(const std::filesystem::path& folder);

// Whether the process is over and reaped: no process has its id.
bool ProcessIsGone(long pid);

// The helper of tests/stage_helpers/group_joiner.cpp, built beside the test programs: started as
// `<it> <group> <id file>`, it leaves behind a process that moved into that process group (where
// the system let it) and cleared its environment, whose id it wrote into the id file.
std::filesystem::path GroupJoinerProgram();

}  // namespace galv::test

#pragma once
// Files and folders the program names after the process that made them ("<prefix><pid>-..."),
// so that those a killed process left behind can be told from those of a process still running.
#include <sys/types.h>

#include <string_view>

namespace galv {

// The process id a name carries right after prefix and before a '-', or 0 when the name is not
// of that form.
pid_t OwnerProcessOfName(std::string_view name, std::string_view prefix);

// Whether no process has that id any more.
bool ProcessHasEnded(pid_t pid);

}  // namespace galv

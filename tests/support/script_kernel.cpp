/*
 * Writes shell scripts that act as a kernel's stages, and finds the processes such scripts leave
 * behind. StartHelpersScript and HelperIds share four file names, which must stay the same in
 * both.
 */
#include "tests/support/script_kernel.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/fs/program_folder.h"

namespace galv::test {

std::filesystem::path MakeScriptKernelFolder(const std::filesystem::path& folder,
                                             const std::string& sorva0, const std::string& sorva1,
                                             const std::string& sorva2) {
  std::filesystem::create_directories(folder);
  const std::pair<const char*, const std::string*> stages[] = {
      {"sorva0", &sorva0}, {"sorva1", &sorva1}, {"sorva2", &sorva2}};
  for (const auto& [name, script] : stages) {
    // The temporary stream closes at the end of this statement, so the script is complete before
    // anything runs it. The added exit 0 gives status 0 even when the script's last command
    // failed.
    std::ofstream(folder / name) << "#!/bin/sh\n" << *script << "\nexit 0\n";
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
  }
  return folder;
}

std::string StartHelpersScript() {
  // An ignored signal stays ignored across exec, so the stubborn sleep keeps its shell's trap. The
  // closing loop waits only for setsid.pid and inner.pid, as the script's own shell writes the
  // other two before it gets there.
  return "sleep 100 & echo $! > plain.pid\n"
         "(trap '' TERM; exec sleep 100) & echo $! > stubborn.pid\n"
         "setsid sh -c 'echo $$ > setsid.pid; trap \"\" TERM; sleep 100 & echo $! > inner.pid; "
         "wait' &\n"
         "while [ ! -s setsid.pid ] || [ ! -s inner.pid ]; do sleep 0.01; done\n";
}

std::vector<long> HelperIds(const std::filesystem::path& folder) {
  std::vector<long> ids;
  for (const char* name : {"plain.pid", "stubborn.pid", "setsid.pid", "inner.pid"}) {
    long id = 0;
    // Up to 200 tries 10 ms apart, about two seconds for each file; one that exists but is still
    // empty is tried again too.
    for (int tries = 0; tries < 200 && id <= 0; ++tries) {
      std::ifstream in(folder / name);
      if (!(in >> id)) {
        id = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    ids.push_back(id);
  }
  return ids;
}

// An ended process that nobody has reaped still has its /proc entry and so does not count as gone.
bool ProcessIsGone(long pid) { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }

std::filesystem::path GroupJoinerProgram() { return ProgramFolder() / "galv_group_joiner"; }

}  // namespace galv::test

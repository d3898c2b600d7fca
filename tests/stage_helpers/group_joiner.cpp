// A helper a stage may start, for the tests of what a stage leaves behind:
//     galv_group_joiner <group> <id file>
// starts a process that moves into the process group `group` (where the system lets it) and, its
// environment cleared, sleeps for 100 seconds; writes that process's id into the id file once it
// has moved; and ends then, leaving it behind. Status 1 when it could not start the process.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <group> <id file>\n", argv[0]);
    return 2;
  }
  const pid_t group = static_cast<pid_t>(std::atol(argv[1]));
  const std::filesystem::path idFile = argv[2];
  const pid_t pid = ::fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    ::setpgid(0, group);
    const std::filesystem::path written = idFile.string() + ".part";
    std::ofstream(written) << ::getpid() << "\n";
    std::filesystem::rename(written, idFile);
    char sleep[] = "sleep";
    char seconds[] = "100";
    char* const arguments[] = {sleep, seconds, nullptr};
    char* const environment[] = {nullptr};
    ::execve("/bin/sleep", arguments, environment);
    ::_exit(127);
  }
  while (!std::filesystem::exists(idFile))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 0;
}

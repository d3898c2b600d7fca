#include "tests/support/standin_kernel.h"

#include <fstream>

#include <gtest/gtest.h>

namespace galv::test {

std::filesystem::path StandinKernelProgram() { return GALV_STANDIN_KERNEL; }

std::filesystem::path MakeStandinKernelFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const char* stage : {"sorva0", "sorva1", "sorva2"})
    std::filesystem::create_symlink(StandinKernelProgram(), folder / stage);
  return folder;
}

void SetStandinKernelMode(const std::filesystem::path& runFolder, const std::string& mode,
                          long delayMs) {
  std::ofstream file(runFolder / "standin-kernel-mode");
  file << mode << " " << delayMs << "\n";
  EXPECT_TRUE(file.good()) << "cannot set the stand-in kernel's mode in " << runFolder;
}

long StandinHelperProcess(const std::filesystem::path& runFolder) {
  std::ifstream in(runFolder / "standin-kernel-pids");
  long self = 0, helper = 0;
  return in >> self >> helper ? helper : 0;
}

}  // namespace galv::test

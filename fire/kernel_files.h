#pragma once
// The files of a fire run. The kernel is a separate program of three stages (sorva0, sorva1 and
// sorva2, run in this order) kept, with the deck template SRKERNELDATA.DAT, in the kernel's
// folder: the program's own folder, or the folder a setting names. The run works in the model's
// folder: the deck sorva.dat, the kernel's listing sorva.out, its cleaned copy sorva.tmp and
// what the kernel wrote to its console, portview.txt.
//
// Tests: tests/fire/kernel_run_test.cpp.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace galv {

inline constexpr const char* kDeckTemplateName = "SRKERNELDATA.DAT";
inline constexpr const char* kDeckName = "sorva.dat";
inline constexpr const char* kListingName = "sorva.out";
inline constexpr const char* kCleanListingName = "sorva.tmp";
inline constexpr const char* kConsoleName = "portview.txt";

// One stage of the kernel: its program's name and the arguments it is given.
struct KernelStage {
  const char* program;
  std::vector<std::string> arguments;
};
// The stages in the order they run; the second reads the deck.
const std::array<KernelStage, 3>& KernelStages();

// The stages' programs that are missing from the folder or cannot be run, by name; empty when
// the kernel is complete there.
std::vector<std::string> MissingKernelPrograms(const std::filesystem::path& kernelFolder);

}  // namespace galv

#pragma once
// The files of a fire run. The kernel is a separate program of three stages (sorva0, sorva1 and
// sorva2, run in this order) kept, with the deck template SRKERNELDATA.DAT, in the kernel's
// folder: the program's own folder, or the folder a setting names. A folder without a template
// is given the default one by the first run. The run's files are in the model's folder, where the
// kernel works: the deck sorva.dat, the kernel's listing sorva.out, its cleaned copy sorva.tmp
// and what the kernel wrote to its console, portview.txt. Each run writes them anew.
//
// Tests: tests/fire/kernel_run_test.cpp, tests/document/fire_run_test.cpp.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace galv {

inline constexpr const char* kDeckTemplateName = "SRKERNELDATA.DAT";
inline constexpr const char* kDeckName = "sorva.dat";
inline constexpr const char* kListingName = "sorva.out";
inline constexpr const char* kCleanListingName = "sorva.tmp";
inline constexpr const char* kConsoleName = "portview.txt";

// The largest listing the program reads (the run's, and Fire > View Output's). A time step of
// the largest model (10,000 branches and as many airways to the atmosphere at most: 20,000
// airways; 7,000 junctions) takes at most about 3.2 MB of the listing: the airways' state 20,000
// rows of 84 bytes (1.7 MB), the junction blocks 2 x 3,500 rows of 72 bytes (0.5 MB), and the
// critical conditions with every airway once more, 20,000 rows of 50 bytes (1 MB); the fire
// zone's few rows add nothing to speak of. The deck's longest run is its time span at the
// shortest increment, one minute: the default span of 5 hours makes 300 steps, 0.96 GB with the
// opening blocks. A listing of more than 1 GiB is no run's.
inline constexpr std::uintmax_t kMaxListingBytes = std::uintmax_t{1} << 30;

// One stage of the kernel: its program's name and the arguments it is given.
struct KernelStage {
  const char* program;
  std::vector<std::string> arguments;
};
// The stages in the order they run; the second reads the deck.
const std::array<KernelStage, 3>& KernelStages();

// The largest deck template the run reads: a template is a few lines of text around the cards'
// markers, and none comes near it.
inline constexpr std::uintmax_t kMaxDeckTemplateBytes = std::uintmax_t{1} << 20;

// The deck template of the kernel's folder (never through a link at its name). A folder without
// one is given the default template (kDefaultDeckTemplate), which is then read from it. False,
// with the reason in error (the path and the system's text), for a template that is there but
// cannot be read, one that cannot be written, or one written that cannot be read back.
bool ReadDeckTemplate(const std::filesystem::path& kernelFolder, std::string& text,
                      std::string& error);

// The stages' programs that are missing from the folder or cannot be run, by name; empty when
// the kernel is complete there.
std::vector<std::string> MissingKernelPrograms(const std::filesystem::path& kernelFolder);

}  // namespace galv

#pragma once
// The files of a fire run. The kernel is a separate program of three stages (sorva0, sorva1 and
// sorva2, run in this order) kept, with the deck template SRKERNELDATA.DAT, in the kernel's
// folder: the program's own folder, or the folder a setting names. A folder without a template
// is given the default one by the first run. The run's files are in the
// model's folder: the deck sorva.dat, the kernel's listing sorva.out, its cleaned copy sorva.tmp
// and what the kernel wrote to its console, portview.txt.
//
// The kernel works in a folder of its own inside the model's (.sorva-run), with a copy of the
// deck: its listing, the cleaned copy and its console output take the places of the previous
// run's only once the listing was read whole. Until then (a run cancelled, failed or refused, or
// a program that ended in the middle) the previous run's three files stay as they were, and the
// new run's stay in the kernel's folder, where its messages name them, until the next run.
//
// A model saved into another folder takes the run's files along (CopyRunFiles), so that
// Fire > View Output finds the listing beside the model wherever it was saved.
//
// Tests: tests/fire/kernel_run_test.cpp, run_files_copy_test.cpp,
// tests/document/fire_run_files_saved_test.cpp.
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
inline constexpr const char* kKernelWorkFolderName = ".sorva-run";

// The largest listing the program reads (the run's, and Fire > View Output's), and the largest
// console output it keeps. A time step of the largest model (10,000 branches and as many airways
// to the atmosphere at most: 20,000 airways; 7,000 junctions) takes at most about 3.2 MB of the
// listing: the airways' state 20,000 rows of 84 bytes (1.7 MB), the junction blocks 2 x 3,500
// rows of 72 bytes (0.5 MB), and the critical conditions with every airway once more, 20,000
// rows of 50 bytes (1 MB); the fire zone's few rows add nothing to speak of. The deck's longest
// run is its time span at the shortest increment, one minute: the default span of 5 hours makes
// 300 steps, 0.96 GB with the opening blocks. A listing of more than 1 GiB is no run's.
inline constexpr std::uintmax_t kMaxListingBytes = std::uintmax_t{1} << 30;
// The console output keeps its first and its last half of this many bytes, and says it was cut.
inline constexpr std::uintmax_t kMaxConsoleBytes = std::uintmax_t{1} << 20;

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

// Keeps the kernel's console output within maxBytes: a larger file is replaced by its first and
// its last maxBytes / 2 bytes, with a line between them that says how many bytes were left out.
// A file within the limit, or none, stays as it is. False with the reason in error.
bool BoundConsoleOutput(const std::filesystem::path& console, std::uintmax_t maxBytes,
                        std::string& error);

// Makes the kernel's folder of a run in the run's folder afresh (kKernelWorkFolderName): what
// an earlier run left there is removed first (a link at the name is removed, never followed).
// False with the reason in error: the path and the system's text.
bool MakeKernelWorkFolder(const std::filesystem::path& runFolder, std::filesystem::path& work,
                          std::string& error);

// The kernel's listing, its cleaned copy and its console output moved from the kernel's folder
// into the run's folder, each over the previous run's (a link at the name is replaced, never
// written through; a file the run lacks leaves none of the previous run's behind), and the
// kernel's folder removed. Each file is on disk before it takes its name. False with the reason
// in error: the path and the system's text. kept: the names of the files that took their places
// (or took the previous run's away) before a step failed; the others are still in the kernel's
// folder, as the previous run's are beside the model.
bool KeepKernelRunFiles(const std::filesystem::path& work, const std::filesystem::path& runFolder,
                        std::vector<std::string>& kept, std::string& error);

// The files of a run that the Fire menu reads beside the model: the deck, the kernel's listing,
// its cleaned copy and its console output.
const std::array<const char*, 4>& RunFileNames();

// A model saved into another folder takes its run's files along (RunFileNames): each file of
// the run's folder `from` is copied into `to`, over a file of that name there (a link at the name
// is replaced, never written through); a file `from` lacks leaves none of another run's behind
// in `to`. Each is read as a regular file of at most kMaxListingBytes, never through a link, a
// piece at a time, and is whole before it takes its name. False with the reason in error: the
// path and the system's text. taken: the names of the files copied (or taken away) before a step
// failed.
bool CopyRunFiles(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::vector<std::string>& taken, std::string& error);

}  // namespace galv

// Writes the benchmarks' largest model (bench/largest_model.h: a mine of 10,000 branches, 7,000
// junctions and 600 fans, saved with the results of its run) to a model file, for measuring the
// running program on it by hand or with bench/screen_stopwatch.py.
//     build/bin/galv_make_largest_model /tmp/largest.gmd
//     build/bin/galv_make_largest_model --help
// An option it does not know is refused with the usage (status 2), not taken for the file's name;
// `--` ends the options, for a file whose name begins with a dash. The test
// Bench.MakeLargestModelOptions (bench/make_largest_model_options.cmake) shows the cases.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/largest_model.h"

namespace {

void PrintUsage(std::FILE* to, const char* program) {
  std::fprintf(to,
               "usage: %s [--] MODEL_FILE\n"
               "Writes the benchmarks' largest model to MODEL_FILE, a new file: an existing file\n"
               "is not overwritten. The model is a mine of %d branches, %d junctions\n"
               "and %d fans on curves, with fixed quantities and shafts open to the\n"
               "atmosphere, saved after a run of Execute Simulation: its results are filled in.\n"
               "  -h, --help  shows this text\n",
               program, galv::kLargestBranchCount, galv::kLargestJunctionCount,
               galv::kLargestFanCount);
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argc > 0 ? argv[0] : "galv_make_largest_model";
  std::vector<std::string> files;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (options && (argument == "--help" || argument == "-h")) {
      PrintUsage(stdout, program);
      return 0;
    }
    if (options && argument == "--") {
      options = false;
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      std::fprintf(stderr, "%s: unknown option %s\n", program, argument.c_str());
      PrintUsage(stderr, program);
      return 2;
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() != 1) {
    PrintUsage(stderr, program);
    return 2;
  }
  const std::filesystem::path path = files[0];
  if (std::filesystem::exists(path)) {
    std::fprintf(stderr, "%s exists: not overwritten\n", files[0].c_str());
    return 1;
  }
  if (const std::string why = galv::CreateLargestModel(path); !why.empty()) {
    std::fprintf(stderr, "%s: %s\n", program, why.c_str());
    return 1;
  }
  return 0;
}

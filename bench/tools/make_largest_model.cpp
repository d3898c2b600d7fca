// Writes the benchmarks' largest model (10,000 branches, 7,000 junctions, results filled in) to
// a model file, for measuring the running program on it by hand or with bench/screen_stopwatch.py.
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
               "Writes the benchmarks' largest model (%d branches, %d junctions, results filled "
               "in)\nto MODEL_FILE, a new file: an existing file is not overwritten.\n"
               "  -h, --help  shows this text\n",
               program, galv::kLargestBranchCount, galv::kLargestJunctionCount);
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
  galv::CreateLargestModel(path);
  return std::filesystem::is_regular_file(path) ? 0 : 1;
}

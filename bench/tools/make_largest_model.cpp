// Writes the benchmarks' largest model (10,000 branches, 7,000 junctions, results filled in) to
// a model file, for measuring the running program on it by hand or with bench/screen_stopwatch.py.
//     build/bin/galv_make_largest_model /tmp/largest.gmd
#include <cstdio>
#include <filesystem>

#include "bench/largest_model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MODEL_FILE\n", argv[0]);
    return 2;
  }
  const std::filesystem::path path = argv[1];
  if (std::filesystem::exists(path)) {
    std::fprintf(stderr, "%s exists: not overwritten\n", argv[1]);
    return 1;
  }
  galv::CreateLargestModel(path);
  return std::filesystem::is_regular_file(path) ? 0 : 1;
}

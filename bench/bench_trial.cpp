/*
 * Cuts iteration counts to one and size lists to their first entry when the environment asks for a
 * trial.
 */
#include "bench/bench_trial.h"

#include <cstdlib>
#include <cstring>

namespace galv {

bool IsTrialRun() {
  // Read once, so later changes have no effect; unset, empty and "0" mean no.
  static const bool trial = [] {
    const char* value = std::getenv("GALV_BENCH_TRIAL");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
  }();
  return trial;
}

benchmark::IterationCount TimedIterations(benchmark::IterationCount n) {
  return IsTrialRun() ? 1 : n;
}

std::vector<std::int64_t> TimedSizes(std::initializer_list<std::int64_t> sizes) {
  std::vector<std::int64_t> timed(sizes);
  // {2500, 5000} becomes {2500}; an empty list stays empty.
  if (IsTrialRun() && !timed.empty()) timed.resize(1);
  return timed;
}

}  // namespace galv

#pragma once
// The trial run of the benchmarks, as the tests make it (GALV_BENCH_TRIAL=1 in the environment;
// bench/CMakeLists.txt): every benchmark once, at its smallest size, so that one that can no
// longer run fails the tests. The figures of a trial run mean nothing.
//
// A benchmark that sets its own number of iterations or its sizes gives them through these, at
// its registration: in a trial run it runs one iteration, at the first (smallest) size. The
// others run one iteration because the program's main asks for no minimum time
// (bench/bench_main.cpp).
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <benchmark/benchmark.h>

namespace galv {

// Whether this process is a trial run.
bool IsTrialRun();

// The iterations a benchmark asks for: n, or one in a trial run.
benchmark::IterationCount TimedIterations(benchmark::IterationCount n);

// The sizes a benchmark is run at, the smallest first: all of them, or the smallest alone in a
// trial run.
std::vector<std::int64_t> TimedSizes(std::initializer_list<std::int64_t> sizes);

}  // namespace galv

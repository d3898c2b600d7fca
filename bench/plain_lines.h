#pragma once
// The machine's reference for the schematic's benchmarks: the branch lines a paint of the view
// draws (cut to its window, in device pixels), drawn by a plain loop on a bitmap of the window's
// size. Each benchmark reports its time as a ratio to this one, measured in the same run.
#include <chrono>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

namespace galv {

class CSchematicView;

struct DeviceLine {
  int x1, y1, x2, y2;
};

// The branch lines as the paint draws them: cut to the window, in device pixels.
std::vector<DeviceLine> PaintedLines(CSchematicView& view);

// Milliseconds of a plain loop drawing the lines on a bitmap of width x height (thin black
// lines, unsmoothed as the paint draws them), the mean of several runs.
double PlainLinesMilliseconds(const std::vector<DeviceLine>& lines, int width, int height);

// The counters of a run: the lines, the plain loop's time and the ratio of the measured mean
// time (of `milliseconds` over the iterations) to it, the machine's speed divided out.
void ReportAgainstPlainLines(benchmark::State& state, std::size_t lines, double reference,
                             double milliseconds);

// The processor time the calling thread has spent so far, in milliseconds.
inline double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace galv

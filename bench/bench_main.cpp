// The benchmarks' program: Google Benchmark's run, whose display reporter also notes every run
// that met an error (a setup check that failed, SkipWithError), so that the program then ends
// with a failure, naming them, as it does when no benchmark matched the filter. Without that, a
// benchmark that stopped working showed "ERROR OCCURRED" among the figures and the program ended
// as if all was well. The test Bench.AnErrorFailsTheProgram (bench/error_fails_the_program.cmake)
// holds it to that.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace galv {
namespace {

// Shows what the reporter it is given shows, and notes the runs that met an error.
class ErrorNotingReporter final : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorNotingReporter(benchmark::BenchmarkReporter& shown) : shown_(shown) {}
  bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.error_occurred) failed.push_back(run.benchmark_name() + ": " + run.error_message);
    shown_.ReportRuns(runs);
  }
  void Finalize() override { shown_.Finalize(); }

  std::vector<std::string> failed;

 private:
  benchmark::BenchmarkReporter& shown_;
};

}  // namespace
}  // namespace galv

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::unique_ptr<benchmark::BenchmarkReporter> shown(
      benchmark::CreateDefaultDisplayReporter());
  galv::ErrorNotingReporter reporter(*shown);
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (matched == 0) {
    std::fprintf(stderr, "galv_bench: no benchmark matched the filter \"%s\"\n",
                 benchmark::GetBenchmarkFilter().c_str());
    return 1;
  }
  if (reporter.failed.empty()) return 0;
  std::fprintf(stderr, "galv_bench: %zu of the benchmarks' runs met an error:\n",
               reporter.failed.size());
  for (const std::string& failure : reporter.failed)
    std::fprintf(stderr, "  %s\n", failure.c_str());
  return 1;
}

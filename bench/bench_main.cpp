// The benchmarks' program: Google Benchmark's run, whose display reporter also notes every run
// that met an error (a setup check that failed, SkipWithError, or a message the program showed:
// bench/bench_messages.h), so that the program then ends with a failure, naming them, as it does
// when no benchmark matched the filter. Without that, a benchmark that stopped working showed
// "ERROR OCCURRED" among the figures and the program ended as if all was well. An error the X
// server answered to the program's requests (bench/x_screen.h) fails the benchmark that was
// running in the same way, where the toolkit used to end the whole program on it, naming no
// benchmark. The tests Bench.AnErrorFailsTheProgram, Bench.AMessageFailsTheProgram and
// Bench.AnXErrorFailsTheBenchmark (bench/*_fails_the_program.cmake) hold it to that.
//
// A trial run (bench/bench_trial.h) asks for no minimum time, so that each benchmark runs one
// iteration, and, where the benchmarks draw in the program's windows, starts a virtual display
// of its own, as the tests in a window do (tests/support/virtual_display.h).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_messages.h"
#include "bench/bench_trial.h"
#include "platform/host/host.h"
#ifdef GALV_BENCH_UI
#include "bench/bench_program.h"
#include "bench/x_screen.h"
#include "tests/support/virtual_display.h"
#endif

namespace galv {
namespace {

// The first few of a run's errors of one kind, which say what went wrong.
std::string FirstFew(const std::vector<std::string>& errors) {
  constexpr std::size_t kNamed = 3;
  std::string text;
  for (std::size_t i = 0; i < errors.size() && i < kNamed; ++i)
    text += (i == 0 ? "" : " | ") + errors[i];
  if (errors.size() > kNamed) text += " | ...";
  return text;
}

// Shows what the reporter it is given shows, and notes the runs that met an error: the
// messages shown and the X server's errors met since the last report are the error of the runs
// reported now.
class ErrorNotingReporter final : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorNotingReporter(benchmark::BenchmarkReporter& shown) : shown_(shown) {}
  bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& reported) override {
    std::vector<Run> runs = reported;
    // What the runs met besides their own checks: the first few of each kind, which say what
    // went wrong.
    std::vector<std::string> met;
    if (const std::vector<std::string> messages = TakeBenchMessages(); !messages.empty())
      met.push_back(std::to_string(messages.size()) + " message(s) shown: " + FirstFew(messages));
#ifdef GALV_BENCH_UI
    if (const std::vector<std::string> errors = TakeServerErrors(); !errors.empty())
      met.push_back(FirstFew(errors));
#endif
    for (const std::string& what : met)
      for (Run& run : runs) {
        run.error_message = run.error_occurred ? run.error_message + "; " + what : what;
        run.error_occurred = true;
      }
    for (const Run& run : runs)
      if (run.error_occurred) failed.push_back(run.benchmark_name() + ": " + run.error_message);
    shown_.ReportRuns(runs);
  }
  void Finalize() override { shown_.Finalize(); }

  std::vector<std::string> failed;

 private:
  benchmark::BenchmarkReporter& shown_;
};

#ifdef GALV_BENCH_UI
// The display of a trial run: a virtual one of the program's own, large enough for the windows
// of 1200 x 800 pixels the benchmarks measure, unless GALV_TEST_DISPLAY=inherit keeps the one the
// program was started with. False after saying why there is none.
bool UseTrialDisplay() {
  const char* mode = std::getenv("GALV_TEST_DISPLAY");
  if (mode != nullptr && std::string(mode) == "inherit") return true;
  std::string display;
  const std::string failure = test::StartVirtualDisplay("1600x1200x24", display);
  if (!failure.empty()) {
    std::fprintf(stderr, "galv_bench: %s\n", failure.c_str());
    return false;
  }
  setenv("DISPLAY", display.c_str(), 1);
  // The 3-D view's OpenGL needs the toolkit's X11 side.
  setenv("GDK_BACKEND", "x11", 1);
  return true;
}
#endif

}  // namespace
}  // namespace galv

int main(int argc, char** argv) {
  // A trial run asks for no minimum time: one iteration of each benchmark (a flag given on the
  // command line comes after, and so overrides it).
  std::vector<char*> arguments(argv, argv + argc);
  static char noMinimumTime[] = "--benchmark_min_time=0";
  if (galv::IsTrialRun() && !arguments.empty())
    arguments.insert(arguments.begin() + 1, noMinimumTime);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
#ifdef GALV_BENCH_UI
  if (galv::IsTrialRun() && !galv::UseTrialDisplay()) return 1;
#endif
  // A message box answered unseen fails the benchmark that showed it; the tests check that with
  // a benchmark of their own (bench/message_fails_the_program.cmake).
  galv::InstallMessageKeepingHost();
  if (std::getenv("GALV_BENCH_MESSAGE_CHECK") != nullptr)
    benchmark::RegisterBenchmark("BM_AMessageShown", [](benchmark::State& state) {
      for (auto _ : state) galv::AfxMessageBox(std::string("A message no benchmark expects."));
    })->Iterations(1);
#ifdef GALV_BENCH_UI
  // And so does an error the X server answered, and the benchmarks after it still run
  // (bench/x_error_fails_the_program.cmake).
  if (std::getenv("GALV_BENCH_X_ERROR_CHECK") != nullptr) {
    benchmark::RegisterBenchmark("BM_AnXErrorMet", [](benchmark::State& state) {
      if (galv::BenchProgram() == nullptr) state.SkipWithError("no X display");
      for (auto _ : state) galv::SendARefusedRequest();
    })->Iterations(1);
    benchmark::RegisterBenchmark("BM_AfterAnXError", [](benchmark::State& state) {
      for (auto _ : state) galv::SyncWithXServer();
    })->Iterations(1);
  }
#endif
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

// The network solver alone on a generated mine of the largest size the solver is built for:
// 8,000 branches, 4,000 junctions, 50 fans with curves, 100 fixed quantities. Reports the setup
// (loading, junctions, tree and meshes), the sweeps, the time per sweep and the total; and, timed
// in the same run over the same meshes for the same number of sweeps, a plain mesh-correction
// loop, with the ratio of the solver's time per sweep to the plain loop's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "bench/bench_trial.h"
#include "bench/generated_mine.h"
#include "network/network_solver.h"
#include "network/solver_constants.h"

namespace galv {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since, Clock::time_point until = Clock::now()) {
  return std::chrono::duration<double>(until - since).count();
}

// The least a sweep can do: for each adjustable mesh in turn, the residual of r q |q| and its
// derivative over a flat branch index and sign per entry, the Newton correction, and the
// correction sent round the loop. No fans, no extrapolation, no convergence test.
class PlainMeshLoop {
 public:
  PlainMeshLoop(const MeshTable& meshes, const std::vector<double>& keys) : keys_(keys) {
    start_.push_back(0);
    for (int m = 0; m < meshes.MeshCount(); ++m) {
      const auto entries = meshes.Entries(m);
      if (entries.empty() || keys[meshes.chords[m]] == FIXED_QUANTITY_KEY) continue;
      for (int e : entries) {
        branch_.push_back(std::abs(e) - 1);
        sign_.push_back(e > 0 ? 1.0 : -1.0);
      }
      start_.push_back(static_cast<int>(branch_.size()));
    }
    flow_.assign(keys.size(), 1.0);
  }

  int EntryCount() const { return static_cast<int>(branch_.size()); }

  // Runs the sweeps; answers the last sweep's largest residual so that none of it is optimised
  // away.
  double Run(int sweeps) {
    const int* branch = branch_.data();
    const double* sign = sign_.data();
    const double* key = keys_.data();
    double* flow = flow_.data();
    const int meshes = static_cast<int>(start_.size()) - 1;
    double largest = 0.0;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
      largest = 0.0;
      for (int m = 0; m < meshes; ++m) {
        double residual = 0.0;
        double derivative = 0.0;
        for (int i = start_[m]; i < start_[m + 1]; ++i) {
          const double q = sign[i] * flow[branch[i]];
          const double rq = key[branch[i]] * q;
          residual += rq * std::fabs(q);
          derivative += 2.0 * std::fabs(rq);
        }
        largest = std::max(largest, std::fabs(residual));
        const double correction = derivative == 0.0 ? 0.0 : -residual / derivative;
        for (int i = start_[m]; i < start_[m + 1]; ++i) flow[branch[i]] += sign[i] * correction;
      }
    }
    return largest;
  }

 private:
  const std::vector<double>& keys_;
  std::vector<int> start_;
  std::vector<int> branch_;
  std::vector<double> sign_;
  std::vector<double> flow_;
};

void BM_SolveLargestMine(benchmark::State& state) {
  SolverRecords mine = GenerateMine();
  double setup = 0.0, sweeping = 0.0, results = 0.0, total = 0.0, plain = 0.0;
  int sweeps = 0, meshes = 0, entries = 0, swept = 0, junctions = 0;
  for (auto _ : state) {
    mine.reports.clear();
    SolverRecordCallback callback(mine, 1);
    const auto start = Clock::now();
    CNetworkSolver solver(callback);
    solver.LoadNetwork();
    solver.SelectMeshes();
    const auto iterating = Clock::now();
    solver.Iterate();
    const auto reporting = Clock::now();
    solver.ReportResults();
    const auto end = Clock::now();
    setup += Seconds(start, iterating);
    sweeping += Seconds(iterating, reporting);
    results += Seconds(reporting, end);
    total += Seconds(start, end);
    sweeps = solver.GetIterationCount();
    meshes = solver.GetMeshes().MeshCount();
    entries = static_cast<int>(solver.GetMeshes().entries.size());
    junctions = solver.GetJunctionCount();

    PlainMeshLoop loop(solver.GetMeshes(), solver.GetKeys());
    swept = loop.EntryCount();
    const auto plainStart = Clock::now();
    benchmark::DoNotOptimize(loop.Run(sweeps));
    plain += Seconds(plainStart);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["branches"] = static_cast<double>(mine.branches.size());
  state.counters["junctions"] = junctions;
  state.counters["fans"] = static_cast<double>(mine.fans.size());
  state.counters["meshes"] = meshes;
  state.counters["mesh_entries"] = entries;
  state.counters["sweeps"] = sweeps;
  state.counters["setup_ms"] = 1000.0 * setup / runs;
  state.counters["ms_per_sweep"] = 1000.0 * sweeping / runs / sweeps;
  state.counters["results_ms"] = 1000.0 * results / runs;
  state.counters["total_ms"] = 1000.0 * total / runs;
  // Per entry of the adjustable meshes, per sweep.
  state.counters["ns_per_entry"] = 1e9 * sweeping / runs / sweeps / swept;
  state.counters["plain_ns_per_entry"] = 1e9 * plain / runs / sweeps / swept;
  state.counters["ratio_to_plain"] = sweeping / plain;
}
BENCHMARK(BM_SolveLargestMine)->Unit(benchmark::kMillisecond)->Iterations(TimedIterations(3));

}  // namespace
}  // namespace galv

// The network solver alone on a generated mine of the largest size the solver is built for:
// 8,000 branches, 4,000 junctions, 50 fans with curves, 100 fixed quantities. Reports the setup
// (loading, junctions, tree and meshes), the sweeps, the time per sweep and the total.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/generated_mine.h"
#include "network/network_solver.h"

namespace galv {
namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_SolveLargestMine(benchmark::State& state) {
  SolverRecords mine = GenerateMine();
  double setup = 0.0, sweeping = 0.0, results = 0.0, total = 0.0;
  int sweeps = 0, meshes = 0, entries = 0, junctions = 0;
  for (auto _ : state) {
    mine.reports.clear();
    SolverRecordCallback callback(mine, 1);
    const auto start = std::chrono::steady_clock::now();
    CNetworkSolver solver(callback);
    solver.LoadNetwork();
    solver.SelectMeshes();
    const auto iterating = std::chrono::steady_clock::now();
    solver.Iterate();
    const auto reporting = std::chrono::steady_clock::now();
    solver.ReportResults();
    const auto end = std::chrono::steady_clock::now();
    setup += std::chrono::duration<double>(iterating - start).count();
    sweeping += std::chrono::duration<double>(reporting - iterating).count();
    results += std::chrono::duration<double>(end - reporting).count();
    total += Seconds(start);
    sweeps = solver.GetIterationCount();
    meshes = solver.GetMeshes().MeshCount();
    entries = static_cast<int>(solver.GetMeshes().entries.size());
    junctions = solver.GetJunctionCount();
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
}
BENCHMARK(BM_SolveLargestMine)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace galv

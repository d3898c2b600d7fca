// The Execute Simulation command on a stored model of the largest size the solver is built for
// (the generated mine: 8,000 branches, 4,000 junctions, 50 fans with curves, 100 fixed
// quantities), opened through the document as a user opens a model file. Reports the stages of
// the run: loading the records and closing the network, solving, writing every result (the
// commit included); the whole command; and what load and write together add to the solve, as a
// ratio. The first run starts from no flows; a rerun starts from the flows of the run before,
// with nothing changed since or after one branch's resistance was edited; and the first rerun on
// the largest model of the rerun benchmarks, after its first run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_messages.h"
#include "bench/bench_trial.h"
#include "bench/generated_mine.h"
#include "bench/largest_model.h"
#include "bench/mine_model.h"
#include "bench/scratch_folder.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "fantables/fan_curve_point_table.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao.h"
#include "platform/dao/table_writes.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {
namespace {

std::string Number(double value) { return FormatRoundTrip(value); }

// A resistance as the program stores it: to five places.
double Stored(double resistance) { return RoundToPlaces(resistance, 5); }

// The mine as a model file, made as File New and Save make one: junctions, branches given their
// resistance (as stored, so that a run's recalculation finds it standing), fans with their curve
// tables, fixed quantities; metric.
void StoreMine(const SolverRecords& mine, const std::filesystem::path& path) {
  CGalvwinDoc doc;
  if (!doc.OnNewDocument()) return;
  CDaoDatabase& db = *doc.GetDatabase();
  db.BeginTrans();
  db.Execute("UPDATE ModelInfo SET Units = 1, [Avg Air Density] = 1.2, [Reference Junction] = 1");
  std::vector<int> attached(4001, 0);
  for (size_t b = 0; b < mine.branches.size(); ++b) {
    const CBranch& branch = mine.branches[b];
    ++attached[branch.m_nFrom];
    ++attached[branch.m_nTo];
    int flag = 0;
    for (const CFan& fan : mine.fans)
      if (fan.m_nFrom == branch.m_nFrom && fan.m_nTo == branch.m_nTo) flag |= BRANCH_FLAG_FAN;
    if (branch.m_nType == BRANCH_TYPE_FIXED_QUANTITY) flag |= BRANCH_FLAG_FIXED_QUANTITY;
    db.Execute(
        "INSERT INTO BranchData (BranchID, Row, [From], [To], Type, Resistance, [Calculated "
        "Resistance], [Auto Area], Area, Flag, Description) VALUES (" +
        FormatInt(branch.m_nBranchID) + ", " + FormatInt(branch.m_nBranchID) + ", " +
        FormatInt(branch.m_nFrom) + ", " + FormatInt(branch.m_nTo) + ", 0, " +
        Number(Stored(branch.m_dCalculatedResistance)) + ", " +
        Number(Stored(branch.m_dCalculatedResistance)) + ", 0, 12.5, " + FormatInt(flag) +
        ", 'Airway " + FormatInt(branch.m_nBranchID) + "')");
    if (branch.m_nType == BRANCH_TYPE_FIXED_QUANTITY)
      db.Execute("INSERT INTO FixedQData (BranchID, Row, [From], [To], [Fixed Quantity]) VALUES (" +
                 FormatInt(branch.m_nBranchID) + ", " + FormatInt(branch.m_nBranchID) + ", " +
                 FormatInt(branch.m_nFrom) + ", " + FormatInt(branch.m_nTo) + ", " +
                 Number(branch.m_dStartQuantity) + ")");
  }
  for (int j = 1; j <= 4000; ++j)
    db.Execute("INSERT INTO JunctionData ([Junction Number], [Branches Attached], Row) VALUES (" +
               FormatInt(j) + ", " + FormatInt(attached[j]) + ", " + FormatInt(j) + ")");
  for (const CFan& fan : mine.fans) {
    const std::string table = FanCurvePointTableName(fan.m_nFanCurveID);
    db.Execute("INSERT INTO FanCurveData (FanCurveID, Row, Name, FanCurvePointTableName) VALUES (" +
               FormatInt(fan.m_nFanCurveID) + ", " + FormatInt(fan.m_nFanCurveID) + ", 'Curve', '" +
               table + "')");
    CreateFanCurvePointTable(db, table);
    for (const CFanCurvePoint& point : fan.m_points)
      db.Execute("INSERT INTO [" + table + "] (Quantity, Pressure, Efficiency) VALUES (" +
                 Number(point.m_dQuantity) + ", " + Number(point.m_dPressure) + ", " +
                 Number(point.m_dEfficiency) + ")");
    std::int32_t branch = -1;
    for (const CBranch& candidate : mine.branches)
      if (candidate.m_nFrom == fan.m_nFrom && candidate.m_nTo == fan.m_nTo) {
        branch = candidate.m_nBranchID;
        break;
      }
    db.Execute(
        "INSERT INTO FanData (FanID, BranchID, Row, [From], [To], FanCurveID, [Fan Status]) "
        "VALUES (" +
        FormatInt(fan.m_nFanID) + ", " + FormatInt(branch) + ", " + FormatInt(fan.m_nFanID) + ", " +
        FormatInt(fan.m_nFrom) + ", " + FormatInt(fan.m_nTo) + ", " + FormatInt(fan.m_nFanCurveID) +
        ", 0)");
  }
  db.CommitTrans();
  doc.OnSaveDocument(path);
}

// The stored mine, made once for every benchmark of this file.
const std::filesystem::path& MineFile() {
  static ScratchFolder folder;
  static const std::filesystem::path file = [] {
    const std::filesystem::path path = folder.File("mine.gmd");
    StoreMine(GenerateMine(), path);
    return path;
  }();
  return file;
}

bool OpenMine(CGalvwinDoc& doc) { return doc.OnOpenDocument(MineFile()); }

void Report(benchmark::State& state, const SimulationTimes& sum, double total, int sweeps) {
  const double runs = static_cast<double>(state.iterations());
  state.counters["load_ms"] = 1000.0 * sum.load / runs;
  state.counters["solve_ms"] = 1000.0 * sum.solve / runs;
  state.counters["write_ms"] = 1000.0 * sum.write / runs;
  state.counters["command_ms"] = 1000.0 * total / runs;
  // What loading and writing add to the solve.
  state.counters["load_write_to_solve"] =
      sum.solve > 0.0 ? (sum.load + sum.write) / sum.solve : 0.0;
  state.counters["sweeps"] = sweeps;
}

// Runs the command once on the open model, adding its stage times to sum.
double TimedRun(CGalvwinDoc& doc, SimulationTimes& sum) {
  const auto start = std::chrono::steady_clock::now();
  doc.OnExecuteSimulation();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const SimulationTimes& times = doc.GetLastRun().times;
  sum.load += times.load;
  sum.solve += times.solve;
  sum.write += times.write;
  return seconds;
}

// The generated mine's fans work outside their curves: the command says so after each run.
constexpr unsigned kMineNotice = IDS_FAN_OFF_CURVE;

void BM_SimulationFirstRun(benchmark::State& state) {
  const ExpectedBenchMessage notice(kMineNotice);
  MineFile();
  SimulationTimes sum;
  double total = 0.0;
  int sweeps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CGalvwinDoc>();
    if (!OpenMine(*doc)) {
      state.SkipWithError("the model did not open");
      return;
    }
    state.ResumeTiming();
    total += TimedRun(*doc, sum);
    sweeps = doc->GetLastRun().iterations;
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  Report(state, sum, total, sweeps);
}
BENCHMARK(BM_SimulationFirstRun)->Unit(benchmark::kMillisecond)->Iterations(TimedIterations(3));

// Opens the mine and runs the command `runs` times outside the times, so that the timed runs
// start from the flows of a run before; false (the benchmark skipped) when the model did not
// open.
bool OpenMineAfterRuns(CGalvwinDoc& doc, benchmark::State& state, int runs) {
  if (!OpenMine(doc)) {
    state.SkipWithError("the model did not open");
    return false;
  }
  SimulationTimes untimed;
  for (int run = 0; run < runs; ++run) TimedRun(doc, untimed);
  return true;
}

void BM_SimulationRerun(benchmark::State& state) {
  const ExpectedBenchMessage notice(kMineNotice);
  CGalvwinDoc doc;
  if (!OpenMineAfterRuns(doc, state, 1)) return;
  SimulationTimes sum;
  double total = 0.0;
  int sweeps = 0;
  for (auto _ : state) {
    total += TimedRun(doc, sum);
    sweeps = doc.GetLastRun().iterations;
  }
  Report(state, sum, total, sweeps);
}
BENCHMARK(BM_SimulationRerun)->Unit(benchmark::kMillisecond)->Iterations(TimedIterations(3));

// A rerun after one branch's resistance was typed into its cell (the grid's edit, outside the
// times), which the run must read anew.
void BM_SimulationRerunAfterEdit(benchmark::State& state) {
  const ExpectedBenchMessage notice(kMineNotice);
  CGalvwinDoc doc;
  if (!OpenMineAfterRuns(doc, state, 2)) return;
  const std::int32_t branch = 4000;
  if (!doc.Tables().GetBranchInputDataSet()->FindBranch(branch)) {
    state.SkipWithError("no branch to edit");
    return;
  }
  const double resistance = doc.Tables().GetBranchInputDataSet()->m_dResistance;
  SimulationTimes sum;
  double total = 0.0;
  int sweeps = 0;
  int edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Up and back by a tenth, so that every edit stores a new value.
    const double typed = Stored(resistance * (++edits % 2 == 1 ? 1.1 : 1.0));
    if (doc.Branches().SetBranchCellText("Resistance", branch, Number(typed)) < 1) {
      state.SkipWithError("the edit was not stored");
      return;
    }
    state.ResumeTiming();
    total += TimedRun(doc, sum);
    sweeps = doc.GetLastRun().iterations;
  }
  Report(state, sum, total, sweeps);
}
BENCHMARK(BM_SimulationRerunAfterEdit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(TimedIterations(3));

// The largest model (bench/largest_model.h: a mine of 10,000 branches, 600 fans on curves, 100
// fixed quantities) as the rerun benchmark takes it, made once: its stored resistances do not
// follow from their inputs, so that its first run recalculates and writes every one. Why it
// was not made, or empty.
struct RerunModel {
  RerunModel() : why(CreateLargestRerunModel(folder.File("largest-rerun.gmd"))) {}
  std::filesystem::path File() const { return folder.File("largest-rerun.gmd"); }
  ScratchFolder folder;
  std::string why;
};

const RerunModel& TheRerunModel() {
  static RerunModel model;
  return model;
}

// The first rerun after a first run on a model just opened: it takes over what the first run
// loaded, the rows the first run's recalculation of the resistances wrote included. Each
// repetition checks that the first run recalculated resistances (its rows written), that each
// run converged and gave every junction a pressure, and that the rerun ran.
void BM_SimulationFirstRerunOfTheLargestModel(benchmark::State& state) {
  if (!TheRerunModel().why.empty()) {
    state.SkipWithError(TheRerunModel().why.c_str());
    return;
  }
  SimulationTimes sum;
  double total = 0.0;
  int sweeps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CGalvwinDoc>();
    if (!doc->OnOpenDocument(TheRerunModel().File())) {
      state.SkipWithError("the model did not open");
      return;
    }
    CDaoDatabase& db = *doc->GetDatabase();
    const TableWritesMark before = db.TablesMark();
    SimulationTimes untimed;
    TimedRun(*doc, untimed);
    if (!db.WritesSince(before).Touched("BranchData")) {
      state.SkipWithError("the first run wrote no resistance");
      return;
    }
    if (const std::string fault = LastRunFault(*doc); !fault.empty()) {
      state.SkipWithError(("the first run: " + fault).c_str());
      return;
    }
    const double firstRun = untimed.load + untimed.solve + untimed.write;
    state.ResumeTiming();
    total += TimedRun(*doc, sum);
    state.PauseTiming();
    const SimulationTimes& times = doc->GetLastRun().times;
    if (times.load + times.solve + times.write == firstRun) {
      state.SkipWithError("the rerun did not run");
      return;
    }
    if (const std::string fault = LastRunFault(*doc); !fault.empty()) {
      state.SkipWithError(("the rerun: " + fault).c_str());
      return;
    }
    sweeps = doc->GetLastRun().iterations;
    doc.reset();
    state.ResumeTiming();
  }
  Report(state, sum, total, sweeps);
}
BENCHMARK(BM_SimulationFirstRerunOfTheLargestModel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(TimedIterations(3));

}  // namespace
}  // namespace galv

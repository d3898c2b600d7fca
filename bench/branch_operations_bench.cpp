// The document's branch operations at the largest model's size, one user operation at a time,
// each with its change batch and undo action: adding 10,000 branches between 7,000 placed
// junctions (ends counted, auto lengths computed), deleting 1,000 of the 10,000 branches (each
// with its junction counts, a hundred with their fans), deleting them in one operation, and the
// undo of that deletion. The time of the first and of the last thousand additions is reported
// apart: an operation that scanned the table would grow with it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/schema/fire_tables.h"
#include "document/schema/model_indexes.h"
#include "document/schema/model_tables.h"
#include "platform/dao/dao.h"

namespace galv {
namespace {

constexpr int kDeleted = 1000;

// Completes a file of the largest model as the open road leaves every model: the template and
// fire tables, the indexes; the junctions count exactly the branch ends at them. (File New made
// the fan and fixed-quantity tables with their later columns: adding them again was refused, a
// message a benchmark then answered unseen.)
void CompleteModel(const std::filesystem::path& path, bool keepBranches) {
  CDaoDatabase db;
  db.Open(path);
  CreateBranchTemplateDataTable(db);
  CreateSorvaTables(db);
  CreateModelIndexes(db);
  db.BeginTrans();
  if (!keepBranches) db.Execute("DELETE FROM BranchData");
  db.Execute(
      "UPDATE JunctionData SET [Branches Attached] = (SELECT COUNT(*) FROM BranchData WHERE "
      "BranchData.[From] = JunctionData.[Junction Number]) + (SELECT COUNT(*) FROM BranchData "
      "WHERE BranchData.[To] = JunctionData.[Junction Number])");
  // A fan on every tenth branch of those the deletion takes.
  db.Execute(
      "INSERT INTO FanData (BranchID, [From], [To], [Fan Pressure], Row) SELECT BranchID, "
      "[From], [To], 1.5, BranchID FROM BranchData WHERE BranchID % 100 = 0");
  db.Execute("UPDATE BranchData SET Flag = 1 WHERE BranchID % 100 = 0");
  db.CommitTrans();
  db.Close();
}

class BranchOperationModels {
 public:
  BranchOperationModels() {
    CreateLargestModel(full());
    std::filesystem::copy_file(full(), junctionsOnly());
    CompleteModel(full(), true);
    CompleteModel(junctionsOnly(), false);
  }
  // 10,000 branches and 7,000 junctions; the same junctions without branches.
  std::filesystem::path full() const { return folder_.File("full.gmd"); }
  std::filesystem::path junctionsOnly() const { return folder_.File("junctions.gmd"); }

 private:
  ScratchFolder folder_;
};

BranchOperationModels& Models() {
  static BranchOperationModels models;
  return models;
}

// An open copy of a model with its branch and junction tables read.
std::unique_ptr<CGalvwinDoc> OpenCopy(const std::filesystem::path& path) {
  auto doc = std::make_unique<CGalvwinDoc>();
  if (!OpenThroughTheDocument(*doc, path)) return nullptr;
  doc->Tables().GetBranchInputDataSet();
  doc->Tables().GetJunctionDataSet();
  return doc;
}

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Branch i joins junctions that the model has placed, each pair once.
int FromOf(int i) { return 1 + i % kLargestJunctionCount; }
int ToOf(int i) { return 1 + (i * 7 + 1 + i / kLargestJunctionCount) % kLargestJunctionCount; }

void BM_AddBranchesOneAtATime(benchmark::State& state) {
  double first = 0.0, last = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CGalvwinDoc> doc = OpenCopy(Models().junctionsOnly());
    if (!doc) {
      state.SkipWithError("the model did not open");
      return;
    }
    state.ResumeTiming();
    Clock::time_point mark = Clock::now();
    for (int i = 0; i < kLargestBranchCount; ++i) {
      doc->Branches().AddBranch(FromOf(i), ToOf(i));
      if (i == 999) first = Microseconds(Clock::now() - mark) / 1000.0;
      if (i == kLargestBranchCount - 1001) mark = Clock::now();
    }
    last = Microseconds(Clock::now() - mark) / 1000.0;
    state.PauseTiming();
    if (doc->Branches().GetBranchCount() != kLargestBranchCount)
      state.SkipWithError("a branch was refused");
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["us per add, first 1000"] = first;
  state.counters["us per add, last 1000"] = last;
}
BENCHMARK(BM_AddBranchesOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every tenth branch, spread over the table.
std::vector<std::int32_t> DeletedBranches() {
  std::vector<std::int32_t> ids;
  for (int i = 1; i <= kDeleted; ++i) ids.push_back(i * (kLargestBranchCount / kDeleted));
  return ids;
}

void BM_DeleteBranchesOneAtATime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CGalvwinDoc> doc = OpenCopy(Models().full());
    if (!doc) {
      state.SkipWithError("the model did not open");
      return;
    }
    const std::vector<std::int32_t> ids = DeletedBranches();
    state.ResumeTiming();
    for (std::int32_t id : ids) doc->Branches().DeleteBranch(id);
    state.PauseTiming();
    if (doc->Branches().GetBranchCount() != kLargestBranchCount - kDeleted)
      state.SkipWithError("a branch was not deleted");
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["deletions"] = kDeleted;
}
BENCHMARK(BM_DeleteBranchesOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(1);

// The grid's deletion of 1,000 selected rows (one undo action), then its undo.
void BM_DeleteBranchesInOneOperationAndUndo(benchmark::State& state) {
  double deleteMs = 0.0, undoMs = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CGalvwinDoc> doc = OpenCopy(Models().full());
    if (!doc) {
      state.SkipWithError("the model did not open");
      return;
    }
    const std::vector<std::int32_t> ids = DeletedBranches();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    doc->Branches().DeleteBranches(ids);
    const Clock::time_point deleted = Clock::now();
    doc->UndoLast();
    const Clock::time_point undone = Clock::now();
    state.PauseTiming();
    deleteMs = Microseconds(deleted - start) / 1000.0;
    undoMs = Microseconds(undone - deleted) / 1000.0;
    if (doc->Branches().GetBranchCount() != kLargestBranchCount)
      state.SkipWithError("the undo lost a branch");
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["delete ms"] = deleteMs;
  state.counters["undo ms"] = undoMs;
}
BENCHMARK(BM_DeleteBranchesInOneOperationAndUndo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace galv

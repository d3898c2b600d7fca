// The document's branch operations at the largest model's size, one user operation at a time,
// each with its change batch and undo action: adding 10,000 branches between 7,000 placed
// junctions (ends counted, auto lengths computed), deleting 1,000 of the 10,000 branches (each
// with its junction counts, a hundred with their fans), deleting them in one operation, and the
// undo of that deletion. The time of the first and of the last thousand additions is reported
// apart: an operation that scanned the table would grow with it.
//
// And Undo and Redo of a large deletion as the user meets them (BM_UndoAndRedoOfALargeDeletion):
// Branch Input open on the largest model, its rows 1 to 2,500 (or 5,000) selected and deleted by
// its Delete Rows, then its Undo and its Redo, the commands Ctrl+Z and Ctrl+Y reach, with the
// table taking every change the replay sends it; alone, with a large step left on the undo list
// below the deletion (the last 2,000 rows deleted before it), whose rows the keys of the
// branches brought back are followed through, and with the table hiding excluded branches (one
// in fifty excluded). Each step is checked (the rows gone, back in their places with their
// texts, gone again); the figures are each step's time and the Undo and the Redo over the
// Delete, which stay the same from 2,500 to 5,000 rows when both grow with the rows alone.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "bench/bench_trial.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/headless_grid_kit.h"
#include "document/schema/fire_tables.h"
#include "document/schema/model_indexes.h"
#include "document/schema/model_tables.h"
#include "platform/dao/dao.h"
#include "tableviews/branch_input_view.h"
#include "tests/support/linked_resources.h"

namespace galv {
namespace {

constexpr int kDeleted = 1000;

// Completes a file of the largest model as the open road leaves every model: the template and
// fire tables, the indexes; the junctions count exactly the branch ends at them. (File New made
// the fan and fixed-quantity tables with their later columns: adding them again was refused, a
// message a benchmark then answered unseen.) Without its branches, the model keeps nothing that
// hangs on them (fans, fixed quantities, results).
void CompleteModel(const std::filesystem::path& path, bool keepBranches) {
  CDaoDatabase db;
  db.Open(path);
  CreateBranchTemplateDataTable(db);
  CreateSorvaTables(db);
  CreateModelIndexes(db);
  db.BeginTrans();
  if (!keepBranches)
    for (const char* table : {"BranchData", "FanData", "FixedQData", "BranchResults", "FanResults",
                              "Contaminants", "ExecutionErrors"})
      db.Execute(std::string("DELETE FROM ") + table);
  db.Execute(
      "UPDATE JunctionData SET [Branches Attached] = (SELECT COUNT(*) FROM BranchData WHERE "
      "BranchData.[From] = JunctionData.[Junction Number]) + (SELECT COUNT(*) FROM BranchData "
      "WHERE BranchData.[To] = JunctionData.[Junction Number])");
  // Besides the mine's own fans, a fan on every tenth branch of those the deletion takes that
  // has none.
  db.Execute(
      "INSERT INTO FanData (BranchID, [From], [To], [Fan Pressure], Row) SELECT BranchID, "
      "[From], [To], 1.5, (SELECT max(Row) FROM FanData) + BranchID FROM BranchData WHERE "
      "BranchID % 100 = 0 AND Flag & 1 = 0");
  db.Execute("UPDATE BranchData SET Flag = Flag | 1 WHERE BranchID % 100 = 0");
  db.CommitTrans();
  db.Close();
}

class BranchOperationModels {
 public:
  BranchOperationModels() {
    why_ = CreateLargestModel(full());
    if (!why_.empty()) return;
    std::filesystem::copy_file(full(), junctionsOnly());
    CompleteModel(full(), true);
    CompleteModel(junctionsOnly(), false);
  }
  // 10,000 branches and 7,000 junctions; the same junctions without branches.
  std::filesystem::path full() const { return folder_.File("full.gmd"); }
  std::filesystem::path junctionsOnly() const { return folder_.File("junctions.gmd"); }
  // Why the largest model was not made (empty when it was).
  const std::string& Why() const { return why_; }

 private:
  ScratchFolder folder_;
  std::string why_;
};

BranchOperationModels& Models() {
  static BranchOperationModels models;
  return models;
}

// An open copy of a model with its branch and junction tables read.
std::unique_ptr<CGalvwinDoc> OpenCopy(const std::filesystem::path& path) {
  if (!Models().Why().empty()) return nullptr;
  auto doc = std::make_unique<CGalvwinDoc>();
  if (!OpenThroughTheDocument(*doc, path)) return nullptr;
  doc->Tables().GetBranchInputDataSet();
  doc->Tables().GetJunctionDataSet();
  return doc;
}

// Why a copy did not open.
const char* NotOpen() {
  return Models().Why().empty() ? "the model did not open" : Models().Why().c_str();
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
      state.SkipWithError(NotOpen());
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
      state.SkipWithError(NotOpen());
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
      state.SkipWithError(NotOpen());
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

// Branch Input over an open copy of the largest model, in a grid without a window; with
// hideExcluded, one branch in fifty is excluded and the table hides the excluded branches.
class BranchInputTable {
 public:
  BranchInputTable(std::unique_ptr<CGalvwinDoc> doc, bool hideExcluded)
      : doc_(std::move(doc)), view_(*doc_), kit_(view_) {
    if (hideExcluded) doc_->GetDatabase()->Execute(kExcludeOneInFifty);
    view_.OnInitialUpdate();
    if (hideExcluded) view_.OnShowExcludedBranches();
  }
  static constexpr const char* kExcludeOneInFifty =
      "UPDATE BranchData SET Excluded = 1 WHERE BranchID % 50 = 7";
  // The rows the table hides.
  int HiddenRows() const {
    int hidden = 0;
    for (int row = 1; row <= view_.GetRowCount(); ++row) hidden += view_.IsRowHidden(row) ? 1 : 0;
    return hidden;
  }
  CGalvwinDoc& doc() { return *doc_; }
  CBranchInputView& view() { return view_; }
  // Rows first..last selected, as a drag over their headers selects them, and deleted by the
  // table's Delete Rows.
  void DeleteRows(int first, int last) {
    kit_.SelectRows(first, last);
    view_.OnCommand(grid_commands::kDeleteRows);
  }
  // The rows' descriptions, in the table's order (each record's text, whatever its key).
  std::vector<std::string> Descriptions() {
    std::vector<std::string> texts;
    const int col = view_.FindColumnByName("Description");
    for (int row = 1; row <= view_.GetRowCount(); ++row)
      texts.push_back(view_.GetCellText(row, col));
    return texts;
  }

 private:
  std::unique_ptr<CGalvwinDoc> doc_;
  CBranchInputView view_;
  HeadlessGridKit kit_;
};

constexpr int kLargeStepRows = 2000;

void BM_UndoAndRedoOfALargeDeletion(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool largeStep = state.range(1) != 0;
  const bool hideExcluded = state.range(2) != 0;
  // The column captions and the texts of the table, as the program has them.
  test::InstallLinkedResourceModule();
  double deleteMs = 0.0, undoMs = 0.0, redoMs = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CGalvwinDoc> doc = OpenCopy(Models().full());
    if (!doc) return state.SkipWithError(NotOpen());
    BranchInputTable table(std::move(doc), hideExcluded);
    CKTRUndoRedo& stacks = *table.doc().GetUndoRedo();
    if (largeStep) {
      table.DeleteRows(kLargestBranchCount - kLargeStepRows + 1, kLargestBranchCount);
      if (table.view().GetRowCount() != kLargestBranchCount - kLargeStepRows ||
          stacks.GetUndoCount() != 1)
        return state.SkipWithError("the large step was not taken");
    }
    const std::vector<std::string> before = table.Descriptions();
    const int left = static_cast<int>(before.size()) - rows;
    const int hidden = table.HiddenRows();
    if (hidden != (hideExcluded ? static_cast<int>(before.size()) / 50 : 0))
      return state.SkipWithError("the table does not hide the excluded branches");
    state.ResumeTiming();

    const Clock::time_point start = Clock::now();
    table.DeleteRows(1, rows);
    const Clock::time_point deleted = Clock::now();
    state.PauseTiming();
    if (table.view().GetRowCount() != left || table.doc().Branches().GetBranchCount() != left)
      return state.SkipWithError("the rows were not deleted");
    state.ResumeTiming();

    const Clock::time_point undoing = Clock::now();
    table.view().OnCommand(grid_commands::kEditUndo);
    const Clock::time_point undone = Clock::now();
    state.PauseTiming();
    if (table.Descriptions() != before || table.HiddenRows() != hidden ||
        table.doc().Branches().GetBranchCount() != static_cast<int>(before.size()) ||
        stacks.GetRedoCount() != 1 || stacks.GetUndoCount() != (largeStep ? 1 : 0))
      return state.SkipWithError("the undo did not bring every row back to its place");
    state.ResumeTiming();

    const Clock::time_point redoing = Clock::now();
    table.view().OnCommand(grid_commands::kEditRedo);
    const Clock::time_point redone = Clock::now();
    state.PauseTiming();
    if (table.view().GetRowCount() != left || table.doc().Branches().GetBranchCount() != left ||
        table.Descriptions().front() != before[static_cast<std::size_t>(rows)])
      return state.SkipWithError("the redo did not delete the rows again");
    deleteMs = Microseconds(deleted - start) / 1000.0;
    undoMs = Microseconds(undone - undoing) / 1000.0;
    redoMs = Microseconds(redone - redoing) / 1000.0;
    state.ResumeTiming();
  }
  state.counters["delete ms"] = deleteMs;
  state.counters["undo ms"] = undoMs;
  state.counters["redo ms"] = redoMs;
  state.counters["undo/delete"] = deleteMs > 0.0 ? undoMs / deleteMs : 0.0;
  state.counters["redo/delete"] = deleteMs > 0.0 ? redoMs / deleteMs : 0.0;
}
// rows deleted; a large step below them; excluded branches hidden.
void UndoAndRedoArguments(benchmark::internal::Benchmark* b) {
  for (const std::int64_t rows : TimedSizes({2500, 5000}))
    for (const auto& [largeStep, hidden] : {std::pair{0, 0}, {1, 0}, {0, 1}})
      b->Args({rows, largeStep, hidden});
}
BENCHMARK(BM_UndoAndRedoOfALargeDeletion)
    ->ArgNames({"rows", "large_step", "hidden"})
    ->Apply(UndoAndRedoArguments)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace galv

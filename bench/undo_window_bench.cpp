// Undo and Redo of a large deletion as the user waits for them in the program's window
// (BM_BranchInputWindowUndoOfALargeDeletion): in the program started as it starts, the largest
// model opened through File Open and View > Branch Input chosen from the menu bar; rows 1 to
// 2,500 (or 5,000) selected as a drag over their headers selects them and Branch > Delete
// Branches chosen, then Edit > Undo and Edit > Redo, each timed from the menu item to the table
// drawn on the screen and the program idle again; alone, and with a large step left on the undo
// list below the deletion (the last 2,000 rows deleted before it). Each step is checked: the rows
// gone, back in their places, gone again, and the table's texts on the screen. The figures are
// each step's time and the Undo and the Redo over the Delete, which stay the same from 2,500 to
// 5,000 rows when both grow with the rows alone. bench/branch_operations_bench.cpp times the same
// steps in a table without a window. It needs a display: run it under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/galv_bench --benchmark_filter=WindowUndo
#ifdef GALV_BENCH_UI
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/galvwin_app.h"
#include "bench/bench_program.h"
#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/ui/table_view_window.h"
#include "windowkit/child_frame.h"

namespace galv {
namespace undo_window_bench {

constexpr int kLargeStepRows = 2000;

// The largest model written to a file, opened through File Open once, and its Branch Input
// chosen from the menu bar; null when either did not happen. Every run leaves the model as it
// found it (its steps undone).
ui::CTableViewWindow* BranchInput() {
  static ScratchFolder folder;
  static ui::CTableViewWindow* table = []() -> ui::CTableViewWindow* {
    if (BenchProgram() == nullptr) return nullptr;
    const std::filesystem::path path = folder.File("largest-undo.gmd");
    CreateLargestModel(path);
    if (TheApp().OpenDocumentFile(path, "gmd") == nullptr) return nullptr;
    SettleProgram();
    if (!ChooseFromMenuBar(ID_VIEW_BRANCH_INPUT)) return nullptr;
    return ActiveView<ui::CTableViewWindow>();
  }();
  return table;
}

CGalvwinDoc* DocumentOf(ui::CTableViewWindow& table) {
  return dynamic_cast<CGalvwinDoc*>(table.GetTableView().GetDocument());
}

// The description the table shows in a row (1-based).
std::string Description(ui::CTableViewWindow& table, int row) {
  const int col = table.GetTableView().FindColumnByName("Description");
  if (col == 0 || row < 1 || row > table.GetNumberRows()) return std::string();
  return table.GetTable()->GetValue(row - 1, col - 1).utf8_string();
}

// Whether the table shows `rows` rows starting with branch `first` and the screen its texts; the
// message when not.
std::string CheckTable(ui::CTableViewWindow& table, int rows, int first) {
  CGalvwinDoc* doc = DocumentOf(table);
  if (doc == nullptr) return "the table has no model";
  if (table.GetNumberRows() != rows)
    return "the table shows " + std::to_string(table.GetNumberRows()) + " rows, not " +
           std::to_string(rows);
  if (doc->Branches().GetBranchCount() != rows)
    return "the model holds " + std::to_string(doc->Branches().GetBranchCount()) + " branches";
  const std::string expected = "Branch " + std::to_string(first);
  if (Description(table, 1) != expected)
    return "the first row shows '" + Description(table, 1) + "', not '" + expected + "'";
  wxWindow* cells = table.GetGridWindow();
  const wxRect onScreen(cells->GetScreenPosition(), cells->GetClientSize());
  if (DarkPixelsOnScreen(onScreen.x, onScreen.y, onScreen.width, onScreen.height) < 1000)
    return "the screen does not show the table's texts";
  return std::string();
}

struct StepTimes {
  double milliseconds = 0.0;
  double cpuMilliseconds = 0.0;
};

// A command chosen from the menu bar of the table's window, timed until the table is drawn on
// the screen and the program idle; false when the item was not there or off.
bool TimedCommand(ui::CTableViewWindow& table, unsigned command, StepTimes& times) {
  for (int i = 0; i < 3; ++i) SettleProgram();
  SyncWithXServer();
  const double cpu = ThreadCpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  if (!ChooseFromMenuBar(command)) return false;
  table.Update();
  SettleProgram();
  SyncWithXServer();
  times.milliseconds = MillisecondsSince(start);
  times.cpuMilliseconds = ThreadCpuMilliseconds() - cpu;
  return true;
}

// Rows first to last selected and Branch > Delete Branches chosen.
bool DeleteRows(ui::CTableViewWindow& table, int first, int last, StepTimes& times) {
  table.ClearSelection();
  table.SelectRows(first, last);
  return TimedCommand(table, ID_DELETE_BRANCHES, times);
}

void BM_BranchInputWindowUndoOfALargeDeletion(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool largeStep = state.range(1) != 0;
  if (BenchProgram() == nullptr)
    return state.SkipWithError("needs a display: run under xvfb-run (bench/undo_window_bench.cpp)");
  ui::CTableViewWindow* table = BranchInput();
  if (table == nullptr) return state.SkipWithError("View > Branch Input showed no table");
  CGalvwinDoc* doc = DocumentOf(*table);
  if (doc == nullptr) return state.SkipWithError("the table has no model");
  CKTRUndoRedo& stacks = *doc->GetUndoRedo();
  if (std::string fault = CheckTable(*table, kLargestBranchCount, 1); !fault.empty())
    return state.SkipWithError(fault.c_str());

  StepTimes deleted, undone, redone, untimed;
  double cpu = 0.0;
  for (auto _ : state) {
    const int undoSteps = stacks.GetUndoCount();
    if (largeStep) {
      if (!DeleteRows(*table, kLargestBranchCount - kLargeStepRows + 1, kLargestBranchCount,
                      untimed) ||
          table->GetNumberRows() != kLargestBranchCount - kLargeStepRows ||
          stacks.GetUndoCount() != undoSteps + 1)
        return state.SkipWithError("the large step was not taken");
    }
    const int shown = table->GetNumberRows();
    if (!DeleteRows(*table, 1, rows, deleted))
      return state.SkipWithError("Branch > Delete Branches was not there or off");
    if (std::string fault = CheckTable(*table, shown - rows, rows + 1); !fault.empty())
      return state.SkipWithError(("after the Delete: " + fault).c_str());
    if (!TimedCommand(*table, ID_EDIT_UNDO, undone))
      return state.SkipWithError("Edit > Undo was not there or off");
    if (std::string fault = CheckTable(*table, shown, 1); !fault.empty())
      return state.SkipWithError(("after the Undo: " + fault).c_str());
    if (Description(*table, rows) != "Branch " + std::to_string(rows) ||
        Description(*table, rows + 1) != "Branch " + std::to_string(rows + 1))
      return state.SkipWithError("the Undo did not bring the rows back to their places");
    if (!TimedCommand(*table, ID_EDIT_REDO, redone))
      return state.SkipWithError("Edit > Redo was not there or off");
    if (std::string fault = CheckTable(*table, shown - rows, rows + 1); !fault.empty())
      return state.SkipWithError(("after the Redo: " + fault).c_str());
    cpu = undone.cpuMilliseconds;
    // The model as it was found, for the next run: the deletion and the large step undone.
    for (int step = 0; step < (largeStep ? 2 : 1); ++step)
      if (!TimedCommand(*table, ID_EDIT_UNDO, untimed))
        return state.SkipWithError("Edit > Undo was not there or off");
    if (std::string fault = CheckTable(*table, kLargestBranchCount, 1); !fault.empty())
      return state.SkipWithError(("after the last Undo: " + fault).c_str());
  }
  state.counters["delete ms"] = deleted.milliseconds;
  state.counters["undo ms"] = undone.milliseconds;
  state.counters["redo ms"] = redone.milliseconds;
  state.counters["undo cpu ms"] = cpu;
  state.counters["undo/delete"] =
      deleted.milliseconds > 0.0 ? undone.milliseconds / deleted.milliseconds : 0.0;
  state.counters["redo/delete"] =
      deleted.milliseconds > 0.0 ? redone.milliseconds / deleted.milliseconds : 0.0;
}
// rows deleted; a large step below them.
void WindowUndoArguments(benchmark::internal::Benchmark* b) {
  for (const std::int64_t rows : TimedSizes({2500, 5000}))
    for (const int largeStep : {0, 1}) b->Args({rows, largeStep});
}
BENCHMARK(BM_BranchInputWindowUndoOfALargeDeletion)
    ->ArgNames({"rows", "large_step"})
    ->Apply(WindowUndoArguments)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace undo_window_bench
}  // namespace galv
#endif  // GALV_BENCH_UI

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
// steps in a table without a window.
//
// BM_BranchInputWindowUndoAfterARun: the same steps once the model has the results of a run, as
// a user meets them after F5, beside the other views a user keeps open as pages of the main frame:
// the largest model (a mine: a run moves air through nearly every branch, converges, gives every
// junction a pressure and leaves no errors) opened through File Open, View > Branch Input chosen,
// and before each case the views it names opened from Branch Input's menu bar (the others
// closed), F5 chosen there (its results checked) and Branch Input brought forward; then rows 1
// to 1,000, 2,500, 5,000 or 9,998
// deleted, undone and redone as above, each timed until the table is on the screen and the
// program idle. Each step is checked as above, and the views open hold the model's branches and
// the tables the model's rows. The figures are each step's time and the processor time of the
// program's thread, and the Undo and the Redo over the Delete in processor time. The views:
// 0 Branch Input alone, 1 the schematic, 2 the 3-D view, 3 Junctions and Branch Results, 4 the
// schematic, the 3-D view and Branch Results.
//
// They need a display: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/galv_bench --benchmark_filter=WindowUndo
#ifdef GALV_BENCH_UI
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/galvwin_app.h"
#include "bench/bench_program.h"
#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "bench/mine_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "platform/dao/dao.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/ui/table_view_window.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "windowkit/child_frame.h"
// The OpenGL window's header brings the X headers with it: after the others.
#include "view3d/ui/view3d_window.h"

namespace galv {
namespace undo_window_bench {

constexpr int kLargeStepRows = 2000;

// The largest model written to a file, opened through File Open once, and its Branch Input
// chosen from the menu bar; null when either did not happen. Every run leaves the model as it
// found it (its steps undone). Why not, when not.
ui::CTableViewWindow* BranchInput(std::string& why) {
  static ScratchFolder folder;
  static std::string fault;
  static ui::CTableViewWindow* table = []() -> ui::CTableViewWindow* {
    if (BenchProgram() == nullptr) return nullptr;
    const std::filesystem::path path = folder.File("largest-undo.gmd");
    if (!(fault = CreateLargestModel(path)).empty()) return nullptr;
    if (TheApp().OpenDocumentFile(path, "gmd") == nullptr) return nullptr;
    SettleProgram();
    if (!ChooseFromMenuBar(ID_VIEW_BRANCH_INPUT)) return nullptr;
    return ActiveView<ui::CTableViewWindow>();
  }();
  why = table != nullptr ? std::string()
        : !fault.empty() ? fault
                         : "View > Branch Input showed no table";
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
  // The column labels and the texts of the rows shown (a few rows when nearly all are deleted).
  const int least = std::min(1000, 300 + 100 * rows);
  const int dark = DarkPixelsOnScreen(onScreen.x, onScreen.y, onScreen.width, onScreen.height);
  if (dark < least)
    return "the screen does not show the table's texts (" + std::to_string(dark) + " dark pixels)";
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
  std::string why;
  ui::CTableViewWindow* table = BranchInput(why);
  if (table == nullptr) return state.SkipWithError(why.c_str());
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

// ---- After a run, beside the other views --------------------------------------------------------

// The other views open beside Branch Input in a case.
enum OpenViews : int {
  kAlone = 0,
  kWithSchematic = 1,
  kWithVisual = 2,
  kWithJunctionsAndResults = 3,
  kWithSchematicVisualAndResults = 4,
};

// The largest model (a run moves air, converges and leaves no errors), opened through File Open
// with Branch Input chosen from the menu bar, and the other views' windows as the case asks.
class AfterRunWindows {
 public:
  AfterRunWindows() { ok_ = Open(); }
  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  CGalvwinDoc& Doc() { return *doc_; }
  ui::CTableViewWindow& Input() { return *input_; }
  ui::CSchematicWindow* Schematic() { return schematic_; }
  ui::CVisualWindow* Visual() { return visual_; }
  ui::CTableViewWindow* Junctions() { return junctions_; }
  ui::CTableViewWindow* Results() { return results_; }

  // The windows the case asks for opened from Branch Input's menu bar, the others closed, and
  // Branch Input brought forward; F5 chosen from its menu bar before, so that the model has the
  // results of a run that converged, gave every junction a pressure and left no errors. Empty
  // when so, else why not.
  std::string Arrange(int views) {
    if (!BringInputForward() || !ChooseFromMenuBar(ID_EXECUTE_SIMULATION))
      return "F5 is off in Branch Input's menu";
    for (int i = 0; i < 3; ++i) SettleProgram();
    CDaoDatabase& db = *doc_->GetDatabase();
    if (test::QueryText(db, "SELECT count(*) FROM ExecutionErrors") != "0")
      return "the run left errors";
    const std::string carrying =
        test::QueryText(db, "SELECT count(*) FROM BranchResults WHERE Quantity <> 0");
    if (carrying.empty() || std::stoi(carrying) < kLeastBranchesWithAir)
      return "the air flows in " + carrying + " branches only";
    if (const std::string fault = LastRunFault(*doc_); !fault.empty()) return fault;
    const bool schematic = views == kWithSchematic || views == kWithSchematicVisualAndResults;
    const bool visual = views == kWithVisual || views == kWithSchematicVisualAndResults;
    const bool junctions = views == kWithJunctionsAndResults;
    const bool results =
        views == kWithJunctionsAndResults || views == kWithSchematicVisualAndResults;
    if (!Keep(schematic, ID_VIEW_SCHEMATIC, schematic_)) return "the schematic did not open";
    if (!Keep(visual, ID_VIEW_3D, visual_) || (visual_ != nullptr && !visual_->HasContext()))
      return "the 3-D view did not open with OpenGL";
    if (!Keep(junctions, ID_VIEW_JUNCTION_DATA, junctions_)) return "Junctions did not open";
    if (!Keep(results, ID_VIEW_BRANCH_RESULTS, results_)) return "Branch Results did not open";
    if (!BringInputForward()) return "Branch Input could not be brought forward";
    return std::string();
  }

  // Where an open view shows other rows than the model holds; empty when each shows them all.
  std::string ViewsFault() {
    const int branches = doc_->Branches().GetBranchCount();
    if (schematic_ != nullptr &&
        static_cast<int>(schematic_->GetSchematicView().Branches().Size()) != branches)
      return "the schematic holds " +
             std::to_string(schematic_->GetSchematicView().Branches().Size()) + " branches";
    if (visual_ != nullptr &&
        static_cast<int>(visual_->GetVisualView().Branches().Size()) != branches)
      return "the 3-D view holds " + std::to_string(visual_->GetVisualView().Branches().Size()) +
             " branches";
    CDaoDatabase& db = *doc_->GetDatabase();
    // Branch Results shows the run's rows, those of the branches deleted since among them.
    if (results_ != nullptr && std::to_string(results_->GetNumberRows()) !=
                                   test::QueryText(db, "SELECT count(*) FROM BranchResults"))
      return "Branch Results shows " + std::to_string(results_->GetNumberRows()) + " rows";
    if (junctions_ != nullptr && std::to_string(junctions_->GetNumberRows()) !=
                                     test::QueryText(db, "SELECT count(*) FROM JunctionData"))
      return "Junctions shows " + std::to_string(junctions_->GetNumberRows()) + " rows";
    return std::string();
  }

 private:
  static constexpr int kLeastBranchesWithAir = 9000;

  bool Fail(const std::string& why) {
    why_ = why;
    return false;
  }

  bool Open() {
    static ScratchFolder folder;
    const std::filesystem::path path = folder.File("largest-undo-after-run.gmd");
    if (BenchProgram() == nullptr)
      return Fail("needs a display: run under xvfb-run (bench/undo_window_bench.cpp)");
    if (const std::string why = CreateLargestModel(path); !why.empty()) return Fail(why);
    doc_ = dynamic_cast<CGalvwinDoc*>(TheApp().OpenDocumentFile(path, "gmd"));
    if (doc_ == nullptr) return Fail("the model did not open");
    SettleProgram();
    if (!ChooseFromMenuBar(ID_VIEW_BRANCH_INPUT) ||
        (input_ = ActiveView<ui::CTableViewWindow>()) == nullptr)
      return Fail("View > Branch Input showed no table");
    return true;
  }

  bool BringInputForward() {
    if (!ActivateFrameOf(*input_)) return false;
    input_->Update();
    for (int i = 0; i < 3; ++i) SettleProgram();
    return IsFrontView(*input_);
  }

  // A view's window opened from Branch Input's menu bar when wanted and not open, closed (as its
  // frame's close box closes it) when open and not wanted.
  template <class Window>
  bool Keep(bool wanted, unsigned command, Window*& window) {
    if (wanted && window == nullptr) {
      if (!BringInputForward() || !ChooseFromMenuBar(command)) return false;
      window = ActiveView<Window>();
      for (int i = 0; i < 3; ++i) SettleProgram();
      return window != nullptr;
    }
    if (!wanted && window != nullptr) {
      if (CChildFrame* frame = window->GetFrame()) frame->Close(true);
      window = nullptr;
      for (int i = 0; i < 5; ++i) SettleProgram();
    }
    return true;
  }

  bool ok_ = false;
  std::string why_;
  CGalvwinDoc* doc_ = nullptr;
  ui::CTableViewWindow* input_ = nullptr;
  ui::CSchematicWindow* schematic_ = nullptr;
  ui::CVisualWindow* visual_ = nullptr;
  ui::CTableViewWindow* junctions_ = nullptr;
  ui::CTableViewWindow* results_ = nullptr;
};

void BM_BranchInputWindowUndoAfterARun(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int views = static_cast<int>(state.range(1));
  if (BenchProgram() == nullptr)
    return state.SkipWithError("needs a display: run under xvfb-run (bench/undo_window_bench.cpp)");
  static AfterRunWindows* windows = new AfterRunWindows;
  if (!windows->ok()) return state.SkipWithError(windows->Why().c_str());
  ui::CTableViewWindow& table = windows->Input();
  CKTRUndoRedo& stacks = *windows->Doc().GetUndoRedo();

  StepTimes deleted, undone, redone, untimed;
  for (auto _ : state) {
    if (std::string why = windows->Arrange(views); !why.empty())
      return state.SkipWithError(why.c_str());
    if (std::string fault = CheckTable(table, kLargestBranchCount, 1); !fault.empty())
      return state.SkipWithError(fault.c_str());
    const int undoSteps = stacks.GetUndoCount();
    if (!DeleteRows(table, 1, rows, deleted) || stacks.GetUndoCount() != undoSteps + 1)
      return state.SkipWithError("Branch > Delete Branches was not there or off");
    if (std::string fault = CheckTable(table, kLargestBranchCount - rows, rows + 1); !fault.empty())
      return state.SkipWithError(("after the Delete: " + fault).c_str());
    if (std::string fault = windows->ViewsFault(); !fault.empty())
      return state.SkipWithError(("after the Delete: " + fault).c_str());
    if (!TimedCommand(table, ID_EDIT_UNDO, undone))
      return state.SkipWithError("Edit > Undo was not there or off");
    if (std::string fault = CheckTable(table, kLargestBranchCount, 1); !fault.empty())
      return state.SkipWithError(("after the Undo: " + fault).c_str());
    if (std::string fault = windows->ViewsFault(); !fault.empty())
      return state.SkipWithError(("after the Undo: " + fault).c_str());
    if (!TimedCommand(table, ID_EDIT_REDO, redone))
      return state.SkipWithError("Edit > Redo was not there or off");
    if (std::string fault = CheckTable(table, kLargestBranchCount - rows, rows + 1); !fault.empty())
      return state.SkipWithError(("after the Redo: " + fault).c_str());
    if (std::string fault = windows->ViewsFault(); !fault.empty())
      return state.SkipWithError(("after the Redo: " + fault).c_str());
    // The model as it was found, for the next case.
    if (!TimedCommand(table, ID_EDIT_UNDO, untimed))
      return state.SkipWithError("Edit > Undo was not there or off");
    if (std::string fault = CheckTable(table, kLargestBranchCount, 1); !fault.empty())
      return state.SkipWithError(("after the last Undo: " + fault).c_str());
  }
  state.counters["delete ms"] = deleted.milliseconds;
  state.counters["undo ms"] = undone.milliseconds;
  state.counters["redo ms"] = redone.milliseconds;
  state.counters["delete cpu ms"] = deleted.cpuMilliseconds;
  state.counters["undo cpu ms"] = undone.cpuMilliseconds;
  state.counters["redo cpu ms"] = redone.cpuMilliseconds;
  state.counters["undo/delete"] =
      deleted.cpuMilliseconds > 0.0 ? undone.cpuMilliseconds / deleted.cpuMilliseconds : 0.0;
  state.counters["redo/delete"] =
      deleted.cpuMilliseconds > 0.0 ? redone.cpuMilliseconds / deleted.cpuMilliseconds : 0.0;
}
// rows deleted; the views open beside Branch Input.
void AfterRunArguments(benchmark::internal::Benchmark* b) {
  for (const int views : {kAlone, kWithSchematic, kWithVisual, kWithJunctionsAndResults,
                          kWithSchematicVisualAndResults})
    for (const std::int64_t rows : TimedSizes({1000, 2500, 5000, 9998})) b->Args({rows, views});
}
BENCHMARK(BM_BranchInputWindowUndoAfterARun)
    ->ArgNames({"rows", "views"})
    ->Apply(AfterRunArguments)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace undo_window_bench
}  // namespace galv
#endif  // GALV_BENCH_UI

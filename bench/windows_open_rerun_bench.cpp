// Execute Simulation run again in the running program over the largest model (bench/
// largest_model.h: a mine of 10,000 branches between 7,000 junctions, 600 fans on curves and 100
// fixed quantities, in which the air flows in nearly every branch and a run converges, gives every
// junction a pressure and leaves no errors), opened through File Open, with its schematic
// (View > Schematic, its client 1200 x 800 pixels), its 3-D view (View > 3-D View) and its
// Branch Results (View > Branch Results) open, after a first run and two more (untimed). The
// program's windows are pages of one frame: one rerun is F5 chosen as the menu sends it with
// the schematic shown, until the schematic's picture is on the screen, then the 3-D view
// brought forward until its frame is swapped and shown, then Branch Results brought forward
// until its grid is drawn and shown, each followed by the idle pass, what that pass asks to be
// drawn again in the frame, and the X server (the views' refresh after a run is done either at
// the run or at their first paint after it). Before each rerun, untimed, the schematic is
// brought back (its page after Branch Results') and the 3-D view and Branch Results are brought
// forward from it the same way with no run before.
// The figure is the rerun's own wait: F5's part, and what the run added to bringing each other
// view forward (its time after the run less its time with no run in the same repetition, when
// more). The page changes themselves take about the same with or without a run: the sum of the
// three parts after the run is beside it, and each part, the schematic brought back and the
// pictures it drew then. A run that left errors would open the error list too; the lists open
// are closed before each rerun (untimed), as a user closes them, and counted beside the figure
// (none with this model).
//
// Each run starts from the flows of the run before and ends within the solver's tolerance of
// them, so a rerun writes the result rows whose numbers moved, as a rerun of a real network does
// (in this model about 940 branch result rows a rerun over the ten timed ones, about 830 after
// an edit, and the relative pressures of some 1,000 junctions; the drawing views read those rows
// again).
//
// - RerunWithTheViewsOpen: the rerun with nothing changed in between. Each repetition checks
//   that the run happened (its stage times are new), that each view drew its picture again and
//   that it shows the results the model holds (sampled branches' quantities in both drawing
//   views' records, their cells in the grid).
// - RerunAfterAnEditWithTheViewsOpen: the same after a branch's K factor was typed into its
//   cell (outside the time, up and back by a tenth): the branch table was written, and the
//   schematic and the 3-D view read the branch again. Checked as above.
// - FirstSchematicPaintAfterRerun: the schematic showing every branch's quantity at the
//   network's full extent, its turned texts emptied before each run (untimed), so that the paint
//   after the run formats the run's values and draws every text anew: from F5 until the
//   schematic's picture is on the screen. Each repetition checks that the run happened and the
//   picture was drawn again with its texts.
//
// - RerunFromTheModelForm: F5 as the program takes it when it has just opened a model: another
//   copy of the model opened on its model-information form alone, run three times from the form
//   (untimed); then F5 chosen from the form's menu bar (the form's handler stores the form and
//   runs in one batch around the run) until the form's picture is on the screen. Each repetition
//   checks that the run happened and left no errors, and that the form shows the model's last
//   run (its time and iterations) on the screen.
//
// Beside each, in the same run, the run's own time (load, solve and write as the run measured
// them: the in-run anchor), and for the schematic's the machine's reference: a plain loop drawing
// the lines the schematic shows (bench/plain_lines.h), and the ratio.
//
// These need a display with OpenGL: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/galv_bench --benchmark_filter=Rerun
// Without one they are skipped with a message.
#ifdef GALV_BENCH_UI

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "app/error_list_dialog.h"
#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "bench/bench_program.h"
#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "bench/mine_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "document/galvwin_doc.h"
#include "document/simulation_run.h"
#include "networkviews/branch_values.h"
#include "platform/dao/dao.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "document/branch_area.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "platform/dao/table_writes.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/model_view_window.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/support/sql_query.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"
// The OpenGL window's header brings the X headers with it: after the others.
#include "view3d/ui/view3d_window.h"

namespace galv {
namespace rerun_window_bench {
namespace {

constexpr int kClientWidth = 1200, kClientHeight = 800;
// A run of the model moves air in this many branches at least, and leaves no errors.
constexpr int kLeastBranchesWithAir = 9000;
// The branches whose results are compared with what the views show.
constexpr int kSampled[] = {1, 777, 2500, 5003, 9999};
// The branch whose resistance is typed before each rerun after an edit: in the mesh.
constexpr int kEdited = 4000;

CMainFrame* Main() { return TheApp().GetMainFrame(); }

// The largest model, made once for each use.
class RerunModelFile {
 public:
  RerunModelFile() : path_(folder_.File("largest-rerun.gmd")), why_(CreateLargestModel(path_)) {}
  const std::filesystem::path& Path() const { return path_; }
  bool ok() const { return why_.empty(); }
  // The model opened in the running program through File Open's road, the windows settled;
  // null, with why, when it could not be.
  CGalvwinDoc* OpenInProgram(std::string& why) const {
    why = why_;
    if (why.empty() && BenchProgram() == nullptr)
      why = "needs a display with OpenGL: run under xvfb-run (see its file's opening)";
    if (!why.empty()) return nullptr;
    auto* doc = dynamic_cast<CGalvwinDoc*>(TheApp().OpenDocumentFile(path_, "gmd"));
    if (doc == nullptr) {
      why = "the model did not open";
      return nullptr;
    }
    SettleProgram();
    return doc;
  }

 private:
  ScratchFolder folder_;
  std::filesystem::path path_;
  std::string why_;
};

// The time a view's picture takes to reach the screen once asked: drawn, the idle pass done,
// what that pass asked to be drawn again in the frame drawn too (the bars after a page change),
// and the X server through.
void ToTheScreen(wxWindow& view) {
  view.Update();
  SettleProgram();
  if (CMainFrame* main = Main()) main->Update();
  SyncWithXServer();
}

// Brings a view's window forward (its frame the page shown), as a click on its tab does, and
// waits for its picture on the screen.
bool BringForward(wxWindow& view) {
  if (!ActivateFrameOf(view)) return false;
  ToTheScreen(view);
  return IsFrontView(view);
}

// Counts the paints of a window (the grid's cell window), passing each on.
class PaintCounter {
 public:
  void Attach(wxWindow& window) {
    window.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      ++paints_;
      event.Skip();
    });
  }
  int Paints() const { return paints_; }

 private:
  int paints_ = 0;
};

// The error lists open (each run that leaves errors opens one more: the model's fixed
// quantities leave some); closes them when asked, as a user does before running again.
int ErrorLists(bool close) {
  int open = 0;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* list = dynamic_cast<CErrorListDlg*>(window);
    if (list == nullptr || list->IsBeingDeleted()) continue;
    ++open;
    if (close) list->Close();
  }
  if (close && open != 0) SettleProgram();
  return open;
}

// The program with the model open and its three views, after a first run; opened once.
class RerunWindows {
 public:
  RerunWindows() { ok_ = Open(); }
  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  CGalvwinDoc& Doc() { return *doc_; }
  ui::CSchematicWindow& Schematic() { return *schematic_; }
  ui::CVisualWindow& Visual() { return *visual_; }
  ui::CTableViewWindow& Results() { return *results_; }
  int GridPaints() const { return gridPaints_.Paints(); }

 private:
  bool Fail(const std::string& why) {
    why_ = why;
    return false;
  }

  bool Open() {
    static RerunModelFile file;
    if ((doc_ = file.OpenInProgram(why_)) == nullptr) return false;
    if (!ChooseFromMenuBar(ID_VIEW_SCHEMATIC) ||
        (schematic_ = ActiveView<ui::CSchematicWindow>()) == nullptr)
      return Fail("the schematic did not open");
    if (!ChooseFromMenuBar(ID_VIEW_3D) || (visual_ = ActiveView<ui::CVisualWindow>()) == nullptr ||
        !visual_->HasContext())
      return Fail("the 3-D view did not open with OpenGL");
    // The first run in the program, from the flows the model was saved with: the reruns start
    // from its flows.
    if (!BringForward(*schematic_) || !ChooseFromMenuBar(ID_EXECUTE_SIMULATION))
      return Fail("the first run could not be chosen from the schematic's menu");
    for (int i = 0; i < 3; ++i) SettleProgram();
    if (!ChooseFromMenuBar(ID_VIEW_BRANCH_RESULTS))
      return Fail("View > Branch Results is off in the schematic's menu");
    if ((results_ = ActiveView<ui::CTableViewWindow>()) == nullptr)
      return Fail("Branch Results did not open");
    gridPaints_.Attach(*results_->GetGridWindow());
    // The schematic's client sized to 1200 x 800 pixels, the main frame grown or shrunk.
    if (!BringForward(*schematic_)) return Fail("the schematic could not be brought forward");
    CMainFrame& main = *Main();
    main.Maximize(false);
    for (int round = 0; round < 4; ++round) {
      const wxSize client = schematic_->GetClientSize();
      if (client == wxSize(kClientWidth, kClientHeight)) break;
      main.SetSize(main.GetSize() + wxSize(kClientWidth, kClientHeight) - client);
      for (int i = 0; i < 5; ++i) SettleProgram();
    }
    return true;
  }

  bool ok_ = false;
  std::string why_;
  CGalvwinDoc* doc_ = nullptr;
  ui::CSchematicWindow* schematic_ = nullptr;
  ui::CVisualWindow* visual_ = nullptr;
  ui::CTableViewWindow* results_ = nullptr;
  PaintCounter gridPaints_;
};

RerunWindows& Windows() {
  static RerunWindows* windows = new RerunWindows;
  return *windows;
}

bool Ready(benchmark::State& state) {
  RerunWindows& windows = Windows();
  if (!windows.ok()) state.SkipWithError(windows.Why().c_str());
  return windows.ok();
}

// The stage times of the document's last run, as one number that a new run changes.
double LastRunSeconds(CGalvwinDoc& doc) {
  const SimulationTimes& times = doc.GetLastRun().times;
  return times.load + times.solve + times.write;
}

// The quantity the model holds for a branch, as the results table stores it; NaN without one.
double StoredQuantity(CGalvwinDoc& doc, int branch) {
  const std::string text =
      test::QueryText(*doc.GetDatabase(),
                      "SELECT Quantity FROM BranchResults WHERE BranchID = " + FormatInt(branch));
  return text.empty() ? NAN : std::stod(text);
}

// Where the views show other results than the model holds for the sampled branches; empty when
// each shows what the model holds.
std::string ShownResultsFault(RerunWindows& windows) {
  CGalvwinDoc& doc = windows.Doc();
  ui::CTableViewWindow& results = windows.Results();
  const int column = results.GetTableView().FindColumnByName("Quantity");
  if (column == 0) return "Branch Results has no column Quantity";
  for (const int branch : kSampled) {
    const double stored = StoredQuantity(doc, branch);
    const BranchRecord* plan = windows.Schematic().GetSchematicView().Branches().Find(branch);
    const BranchRecord* scene = windows.Visual().GetVisualView().Branches().Find(branch);
    if (plan == nullptr || scene == nullptr || std::isnan(stored))
      return "branch " + FormatInt(branch) + " is missing";
    if (plan->data.m_dQuantity != stored || scene->data.m_dQuantity != stored)
      return "branch " + FormatInt(branch) + " shows another quantity than the model's";
    // Branch Results' rows follow the branches' order: the branch's row is its number.
    const std::string cell = results.GetTable()->GetValue(branch - 1, column - 1).utf8_string();
    if (cell.empty() || std::abs(std::stod(cell) - stored) > 0.05 * (1.0 + std::abs(stored)))
      return "Branch Results shows " + cell + " for branch " + FormatInt(branch);
  }
  return std::string();
}

// The result rows a run wrote (the record of writes keeps the latest 4,096 writes of each
// table: more count as every row of the table).
double ResultRowsWritten(CGalvwinDoc& doc, const TableWritesMark& before) {
  CBranchResultsSet* results = doc.Tables().GetBranchResultsSet();
  if (results == nullptr) return 0.0;
  const TableRowWrites rows = doc.GetDatabase()->WritesSince(before).RowsOf(results->TableName());
  return static_cast<double>(rows.known ? rows.rows.size() : results->GetRecordCount());
}

// Runs twice more (untimed), the timed reruns starting from there; then what the model's runs
// do: the air flows in many branches, and no run leaves errors. Empty when so, else why not.
std::string WarmUp(RerunWindows& windows) {
  for (int run = 0; run < 2; ++run)
    if (!ChooseFromMenuBar(ID_EXECUTE_SIMULATION)) return "F5 is off in the schematic's menu";
  CDaoDatabase& db = *windows.Doc().GetDatabase();
  const std::string carrying =
      test::QueryText(db, "SELECT count(*) FROM BranchResults WHERE Quantity <> 0");
  if (carrying.empty() || std::stoi(carrying) < kLeastBranchesWithAir)
    return "the air flows in " + carrying + " branches only";
  if (ErrorLists(true) != 0 || test::QueryText(db, "SELECT count(*) FROM ExecutionErrors") != "0")
    return "the runs leave errors";
  return LastRunFault(windows.Doc());
}

// The windows open and the runs before the timed ones done (once), else the benchmark skipped
// with the reason.
bool ReadyAndWarm(benchmark::State& state) {
  if (!Ready(state)) return false;
  static const std::string why =
      BringForward(Windows().Schematic()) ? WarmUp(Windows()) : "the schematic is not shown";
  if (!why.empty()) state.SkipWithError(why.c_str());
  return why.empty();
}

// The time the timed reruns took, in parts.
struct RerunTimes {
  double f5 = 0.0;       // F5 until the schematic's picture is on the screen
  double handled = 0.0;  // F5 until the command returned (the run and the views' updates)
  double visual = 0.0;   // the 3-D view brought forward until its frame is shown
  double results = 0.0;  // Branch Results brought forward until its grid is shown
  double cpu = 0.0;
  int frames = 0;            // the 3-D view's frames drawn
  int paints = 0;            // the schematic's pictures drawn
  double rowsWritten = 0.0;  // result rows the runs wrote
  double run = 0.0;          // the runs' own time (load, solve, write), as each measured itself
  double back = 0.0;         // the schematic brought back until its picture is shown
  int backPictures = 0;      // the schematic's pictures drawn as it was brought back
  int errorLists = 0;        // the error lists the runs opened
  // The 3-D view and Branch Results brought forward with no run before (from the schematic, as
  // in the rerun), and the 3-D view's frames then.
  double visualAlone = 0.0;
  double resultsAlone = 0.0;
  int framesAlone = 0;
};

// F5 chosen with the schematic shown, as the menu sends it, until its picture is on the screen;
// handled: until the command returned (the run and every view's update, before any paint).
bool PressF5(RerunWindows& windows, double& milliseconds, double* handled = nullptr) {
  const auto start = std::chrono::steady_clock::now();
  if (!ChooseFromMenuBar(ID_EXECUTE_SIMULATION, false)) return false;
  if (handled != nullptr) *handled += MillisecondsSince(start);
  ToTheScreen(windows.Schematic());
  milliseconds += MillisecondsSince(start);
  return true;
}

void Finish(benchmark::State& state, RerunWindows& windows, double milliseconds) {
  CSchematicView& plan = windows.Schematic().GetSchematicView();
  const std::vector<DeviceLine> lines = PaintedLines(plan);
  ReportAgainstPlainLines(state, lines.size(),
                          PlainLinesMilliseconds(lines, kClientWidth, kClientHeight), milliseconds);
  const wxSize client = windows.Schematic().GetClientSize();
  state.counters["client width"] = client.GetWidth();
  state.counters["client height"] = client.GetHeight();
}

// Types the edited branch's K factor (its resistance follows from it), up and back by a tenth,
// so that each edit stores a new value; false when it was not stored.
bool TypeKFactor(CGalvwinDoc& doc, int edit) {
  static double kFactor = -1.0;
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (kFactor < 0.0) {
    if (branches == nullptr || !branches->FindBranch(kEdited)) return false;
    kFactor = branches->m_dKFactor;
  }
  const double typed = RoundToPlaces(kFactor * (edit % 2 == 1 ? 1.1 : 1.0), 6);
  return doc.Branches().SetBranchCellText("KFactor", kEdited, FormatRoundTrip(typed)) >= 1;
}

// The reruns, each after the edited branch's K factor was typed when `edit`.
void RerunLoop(benchmark::State& state, bool edit) {
  if (!ReadyAndWarm(state)) return;
  RerunWindows& windows = Windows();
  ui::CSchematicWindow& schematic = windows.Schematic();
  ui::CVisualWindow& visual = windows.Visual();
  ui::CTableViewWindow& results = windows.Results();
  CVisualView& scene = visual.GetVisualView();
  if (const std::string fault = ShownResultsFault(windows); !fault.empty())
    return state.SkipWithError(("after the first run: " + fault).c_str());
  RerunTimes times;
  std::vector<double> reruns;
  double ownWait = 0.0;
  static int edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (edit && !TypeKFactor(windows.Doc(), ++edits))
      return state.SkipWithError("the K factor typed was not stored");
    ErrorLists(true);
    // The schematic brought back after Branch Results (outside the figure, beside it).
    const int backRenders = schematic.PictureRenders();
    const auto back = std::chrono::steady_clock::now();
    BringForward(schematic);
    times.back += MillisecondsSince(back);
    times.backPictures += schematic.PictureRenders() - backRenders;
    // The same pages brought forward as after the rerun, with no run before: what the rerun
    // adds to bringing them forward is the difference.
    const int aloneFrames = scene.RenderCount();
    auto alone = std::chrono::steady_clock::now();
    BringForward(visual);
    const double visualAlone = MillisecondsSince(alone);
    times.framesAlone += scene.RenderCount() - aloneFrames;
    alone = std::chrono::steady_clock::now();
    BringForward(results);
    const double resultsAlone = MillisecondsSince(alone);
    times.visualAlone += visualAlone;
    times.resultsAlone += resultsAlone;
    BringForward(schematic);
    const TableWritesMark before = windows.Doc().GetDatabase()->TablesMark();
    state.ResumeTiming();
    const double lastRun = LastRunSeconds(windows.Doc());
    const int paints = schematic.PictureRenders(), frames = scene.RenderCount();
    const int gridPaints = windows.GridPaints();
    const double cpu = ThreadCpuMilliseconds();
    double f5 = 0.0;
    if (!PressF5(windows, f5, &times.handled))
      return state.SkipWithError("F5 is off in the schematic's menu");
    auto start = std::chrono::steady_clock::now();
    BringForward(visual);
    const double shownVisual = MillisecondsSince(start);
    start = std::chrono::steady_clock::now();
    BringForward(results);
    const double shownResults = MillisecondsSince(start);
    times.cpu += ThreadCpuMilliseconds() - cpu;
    times.frames += scene.RenderCount() - frames;
    times.paints += schematic.PictureRenders() - paints;
    times.f5 += f5;
    times.visual += shownVisual;
    times.results += shownResults;
    // A page change varies by a few milliseconds: one that took less after the run than with
    // none counts as nothing added, never as time taken off F5's part.
    const double own =
        f5 + std::max(0.0, shownVisual - visualAlone) + std::max(0.0, shownResults - resultsAlone);
    ownWait += own;
    state.SetIterationTime(own / 1e3);
    reruns.push_back(own);
    // The check, untimed: the run happened, each view drew again and shows the model's results.
    state.PauseTiming();
    times.rowsWritten += ResultRowsWritten(windows.Doc(), before);
    times.run += 1e3 * LastRunSeconds(windows.Doc());
    times.errorLists += ErrorLists(false);
    std::string fault;
    if (LastRunSeconds(windows.Doc()) == lastRun)
      fault = "the run did not happen";
    else if (const std::string unsolved = LastRunFault(windows.Doc()); !unsolved.empty())
      fault = unsolved;
    else if (schematic.PictureRenders() == paints)
      fault = "the schematic did not draw again";
    else if (scene.RenderCount() == frames)
      fault = "the 3-D view did not draw again";
    else if (windows.GridPaints() == gridPaints)
      fault = "Branch Results did not draw again";
    else
      fault = ShownResultsFault(windows);
    state.ResumeTiming();
    if (!fault.empty()) return state.SkipWithError(fault.c_str());
  }
  const double steps = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  std::sort(reruns.begin(), reruns.end());
  state.counters["median ms"] = reruns.empty() ? 0.0 : reruns[reruns.size() / 2];
  state.counters["F5 to schematic ms"] = times.f5 / steps;
  state.counters["F5 handled ms"] = times.handled / steps;
  state.counters["3-D shown ms"] = times.visual / steps;
  state.counters["results shown ms"] = times.results / steps;
  state.counters["cpu ms per rerun"] = times.cpu / steps;
  state.counters["3-D frames per rerun"] = times.frames / steps;
  state.counters["schematic pictures per rerun"] = times.paints / steps;
  state.counters["result rows written per rerun"] = times.rowsWritten / steps;
  state.counters["run's own ms"] = times.run / steps;
  state.counters["error lists opened per rerun"] = times.errorLists / steps;
  state.counters["schematic back ms"] = times.back / steps;
  state.counters["schematic back pictures"] = times.backPictures / steps;
  state.counters["3-D shown, no run ms"] = times.visualAlone / steps;
  state.counters["3-D frames, no run"] = times.framesAlone / steps;
  state.counters["results shown, no run ms"] = times.resultsAlone / steps;
  state.counters["rerun's own wait ms"] = ownWait / steps;
  state.counters["F5 and both pages ms"] = (times.f5 + times.visual + times.results) / steps;
  BringForward(schematic);
  Finish(state, windows, ownWait);
}

void BM_RerunWithTheViewsOpen(benchmark::State& state) { RerunLoop(state, false); }
BENCHMARK(BM_RerunWithTheViewsOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(10));

void BM_RerunAfterAnEditWithTheViewsOpen(benchmark::State& state) { RerunLoop(state, true); }
BENCHMARK(BM_RerunAfterAnEditWithTheViewsOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(10));

void BM_FirstSchematicPaintAfterRerun(benchmark::State& state) {
  if (!ReadyAndWarm(state)) return;
  RerunWindows& windows = Windows();
  ui::CSchematicWindow& schematic = windows.Schematic();
  CSchematicView& plan = schematic.GetSchematicView();
  BringForward(schematic);
  plan.Settings().currentParam = ParamQuantity;
  plan.ValuesChanged();
  ToTheScreen(schematic);
  double milliseconds = 0.0, cpu = 0.0, run = 0.0;
  std::vector<double> paints;
  std::size_t texts = 0;
  for (auto _ : state) {
    // The window's turned texts emptied (untimed): the paint after the run draws each anew.
    state.PauseTiming();
    ErrorLists(true);
    schematic.TextBitmaps().Clear();
    const double lastRun = LastRunSeconds(windows.Doc());
    const int renders = schematic.PictureRenders();
    state.ResumeTiming();
    const double started = ThreadCpuMilliseconds();
    double paint = 0.0;
    if (!PressF5(windows, paint)) return state.SkipWithError("F5 is off in the schematic's menu");
    cpu += ThreadCpuMilliseconds() - started;
    milliseconds += paint;
    paints.push_back(paint);
    state.SetIterationTime(paint / 1e3);
    // The check, untimed: the run happened, the picture was drawn again with its texts.
    state.PauseTiming();
    texts = schematic.TextBitmaps().Size();
    run += 1e3 * LastRunSeconds(windows.Doc());
    std::string fault;
    if (LastRunSeconds(windows.Doc()) == lastRun)
      fault = "the run did not happen";
    else if (const std::string unsolved = LastRunFault(windows.Doc()); !unsolved.empty())
      fault = unsolved;
    else if (schematic.PictureRenders() == renders)
      fault = "the schematic did not draw again";
    else if (texts < 1000)
      fault = "the picture drew only " + FormatInt(static_cast<long long>(texts)) + " texts";
    state.ResumeTiming();
    if (!fault.empty()) return state.SkipWithError(fault.c_str());
  }
  const double steps = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  std::sort(paints.begin(), paints.end());
  state.counters["median ms"] = paints.empty() ? 0.0 : paints[paints.size() / 2];
  state.counters["cpu ms per rerun"] = cpu / steps;
  state.counters["texts drawn anew"] = static_cast<double>(texts);
  state.counters["run's own ms"] = run / steps;
  Finish(state, windows, milliseconds);
  plan.Settings().currentParam = kParameterNone;
  plan.ValuesChanged();
}
BENCHMARK(BM_FirstSchematicPaintAfterRerun)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(10));

// ---- F5 from the model form -----------------------------------------------------------------

// Another copy of the model, opened as the program opens a model: on its model-information form,
// with no other view; run three times from the form (untimed), the first from the flows the
// model was saved with.
class FormWindow {
 public:
  FormWindow() { ok_ = Open(); }
  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  CGalvwinDoc& Doc() { return *doc_; }
  ui::CModelViewWindow& Form() { return *form_; }

 private:
  bool Fail(const std::string& why) {
    why_ = why;
    return false;
  }

  bool Open() {
    static RerunModelFile file;
    if ((doc_ = file.OpenInProgram(why_)) == nullptr) return false;
    if ((form_ = ActiveView<ui::CModelViewWindow>()) == nullptr)
      return Fail("the model did not open on its form");
    for (int run = 0; run < 3; ++run)
      if (!ChooseFromMenuBar(ID_EXECUTE_SIMULATION)) return Fail("F5 is off in the form's menu");
    CDaoDatabase& db = *doc_->GetDatabase();
    const std::string carrying =
        test::QueryText(db, "SELECT count(*) FROM BranchResults WHERE Quantity <> 0");
    if (carrying.empty() || std::stoi(carrying) < kLeastBranchesWithAir)
      return Fail("the air flows in " + carrying + " branches only");
    if (ErrorLists(true) != 0 || test::QueryText(db, "SELECT count(*) FROM ExecutionErrors") != "0")
      return Fail("the runs leave errors");
    if (const std::string fault = LastRunFault(*doc_); !fault.empty()) return Fail(fault);
    return true;
  }

  bool ok_ = false;
  std::string why_;
  CGalvwinDoc* doc_ = nullptr;
  ui::CModelViewWindow* form_ = nullptr;
};

// The label of the form's field of that id (null when there is none).
wxStaticText* FormLabel(ui::CModelViewWindow& form, unsigned id) {
  return dynamic_cast<wxStaticText*>(form.FindWindow(WxId(id)));
}

// Where the form shows other than the model holds of the last run, or its labels of the last
// run are not on the screen; empty when it shows them.
std::string ShownRunFault(FormWindow& window) {
  ui::CModelViewWindow& form = window.Form();
  CDaoDatabase& db = *window.Doc().GetDatabase();
  const struct {
    unsigned id;
    const char* column;
  } fields[] = {{model_view_ids::kExecuteTime, "Execute Time"},
                {model_view_ids::kIterations, "Number of Iterations"}};
  for (const auto& field : fields) {
    wxStaticText* label = FormLabel(form, field.id);
    if (label == nullptr) return std::string("the form has no field ") + field.column;
    const std::string stored =
        test::QueryText(db, std::string("SELECT [") + field.column + "] FROM ModelInfo");
    if (label->GetLabel().utf8_string() != stored)
      return std::string("the form shows another ") + field.column + " than the model's";
    const wxRect shown(label->GetScreenPosition(), label->GetSize());
    if (DarkPixelsOnScreen(shown.x, shown.y, shown.width, shown.height) <= 0)
      return std::string("the screen does not show the form's ") + field.column;
  }
  return std::string();
}

// F5 chosen from the form's menu bar (the form's own handler: it stores the form and runs in one
// batch), until the form's picture is on the screen, on the largest model opened on its form.
// Each repetition checks that the run happened and left no errors, that the form shows what the
// model holds of it and that those labels are on the screen. Beside it: the run's own time
// (load, solve, write) as the run measured itself, and the result rows written.
void BM_RerunFromTheModelForm(benchmark::State& state) {
  static FormWindow* window = new FormWindow;
  if (!window->ok()) return state.SkipWithError(window->Why().c_str());
  ui::CModelViewWindow& form = window->Form();
  CGalvwinDoc& doc = window->Doc();
  if (!ActivateFrameOf(form)) return state.SkipWithError("the form could not be brought forward");
  ToTheScreen(form);
  if (const std::string fault = ShownRunFault(*window); !fault.empty())
    return state.SkipWithError(("before the reruns: " + fault).c_str());
  std::vector<double> reruns;
  double total = 0.0, cpu = 0.0, run = 0.0, rows = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const double lastRun = LastRunSeconds(doc);
    const TableWritesMark before = doc.GetDatabase()->TablesMark();
    state.ResumeTiming();
    const double started = ThreadCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    if (!ChooseFromMenuBar(ID_EXECUTE_SIMULATION, false))
      return state.SkipWithError("F5 is off in the form's menu");
    ToTheScreen(form);
    const double milliseconds = MillisecondsSince(start);
    cpu += ThreadCpuMilliseconds() - started;
    state.SetIterationTime(milliseconds / 1e3);
    // The check, untimed: the run happened, the form shows it on the screen.
    state.PauseTiming();
    total += milliseconds;
    reruns.push_back(milliseconds);
    run += 1e3 * LastRunSeconds(doc);
    rows += ResultRowsWritten(doc, before);
    std::string fault;
    if (LastRunSeconds(doc) == lastRun)
      fault = "the run did not happen";
    else if (const std::string unsolved = LastRunFault(doc); !unsolved.empty())
      fault = unsolved;
    else if (ErrorLists(true) != 0)
      fault = "the run left errors";
    else
      fault = ShownRunFault(*window);
    state.ResumeTiming();
    if (!fault.empty()) return state.SkipWithError(fault.c_str());
  }
  const double steps = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  std::sort(reruns.begin(), reruns.end());
  state.counters["median ms"] = reruns.empty() ? 0.0 : reruns[reruns.size() / 2];
  state.counters["fastest ms"] = reruns.empty() ? 0.0 : reruns.front();
  state.counters["slowest ms"] = reruns.empty() ? 0.0 : reruns.back();
  state.counters["F5 to form ms"] = total / steps;
  state.counters["cpu ms per rerun"] = cpu / steps;
  state.counters["run's own ms"] = run / steps;
  state.counters["result rows written per rerun"] = rows / steps;
}
BENCHMARK(BM_RerunFromTheModelForm)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(10));

}  // namespace
}  // namespace rerun_window_bench
}  // namespace galv

#endif  // GALV_BENCH_UI

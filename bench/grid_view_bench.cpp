// A table view over the largest branch table (10,000 rows, every branch column): opening it
// (columns, row ids, first screen), drawing one screen of cells, and scrolling page by page to
// the end. A cell costs the same on the last page as on the first: nothing per cell grows with
// the table. The reference reads the same cells straight from the branch recordset.
//
// And what the user waits for (BM_BranchInputWindowFirstScreen): in the program started as it
// starts, the largest model opened through File Open, View > Branch Input chosen from the menu
// bar, timed until the table's first screen is on the screen (the X server has drawn what it was
// sent) and the program is idle again; the table closed after each time, so that each opens it
// anew. Beside it, in the same run, a plain loop drawing as many texts (the first screen's cell
// and header texts) into the same window with wxDC::DrawText, and the ratio of the two. It needs
// a display: run it under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/galv_bench --benchmark_filter=BranchInputWindow
// Without a display it is skipped with a message.
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "tests/support/linked_resources.h"
#include "gridkit/edit_table_view.h"
#include "gridkit/headless_grid_kit.h"

#ifdef GALV_BENCH_UI
#include <chrono>
#include <ctime>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/menu.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "bench/bench_program.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "tests/support/sql_query.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"
#endif

namespace galv {
namespace {

constexpr int kScreenRows = 40;

// Every branch column, values as the recordset gives them.
class BranchTableView : public CDisplayTableView {
 public:
  explicit BranchTableView(CGalvwinDoc& doc)
      : CDisplayTableView(doc), set_(doc.Tables().GetBranchInputDataSet()) {}
  bool BuildColumnList() override {
    m_columnNames.assign(1, "Row");
    for (const ModelColumn& column : set_->Columns())
      if (column.GridName() != "Row") m_columnNames.push_back(column.GridName());
    return true;
  }
  bool LoadRecordIDs() override { return set_->RenumberRows(m_rowRecordIDs) != 0; }
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override {
    CellValue cell;
    if (!set_->GetCellValue(name, m_rowRecordIDs[row - 1], cell)) return false;
    ApplyCellValue(cell, style);
    return true;
  }

 private:
  CBranchInputDataSet* set_;
};

// The largest model open without a window. The program's texts are installed first, as the
// program loads its resource module before anything builds the column catalogue: a catalogue
// built without them keeps headers without their units for the rest of the process, the window
// benchmark's among them (its first screen then showed more rows under one-line headers).
OpenLargestModel& GridViewModel() {
  static OpenLargestModel model = [] {
    test::InstallLinkedResourceModule();
    return OpenLargestModel();
  }();
  return model;
}

// The grid's questions for one screen: each cell's style (look and value), the row headers.
std::size_t DrawScreen(CKTRGridView& view, int firstRow) {
  std::size_t characters = 0;
  const int last = std::min(view.GetRowCount(), firstRow + kScreenRows - 1);
  for (int row = firstRow; row <= last; ++row) {
    characters += view.GetRowHeaderText(row).size();
    for (int col = 1; col <= view.GetColCount(); ++col)
      characters += view.GetStyleRowCol(row, col).DisplayText().size();
  }
  return characters;
}

void BM_GridOpenAndFirstScreen(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError(GridViewModel().Why().c_str());
  for (auto _ : state) {
    BranchTableView view(GridViewModel().doc());
    HeadlessGridKit kit(view);
    view.OnInitialUpdate();
    benchmark::DoNotOptimize(DrawScreen(view, 1));
  }
}
BENCHMARK(BM_GridOpenAndFirstScreen)->Unit(benchmark::kMillisecond);

// One screen at the first page (argument 0) or at the last one (1).
void BM_GridDrawScreen(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError(GridViewModel().Why().c_str());
  BranchTableView view(GridViewModel().doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  const int first = state.range(0) == 0 ? 1 : view.GetRowCount() - kScreenRows + 1;
  for (auto _ : state) benchmark::DoNotOptimize(DrawScreen(view, first));
  state.counters["cells"] = kScreenRows * view.GetColCount();
  state.SetItemsProcessed(state.iterations() * kScreenRows * view.GetColCount());
}
BENCHMARK(BM_GridDrawScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Page Down from the first row to the last: every screen of the table once.
void BM_GridScrollByPagesToTheEnd(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError(GridViewModel().Why().c_str());
  BranchTableView view(GridViewModel().doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  int screens = 0;
  for (auto _ : state) {
    screens = 0;
    for (int first = 1; first <= view.GetRowCount(); first += kScreenRows, ++screens)
      benchmark::DoNotOptimize(DrawScreen(view, first));
  }
  state.counters["screens"] = screens;
}
BENCHMARK(BM_GridScrollByPagesToTheEnd)->Unit(benchmark::kMillisecond);

// The reference: the same cells of one screen straight from the recordset, no view.
void BM_ReferenceRecordsetScreen(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError(GridViewModel().Why().c_str());
  CBranchInputDataSet* set = GridViewModel().doc().Tables().GetBranchInputDataSet();
  std::vector<std::int32_t> ids;
  set->RenumberRows(ids);
  std::vector<std::string> columns;
  for (const ModelColumn& column : set->Columns()) columns.push_back(column.GridName());
  const std::size_t first = state.range(0) == 0 ? 0 : ids.size() - kScreenRows;
  for (auto _ : state) {
    std::size_t characters = 0;
    for (std::size_t i = first; i < first + kScreenRows; ++i)
      for (const std::string& column : columns) {
        CellValue cell;
        set->GetCellValue(column, ids[i], cell);
        characters += cell.text.size();
      }
    benchmark::DoNotOptimize(characters);
  }
  state.SetItemsProcessed(state.iterations() * kScreenRows * columns.size());
}
BENCHMARK(BM_ReferenceRecordsetScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

#ifdef GALV_BENCH_UI
// A namespace of its own: the benchmarks are compiled several files to one run, and the
// schematic's window benchmarks have helpers of the same names.
namespace grid_window_bench {

constexpr int kTableClientWidth = 1200, kTableClientHeight = 800;
// Opens of the table timed in one run (each takes a tenth to a third of a second).
constexpr int kOpens = 12;

ui::CTableViewWindow* ActiveTable() {
  CMainFrame* main = TheApp().GetMainFrame();
  auto* frame = main ? dynamic_cast<CChildFrame*>(main->GetActiveChild()) : nullptr;
  return frame ? dynamic_cast<ui::CTableViewWindow*>(frame->GetView()) : nullptr;
}

// The largest model written to a file and opened through File Open once; the frame of its
// model-information form (the window View > Branch Input is chosen from). Null when it did not
// open, with why.
CChildFrame* ModelFrame(std::string& why) {
  static ScratchFolder folder;
  static std::string fault;
  static CChildFrame* frame = []() -> CChildFrame* {
    if (BenchProgram() == nullptr) return nullptr;
    const std::filesystem::path path = folder.File("largest-table.gmd");
    if (!(fault = CreateLargestModel(path)).empty()) return nullptr;
    fault = "the largest model did not open";
    if (TheApp().OpenDocumentFile(path, "gmd") == nullptr) return nullptr;
    fault.clear();
    SettleProgram();
    return dynamic_cast<CChildFrame*>(TheApp().GetMainFrame()->GetActiveChild());
  }();
  why = frame != nullptr ? std::string() : !fault.empty() ? fault : "the model showed no form";
  return frame;
}

// The main frame grown or shrunk until the table's client is 1200 x 800 pixels (every window of
// the model then has that size).
void SizeTable(ui::CTableViewWindow& table) {
  CMainFrame& main = *TheApp().GetMainFrame();
  main.Maximize(false);
  for (int round = 0; round < 4; ++round) {
    const wxSize client = table.GetClientSize();
    if (client == wxSize(kTableClientWidth, kTableClientHeight)) break;
    main.SetSize(main.GetSize() + wxSize(kTableClientWidth, kTableClientHeight) - client);
    for (int i = 0; i < 5; ++i) SettleProgram();
  }
  table.Update();
  SettleProgram();
}

struct OpenTimes {
  double milliseconds = 0.0;
  double cpuMilliseconds = 0.0;
};

// View > Branch Input chosen from the model's window, timed until the table's first screen is on
// the screen and the program idle; the table shown, or null.
ui::CTableViewWindow* OpenBranchInput(CChildFrame& modelFrame, OpenTimes& times) {
  modelFrame.Activate();
  for (int i = 0; i < 3; ++i) SettleProgram();
  SyncWithXServer();
  const double cpu = ThreadCpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  if (!ChooseFromMenuBar(ID_VIEW_BRANCH_INPUT)) return nullptr;
  ui::CTableViewWindow* table = ActiveTable();
  if (table != nullptr) {
    table->Update();
    SettleProgram();
    SyncWithXServer();
  }
  times.milliseconds = MillisecondsSince(start);
  times.cpuMilliseconds = ThreadCpuMilliseconds() - cpu;
  return table;
}

// Closes the table's window (as its frame's close box does) and lets the program destroy it.
void CloseTable(ui::CTableViewWindow& table) {
  if (CChildFrame* frame = table.GetFrame()) frame->Close(true);
  for (int i = 0; i < 5; ++i) SettleProgram();
}

// A text of the first screen and where the grid window shows it.
struct PlacedText {
  wxString text;
  wxPoint at;
};

// The texts of the first screen as the grid's table gives them: every cell whose rectangle
// starts inside the grid's cell window, the column headers above them and the row headers
// beside them, each at its cell's place in the cell window.
std::vector<PlacedText> FirstScreenTexts(ui::CTableViewWindow& table) {
  std::vector<PlacedText> texts;
  const wxSize area = table.GetGridWindow()->GetClientSize();
  wxGridTableBase& cells = *table.GetTable();
  for (int row = 0; row < table.GetNumberRows(); ++row) {
    const wxRect rowRect = table.CellToRect(row, 0);
    if (rowRect.GetY() >= area.GetHeight()) break;
    texts.push_back({cells.GetRowLabelValue(row), wxPoint(2, rowRect.GetY() + 2)});
    for (int col = 0; col < table.GetNumberCols(); ++col) {
      const wxRect rect = table.CellToRect(row, col);
      if (rect.GetX() >= area.GetWidth()) break;
      if (rect.GetWidth() == 0) continue;
      const wxString text = cells.GetValue(row, col);
      if (!text.empty()) texts.push_back({text, rect.GetPosition() + wxPoint(2, 2)});
      if (row == 0) texts.push_back({cells.GetColLabelValue(col), wxPoint(rect.GetX() + 2, 2)});
    }
  }
  return texts;
}

// The machine's reference: a plain loop drawing the texts into the table's cell window with
// wxDC::DrawText in the cells' font, timed until the X server has drawn them; the median of
// several runs (a run takes a few milliseconds, which the machine's other work easily doubles).
double PlainTextsMilliseconds(ui::CTableViewWindow& table, const std::vector<PlacedText>& texts) {
  constexpr int kRuns = 21;
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) {
    SyncWithXServer();
    const auto start = std::chrono::steady_clock::now();
    {
      wxClientDC dc(table.GetGridWindow());
      dc.SetFont(table.GetDefaultCellFont());
      dc.SetTextForeground(*wxBLACK);
      for (const PlacedText& placed : texts) dc.DrawText(placed.text, placed.at);
    }
    SyncWithXServer();
    runs.push_back(MillisecondsSince(start));
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

// Whether the table shows the largest model's branches: its rows, and the cells of its first
// row as the model holds them (description, ends, note) read back from the grid's table; the
// message when not.
std::string CheckRealRows(ui::CTableViewWindow& table) {
  CKTRGridView& view = table.GetTableView();
  if (table.GetNumberRows() != kLargestBranchCount)
    return "the table shows " + std::to_string(table.GetNumberRows()) + " rows";
  auto* doc = dynamic_cast<CGalvwinDoc*>(view.GetDocument());
  if (doc == nullptr || doc->GetDatabase() == nullptr) return "the table has no model";
  for (const char* column : {"Description", "From", "To", "Note 1"}) {
    const int col = view.FindColumnByName(column);
    if (col == 0) return std::string("the table has no column ") + column;
    const std::string held = test::QueryText(
        *doc->GetDatabase(),
        std::string("SELECT [") + column + "] FROM BranchData ORDER BY Row, BranchID LIMIT 1");
    const std::string shown = table.GetTable()->GetValue(0, col - 1).utf8_string();
    if (held.empty() || shown != held)
      return std::string("the first row's ") + column + " shows '" + shown +
             "', the model holds '" + held + "'";
  }
  // The headers as the program shows them, with their units under the caption.
  const int resistance = view.FindColumnByName("Resistance");
  if (resistance == 0) return "the table has no column Resistance";
  const wxString header = table.GetTable()->GetColLabelValue(resistance - 1);
  if (!header.StartsWith("Resistance\n") || header.length() <= 11)
    return "the header of Resistance shows no units: '" + header.utf8_string() + "'";
  return std::string();
}

// Whether the table shows the largest model's branches and the screen shows the table's texts
// (the dark pixels of its cell window on the screen, into `dark` when asked); the message when
// not.
std::string CheckFirstScreen(ui::CTableViewWindow& table, int* dark = nullptr) {
  if (std::string fault = CheckRealRows(table); !fault.empty()) return fault;
  wxWindow* cellWindow = table.GetGridWindow();
  const wxRect onScreen(cellWindow->GetScreenPosition(), cellWindow->GetClientSize());
  const int shown = DarkPixelsOnScreen(onScreen.x, onScreen.y, onScreen.width, onScreen.height);
  if (dark != nullptr) *dark = shown;
  if (shown < 1000) return "the screen does not show the table's texts";
  return std::string();
}

void BM_BranchInputWindowFirstScreen(benchmark::State& state) {
  if (BenchProgram() == nullptr) {
    state.SkipWithError("needs a display: run under xvfb-run (see bench/grid_view_bench.cpp)");
    return;
  }
  std::string why;
  CChildFrame* modelFrame = ModelFrame(why);
  if (modelFrame == nullptr) return state.SkipWithError(why.c_str());
  // The first open (untimed) stores the table's column layout, as a model's first open does,
  // and sizes the windows; the table must show the model's rows, and the screen the table's
  // texts.
  OpenTimes first;
  ui::CTableViewWindow* table = OpenBranchInput(*modelFrame, first);
  if (table == nullptr) return state.SkipWithError("View > Branch Input showed no table");
  SizeTable(*table);
  int dark = 0;
  if (const std::string fault = CheckFirstScreen(*table, &dark); !fault.empty()) {
    CloseTable(*table);
    return state.SkipWithError(fault.c_str());
  }
  const std::vector<PlacedText> texts = FirstScreenTexts(*table);
  const wxSize client = table->GetClientSize();
  CloseTable(*table);

  std::vector<double> opens;
  double cpu = 0.0;
  for (auto _ : state) {
    OpenTimes times;
    ui::CTableViewWindow* opened = OpenBranchInput(*modelFrame, times);
    if (opened == nullptr) return state.SkipWithError("View > Branch Input showed no table");
    state.SetIterationTime(times.milliseconds / 1e3);
    opens.push_back(times.milliseconds);
    cpu += times.cpuMilliseconds;
    // Each timed open is checked after its time is taken: the model's rows in the table, and
    // the table's texts on the screen.
    std::string fault = CheckFirstScreen(*opened);
    CloseTable(*opened);
    if (!fault.empty()) return state.SkipWithError(fault.c_str());
  }
  // The reference in the same window, the table open again.
  OpenTimes untimed;
  table = OpenBranchInput(*modelFrame, untimed);
  if (table == nullptr) return state.SkipWithError("View > Branch Input showed no table");
  const double plain = PlainTextsMilliseconds(*table, texts);
  CloseTable(*table);

  std::sort(opens.begin(), opens.end());
  const double median = opens.empty() ? 0.0 : opens[opens.size() / 2];
  state.counters["median ms"] = median;
  state.counters["cpu ms per open"] = opens.empty() ? 0.0 : cpu / opens.size();
  state.counters["texts"] = static_cast<double>(texts.size());
  state.counters["plain texts ms"] = plain;
  state.counters["ratio"] = plain > 0 ? median / plain : 0.0;
  state.counters["dark pixels"] = dark;
  state.counters["client width"] = client.GetWidth();
  state.counters["client height"] = client.GetHeight();
}
BENCHMARK(BM_BranchInputWindowFirstScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(kOpens));

}  // namespace grid_window_bench
#endif  // GALV_BENCH_UI

}  // namespace galv

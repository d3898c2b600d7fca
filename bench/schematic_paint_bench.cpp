// The schematic's paint over the largest model (10,000 branches between 7,000 junctions) in a
// window of 1200 x 800 pixels, each branch with its value text (its airway number) and flow
// arrow: a full paint at the network's full extent (its turned texts from the window's cache,
// and once more with the cache emptied before each paint), a paint zoomed to an eighth of the
// width, a full paint with two values beside each branch, and one frame of a drag (the picture
// copied, a band drawn over it). Each reports, in
// the same run, a plain loop drawing the same lines (the paint's branch lines, cut to the
// window) on the same kind of bitmap, and the ratio of the two.
//
// These need a display: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/galv_bench --benchmark_filter=SchematicPaint
// Without a display they are skipped with a message; the other benchmarks run as they do.
#ifdef GALV_BENCH_UI

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "bench/bench_program.h"
#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "bench/plain_lines.h"
#include "document/galvwin_doc.h"
#include "networkviews/branch_values.h"
#include "schematic/schematic_overlay.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_picture.h"
#include "schematic/ui/text_bitmap_cache.h"

namespace galv {
namespace {

constexpr int kWidth = 1200, kHeight = 800;

// The toolkit started once (the program's application object), when there is a display.
bool DisplayReady() { return BenchProgram() != nullptr; }

OpenLargestModel& PaintModel() {
  static OpenLargestModel model;
  return model;
}

// A view on the model in a window of 1200 x 800 pixels, at the network's full extent, each
// branch showing its airway number.
CSchematicView& View() {
  static CSchematicView* view = [] {
    auto* opened = new CSchematicView(PaintModel().doc());
    opened->OnClientResized(kWidth, kHeight);
    opened->OnInitialUpdate();
    opened->Settings().currentParam = ParamAirway;
    opened->Settings().showJNodes = opened->Settings().showJNums = 0;
    opened->Settings().showRelPress = 0;
    opened->ValuesChanged();
    return opened;
  }();
  return *view;
}

// The full extent, or an eighth of its width about its middle.
void ShowFullExtent(CSchematicView& view) {
  view.OnZoomReset();
  view.OnClientResized(kWidth, kHeight);
}
void ShowEighth(CSchematicView& view) {
  ShowFullExtent(view);
  const SlotGeometry& slot = view.Geometry().Current();
  const std::int64_t cx = slot.origin.x + slot.extent.x / 2, cy = slot.origin.y + slot.extent.y / 2;
  const std::int64_t w = slot.screenExtent.x / 16, h = slot.screenExtent.y / 16;
  view.ZoomToRect(cx - w, cy - h, cx + w, cy + h);
  view.OnClientResized(kWidth, kHeight);
}

double PlainLinesMilliseconds(const std::vector<DeviceLine>& lines) {
  return galv::PlainLinesMilliseconds(lines, kWidth, kHeight);
}

void Report(benchmark::State& state, const std::vector<DeviceLine>& lines, double reference,
            double milliseconds) {
  ReportAgainstPlainLines(state, lines.size(), reference, milliseconds);
}

double Since(std::chrono::steady_clock::time_point start) { return MillisecondsSince(start); }

bool Ready(benchmark::State& state) {
  if (!DisplayReady()) {
    state.SkipWithError(
        "needs a display: run under xvfb-run (see bench/schematic_paint_bench.cpp)");
    return false;
  }
  if (!PaintModel().ok()) {
    state.SkipWithError(PaintModel().Why().c_str());
    return false;
  }
  return true;
}

void PaintBenchmark(benchmark::State& state, bool eighth, bool coldTexts) {
  if (!Ready(state)) return;
  CSchematicView& view = View();
  if (eighth)
    ShowEighth(view);
  else
    ShowFullExtent(view);
  const std::vector<DeviceLine> lines = PaintedLines(view);
  const double reference = PlainLinesMilliseconds(lines);
  wxBitmap picture;
  ui::TextBitmapCache texts;
  ui::RenderPicture(view, picture, wxSize(kWidth, kHeight), texts);  // the cache filled once
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (coldTexts) texts.Clear();
    ui::RenderPicture(view, picture, wxSize(kWidth, kHeight), texts);
  }
  const double milliseconds = Since(start);
  state.counters["cached texts"] = static_cast<double>(texts.Size());
  Report(state, lines, reference, milliseconds);
}

void BM_SchematicPaintFullExtent(benchmark::State& state) { PaintBenchmark(state, false, false); }
BENCHMARK(BM_SchematicPaintFullExtent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SchematicPaintFullExtentTextsAnew(benchmark::State& state) {
  PaintBenchmark(state, false, true);
}
BENCHMARK(BM_SchematicPaintFullExtentTextsAnew)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(TimedIterations(3));

void BM_SchematicPaintEighthOfTheWidth(benchmark::State& state) {
  PaintBenchmark(state, true, false);
}
BENCHMARK(BM_SchematicPaintEighthOfTheWidth)->Unit(benchmark::kMillisecond)->UseRealTime();

// The full extent with two values beside each branch (its quantity and its number, each in a
// colour of its own), formatted as the paint draws them.
void BM_SchematicPaintTwoParameters(benchmark::State& state) {
  if (!Ready(state)) return;
  SchematicSettings& settings = View().Settings();
  settings.currentParam = ParamDual;
  settings.dualParam1 = ParamQuantity;
  settings.dualParam2 = ParamBranchNumber;
  settings.dualColor1 = 7;
  settings.dualColor2 = 3;
  View().ValuesChanged();
  PaintBenchmark(state, false, false);
  settings.currentParam = ParamAirway;
  View().ValuesChanged();
}
BENCHMARK(BM_SchematicPaintTwoParameters)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SchematicDragFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  CSchematicView& view = View();
  ShowFullExtent(view);
  const std::vector<DeviceLine> lines = PaintedLines(view);
  const double reference = PlainLinesMilliseconds(lines);
  wxBitmap picture;
  ui::TextBitmapCache texts;
  ui::RenderPicture(view, picture, wxSize(kWidth, kHeight), texts);
  // The window's frame: a bitmap of the client's size stands for it.
  wxBitmap window(kWidth, kHeight, 24);
  wxMemoryDC dc(window);
  BandOverlay band;
  const WorldTransform transform = view.Transform();
  int step = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ++step;
    band.SetBand({100, 100}, {100 + step % 700, 100 + step % 500}, Rgb(255, 0, 255));
    ui::ComposeFrame(dc, picture, &band, transform);
  }
  Report(state, lines, reference, Since(start));
}
BENCHMARK(BM_SchematicDragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace galv

#endif  // GALV_BENCH_UI

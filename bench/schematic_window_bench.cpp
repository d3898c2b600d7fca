// What the user waits for in the schematic's window over the largest model (10,000 branches
// between 7,000 junctions), the program started as it starts, the model opened through its
// File Open and its schematic through View > Schematic, the window's client 1200 x 800 pixels:
// one wheel notch, one step of the scroll bar and one frame of a middle-button pan, each from
// the event handed to the window's own handler until the new picture is on the screen (the X
// server has drawn what it was sent) and the program is idle again (the idle pass that follows
// every event included), at the network's full extent and zoomed to an eighth of its width; and
// one frame of a junction's drag through the gesture's handler. The same notch and pan again
// with two other models open, each with its branch table showing. Each reports, in the same run,
// a plain loop drawing the lines the window shows and the ratio of the two (bench/plain_lines.h);
// the processor time the program's thread spent on a step beside the time the step took (where
// the step took much longer, the thread waited for the processor: on a busy machine a long paint
// is interrupted many times); and the work of one paint of the window (its lines, its texts and
// figures, as a recording of the paint counts them), to be compared with the program's.
//
// These need a display: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/galv_bench --benchmark_filter=SchematicWindow
// Without a display they are skipped with a message.
#ifdef GALV_BENCH_UI

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "bench/bench_program.h"
#include "bench/largest_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "schematic/recording_canvas.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

// Last: Xlib's macros would spoil the headers above.
#include <X11/Xlib.h>

namespace galv {
namespace {

constexpr int kClientWidth = 1200, kClientHeight = 800;

// The model files: the largest model and two copies of it under other names.
class ModelFiles {
 public:
  ModelFiles() {
    why_ = CreateLargestModel(folder_.File("largest.gmd"));
    std::error_code ec;
    for (const char* name : {"other-a.gmd", "other-b.gmd"})
      std::filesystem::copy_file(folder_.File("largest.gmd"), folder_.File(name), ec);
  }
  std::filesystem::path File(const char* name) const { return folder_.File(name); }
  // Why the largest model was not made (empty when it was).
  const std::string& Why() const { return why_; }

 private:
  ScratchFolder folder_;
  std::string why_;
};

ModelFiles& Files() {
  static ModelFiles files;
  return files;
}

ui::CSchematicWindow* ActiveSchematic() {
  CMainFrame* main = TheApp().GetMainFrame();
  auto* frame = main ? dynamic_cast<CChildFrame*>(main->GetActiveChild()) : nullptr;
  return frame ? dynamic_cast<ui::CSchematicWindow*>(frame->GetView()) : nullptr;
}

// The largest model's schematic, its client sized to 1200 x 800 pixels; null when it did not
// open.
ui::CSchematicWindow* Schematic() {
  static ui::CSchematicWindow* window = []() -> ui::CSchematicWindow* {
    if (BenchProgram() == nullptr) return nullptr;
    if (TheApp().OpenDocumentFile(Files().File("largest.gmd"), "gmd") == nullptr) return nullptr;
    SettleProgram();
    if (!ChooseFromMenuBar(ID_VIEW_SCHEMATIC)) return nullptr;
    ui::CSchematicWindow* shown = ActiveSchematic();
    if (shown == nullptr) return nullptr;
    // The main frame grown or shrunk until the schematic's client has the size.
    CMainFrame& main = *TheApp().GetMainFrame();
    main.Maximize(false);
    for (int round = 0; round < 4; ++round) {
      const wxSize client = shown->GetClientSize();
      if (client == wxSize(kClientWidth, kClientHeight)) break;
      main.SetSize(main.GetSize() + wxSize(kClientWidth, kClientHeight) - client);
      for (int i = 0; i < 5; ++i) SettleProgram();
    }
    shown->Update();
    SettleProgram();
    return shown;
  }();
  return window;
}

// The two other models, each with its branch table, opened once; the schematic brought forward
// again.
bool OpenOtherModels() {
  static const bool opened = [] {
    ui::CSchematicWindow* schematic = Schematic();
    if (schematic == nullptr) return false;
    for (const char* name : {"other-a.gmd", "other-b.gmd"}) {
      if (TheApp().OpenDocumentFile(Files().File(name), "gmd") == nullptr) return false;
      SettleProgram();
      if (!ChooseFromMenuBar(ID_VIEW_BRANCH_INPUT)) return false;
    }
    if (auto* frame = dynamic_cast<wxMDIChildFrame*>(schematic->GetParent())) frame->Activate();
    for (int i = 0; i < 5; ++i) SettleProgram();
    return ActiveSchematic() == schematic;
  }();
  return opened;
}

bool Ready(benchmark::State& state, bool others) {
  if (BenchProgram() == nullptr) {
    state.SkipWithError(
        "needs a display: run under xvfb-run (see bench/schematic_window_bench.cpp)");
    return false;
  }
  if (!Files().Why().empty()) {
    state.SkipWithError(Files().Why().c_str());
    return false;
  }
  if (Schematic() == nullptr) {
    state.SkipWithError("the schematic of the largest model did not open");
    return false;
  }
  if (others && !OpenOtherModels()) {
    state.SkipWithError("the other models did not open");
    return false;
  }
  return true;
}

// The full extent, or an eighth of its width about its middle; the picture shown.
void ShowExtent(ui::CSchematicWindow& window, bool eighth) {
  CSchematicView& view = window.GetSchematicView();
  // Without gridlines: a zoom out would ask whether to space them out.
  SchematicSettings& settings = view.Settings();
  settings.showXGridlines = settings.showYGridlines = settings.showZGridlines = 0;
  view.OnZoomReset();
  if (eighth) {
    const SlotGeometry& slot = view.Geometry().Current();
    const std::int64_t cx = slot.origin.x + slot.extent.x / 2;
    const std::int64_t cy = slot.origin.y + slot.extent.y / 2;
    const std::int64_t w = slot.screenExtent.x / 16, h = slot.screenExtent.y / 16;
    view.ZoomToRect(cx - w, cy - h, cx + w, cy + h);
  }
  window.Update();
  SettleProgram();
}

// The time the timed steps took, and the processor time the program's thread spent on them.
struct StepTimes {
  double milliseconds = 0.0;
  double cpuMilliseconds = 0.0;
};

// One event handed to the window's handler, timed until the picture is on the screen and the
// program idle.
void Step(ui::CSchematicWindow& window, wxEvent& event, StepTimes& times) {
  event.SetEventObject(&window);
  const double cpu = ThreadCpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  window.GetEventHandler()->ProcessEvent(event);
  window.Update();
  SettleProgram();
  // What the window sent the X server is on the screen once the server has answered.
  if (Display* display = wxGetX11Display()) XSync(display, False);
  times.milliseconds += MillisecondsSince(start);
  times.cpuMilliseconds += ThreadCpuMilliseconds() - cpu;
}

void Step(ui::CSchematicWindow& window, wxEvent& event) {
  StepTimes untimed;
  Step(window, event, untimed);
}

wxMouseEvent Mouse(wxEventType type, int x, int y) {
  wxMouseEvent event(type);
  event.m_x = x;
  event.m_y = y;
  return event;
}

// The work of one paint of the window: what the view draws, recorded.
void ReportPaintWork(benchmark::State& state, ui::CSchematicWindow& window) {
  const wxSize client = window.GetClientSize();
  RecordingCanvas recording(DeviceRect{0, 0, client.GetWidth(), client.GetHeight()});
  window.GetSchematicView().Paint(recording);
  int thin = 0, wide = 0, texts = 0, figures = 0;
  for (const RecordingCanvas::Primitive& p : recording.primitives) {
    if (p.kind == RecordingCanvas::Kind::Text)
      ++texts;
    else if (p.kind != RecordingCanvas::Kind::Line)
      ++figures;
    else if (p.pen && p.pen->width > 1)
      ++wide;
    else
      ++thin;
  }
  state.counters["paint thin lines"] = thin;
  state.counters["paint wide lines"] = wide;
  state.counters["paint texts"] = texts;
  state.counters["paint figures"] = figures;
}

void Finish(benchmark::State& state, ui::CSchematicWindow& window, const StepTimes& times,
            int renders) {
  CSchematicView& view = window.GetSchematicView();
  const std::vector<DeviceLine> lines = PaintedLines(view);
  ReportAgainstPlainLines(state, lines.size(),
                          PlainLinesMilliseconds(lines, kClientWidth, kClientHeight),
                          times.milliseconds);
  const double steps = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["cpu ms per step"] = times.cpuMilliseconds / steps;
  ReportPaintWork(state, window);
  state.counters["full paints"] = renders;
  const wxSize client = window.GetClientSize();
  state.counters["client width"] = client.GetWidth();
  state.counters["client height"] = client.GetHeight();
}

// Wheel notches, in and out by turns (the window stays about the extent).
void WheelBenchmark(benchmark::State& state, bool eighth, bool others) {
  if (!Ready(state, others)) return;
  ui::CSchematicWindow& window = *Schematic();
  ShowExtent(window, eighth);
  const int renders = window.PictureRenders();
  StepTimes times;
  int notch = 0;
  for (auto _ : state) {
    wxMouseEvent wheel = Mouse(wxEVT_MOUSEWHEEL, kClientWidth / 2, kClientHeight / 2);
    wheel.m_wheelDelta = 120;
    wheel.m_wheelRotation = (notch++ % 2 == 0) ? 120 : -120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    Step(window, wheel, times);
  }
  Finish(state, window, times, window.PictureRenders() - renders);
}

// Steps of the horizontal scroll bar, right and left by turns.
void ScrollBarBenchmark(benchmark::State& state, bool eighth, bool others) {
  if (!Ready(state, others)) return;
  ui::CSchematicWindow& window = *Schematic();
  ShowExtent(window, eighth);
  // Away from the bar's ends, so that every step moves the window.
  wxScrollWinEvent right(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
  Step(window, right);
  const int renders = window.PictureRenders();
  const int moves = window.GetSchematicView().RepaintRequests();
  StepTimes times;
  int step = 0;
  for (auto _ : state) {
    wxScrollWinEvent event(step++ % 2 == 0 ? wxEVT_SCROLLWIN_LINEUP : wxEVT_SCROLLWIN_LINEDOWN, 0,
                           wxHORIZONTAL);
    Step(window, event, times);
  }
  state.counters["moves"] = window.GetSchematicView().RepaintRequests() - moves;
  Finish(state, window, times, window.PictureRenders() - renders);
}

// Frames of a middle-button pan: the pointer 12 pixels right and back by turns.
void MiddlePanBenchmark(benchmark::State& state, bool eighth, bool others) {
  if (!Ready(state, others)) return;
  ui::CSchematicWindow& window = *Schematic();
  ShowExtent(window, eighth);
  const int x = kClientWidth / 2, y = kClientHeight / 2;
  wxMouseEvent down = Mouse(wxEVT_MIDDLE_DOWN, x, y);
  down.m_middleDown = true;
  Step(window, down);
  const int renders = window.PictureRenders();
  StepTimes times;
  int frame = 0;
  for (auto _ : state) {
    wxMouseEvent move = Mouse(wxEVT_MOTION, x + (frame++ % 2 == 0 ? 12 : 0), y);
    move.m_middleDown = true;
    Step(window, move, times);
  }
  const int frameRenders = window.PictureRenders() - renders;
  wxMouseEvent up = Mouse(wxEVT_MIDDLE_UP, x, y);
  Step(window, up);
  Finish(state, window, times, frameRenders);
}

// Frames of a junction's drag in the zoomed window (the pointer 6 pixels right and back by
// turns), the release after the last frame not timed.
void BM_SchematicWindowDragFrame(benchmark::State& state) {
  if (!Ready(state, false)) return;
  ui::CSchematicWindow& window = *Schematic();
  ShowExtent(window, true);
  CSchematicView& view = window.GetSchematicView();
  // A junction near the middle of the window that the pointer hits.
  const WorldTransform transform = view.Transform();
  DevicePoint at{-1, -1};
  for (const auto& [number, junction] : view.Junctions()) {
    if (!junction.point) continue;
    const DevicePoint p = transform.ToDevice(static_cast<double>(junction.point->x),
                                             static_cast<double>(junction.point->y));
    if (p.x < 300 || p.x > 900 || p.y < 200 || p.y > 600) continue;
    if (view.HitTests().HitTestJunction(p) != number) continue;
    at = p;
    break;
  }
  if (at.x < 0) {
    state.SkipWithError("no junction to drag in the window");
    return;
  }
  wxMouseEvent down = Mouse(wxEVT_LEFT_DOWN, at.x, at.y);
  down.m_leftDown = true;
  Step(window, down);
  const int renders = window.PictureRenders();
  StepTimes times;
  int frame = 0;
  for (auto _ : state) {
    wxMouseEvent move = Mouse(wxEVT_MOTION, at.x + (frame++ % 2 == 0 ? 6 : 0), at.y);
    move.m_leftDown = true;
    Step(window, move, times);
  }
  const int frameRenders = window.PictureRenders() - renders;
  wxMouseEvent up = Mouse(wxEVT_LEFT_UP, at.x, at.y);
  Step(window, up);
  Finish(state, window, times, frameRenders);
}

void BM_SchematicWindowWheelFullExtent(benchmark::State& state) {
  WheelBenchmark(state, false, false);
}
void BM_SchematicWindowWheelEighth(benchmark::State& state) { WheelBenchmark(state, true, false); }
void BM_SchematicWindowScrollBarFullExtent(benchmark::State& state) {
  ScrollBarBenchmark(state, false, false);
}
void BM_SchematicWindowScrollBarEighth(benchmark::State& state) {
  ScrollBarBenchmark(state, true, false);
}
void BM_SchematicWindowMiddlePanFullExtent(benchmark::State& state) {
  MiddlePanBenchmark(state, false, false);
}
void BM_SchematicWindowMiddlePanEighth(benchmark::State& state) {
  MiddlePanBenchmark(state, true, false);
}
void BM_SchematicWindowWheelFullExtentOthersOpen(benchmark::State& state) {
  WheelBenchmark(state, false, true);
}
void BM_SchematicWindowScrollBarEighthOthersOpen(benchmark::State& state) {
  ScrollBarBenchmark(state, true, true);
}
void BM_SchematicWindowMiddlePanFullExtentOthersOpen(benchmark::State& state) {
  MiddlePanBenchmark(state, false, true);
}

// The models with other models open come last: those stay open.
BENCHMARK(BM_SchematicWindowWheelFullExtent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowWheelEighth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowScrollBarFullExtent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowScrollBarEighth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowMiddlePanFullExtent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowMiddlePanEighth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowDragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchematicWindowWheelFullExtentOthersOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SchematicWindowScrollBarEighthOthersOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SchematicWindowMiddlePanFullExtentOthersOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace galv

#endif  // GALV_BENCH_UI

// What the user waits for in the 3-D view's window, the program started as it starts, the model
// opened through its File Open and the view through View > 3-D View, the window's client 1200 x
// 800 pixels: a wheel notch and the Escape key (which empties the selection), each sent through
// the X server's XTEST extension as a mouse and a keyboard send them, from the moment it is sent
// until the frame it asks for is drawn, its buffers swapped and the X server done with what the
// program sent (the frame is on the screen). On the example model (examples/hongshagang.gmd, 46
// airways: argument 0) and on the largest model (bench/largest_model.h: argument 1).
//
// Each reports the quickest and the median step; how long after the input the window's handler
// had it; beside them the frame's own drawing time, quickest and median of nine (the window's
// Render, the frame prepared, drawn and swapped, until the X server has it, timed alone); and
// the frames, paints and ticks of the view's timer that came within the timed steps, per step.
// The setup checks that a step does the work (the picture on the screen changes, the camera
// moves or the selection empties) and every timed step that its frame came, or the run ends with
// an error.
//
// These need a display with OpenGL: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/galv_bench --benchmark_filter=View3dWindow
#ifdef GALV_BENCH_UI

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "bench/bench_program.h"
#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "platform/resources/command_ids.h"
// The OpenGL window's header brings the X headers with it: after the others.
#include "view3d/ui/view3d_window.h"

namespace galv {
namespace view3d_window_bench {
namespace {

constexpr int kClientWidth = 1200, kClientHeight = 800;
// The longest a step may take before it counts as lost.
constexpr double kStepLimitMilliseconds = 10000;

enum class Model { kExample = 0, kLargest = 1 };

// Runs the program's event loop, waiting for its events, until the condition holds or the time
// is up; whether it holds.
bool RunUntil(const std::function<bool()>& holds, double milliseconds) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  const auto start = std::chrono::steady_clock::now();
  while (!holds()) {
    if (MillisecondsSince(start) > milliseconds) return false;
    loop.DispatchTimeout(20);
  }
  return true;
}

// The model file in a scratch folder and its 3-D view in the program; made once for each model.
class VisualOnModel {
 public:
  explicit VisualOnModel(Model model) { ok_ = Open(model); }
  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  ui::CVisualWindow& Window() { return *window_; }

 private:
  bool Fail(const std::string& why) {
    why_ = why;
    return false;
  }

  bool Open(Model model) {
    const std::filesystem::path path = folder_.File("model.gmd");
    if (model == Model::kLargest) {
      if (const std::string why = CreateLargestModel(path); !why.empty()) return Fail(why);
    } else {
      std::error_code ec;
      std::filesystem::copy_file(std::filesystem::path(GALV_EXAMPLES_DIR) / "hongshagang.gmd", path,
                                 ec);
      if (ec) return Fail("the example model could not be copied: " + ec.message());
    }
    if (BenchProgram() == nullptr)
      return Fail("needs a display with OpenGL: run under xvfb-run (see its file's opening)");
    if (TheApp().OpenDocumentFile(path, "gmd") == nullptr) return Fail("the model did not open");
    SettleProgram();
    if (!ChooseFromMenuBar(ID_VIEW_3D) || (window_ = ActiveView<ui::CVisualWindow>()) == nullptr ||
        !window_->HasContext())
      return Fail("the 3-D view did not open with OpenGL");
    // The main frame grown or shrunk until the view's client has the size.
    CMainFrame& main = *TheApp().GetMainFrame();
    main.Maximize(false);
    for (int round = 0; round < 4; ++round) {
      const wxSize client = window_->GetClientSize();
      if (client == wxSize(kClientWidth, kClientHeight)) break;
      main.SetSize(main.GetSize() + wxSize(kClientWidth, kClientHeight) - client);
      for (int i = 0; i < 5; ++i) SettleProgram();
    }
    const CVisualView& view = window_->GetVisualView();
    if (!RunUntil([&] { return view.RenderCount() > 0 && !view.WantsFrames(); },
                  kStepLimitMilliseconds))
      return Fail("the 3-D view drew no first frame");
    return true;
  }

  ScratchFolder folder_;
  ui::CVisualWindow* window_ = nullptr;
  bool ok_ = false;
  std::string why_;
};

VisualOnModel& Visual(Model model) {
  static VisualOnModel* example = nullptr;
  static VisualOnModel* largest = nullptr;
  VisualOnModel*& made = model == Model::kLargest ? largest : example;
  if (made == nullptr) made = new VisualOnModel(model);
  return *made;
}

// What the window got and did while it lives: the input events that reached it (and when the
// first since the last Await did), its paints and the ticks of its timer.
class WindowWatch : public wxEventFilter {
 public:
  explicit WindowWatch(ui::CVisualWindow& window) : window_(window) {
    wxEvtHandler::AddFilter(this);
  }
  ~WindowWatch() override { wxEvtHandler::RemoveFilter(this); }
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventObject() != &window_) return Event_Skip;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOUSEWHEEL || type == wxEVT_KEY_DOWN) {
      if (awaiting_) firstInput = std::chrono::steady_clock::now();
      awaiting_ = false;
      ++inputs;
    }
    if (type == wxEVT_PAINT) ++paints;
    if (type == wxEVT_TIMER) ++ticks;
    return Event_Skip;
  }

  // The next input's moment is to be taken.
  void Await() { awaiting_ = true; }

  int inputs = 0, paints = 0, ticks = 0;
  std::chrono::steady_clock::time_point firstInput;

 private:
  ui::CVisualWindow& window_;
  bool awaiting_ = false;
};

// The view in front, the pointer over the middle of its window and the keyboard given to it,
// the program settled; false when it could not be.
bool PointAtTheView(ui::CVisualWindow& window) {
  if (!ActivateFrameOf(window)) return false;
  for (int i = 0; i < 3; ++i) SettleProgram();
  if (!IsFrontView(window)) return false;
  const wxRect rect = window.GetScreenRect();
  if (!MovePointerOnTheScreen(rect.x + rect.width / 2, rect.y + rect.height / 2)) return false;
  window.SetFocus();
  const CVisualView& view = window.GetVisualView();
  return RunUntil([&] { return window.HasFocus() && !view.WantsFrames(); }, kStepLimitMilliseconds);
}

// What the screen shows of the window.
std::uint64_t ShownOnTheScreen(ui::CVisualWindow& window) {
  const wxRect rect = window.GetScreenRect();
  return ScreenFingerprint(rect.x, rect.y, rect.width, rect.height);
}

// One input sent and waited for until its frame is on the screen; the milliseconds from the input
// to the frame and to its handler, or a negative time when no frame came.
struct StepTime {
  double toFrame = -1;
  double toHandler = -1;
};

StepTime Step(ui::CVisualWindow& window, WindowWatch& watch, const std::function<bool()>& send) {
  const CVisualView& view = window.GetVisualView();
  const int frames = view.RenderCount(), inputs = watch.inputs;
  StepTime time;
  watch.Await();
  const auto start = std::chrono::steady_clock::now();
  if (!send()) return time;
  if (!RunUntil([&] { return view.RenderCount() > frames; }, kStepLimitMilliseconds)) return time;
  SyncWithXServer();
  time.toFrame = MillisecondsSince(start);
  if (watch.inputs > inputs)
    time.toHandler = std::chrono::duration<double, std::milli>(watch.firstInput - start).count();
  // The program idle again before the next step (a tick the step started has come and gone).
  RunUntil([&] { return !view.WantsFrames() && !window.IsTicking(); }, kStepLimitMilliseconds);
  SettleProgram();
  return time;
}

// The milliseconds of frames of the window drawn alone, each until the X server has it.
std::vector<double> FrameMilliseconds(ui::CVisualWindow& window, int frames) {
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    window.Render();
    SyncWithXServer();
    times.push_back(MillisecondsSince(start));
  }
  return times;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The kind of input a benchmark times: what it sends, what is done before each (not timed), and
// whether the view did the step's work.
struct Input {
  const char* name;
  std::function<bool()> send;
  std::function<void(ui::CVisualWindow&)> prepare;
  std::function<bool(ui::CVisualWindow&)> worked;
};

// The first branches of the view marked selected and drawn: what the Escape key takes away.
void SelectSome(ui::CVisualWindow& window) {
  CVisualView& view = window.GetVisualView();
  int marked = 0;
  view.Branches().ForEach([&](BranchRecord& record) {
    if (marked++ < 100) view.SelectedBranches()[record.data.m_nBranchID] = true;
  });
  window.Render();
  SyncWithXServer();
}

void InputBenchmark(benchmark::State& state, const Input& input) {
  VisualOnModel& visual = Visual(static_cast<Model>(state.range(0)));
  if (!visual.ok()) {
    state.SkipWithError(visual.Why().c_str());
    return;
  }
  ui::CVisualWindow& window = visual.Window();
  CVisualView& view = window.GetVisualView();
  if (!PointAtTheView(window)) {
    state.SkipWithError("the 3-D view could not be brought forward with the pointer over it");
    return;
  }
  WindowWatch watch(window);

  // The setup checks that a step does the work: its frame comes, the picture on the screen
  // changes and the view did what the input asks.
  input.prepare(window);
  const std::uint64_t before = ShownOnTheScreen(window);
  const int inputsBefore = watch.inputs;
  const StepTime first = Step(window, watch, input.send);
  if (first.toFrame < 0 || watch.inputs == inputsBefore || !input.worked(window) ||
      ShownOnTheScreen(window) == before) {
    state.SkipWithError((std::string(input.name) +
                         " showed no new frame: " + std::to_string(watch.inputs - inputsBefore) +
                         " events reached the window, " +
                         (first.toFrame < 0 ? "no frame came" : "a frame came") +
                         (input.worked(window) ? "" : ", the view did not do it") +
                         (ShownOnTheScreen(window) == before ? ", the screen did not change" : ""))
                            .c_str());
    return;
  }

  std::vector<double> toFrame, toHandler;
  int frames = 0, paints = 0, ticks = 0;
  for (auto _ : state) {
    input.prepare(window);
    const int framesBefore = view.RenderCount();
    const int paintsBefore = watch.paints, ticksBefore = watch.ticks;
    const StepTime step = Step(window, watch, input.send);
    if (step.toFrame < 0 || !input.worked(window)) {
      state.SkipWithError((std::string(input.name) + ": a timed step showed no new frame").c_str());
      break;
    }
    frames += view.RenderCount() - framesBefore;
    paints += watch.paints - paintsBefore;
    ticks += watch.ticks - ticksBefore;
    state.SetIterationTime(step.toFrame / 1e3);
    toFrame.push_back(step.toFrame);
    if (step.toHandler >= 0) toHandler.push_back(step.toHandler);
  }
  const double steps = static_cast<double>(std::max<std::size_t>(toFrame.size(), 1));
  state.counters["quickest ms"] =
      toFrame.empty() ? 0 : *std::min_element(toFrame.begin(), toFrame.end());
  state.counters["median ms"] = Median(toFrame);
  state.counters["to handler ms"] = Median(toHandler);
  state.counters["frames per step"] = frames / steps;
  state.counters["paints per step"] = paints / steps;
  state.counters["ticks per step"] = ticks / steps;
  const std::vector<double> frameTimes = FrameMilliseconds(window, 9);
  state.counters["frame ms"] = Median(frameTimes);
  state.counters["frame quickest ms"] = *std::min_element(frameTimes.begin(), frameTimes.end());
  state.counters["branches"] = static_cast<double>(view.Scene().size());
  const wxSize client = window.GetClientSize();
  state.counters["client width"] = client.GetWidth();
  state.counters["client height"] = client.GetHeight();
}

// Wheel notches, away from the user and back by turns (the view stays about where it was).
void BM_View3dWindowWheelToFrame(benchmark::State& state) {
  int notches = 0;
  GlMatrix camera{};
  InputBenchmark(
      state,
      Input{"a wheel notch", [&] { return TurnTheWheelOneNotch(notches++ % 2 == 0); },
            [&](ui::CVisualWindow& window) { camera = window.GetVisualView().Frame().modelView; },
            [&](ui::CVisualWindow& window) {
              return window.GetVisualView().Frame().modelView != camera;
            }});
}

// The Escape key, after some branches were selected (not timed).
void BM_View3dWindowKeyToFrame(benchmark::State& state) {
  InputBenchmark(state,
                 Input{"the Escape key", [] { return PressEscapeOnTheKeyboard(); }, SelectSome,
                       [](ui::CVisualWindow& window) {
                         const auto& selected = window.GetVisualView().SelectedBranches();
                         return std::none_of(selected.begin(), selected.end(),
                                             [](const auto& entry) { return entry.second; });
                       }});
}

// The example, then the largest model (the example alone in a trial run).
void ExampleThenLargest(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t model :
       TimedSizes({static_cast<int>(Model::kExample), static_cast<int>(Model::kLargest)}))
    benchmark->Arg(model);
}

BENCHMARK(BM_View3dWindowWheelToFrame)
    ->Apply(ExampleThenLargest)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(12));
BENCHMARK(BM_View3dWindowKeyToFrame)
    ->Apply(ExampleThenLargest)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(TimedIterations(12));

}  // namespace
}  // namespace view3d_window_bench
}  // namespace galv

#endif  // GALV_BENCH_UI

// The three-dimensional view over the largest model (10,000 branches between 7,000 junctions),
// drawn by OpenGL in a window of 1200 x 800 pixels of the X display (Mesa's software renderer
// under the virtual display): a frame of box tubes and of round tubes as the view opens, the
// same with every chunk drawn, also those outside the view, a click's pick, and beside
// them a plain loop drawing 10,000 lines in the same context, the machine's reference. Each
// frame ends as the program's window ends it: drawn and finished, its buffers swapped, and the
// X server done with what it was sent, so that the frame is on the screen.
// Without a display the benchmarks say so and are skipped.
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/largest_model.h"
#include "document/galvwin_doc.h"
#include "view3d/ui/view3d_renderer.h"
#include "view3d/view3d_view.h"

namespace galv {
namespace {

constexpr int kWidth = 1200, kHeight = 800;

// An X window with an OpenGL context current on it; ok() false without a display.
class GlWindow {
 public:
  GlWindow() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) return;
    int attributes[] = {GLX_RGBA,
                        GLX_DOUBLEBUFFER,
                        GLX_DEPTH_SIZE,
                        24,
                        GLX_RED_SIZE,
                        8,
                        GLX_GREEN_SIZE,
                        8,
                        GLX_BLUE_SIZE,
                        8,
                        None};
    XVisualInfo* visual = glXChooseVisual(display_, DefaultScreen(display_), attributes);
    if (visual == nullptr) return;
    const Window root = RootWindow(display_, visual->screen);
    XSetWindowAttributes set{};
    set.colormap = XCreateColormap(display_, root, visual->visual, AllocNone);
    window_ = XCreateWindow(display_, root, 0, 0, kWidth, kHeight, 0, visual->depth, InputOutput,
                            visual->visual, CWColormap, &set);
    XMapWindow(display_, window_);
    XSync(display_, False);
    context_ = glXCreateContext(display_, visual, nullptr, True);
    XFree(visual);
    ok_ = context_ != nullptr && glXMakeCurrent(display_, window_, context_);
  }
  ~GlWindow() {
    if (display_ == nullptr) return;
    if (context_ != nullptr) {
      glXMakeCurrent(display_, None, nullptr);
      glXDestroyContext(display_, context_);
    }
    if (window_ != 0) XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  bool ok() const { return ok_; }
  // The frame drawn shown, as the program's window shows it, and waited for until the X server
  // has it on the screen.
  void Show() {
    glXSwapBuffers(display_, window_);
    XSync(display_, False);
  }

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
  GLXContext context_ = nullptr;
  bool ok_ = false;
};

// The view's window: frames and selection passes through the renderer, nothing else.
class BenchWindow : public IVisualWindow {
 public:
  explicit BenchWindow(VisualRenderer& renderer) : renderer_(renderer) {}
  void Invalidate() override {}
  void RenderNow() override {}
  void SetCaption(const std::string&) override {}
  void FillLevelList(const std::vector<std::string>&, int) override {}
  int GetLevelSelection() override { return 0; }
  bool IsBarVisible(unsigned) override { return true; }
  void ToggleBar(unsigned) override {}
  void ShowResultBar(bool) override {}
  void FillTimeSteps(int, int) override {}
  int GetResultParamSelection() override { return 0; }
  int RunSelection(const SelectionPass& pass, std::size_t size,
                   std::vector<std::uint32_t>& buffer) override {
    return renderer_.Select(pass, size, buffer);
  }
  void ShowContextMenu(int, int, const std::vector<unsigned>&) override {}
  void RebuildFonts(int) override {}
  bool ChooseColor(Colorref&) override { return false; }
  ColorPalette Palette() override {
    return {0x000000, 0xC0C0C0, 0x808080, 0x0000FF, 0x000080, 0x00FF00, 0x008000, 0xFF0000,
            0x800000, 0x00FFFF, 0x008080, 0xFFFF00, 0x808000, 0xFF00FF, 0x800080, 0xFFFFFF};
  }

 private:
  VisualRenderer& renderer_;
};

// The model, the context and the view opened on the model as the program opens it.
struct Scene {
  OpenLargestModel model;
  GlWindow gl;
  VisualRenderer renderer;
  BenchWindow window{renderer};
  std::unique_ptr<CVisualView> view;
  double clock = 0;

  Scene() {
    if (!model.ok() || !gl.ok()) return;
    renderer.InitState();
    renderer.SetViewport(kWidth, kHeight);
    view = std::make_unique<CVisualView>(model.doc());
    view->SetWindow(&window);
    view->OnResize(kWidth, kHeight);
    view->OnInitialUpdate();
  }
  // Every tube of the given profile (in the view's records only).
  void SetProfile(int profile) {
    view->Branches().ForEach([&](BranchRecord& record) {
      record.data.m_nAirwayProfile = profile;
      record.data.m_dDiameter = 4.0;
    });
  }
  // One frame drawn, finished and shown; with allTubes, the chunks outside the view too.
  void Frame(bool allTubes) {
    clock += 0.1;
    const VisualFrame& prepared = view->PrepareFrame(clock);
    if (allTubes) {
      VisualFrame frame = prepared;
      std::fill(frame.detail.begin(), frame.detail.end(), ChunkDetail::Tubes);
      renderer.Draw(frame);
    } else {
      renderer.Draw(prepared);
    }
    gl.Show();
  }
};

Scene* TheScene() {
  static Scene* scene = new Scene;
  return scene;
}

bool Ready(benchmark::State& state) {
  if (TheScene()->view) return true;
  state.SkipWithError(!TheScene()->model.ok() ? TheScene()->model.Why().c_str()
                                              : "no X display with OpenGL (run under xvfb-run)");
  return false;
}

// What the frames drew: the branches, the chunks drawn, and those of them seen from outside
// (their faces turned away left out).
void Counters(benchmark::State& state, bool allTubes) {
  Scene& s = *TheScene();
  const VisualFrame& frame = s.view->Frame();
  int drawn = 0, outside = 0;
  for (std::size_t i = 0; i < frame.detail.size(); ++i) {
    if (!allTubes && frame.detail[i] == ChunkDetail::Hidden) continue;
    ++drawn;
    outside += i < frame.seenFromOutside.size() && frame.seenFromOutside[i] != 0;
  }
  state.counters["branches"] = static_cast<double>(s.view->Scene().size());
  state.counters["chunks_drawn"] = drawn;
  state.counters["chunks_seen_from_outside"] = outside;
  if (drawn == 0) state.SkipWithError("the frame drew no chunk");
}

void FrameBenchmark(benchmark::State& state, int profile, bool allTubes) {
  if (!Ready(state)) return;
  Scene& s = *TheScene();
  s.SetProfile(profile);
  {
    VisualViewState state = s.view->State();
    state.pass.scenePrepared = false;
    s.view->SetState(state);
  }
  // The first frame builds the geometry; the frames measured draw it again.
  const auto start = std::chrono::steady_clock::now();
  s.Frame(allTubes);
  state.counters["first_frame_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : state) s.Frame(allTubes);
  Counters(state, allTubes);
}

void BM_View3dFrameBoxTubes(benchmark::State& state) { FrameBenchmark(state, 0, false); }
BENCHMARK(BM_View3dFrameBoxTubes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_View3dFrameRoundTubes(benchmark::State& state) { FrameBenchmark(state, 1, false); }
BENCHMARK(BM_View3dFrameRoundTubes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_View3dFrameBoxTubesAllAsTubes(benchmark::State& state) { FrameBenchmark(state, 0, true); }
BENCHMARK(BM_View3dFrameBoxTubesAllAsTubes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_View3dFrameRoundTubesAllAsTubes(benchmark::State& state) { FrameBenchmark(state, 1, true); }
BENCHMARK(BM_View3dFrameRoundTubesAllAsTubes)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click at the middle of the window, over the first branch's From end.
void BM_View3dPick(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = *TheScene();
  s.SetProfile(0);
  s.Frame(false);
  int picked = -1;
  for (auto _ : state) picked = s.view->PickBranch(kWidth / 2, kHeight / 2, false);
  state.counters["picked"] = picked;
}
BENCHMARK(BM_View3dPick)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: 10,000 lines from junction to junction in immediate mode, same camera.
void BM_View3dPlainLines(benchmark::State& state) {
  if (!Ready(state)) return;
  Scene& s = *TheScene();
  s.Frame(false);
  const VisualFrame& frame = s.view->Frame();
  std::vector<float> ends;
  for (const SceneBranch& b : *frame.scene) {
    const C3DVector to = b.At(b.length, 0, 0);
    ends.insert(ends.end(), {b.from.x, b.from.y, b.from.z, to.x, to.y, to.z});
  }
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(frame.projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(frame.modelView.data());
    glDisable(GL_LIGHTING);
    glColor3f(1, 0, 0);
    glBegin(GL_LINES);
    for (std::size_t i = 0; i + 2 < ends.size(); i += 3)
      glVertex3f(ends[i], ends[i + 1], ends[i + 2]);
    glEnd();
    glEnable(GL_LIGHTING);
    glFinish();
    s.gl.Show();
  }
  state.counters["lines"] = static_cast<double>(ends.size() / 6);
}
BENCHMARK(BM_View3dPlainLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace galv

// A fire time step in the program's windows over the largest model (10,000 branches between
// 7,000 junctions) with the results of a fire run of 24 time steps stored in it
// (bench/fire_results.h), opened through File Open: the schematic (View > Schematic) and the 3-D
// view (View > 3-D View) each showing Results by Time Step with a result kind chosen in its
// fire-result bar, each window's client 1200 x 800 pixels. The program's windows are pages of
// one frame, so a user steps each view with the Next button of its own bar while it is the page
// shown: one step is the schematic's Next, from the button's event until its picture is on the
// screen (the X server has drawn it) and the idle pass is done, and then the 3-D view's Next,
// from the button's event until its frame is drawn (OpenGL finished), shown, and the idle pass
// done; the time between, bringing the other window forward, is not counted. The figure is the
// sum of the two, with each part beside it, and the plain loop drawing the lines the schematic
// shows (bench/plain_lines.h) as the machine's reference, with the ratio. Each timed step is
// checked: both views stepped on and drew their pictures again (the 3-D view's frame swapped
// onto the screen by its paint, as the program's frame is), or the run ends with an error.
//
// The result kinds: 4 (Avg Temp, every branch's value changes at every step: every value text
// is new) and 6 (Fumes, only the burning branches' values change).
//
// These need a display with OpenGL: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/galv_bench --benchmark_filter=FireStep
// Without one they are skipped with a message.
#ifdef GALV_BENCH_UI

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "app/result_bar.h"
#include "bench/bench_program.h"
#include "bench/bench_trial.h"
#include "bench/fire_results.h"
#include "bench/largest_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"
// The OpenGL window's header brings the X headers with it: after the others.
#include "view3d/ui/view3d_window.h"

// Last: Xlib's macros would spoil the headers above.
#include <X11/Xlib.h>

namespace galv {
namespace fire_step_bench {
namespace {

constexpr int kClientWidth = 1200, kClientHeight = 800;

CMainFrame* Main() { return TheApp().GetMainFrame(); }

// The largest model with a fire run's results stored in it, made once.
class FireModelFile {
 public:
  FireModelFile() {
    path_ = folder_.File("largest-fire.gmd");
    why_ = CreateLargestModel(path_);
    if (!why_.empty()) return;
    CGalvwinDoc doc;
    if (!OpenThroughTheDocument(doc, path_)) {
      why_ = "the largest model did not open";
      return;
    }
    const ListedFireRun listed = WriteLargestFireListing(doc, folder_.File("sorva.tmp"));
    if (!ReadFireListing(doc, listed, why_)) return;
    if (!doc.OnSaveDocument(path_)) {
      why_ = "the model with its fire results was not saved";
      return;
    }
    ok_ = true;
  }
  const std::filesystem::path& Path() const { return path_; }
  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }

 private:
  ScratchFolder folder_;
  std::filesystem::path path_;
  bool ok_ = false;
  std::string why_;
};

// Brings a view's window forward (its frame the page shown), as a click on its tab does.
bool BringForward(wxWindow& view) {
  if (!ActivateFrameOf(view)) return false;
  for (int i = 0; i < 3; ++i) SettleProgram();
  return IsFrontView(view);
}

// A choice in the active view's fire-result bar, as the user makes it.
bool ChooseInBar(CResultBar& bar, unsigned listId, int position) {
  wxPanel* panel = bar.GetPanel();
  auto* list = panel ? dynamic_cast<wxChoice*>(panel->FindWindow(WxId(listId))) : nullptr;
  if (list == nullptr || position < 0 || position >= static_cast<int>(list->GetCount()))
    return false;
  list->SetSelection(position);
  wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
  chosen.SetEventObject(list);
  chosen.SetInt(position);
  list->GetEventHandler()->ProcessEvent(chosen);
  SettleProgram();
  return true;
}

wxButton* NextButton(CResultBar& bar) {
  wxPanel* panel = bar.GetPanel();
  return panel ? dynamic_cast<wxButton*>(panel->FindWindow(WxId(IDC_RESULT_NEXT))) : nullptr;
}

// The time the timed steps took, in their three parts (the button's handler, which loads the
// step; the window's paint; the idle pass and the X server), and the processor time the
// program's thread spent on them. The 3-D view draws its frame once the events in hand are
// handled: in the third part.
struct StepTimes {
  double milliseconds = 0.0;
  double handlerMilliseconds = 0.0;
  double drawMilliseconds = 0.0;
  double cpuMilliseconds = 0.0;
};

// The bar's Next pressed as the user presses it, timed until the view's window has drawn its
// picture, the X server has drawn what it was sent and the program is idle again.
void PressNext(wxButton& next, wxWindow& view, StepTimes& times) {
  const double cpu = ThreadCpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  wxCommandEvent click(wxEVT_BUTTON, next.GetId());
  click.SetEventObject(&next);
  next.ProcessWindowEvent(click);
  const double handled = MillisecondsSince(start);
  view.Update();
  const double drawn = MillisecondsSince(start);
  SettleProgram();
  if (Display* display = wxGetX11Display()) XSync(display, False);
  times.milliseconds += MillisecondsSince(start);
  times.handlerMilliseconds += handled;
  times.drawMilliseconds += drawn - handled;
  times.cpuMilliseconds += ThreadCpuMilliseconds() - cpu;
}

// The program with the model open, its schematic and its 3-D view each showing results by time
// step; opened once.
class FireWindows {
 public:
  FireWindows() { ok_ = Open(); }
  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  ui::CSchematicWindow& Schematic() { return *schematic_; }
  ui::CVisualWindow& Visual() { return *visual_; }
  int Last() const { return last_; }

  // Both views showing the result kind (a position of the bars' lists) at step 0 (untimed).
  bool ShowKindFromTheStart(int kind) {
    CMainFrame& main = *Main();
    return BringForward(*schematic_) &&
           ChooseInBar(main.GetSchematicResultBar(), IDC_RESULT_KIND, kind) &&
           (schematic_->GetSchematicView().Marks().timeIndex == 0 ||
            ChooseFromMenuBar(ID_TIME_INDEX_FIRST)) &&
           BringForward(*visual_) &&
           ChooseInBar(main.GetVisualResultBar(), IDC_RESULT_KIND, kind) &&
           (visual_->GetVisualView().Fire().State().timeIndex == 0 ||
            ChooseFromMenuBar(ID_TIME_INDEX_FIRST));
  }

 private:
  bool Fail(const std::string& why) {
    why_ = why;
    return false;
  }

  bool Open() {
    static FireModelFile file;
    if (!file.ok()) return Fail(file.Why());
    if (BenchProgram() == nullptr)
      return Fail("needs a display with OpenGL: run under xvfb-run (see its file's opening)");
    auto* doc = dynamic_cast<CGalvwinDoc*>(TheApp().OpenDocumentFile(file.Path(), "gmd"));
    if (doc == nullptr) return Fail("the model did not open");
    SettleProgram();
    doc->GetMiscInt("Max Time Index", last_, false);
    if (last_ < 2) return Fail("the model has no fire run of several steps");
    // The schematic, its client sized to 1200 x 800 pixels (the main frame grown or shrunk).
    if (!ChooseFromMenuBar(ID_VIEW_SCHEMATIC) ||
        (schematic_ = ActiveView<ui::CSchematicWindow>()) == nullptr)
      return Fail("the schematic did not open");
    CMainFrame& main = *Main();
    main.Maximize(false);
    for (int round = 0; round < 4; ++round) {
      const wxSize client = schematic_->GetClientSize();
      if (client == wxSize(kClientWidth, kClientHeight)) break;
      main.SetSize(main.GetSize() + wxSize(kClientWidth, kClientHeight) - client);
      for (int i = 0; i < 5; ++i) SettleProgram();
    }
    if (!ChooseFromMenuBar(ID_FIRE_RESULT_MODE1))
      return Fail("the schematic's results by time step could not be chosen");
    // The 3-D view, the same; the pointer once over it without a button, so that it writes its
    // branches' values beside them.
    if (!ChooseFromMenuBar(ID_VIEW_3D) || (visual_ = ActiveView<ui::CVisualWindow>()) == nullptr ||
        !visual_->HasContext())
      return Fail("the 3-D view did not open with OpenGL");
    if (!ChooseFromMenuBar(ID_FIRE_RESULT_MODE1))
      return Fail("the 3-D view's results by time step could not be chosen");
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(wxPoint(kClientWidth / 2, kClientHeight / 2));
    move.SetEventObject(visual_);
    visual_->GetEventHandler()->ProcessEvent(move);
    for (int i = 0; i < 5; ++i) SettleProgram();
    return true;
  }

  bool ok_ = false;
  std::string why_;
  int last_ = 0;
  ui::CSchematicWindow* schematic_ = nullptr;
  ui::CVisualWindow* visual_ = nullptr;
};

FireWindows& Windows() {
  static FireWindows* windows = new FireWindows;
  return *windows;
}

// The schematic's value texts and the 3-D scene's labels and colours, branch by branch.
struct ShownValues {
  std::vector<std::string> schematicTexts;
  std::vector<std::string> sceneLabels;
  std::vector<Colorref> sceneColours;
};

ShownValues Shown(FireWindows& windows) {
  ShownValues shown;
  windows.Schematic().GetSchematicView().Branches().ForEach(
      [&](const BranchRecord& record) { shown.schematicTexts.push_back(record.view.valueText); });
  for (const SceneBranch& branch : windows.Visual().GetVisualView().Scene()) {
    shown.sceneLabels.push_back(branch.label);
    shown.sceneColours.push_back(branch.colour);
  }
  return shown;
}

template <class T>
int Changed(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int changed = 0;
  for (std::size_t i = 0; i < a.size(); ++i) changed += !(a[i] == b[i]);
  return changed;
}

void BM_FireStepIntoTheSchematicAndThe3dView(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  FireWindows& windows = Windows();
  if (!windows.ok()) {
    state.SkipWithError(windows.Why().c_str());
    return;
  }
  CMainFrame& main = *Main();
  ui::CSchematicWindow& schematic = windows.Schematic();
  ui::CVisualWindow& visual = windows.Visual();
  CSchematicView& plan = schematic.GetSchematicView();
  CVisualView& scene = visual.GetVisualView();
  wxButton* schematicNext = NextButton(main.GetSchematicResultBar());
  wxButton* visualNext = NextButton(main.GetVisualResultBar());
  if (schematicNext == nullptr || visualNext == nullptr) {
    state.SkipWithError("a fire-result bar has no Next button");
    return;
  }
  if (!windows.ShowKindFromTheStart(kind)) {
    state.SkipWithError("the result kind could not be shown from step 0 in both views");
    return;
  }

  // The setup checks that a step does the work: both views step, their pictures are drawn
  // again, and the values they show change (value texts, labels or colours).
  StepTimes untimed;
  const ShownValues before = Shown(windows);
  const int paints = schematic.PictureRenders(), frames = scene.RenderCount();
  if (!BringForward(schematic)) {
    state.SkipWithError("the schematic could not be brought forward");
    return;
  }
  PressNext(*schematicNext, schematic, untimed);
  if (!BringForward(visual)) {
    state.SkipWithError("the 3-D view could not be brought forward");
    return;
  }
  PressNext(*visualNext, visual, untimed);
  const ShownValues after = Shown(windows);
  const int textsChanged = Changed(before.schematicTexts, after.schematicTexts);
  const int labelsChanged = Changed(before.sceneLabels, after.sceneLabels) +
                            Changed(before.sceneColours, after.sceneColours);
  if (plan.Marks().timeIndex != 1 || scene.Fire().State().timeIndex != 1 ||
      schematic.PictureRenders() == paints || scene.RenderCount() == frames || textsChanged == 0 ||
      labelsChanged == 0) {
    state.SkipWithError(("a step did not show in both views: schematic at step " +
                         std::to_string(plan.Marks().timeIndex) + ", 3-D view at step " +
                         std::to_string(scene.Fire().State().timeIndex) + "; " +
                         std::to_string(textsChanged) + " value texts and " +
                         std::to_string(labelsChanged) + " labels or colours changed")
                            .c_str());
    return;
  }

  StepTimes schematicTimes, visualTimes;
  // The pictures drawn within the timed Nexts alone (bringing a window forward draws it too).
  int stepPaints = 0, stepFrames = 0;
  for (auto _ : state) {
    // After the last step both go back to the start, and each window is brought forward before
    // its Next: not timed.
    if (plan.Marks().timeIndex >= windows.Last() ||
        scene.Fire().State().timeIndex >= windows.Last())
      windows.ShowKindFromTheStart(kind);
    const double timed = schematicTimes.milliseconds + visualTimes.milliseconds;
    BringForward(schematic);
    const int paintsBefore = schematic.PictureRenders(), planStep = plan.Marks().timeIndex;
    PressNext(*schematicNext, schematic, schematicTimes);
    stepPaints += schematic.PictureRenders() - paintsBefore;
    BringForward(visual);
    const int framesBefore = scene.RenderCount(), sceneStep = scene.Fire().State().timeIndex;
    PressNext(*visualNext, visual, visualTimes);
    stepFrames += scene.RenderCount() - framesBefore;
    state.SetIterationTime((schematicTimes.milliseconds + visualTimes.milliseconds - timed) / 1e3);
    // Each timed step is checked: both views stepped on and drew their pictures.
    if (plan.Marks().timeIndex != planStep + 1 || scene.Fire().State().timeIndex != sceneStep + 1 ||
        schematic.PictureRenders() == paintsBefore || scene.RenderCount() == framesBefore) {
      state.SkipWithError(("a timed step did not show in both views: schematic from step " +
                           std::to_string(planStep) + " to " +
                           std::to_string(plan.Marks().timeIndex) + ", 3-D view from " +
                           std::to_string(sceneStep) + " to " +
                           std::to_string(scene.Fire().State().timeIndex))
                              .c_str());
      break;
    }
  }
  const double steps = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  const std::vector<DeviceLine> lines = PaintedLines(plan);
  const wxSize client = schematic.GetClientSize();
  ReportAgainstPlainLines(state, lines.size(),
                          PlainLinesMilliseconds(lines, client.GetWidth(), client.GetHeight()),
                          schematicTimes.milliseconds + visualTimes.milliseconds);
  state.counters["schematic ms"] = schematicTimes.milliseconds / steps;
  state.counters["schematic handler ms"] = schematicTimes.handlerMilliseconds / steps;
  state.counters["schematic draw ms"] = schematicTimes.drawMilliseconds / steps;
  state.counters["3-D ms"] = visualTimes.milliseconds / steps;
  state.counters["3-D handler ms"] = visualTimes.handlerMilliseconds / steps;
  state.counters["3-D draw ms"] = visualTimes.drawMilliseconds / steps;
  state.counters["cpu ms per step"] =
      (schematicTimes.cpuMilliseconds + visualTimes.cpuMilliseconds) / steps;
  state.counters["schematic paints per step"] = stepPaints / steps;
  state.counters["3-D frames per step"] = stepFrames / steps;
  state.counters["value texts changed"] = textsChanged;
  state.counters["3-D labels changed"] = labelsChanged;
  state.counters["client width"] = client.GetWidth();
  state.counters["client height"] = client.GetHeight();
}
BENCHMARK(BM_FireStepIntoTheSchematicAndThe3dView)
    ->Arg(4)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(TimedIterations(10))
    ->UseManualTime();

}  // namespace
}  // namespace fire_step_bench
}  // namespace galv

#endif  // GALV_BENCH_UI

// File Open of the largest model (10,000 branches between 7,000 junctions) in the running
// program, as the user waits for it: the program started as it starts, File Open chosen from the
// main frame's menu, the open dialog answered with the model file, and the time taken from the
// answer until the dialog is gone, the model's first window, the model-information form, is
// mapped and drawn on the screen (the X server has drawn what it was sent) and the program is
// idle again (the idle pass after the last event included). On the road: the dialog answering
// and closing, the model file's road (access test, working copy and its checks, upgrade, the
// passes over branches and junctions), the first window made, filled, mapped and drawn.
// - BM_FileOpenLargestModel: the dialog answered through the program's file-dialog seam (as
//   the window tests answer it): the time from the answer.
// - BM_FileOpenLargestModelThroughTheDialog: the window system's own open dialog shown, the file
//   chosen in it and its Open button clicked: the time from the click.
// - BM_FileOpenLargestModelTypedPath: the window system's own open dialog shown, the model
//   file's whole path typed into it key by key as the user types it, and Return pressed after a
//   typist's pause (150 ms; pressed at once, the dialog passes it over): the time from the
//   Return.
// Each checks every time it opens (the first, untimed open and each timed one, after its time is
// taken) that the model really opened (its branches counted, its form showing their number),
// that the dialog is gone and that the form is mapped and its texts are on the screen, and
// reports beside its time, in the same run, a plain reference that depends on the machine the
// same way: a plain copy of the model file and a plain count of the rows of its branch and
// junction tables with SQLite ("anchor ms"), and the ratio of the two ("ratio to anchor"); and
// the processor time the program's thread spent on the road ("cpu ms").
//
// These need a display: run them under the virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/galv_bench --benchmark_filter=FileOpen
// Without a display they are skipped with a message.
#ifdef GALV_BENCH_UI

#include <dlfcn.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "bench/bench_program.h"
#include "bench/largest_model.h"
#include "bench/plain_lines.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/resources/command_ids.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/model_view_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/file_dialogs.h"
#include "windowkit/wx_ids.h"

namespace galv {
namespace {

// The moment of the user's OK and the thread's processor time then.
struct OpenRoadStart {
  std::chrono::steady_clock::time_point at;
  double cpuMilliseconds = 0.0;
  bool taken = false;
};

void TakeOpenRoadStart(OpenRoadStart& start) {
  start.cpuMilliseconds = ThreadCpuMilliseconds();
  start.at = std::chrono::steady_clock::now();
  start.taken = true;
}

// The program lets the window system draw and runs its idle pass, as its event loop does after
// each event.
void SettleOpenRoad() {
  wxYield();
  wxTheApp->ProcessIdle();
}

// The model file, made once.
class OpenRoadFiles {
 public:
  OpenRoadFiles() { why_ = CreateLargestModel(Model()); }
  std::filesystem::path Model() const { return folder_.File("largest.gmd"); }
  std::filesystem::path Copy() const { return folder_.File("plain-copy.gmd"); }
  // Why the model was not made (empty when it was).
  const std::string& Why() const { return why_; }

 private:
  ScratchFolder folder_;
  std::string why_;
};

OpenRoadFiles& OpenFiles() {
  static OpenRoadFiles files;
  return files;
}

// The machine's reference: a plain copy of the model file and a plain count of the rows of its
// branch and junction tables; milliseconds, or a negative number when the count failed.
double PlainCopyAndCountMilliseconds(std::int64_t& rows) {
  const auto start = std::chrono::steady_clock::now();
  std::filesystem::copy_file(OpenFiles().Model(), OpenFiles().Copy(),
                             std::filesystem::copy_options::overwrite_existing);
  rows = 0;
  sqlite3* db = nullptr;
  bool counted =
      sqlite3_open_v2(OpenFiles().Copy().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  for (const char* sql : {"SELECT count(*) FROM BranchData", "SELECT count(*) FROM JunctionData"}) {
    sqlite3_stmt* statement = nullptr;
    counted = counted && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
              sqlite3_step(statement) == SQLITE_ROW;
    if (counted) rows += sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
  }
  sqlite3_close_v2(db);
  const double milliseconds = MillisecondsSince(start);
  return counted ? milliseconds : -1.0;
}

// The program's open dialog answered at once with the model file, as a user who chose it and
// pressed OK; the answer is the start of the road. Every other dialog is cancelled.
class AnsweredOpenDialog final : public IFileDialogs {
 public:
  explicit AnsweredOpenDialog(OpenRoadStart& start) : start_(start) {}
  bool AskOpenPath(std::filesystem::path& path) override {
    path = OpenFiles().Model();
    TakeOpenRoadStart(start_);
    return true;
  }
  bool AskSavePath(std::filesystem::path&, const std::string&, const std::string&) override {
    return false;
  }
  bool AskFilePath(const FilePrompt&, std::filesystem::path&) override { return false; }

 private:
  OpenRoadStart& start_;
};

// How the window system's open dialog is answered.
enum class DialogAnswer {
  kClickOpen,  // the file chosen in the dialog, then its Open button clicked
  kTypedPath,  // the file's path typed into the dialog key by key, then Return pressed
};

// The window system's open dialog, answered as a user answers it, once it is shown: the start of
// the road is the click on Open or the Return. The toolkit's calls are looked up in the running
// program.
class OpenDialogAnswerer : public wxTimer, public wxModalDialogHook {
 public:
  OpenDialogAnswerer(OpenRoadStart& start, DialogAnswer how) : start_(start), how_(how) {
    Look(getWidget_, "gtk_dialog_get_widget_for_response");
    Look(click_, "gtk_button_clicked");
    Look(mapped_, "gtk_widget_get_mapped");
    Look(focus_, "gtk_window_get_focus");
    Look(entryType_, "gtk_entry_get_type");
    Look(isA_, "g_type_check_instance_is_a");
    Look(entryText_, "gtk_entry_get_text");
  }
  bool CanAnswer() const {
    return getWidget_ && click_ && mapped_ && focus_ && entryType_ && isA_ && entryText_;
  }
  void Arm() {
    step_ = Step::kWaitShown;
    ticks_ = pause_ = 0;
    wrong_.clear();
    shown_ = nullptr;
    if (!armed_) Register();
    armed_ = true;
    Start(5);
  }
  void Disarm() {
    Stop();
    if (armed_) Unregister();
    armed_ = false;
    shown_ = nullptr;
  }
  // Whether the open dialog is still there (its modal run not ended).
  bool DialogOpen() const { return shown_ != nullptr; }
  // What went wrong in the dialog: empty when it was answered.
  const std::string& Wrong() const { return wrong_; }
  // The modal dialogs the program shows pass here.
  int Enter(wxDialog* dialog) override {
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) shown_ = files;
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    if (dialog != shown_) return;
    shown_ = nullptr;
    Stop();
  }
  void Notify() override {
    // Typing lets the program handle events, this timer's among them.
    if (inside_ || shown_ == nullptr) return;
    inside_ = true;
    if (how_ == DialogAnswer::kClickOpen)
      ClickOpen(*shown_);
    else
      TypePath(*shown_);
    inside_ = false;
  }

 private:
  enum class Step { kWaitShown, kTyped, kAnswered };
  // Ten seconds of ticks for the dialog to show the typed path, and to take Return.
  static constexpr int kMostTicks = 2000;
  // The ticks between the path shown and Return (150 ms, a quick typist's pause).
  static constexpr int kPauseTicks = 30;

  template <typename F>
  static void Look(F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
  }
  static wxString ModelPath() { return wxString::FromUTF8(OpenFiles().Model().string()); }

  void ClickOpen(wxFileDialog& dialog) {
    if (step_ == Step::kWaitShown) {
      dialog.SetPath(ModelPath());
      step_ = Step::kTyped;
      return;
    }
    if (step_ != Step::kTyped || dialog.GetPath() != ModelPath()) return;
    // The toolkit's answer of acceptance (GTK_RESPONSE_ACCEPT): the Open button.
    constexpr int kAccept = -3;
    void* button = getWidget_(dialog.GetHandle(), kAccept);
    if (button == nullptr) return;
    Stop();
    step_ = Step::kAnswered;
    TakeOpenRoadStart(start_);
    click_(button);
  }

  // The text of the dialog's entry that has the keyboard, or null when no entry has it.
  const char* FocusedEntryText(wxFileDialog& dialog) const {
    void* focused = focus_(dialog.GetHandle());
    if (focused == nullptr || !isA_(focused, entryType_())) return nullptr;
    return entryText_(focused);
  }

  void TypePath(wxFileDialog& dialog) {
    wxUIActionSimulator keys;
    if (step_ == Step::kWaitShown) {
      // Shown and mapped, its file list given the keyboard: the pointer over it, the path typed
      // (its first slash opens the dialog's location entry).
      if (!mapped_(dialog.GetHandle()) || focus_(dialog.GetHandle()) == nullptr) return;
      keys.MouseMove(dialog.GetScreenRect().GetTopLeft() + wxPoint(40, 40));
      keys.Text(OpenFiles().Model().c_str());
      step_ = Step::kTyped;
      return;
    }
    if (step_ == Step::kAnswered) {
      if (++ticks_ < kMostTicks) return;
      wrong_ = "the open dialog did not take Return";
      Stop();
      dialog.EndModal(wxID_CANCEL);
      return;
    }
    if (step_ != Step::kTyped) return;
    const char* shown = FocusedEntryText(dialog);
    if (shown == nullptr || wxString::FromUTF8(shown) != ModelPath()) {
      if (++ticks_ < kMostTicks) return;
      wrong_ = "the open dialog did not show the typed path: '" +
               std::string(shown ? shown : "(no entry)") + "'";
      Stop();
      step_ = Step::kAnswered;
      dialog.EndModal(wxID_CANCEL);
      return;
    }
    // The typist's pause between the last key and Return: pressed at once after the path shows,
    // the toolkit's dialog passes Return over.
    if (++pause_ < kPauseTicks) return;
    // The ticks go on until the dialog is gone (Exit), so that a Return it passed over ends it.
    ticks_ = 0;
    step_ = Step::kAnswered;
    TakeOpenRoadStart(start_);
    if (!PressReturnOnTheKeyboard()) {
      wrong_ = "the X server cannot press keys (no XTEST extension)";
      dialog.EndModal(wxID_CANCEL);
    }
  }

  using GetWidgetForResponse = void* (*)(void*, int);
  using ButtonClicked = void (*)(void*);
  using WidgetMapped = int (*)(void*);
  using WindowFocus = void* (*)(void*);
  using TypeOf = std::size_t (*)();
  using InstanceIsA = int (*)(void*, std::size_t);
  using EntryText = const char* (*)(void*);
  OpenRoadStart& start_;
  DialogAnswer how_;
  GetWidgetForResponse getWidget_ = nullptr;
  ButtonClicked click_ = nullptr;
  WidgetMapped mapped_ = nullptr;
  WindowFocus focus_ = nullptr;
  TypeOf entryType_ = nullptr;
  InstanceIsA isA_ = nullptr;
  EntryText entryText_ = nullptr;
  Step step_ = Step::kWaitShown;
  int ticks_ = 0;
  int pause_ = 0;
  bool armed_ = false;
  bool inside_ = false;
  std::string wrong_;
  wxFileDialog* shown_ = nullptr;
};

// File Open chosen from the main frame's menu bar, as the user chooses it (with or without
// other windows open: the benchmarks before this one in a run leave their models open).
bool ChooseFileOpen() {
  CMainFrame* main = TheApp().GetMainFrame();
  if (main == nullptr) return false;
  wxMenuBar* bar = main->GetMenuBar();
  wxMenu* menu = nullptr;
  if (bar == nullptr || bar->FindItem(WxId(ID_FILE_OPEN), &menu) == nullptr || menu == nullptr ||
      !bar->IsEnabled(WxId(ID_FILE_OPEN)))
    return false;
  return menu->SendEvent(WxId(ID_FILE_OPEN));
}

wxWindow* ActiveChild() {
  CMainFrame* main = TheApp().GetMainFrame();
  return main ? main->GetActiveChild() : nullptr;
}

// The model-information form of a window the open made active (never one open before it).
ui::CModelViewWindow* ShownForm(const wxWindow* activeBefore) {
  wxWindow* active = ActiveChild();
  auto* frame = active != activeBefore ? dynamic_cast<CChildFrame*>(active) : nullptr;
  return frame ? dynamic_cast<ui::CModelViewWindow*>(frame->GetView()) : nullptr;
}

// The form on the screen: its window mapped, its paint done, the program idle, the X server
// caught up. False when the form's window was never mapped.
bool DrawnOnTheScreen(ui::CModelViewWindow& form) {
  // The toolkit maps a window as it is shown; a few passes of the event loop at most.
  constexpr int kMostPasses = 200;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    SettleOpenRoad();
    if (MappedOnTheScreen(form)) break;
  }
  if (wxWindow* frame = form.GetParent()) frame->Update();
  SettleOpenRoad();
  SyncWithXServer();
  return MappedOnTheScreen(form);
}

// What the form shows in its field of that id.
std::string FormText(ui::CModelViewWindow& form, unsigned id) {
  wxWindow* control = form.FindWindow(WxId(id));
  if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue().utf8_string();
  if (auto* label = dynamic_cast<wxStaticText*>(control)) return label->GetLabel().utf8_string();
  return std::string();
}

// Checks that the model opened whole, the open dialog is gone and the form is mapped with its
// texts on the screen; closes the model. An empty answer when all is so, else what was wrong.
std::string CheckAndClose(ui::CModelViewWindow* form, bool dialogOpen) {
  // The form's labels and fields in black on a light ground: far more dark pixels than this.
  constexpr int kFewestDarkPixels = 200;
  std::string wrong;
  auto* doc = form ? dynamic_cast<CGalvwinDoc*>(form->GetFrame()->GetDocument()) : nullptr;
  if (form == nullptr || doc == nullptr) return "the model's form did not open";
  CBranchInputDataSet* branches = doc->Tables().GetBranchInputDataSet();
  const wxRect onScreen(form->GetScreenPosition(), form->GetClientSize());
  if (branches == nullptr || branches->GetRecordCount() != kLargestBranchCount)
    wrong = "the model's branches are not all there";
  else if (FormText(*form, model_view_ids::kBranchCount) != std::to_string(kLargestBranchCount))
    wrong = "the form does not show the model's branches";
  else if (dialogOpen)
    wrong = "the open dialog is still there";
  else if (!MappedOnTheScreen(*form))
    wrong = "the form is not mapped on the screen";
  else if (DarkPixelsOnScreen(onScreen.x, onScreen.y, onScreen.width, onScreen.height) <
           kFewestDarkPixels)
    wrong = "the screen does not show the form's texts";
  else if (doc->IsModified())
    wrong = "opening marked the model modified";
  TheApp().CloseDocument(*doc, false);
  SettleOpenRoad();
  return wrong;
}

// One File Open: chosen, answered by the dialog, timed from the answer to the form drawn. False
// (with the reason in `wrong`) when the road did not end on the model's form.
bool OpenOnce(const OpenRoadStart& start, const OpenDialogAnswerer* answerer, double& milliseconds,
              double& cpuMilliseconds, std::string& wrong) {
  const wxWindow* activeBefore = ActiveChild();
  if (!ChooseFileOpen()) {
    wrong = "File Open could not be chosen from the main frame's menu";
    return false;
  }
  ui::CModelViewWindow* form = ShownForm(activeBefore);
  const bool mapped = form != nullptr && DrawnOnTheScreen(*form);
  milliseconds = MillisecondsSince(start.at);
  cpuMilliseconds = ThreadCpuMilliseconds() - start.cpuMilliseconds;
  if (answerer != nullptr && !answerer->Wrong().empty()) {
    wrong = answerer->Wrong();
    return false;
  }
  if (!start.taken) {
    wrong = "the open dialog was not answered";
    return false;
  }
  wrong = CheckAndClose(form, answerer != nullptr && answerer->DialogOpen());
  if (wrong.empty() && !mapped) wrong = "the form's window was not mapped";
  return wrong.empty();
}

// File Open answered through the program's seam (no dialog answer given) or in the window
// system's dialog in one of the user's ways.
void FileOpenBenchmark(benchmark::State& state, std::optional<DialogAnswer> throughTheDialog) {
  if (BenchProgram() == nullptr) {
    state.SkipWithError("needs a display: run under xvfb-run (see bench/file_open_bench.cpp)");
    return;
  }
  if (!OpenFiles().Why().empty()) {
    state.SkipWithError(OpenFiles().Why().c_str());
    return;
  }
  OpenRoadStart start;
  AnsweredOpenDialog answered(start);
  OpenDialogAnswerer answerer(start, throughTheDialog.value_or(DialogAnswer::kClickOpen));
  if (throughTheDialog && !answerer.CanAnswer()) {
    state.SkipWithError("the toolkit's dialog calls were not found");
    return;
  }
  // The window system's dialogs are the program's own; the seam's answer replaces them. The
  // program keeps the window system's afterwards.
  static CWxFileDialogs windowSystemDialogs;
  TheApp().SetFileDialogs(throughTheDialog ? static_cast<IFileDialogs*>(&windowSystemDialogs)
                                           : &answered);
  auto once = [&](double& milliseconds, double& cpu, std::string& wrong) {
    start = OpenRoadStart();
    if (throughTheDialog) answerer.Arm();
    const bool opened =
        OpenOnce(start, throughTheDialog ? &answerer : nullptr, milliseconds, cpu, wrong);
    answerer.Disarm();
    return opened;
  };
  // The first open, untimed, checks the road and warms what a program warms once.
  double milliseconds = 0.0, cpu = 0.0;
  std::string wrong;
  if (!once(milliseconds, cpu, wrong)) {
    TheApp().SetFileDialogs(&windowSystemDialogs);
    state.SkipWithError(wrong.c_str());
    return;
  }
  double total = 0.0, totalCpu = 0.0, anchor = 0.0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    if (!once(milliseconds, cpu, wrong)) {
      state.SkipWithError(wrong.c_str());
      break;
    }
    state.SetIterationTime(milliseconds / 1e3);
    total += milliseconds;
    totalCpu += cpu;
    const double plain = PlainCopyAndCountMilliseconds(rows);
    if (plain < 0.0) {
      state.SkipWithError("the plain count of the model's rows failed");
      break;
    }
    anchor += plain;
  }
  TheApp().SetFileDialogs(&windowSystemDialogs);
  const double runs = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
  state.counters["cpu ms"] = totalCpu / runs;
  state.counters["anchor ms"] = anchor / runs;
  state.counters["anchor rows"] = static_cast<double>(rows);
  state.counters["ratio to anchor"] = anchor > 0.0 ? total / anchor : 0.0;
}

void BM_FileOpenLargestModel(benchmark::State& state) { FileOpenBenchmark(state, std::nullopt); }
void BM_FileOpenLargestModelThroughTheDialog(benchmark::State& state) {
  FileOpenBenchmark(state, DialogAnswer::kClickOpen);
}
void BM_FileOpenLargestModelTypedPath(benchmark::State& state) {
  FileOpenBenchmark(state, DialogAnswer::kTypedPath);
}

BENCHMARK(BM_FileOpenLargestModel)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FileOpenLargestModelThroughTheDialog)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FileOpenLargestModelTypedPath)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace galv

#endif  // GALV_BENCH_UI

// An idle program does nothing: with each kind of window in front (the model form, a table, the
// schematic, the 3-D view, the 3-D view on a page behind another), once the window has settled,
// the program goes through no idle pass, its 3-D view does not tick and the model is asked
// nothing; an idle pass, when something brings one, asks neither the model nor the display.
// The 3-D view's animation ticks on the screen or on a page behind another (where its frames
// do their work and are not drawn); the frame its wheel, keys and pointer ask for comes with a
// paint at once, and one tick after it (which draws nothing) makes the view steady. While a fire run's results are
// browsed by time step, the run's last step the bar's buttons follow is kept between the idle
// passes and follows every change of the model: a fire run, an edit, an undo, the model opened
// again.
//
// Mended fault: a program with a 3-D view open was never idle. The view's 100 ms tick ran
// whether the view had anything to draw or not, even on a page behind another; every tick
// brought an idle pass, and every idle pass asked the display for the lock keys' state and,
// while a fire run was browsed by time step, the model for the run's last step (six statements
// for each of the eight step commands).
#include <time.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "app/result_bar.h"
#include "document/branch_area.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/display_requests.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"
#include "view3d/ui/view3d_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

using ui::CVisualWindow;

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// What the program did over a stretch.
struct IdleCounts {
  int idlePasses = 0;
  int ticks = 0;       // of the 3-D views' timers
  int statements = 0;  // run on the model's database
  unsigned long displayRequests = 0;
  double processSeconds = 0;
};

// Counts the idle passes (the application's idle event opens each) and the ticks of the 3-D
// views while it lives.
class EventCounter : public wxEventFilter {
 public:
  explicit EventCounter(IdleCounts& counts) : counts_(counts) { wxEvtHandler::AddFilter(this); }
  ~EventCounter() override { wxEvtHandler::RemoveFilter(this); }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_IDLE && event.GetEventObject() == wxTheApp)
      ++counts_.idlePasses;
    if (event.GetEventType() == wxEVT_TIMER &&
        dynamic_cast<CVisualWindow*>(event.GetEventObject()) != nullptr)
      ++counts_.ticks;
    return Event_Skip;
  }

 private:
  IdleCounts& counts_;
};

// Counts the statements run on a database while it lives.
class StatementCounter {
 public:
  StatementCounter(CDaoDatabase& database, int& count) : connection_(database.Connection()) {
    sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &Count, &count);
  }
  ~StatementCounter() { sqlite3_trace_v2(connection_, 0, nullptr, nullptr); }
  StatementCounter(const StatementCounter&) = delete;
  StatementCounter& operator=(const StatementCounter&) = delete;

 private:
  static int Count(unsigned, void* count, void*, void*) {
    ++*static_cast<int*>(count);
    return 0;
  }
  sqlite3* connection_;
};

class IdleProgramTest : public TableWindowTest {
 protected:
  // A model of three level branches, saved and opened through File Open.
  CGalvwinDoc* OpenModel() {
    const std::filesystem::path path = dir_ / "idle.gmd";
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES (1, 0, 0, 0, -1, 7, 1),"
          " (2, 200, 0, 0, -1, 7, 2), (3, 200, 100, 0, -1, 7, 3), (4, 0, 100, 0, -1, 7, 4)");
      doc.Tables().GetJunctionDataSet()->Rescan();
      model.AddBranch(1, 2);
      model.AddBranch(2, 3);
      model.AddBranch(3, 4);
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    Start();
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }

  CVisualWindow* ActiveVisual() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame != nullptr ? dynamic_cast<CVisualWindow*>(frame->GetView()) : nullptr;
  }

  // Waits until the program has settled with that child frame in front: its window on the
  // screen, every 3-D view on the screen done with the frames it had to draw (one animated goes
  // on drawing), and then the program quiet, unless animated: half a second of its own event
  // loop without any event (a window just shown is drawn again while the toolkit fades its
  // scroll bars in and out). False when the window did not come forward; a program that never
  // goes quiet is measured after 15 s all the same.
  bool Settle(wxMDIChildFrame* front, const std::vector<CVisualWindow*>& visuals) {
    bool animated = false;
    const bool shown = PumpUntil(
        [&] {
          if (Frame().GetActiveChild() != front || !front->IsShownOnScreen()) return false;
          for (CVisualWindow* visual : visuals) {
            const CVisualView& view = visual->GetVisualView();
            animated = animated || view.Settings().animation;
            if (!visual->IsShownOnScreen()) continue;
            if (!view.Settings().animation && (view.RenderCount() == 0 || view.WantsFrames() ||
                                               !view.State().steady || visual->IsTicking()))
              return false;
          }
          return !wxTheApp->Pending() && !wxTheApp->HasPendingEvents();
        },
        20000);
    if (shown && !animated) GoQuiet(500, 15000);
    return shown;
  }

  // Runs the program's own event loop until it has gone quietMs without an event, at most
  // untilMs. The idle passes and what they send (each follows the look at the clock, which is a
  // timer's event) do not count.
  void GoQuiet(long quietMs, long untilMs) {
    struct Watch : wxEventFilter {
      const wxTimer* look = nullptr;
      Stopwatch since;
      int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_IDLE || type == wxEVT_UPDATE_UI || type == wxEVT_AUI_FIND_MANAGER)
          return Event_Skip;
        auto* timer = dynamic_cast<wxTimerEvent*>(&event);
        if (timer == nullptr || &timer->GetTimer() != look) since.Start();
        return Event_Skip;
      }
    } watch;
    wxGUIEventLoop loop;
    wxTimer look;
    Stopwatch total;
    watch.look = &look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (watch.since.Time() >= quietMs || total.Time() >= untilMs) loop.Exit();
    });
    WatchDialogs(false);
    wxEvtHandler::AddFilter(&watch);
    look.Start(50);
    loop.Run();
    look.Stop();
    wxEvtHandler::RemoveFilter(&watch);
    WatchDialogs(true);
  }

  // What the program does on its own over a stretch of its own event loop (the test's look for
  // dialogs, which wakes it every 50 ms, is off meanwhile).
  IdleCounts RunIdle(CDaoDatabase& database, int milliseconds) {
    IdleCounts counts;
    wxGUIEventLoop loop;
    wxTimer end;
    end.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    WatchDialogs(false);
    {
      StatementCounter statements(database, counts.statements);
      EventCounter events(counts);
      const unsigned long requests = DisplayRequestsSent();
      const double seconds = ProcessSeconds();
      end.StartOnce(milliseconds);
      loop.Run();
      counts.processSeconds = ProcessSeconds() - seconds;
      counts.displayRequests = DisplayRequestsSent() - requests;
    }
    WatchDialogs(true);
    return counts;
  }

  // What idle passes ask, brought one after another: the first fills what is kept, the others
  // are counted.
  IdleCounts IdlePasses(CDaoDatabase& database, int passes) {
    IdleCounts counts;
    wxTheApp->ProcessIdle();
    StatementCounter statements(database, counts.statements);
    EventCounter events(counts);
    const unsigned long requests = DisplayRequestsSent();
    for (int pass = 0; pass < passes; ++pass) wxTheApp->ProcessIdle();
    counts.displayRequests = DisplayRequestsSent() - requests;
    return counts;
  }

  // The idle program with that window in front over two seconds: no idle pass (a stray event of
  // the window system may bring one or two), no tick, no statement; an idle pass brought by
  // hand asks neither the model nor the display.
  void ExpectIdle(CDaoDatabase& database, const std::string& what) {
    SCOPED_TRACE(what);
    const IdleCounts passes = IdlePasses(database, 3);
    EXPECT_EQ(passes.statements, 0) << "statements in three idle passes";
    EXPECT_EQ(passes.displayRequests, 0u) << "requests to the display in three idle passes";
    const IdleCounts idle = RunIdle(database, 2000);
    RecordProperty(what, FormatRoundTrip(idle.processSeconds) + " s of processor in 2 s");
    EXPECT_EQ(idle.ticks, 0);
    EXPECT_EQ(idle.statements, 0);
    EXPECT_LE(idle.idlePasses, 2);
  }
};

TEST_F(IdleProgramTest, WithoutA3DViewTheIdleProgramDoesNothing) {
  CGalvwinDoc* doc = OpenModel();
  ASSERT_NE(doc, nullptr);
  struct Case {
    const char* name;
    unsigned command;
  };
  const Case cases[] = {
      {"the model form", ID_VIEW_MODEL_INFORMATION},
      {"the branch input table", ID_VIEW_BRANCH_INPUT},
      {"the schematic", ID_VIEW_SCHEMATIC},
  };
  for (const Case& c : cases) {
    Command(c.command);
    ASSERT_TRUE(Settle(Frame().GetActiveChild(), {})) << c.name;
    ExpectIdle(*doc->GetDatabase(), c.name);
  }
}

TEST_F(IdleProgramTest, A3DViewInFrontOrBehindTicksWhileItAnimates) {
  CGalvwinDoc* doc = OpenModel();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_3D);
  CVisualWindow* visual = ActiveVisual();
  ASSERT_NE(visual, nullptr);
  wxMDIChildFrame* visualFrame = Frame().GetActiveChild();
  CVisualView& view = visual->GetVisualView();

  // In front, after its first frames.
  ASSERT_TRUE(Settle(visualFrame, {visual}));
  EXPECT_FALSE(visual->IsTicking());
  ExpectIdle(*doc->GetDatabase(), "the 3-D view in front");

  // On a page behind the schematic, with a frame still to draw (the view's size set, as a page
  // change sets it).
  Command(ID_VIEW_SCHEMATIC);
  wxMDIChildFrame* schematicFrame = Frame().GetActiveChild();
  ASSERT_NE(schematicFrame, visualFrame);
  ASSERT_TRUE(Settle(schematicFrame, {visual}));
  view.OnResize(visual->GetClientSize().GetWidth(), visual->GetClientSize().GetHeight());
  ASSERT_TRUE(view.WantsFrames());
  ExpectIdle(*doc->GetDatabase(), "the 3-D view behind the schematic");

  // Animated, behind the schematic: it ticks on, each tick doing its frame's work (the clock,
  // the playback's steps) with nothing to draw it on; the model is asked nothing.
  visualFrame->Activate();
  ASSERT_TRUE(Settle(visualFrame, {visual}));
  Command(ID_TOGGLE_ANIMATION);
  ASSERT_TRUE(view.Settings().animation);
  schematicFrame->Activate();
  ASSERT_TRUE(Settle(schematicFrame, {visual}));
  ASSERT_FALSE(visual->IsShownOnScreen());
  const int framesBehind = view.RenderCount();
  const IdleCounts behind = RunIdle(*doc->GetDatabase(), 2000);
  EXPECT_GE(behind.ticks, 3);
  EXPECT_GE(view.RenderCount() - framesBehind, 3);
  EXPECT_EQ(behind.statements, 0);
  EXPECT_TRUE(visual->IsTicking());

  // The control: the animated view in front ticks and draws a frame at each tick.
  visualFrame->Activate();
  ASSERT_TRUE(Settle(visualFrame, {visual}));
  const int frames = view.RenderCount();
  const IdleCounts animated = RunIdle(*doc->GetDatabase(), 2000);
  EXPECT_GE(animated.ticks, 3);
  EXPECT_GE(view.RenderCount() - frames, 3);
  EXPECT_EQ(animated.statements, 0);
  EXPECT_TRUE(visual->IsTicking());

  // The animation off: the ticks stop once the frame that shows it is drawn.
  Command(ID_TOGGLE_ANIMATION);
  ASSERT_FALSE(view.Settings().animation);
  ASSERT_TRUE(Settle(visualFrame, {visual}));
  EXPECT_TRUE(PumpUntil([&] { return !visual->IsTicking(); }));
  ExpectIdle(*doc->GetDatabase(), "the 3-D view in front, its animation off");
}

// Fault guarded: a wheel notch, a key, a click or a drag in the 3-D view waited for its 100 ms
// tick, and the frame it asked for came only with the tick, 100 ms after the input was handled.
// The frame comes with a paint once the input is handled; the one tick that follows it draws
// nothing and makes the view steady, and the program is idle after it.
TEST_F(IdleProgramTest, TheWheelAKeyAClickAndADragDrawTheirFrameWithAPaintAndOneTickAfterIt) {
  CGalvwinDoc* doc = OpenModel();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_3D);
  CVisualWindow* visual = ActiveVisual();
  ASSERT_NE(visual, nullptr);
  CVisualView& view = visual->GetVisualView();
  ASSERT_TRUE(Settle(Frame().GetActiveChild(), {visual}));
  // Counted where the handler may still run after the test (the window outlives it).
  auto paints = std::make_shared<int>(0);
  visual->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    ++*paints;
    event.Skip();
  });
  auto mouse = [&](wxEventType type, const wxPoint& at, int rotation = 0) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.SetEventObject(visual);
    visual->ProcessWindowEvent(event);
  };
  // Where the last frame shows the middle of the first branch, from junction 1 at (0, 0, 0) to
  // junction 2 at (200, 0, 0).
  auto firstBranch = [&] {
    const SceneOrigin& o = view.Origin();
    const VisualCamera::WindowPoint p = view.Camera().Project(C3DVector(
        static_cast<float>(100 - o.x), static_cast<float>(-o.y), static_cast<float>(-o.z)));
    EXPECT_TRUE(p.visible);
    return wxPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
  };
  auto selected = [&] {
    int count = 0;
    for (const auto& [branch, on] : view.SelectedBranches()) count += on ? 1 : 0;
    return count;
  };
  const wxPoint middle(visual->GetClientSize().GetWidth() / 2,
                       visual->GetClientSize().GetHeight() / 2);
  struct Case {
    const char* name;
    std::function<void()> act;
    bool moves;     // the camera
    int selection;  // branches selected after it
  };
  const Case cases[] = {
      {"a wheel notch", [&] { mouse(wxEVT_MOUSEWHEEL, middle, 120); }, true, 0},
      {"a click on a branch",
       [&] {
         const wxPoint at = firstBranch();
         mouse(wxEVT_LEFT_DOWN, at);
         mouse(wxEVT_LEFT_UP, at);
       },
       false, 1},
      {"the Escape key, pressed on the keyboard",
       [&] {
         ASSERT_TRUE(FocusOn(*visual)) << "the 3-D view did not get the keyboard";
         wxUIActionSimulator keys;
         keys.Char(WXK_ESCAPE);
       },
       false, 0},
      {"a drag with the right button",
       [&] {
         mouse(wxEVT_RIGHT_DOWN, middle);
         mouse(wxEVT_MOTION, middle + wxPoint(40, 20));
       },
       true, 0},
      {"the end of the drag", [&] { mouse(wxEVT_RIGHT_UP, middle + wxPoint(40, 20)); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(galv::test::Settle());
    const GlMatrix camera = view.Frame().modelView;
    const int frames = view.RenderCount(), paintsBefore = *paints;
    const int starts = visual->TicksStarted();
    IdleCounts counts;
    {
      EventCounter events(counts);
      c.act();
      EXPECT_TRUE(PumpUntil([&] { return view.RenderCount() > frames; }));
      EXPECT_TRUE(PumpUntil([&] { return view.State().steady && !visual->IsTicking(); }));
      ASSERT_TRUE(galv::test::Settle());
    }
    EXPECT_EQ(view.RenderCount() - frames, 1);
    EXPECT_GE(*paints - paintsBefore, 1);
    EXPECT_EQ(visual->TicksStarted() - starts, 1);
    EXPECT_EQ(counts.ticks, 1);
    EXPECT_FALSE(visual->IsTicking());
    EXPECT_FALSE(view.WantsFrames());
    EXPECT_EQ(view.Frame().modelView != camera, c.moves);
    EXPECT_EQ(selected(), c.selection);
  }
  ExpectIdle(*doc->GetDatabase(), "the 3-D view after the pointer and the keys");
}

// The status bar's CAP and NUM follow the lock keys, which the idle pass no longer asks the
// display for: a press of Caps Lock or Num Lock shows at once, and a second press takes it back.
TEST_F(IdleProgramTest, TheLockKeysShowInTheStatusBar) {
  ASSERT_NE(OpenModel(), nullptr);
  Command(ID_VIEW_SCHEMATIC);
  ASSERT_TRUE(Settle(Frame().GetActiveChild(), {}));
  const int panes = Frame().GetStatusPaneCount();
  ASSERT_GE(panes, 4);
  struct Case {
    const char* name;
    int key;
    int pane;
    unsigned text;
  };
  const Case cases[] = {{"Caps Lock", WXK_CAPITAL, panes - 2, ID_INDICATOR_CAPS},
                        {"Num Lock", WXK_NUMLOCK, panes - 1, ID_INDICATOR_NUM}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string on = LoadResString(c.text);
    auto shown = [&] { return Frame().GetStatusPaneText(c.pane).utf8_string(); };
    const std::string before = shown();
    ASSERT_TRUE(before.empty() || before == on);
    for (int press = 0; press < 2; ++press) {
      const bool wasOn = shown() == on;
      wxUIActionSimulator keys;
      keys.KeyDown(c.key);
      keys.KeyUp(c.key);
      EXPECT_TRUE(PumpUntil([&] { return (shown() == on) != wasOn; })) << "press " << press;
    }
    EXPECT_EQ(shown(), before);
  }
}

class IdleFireTest : public FireMineTest<IdleProgramTest> {
 protected:
  // The last step a fresh read of the model gives: the deck's last step, or the last the
  // results hold up to it.
  int FreshLastStep() {
    int last = 0;
    mine_->GetMiscInt("Max Time Index", last, false);
    const std::string held = QueryText(
        *mine_->GetDatabase(),
        "SELECT COALESCE(MAX([Time Index]), -1) FROM SorvaPhaseData WHERE [Time Index] <= " +
            FormatInt(last));
    return std::stoi(held) >= 0 ? std::stoi(held) : last;
  }
  wxButton* BarButton(unsigned id) {
    return dynamic_cast<wxButton*>(Frame().GetVisualResultBar().GetPanel()->FindWindow(WxId(id)));
  }
  // Results by time step in the 3-D view at a step chosen in the bar's time list.
  void ShowStep(CVisualWindow& visual, int step) {
    if (visual.GetVisualView().Fire().State().fireResultMode != 1) Command(ID_FIRE_RESULT_MODE1);
    auto* list = dynamic_cast<wxChoice*>(
        Frame().GetVisualResultBar().GetPanel()->FindWindow(WxId(IDC_RESULT_TIME)));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(static_cast<int>(list->GetCount()), step);
    ChooseInList(*list, step);
    ASSERT_EQ(visual.GetVisualView().Fire().State().timeIndex, step);
  }
  // The bar's Next and Last, as the idle pass leaves them, lead on exactly when a fresh read of the
  // run's last step lies beyond the step shown; the menu's Next Time Step is on at every step.
  void ExpectTheStepsOfAFreshRead(CVisualWindow& visual, const std::string& after) {
    SCOPED_TRACE(after);
    wxTheApp->ProcessIdle();
    const int shown = visual.GetVisualView().Fire().State().timeIndex;
    const bool leadsOn = shown < FreshLastStep();
    wxButton* next = BarButton(IDC_RESULT_NEXT);
    wxButton* last = BarButton(IDC_RESULT_LAST);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(next->IsEnabled(), leadsOn) << "step " << shown << " of " << FreshLastStep();
    EXPECT_EQ(last->IsEnabled(), leadsOn);
    EXPECT_TRUE(MenuEnabled(ID_TIME_INDEX_NEXT));
  }
};

// Browsing by time step, an idle pass asks the model nothing: the bar's buttons keep the run's
// last step between the idle passes.
TEST_F(IdleFireTest, BrowsingAFireRunByTimeStepTheIdlePassAsksTheModelNothing) {
  ASSERT_NE(RunFireOnMine(), 0);
  Command(ID_VIEW_3D);
  CVisualWindow* visual = ActiveVisual();
  ASSERT_NE(visual, nullptr);
  Command(ID_FIRE_RESULT_MODE1);
  ASSERT_TRUE(Settle(Frame().GetActiveChild(), {visual}));
  ExpectIdle(*mine_->GetDatabase(), "the 3-D view by time step");
  ExpectTheStepsOfAFreshRead(*visual, "the idle passes");
  Command(ID_VIEW_SCHEMATIC);
  Command(ID_FIRE_RESULT_MODE1);
  ASSERT_TRUE(Settle(Frame().GetActiveChild(), {visual}));
  ExpectIdle(*mine_->GetDatabase(), "the schematic by time step");
}

// What the bar's buttons keep of the run's last step follows every change that moves it: a run
// that stops early (its results end before the deck's last step), an edit that clears the
// results (a branch deleted), the undo of an edit that clears them (the branch back), and the
// model opened again.
TEST_F(IdleFireTest, TheKeptLastStepFollowsARunAnEditAnUndoAndAReopen) {
  ASSERT_NE(RunFireOnMine(), 0);
  Command(ID_VIEW_3D);
  CVisualWindow* visual = ActiveVisual();
  ASSERT_NE(visual, nullptr);
  const int deckLast = FreshLastStep();
  ASSERT_GE(deckLast, 6);
  ShowStep(*visual, 4);
  ExpectTheStepsOfAFreshRead(*visual, "a complete run");

  // A run that stops early: its results end at step 4.
  SetStandinKernelMode(modelFolder_, "quasi");
  auto runStoppingEarly = [&] {
    AnswerNextDialog(wxID_OK);
    Command(ID_SORVA_RUN);
    ASSERT_EQ(FreshLastStep(), 4);
    ShowStep(*visual, 4);
  };
  runStoppingEarly();
  ExpectTheStepsOfAFreshRead(*visual, "a run that stopped early");

  // A branch without ends added and deleted: the deletion clears the results, and the deck's
  // last step is the run's again.
  const int added = mine_->Branches().AddBranch(0, 0);
  ASSERT_GT(added, 0);
  ASSERT_TRUE(mine_->Branches().DeleteBranches({added}));
  ASSERT_EQ(FreshLastStep(), deckLast);
  ExpectTheStepsOfAFreshRead(*visual, "a branch deleted");

  // A run that stops early again, then the deletion undone: the branch back clears the results.
  runStoppingEarly();
  ExpectTheStepsOfAFreshRead(*visual, "the second run that stopped early");
  Command(ID_EDIT_UNDO);
  ASSERT_EQ(FreshLastStep(), deckLast);
  ExpectTheStepsOfAFreshRead(*visual, "the undo");

  // The model saved, closed and opened again, its results those of a run that stopped early.
  Command(ID_EDIT_UNDO);  // the branch added taken back too
  runStoppingEarly();
  Command(ID_FILE_SAVE);
  const std::filesystem::path path = mine_->GetPathName();
  Command(ID_FILE_CLOSE);
  files_.openAnswers.push_back(path);
  Command(ID_FILE_OPEN);
  mine_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(mine_, nullptr);
  Command(ID_VIEW_3D);
  visual = ActiveVisual();
  ASSERT_NE(visual, nullptr);
  ShowStep(*visual, 4);
  ExpectTheStepsOfAFreshRead(*visual, "the model opened again");
}

}  // namespace
}  // namespace galv::test

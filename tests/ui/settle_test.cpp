// The windows of the tests settle (Settle in wx_test_support.h): a paint asked for is drawn once
// by the time it returns, and a scrolled window's bars stand beside it, where nothing paints it by
// the clock. The waits of the tests last their time whatever the wall clock does.
#include <chrono>
#include <memory>
#include <optional>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/window.h>

#include "tests/ui/wall_clock_step.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

class SettleTest : public WxTest {};

// Mended: the toolkit's overlaid scroll bars showed over a window whose scroll range was set and
// faded out two seconds later, a dozen paints of the window's edge that landed in the counts of
// the tests on a busy machine (the fire bar's choice counted 4 and 5 paints for its 1).
TEST_F(SettleTest, AScrolledWindowsBarsStandBesideItAndAPaintAskedForIsDrawnOnce) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Settle", wxDefaultPosition, wxSize(400, 300));
  auto* canvas = new wxWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE);
  // Counted where the handler may still run after the test (the frame goes in an idle pass).
  auto paints = std::make_shared<int>(0);
  canvas->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    ++*paints;
    event.Skip();
  });
  frame->Show();
  canvas->SetScrollbar(wxVERTICAL, 0, 10, 100);
  canvas->SetScrollbar(wxHORIZONTAL, 0, 10, 100);
  ASSERT_TRUE(Settle());
  EXPECT_GT(*paints, 0) << "the window's first paint";

  // The bars beside the window, not the toolkit's indicators over it.
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(canvas->GetHandle()));
  auto* scrolled = GTK_SCROLLED_WINDOW(canvas->GetHandle());
  for (GtkWidget* bar : {gtk_scrolled_window_get_vscrollbar(scrolled),
                         gtk_scrolled_window_get_hscrollbar(scrolled)}) {
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(gtk_widget_get_mapped(bar));
    EXPECT_FALSE(
        gtk_style_context_has_class(gtk_widget_get_style_context(bar), "overlay-indicator"));
  }

  // A paint asked for: drawn once, by the time the windows have settled.
  *paints = 0;
  canvas->Refresh();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(*paints, 1);
  SaveSnapshot(frame, "settled-scrolled-window");
  frame->Destroy();
  Settle();
}

// Mended: the waits of the tests were measured on the wall clock (wxStopWatch), and a step of the
// machine's clock ended them early: the balloon tip's test gave up waiting for its balloon after
// one second of its three.
TEST_F(SettleTest, AStepOfTheWallClockCutsNoWaitShort) {
  using std::chrono::milliseconds;
  using std::chrono::steady_clock;
  std::optional<WallClockStep> step;
  auto start = steady_clock::now();
  EXPECT_FALSE(PumpUntil(
      [&] {
        if (!step) step.emplace(3600);
        return false;
      },
      300));
  EXPECT_GE(steady_clock::now() - start, milliseconds(300)) << "the wait that never holds";
  step.reset();

  start = steady_clock::now();
  wxTheApp->CallAfter([&] { step.emplace(3600); });
  Pump(300);
  EXPECT_TRUE(step.has_value());
  EXPECT_GE(steady_clock::now() - start, milliseconds(300)) << "the fixed pump";
}

}  // namespace
}  // namespace galv::test

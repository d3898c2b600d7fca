// The three-dimensional view opening on a model: its settings read (and added when missing),
// the camera's defaults, the caption and the bars; the 100 ms tick and the frames it draws;
// the clock, the background and the labels of a frame.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/view3d/view3d_fixture.h"

namespace galv::test {
namespace {

using VisualViewOpenTest = VisualViewTest;

TEST_F(VisualViewOpenTest, TheFirstOpeningAddsTheViewsItemsWithTheirDefaults) {
  CVisualView& view = OpenVisual();
  const std::pair<const char*, const char*> items[] = {
      {"VV_AxisView", "0"},      {"VV_ShowIRBranches", "1"}, {"VV_ShowSymbols", "1"},
      {"VV_DisplayLabels", "1"}, {"VV_ShowJNums", "1"},      {"VV_ShowJNodes", "1"},
      {"VV_ShowRelPress", "1"},  {"VV_BGColor", "0"},        {"VV_FGColor", "0"},
      {"VV_Animation", "0"},     {"VV_TextFade", "0"},       {"VV_CurrentParam", "0"},
      {"VV_ColorMode", "0"},     {"VV_GroupMode", "0"},      {"VV_BGColorRef", "8421504"},
      {"Max Time Index", "0"},   {"Sorva Time Incr", "1"}};
  for (const auto& [name, value] : items) EXPECT_EQ(Stored(name), value) << name;
  // The letter heights and the junction range are written only by their commands.
  for (const char* name : {"VV_LetterHeightScreen", "VV_JRangeMax", "VV_IgnoreJRange"})
    EXPECT_EQ(Stored(name), "(missing)") << name;
  EXPECT_EQ(view.Settings().bgColorRef, 0x808080u);
  EXPECT_EQ(window3d_.caption, Doc().GetTitle() + " - 3-D View");
  EXPECT_FALSE(window3d_.levelEntries.empty());
  EXPECT_EQ(window3d_.timeSteps, (std::pair{1, 1}));
  // Four branches with their junctions.
  EXPECT_EQ(view.Branches().Size(), 4u);
  EXPECT_EQ(view.Junctions().size(), 5u);
  EXPECT_EQ(view.Scene().size(), 4u);
}

TEST_F(VisualViewOpenTest, StoredSettingsAreReadButTheViewOpensInItsOwnWay) {
  struct Case {
    int storedParameter;
    int parameter;
  };
  for (const Case& c : {Case{4, 13}, Case{16, 16}, Case{0, 13}}) {
    Doc().SetMiscInt("VV_CurrentParam", c.storedParameter, true);
    Doc().SetMiscInt("VV_ColorMode", 1, true);
    Doc().SetMiscInt("VV_GroupMode", 2, true);
    Doc().SetMiscInt("VV_AxisView", -1, true);
    Doc().SetMiscInt("VV_Animation", 1, true);
    CVisualView& view = OpenVisual();
    EXPECT_EQ(view.Settings().currentParam, c.parameter) << c.storedParameter;
    EXPECT_EQ(view.State().parameterShown, c.parameter);
    // Always by branch code; the stored group mode waits for the next group-mode update.
    EXPECT_EQ(view.Settings().colorMode, 2);
    EXPECT_EQ(view.Settings().groupMode, 0);
    EXPECT_TRUE(view.Settings().animation);
    // The stored axis view is the current one, but the camera opens in a perspective plan.
    EXPECT_EQ(view.Settings().axisView, -1);
    EXPECT_FLOAT_EQ(view.Camera().pitch, 1.5707964f);
    EXPECT_FALSE(view.Camera().orthographic);
    EXPECT_EQ(Stored("VV_CurrentParam"), std::to_string(c.storedParameter));
  }
}

TEST_F(VisualViewOpenTest, TheFirstFrameLooksAtTheFirstBranchsFromEndFromAbove) {
  CVisualView& view = OpenVisual();
  // The shaft runs from junction 1 at (0, 0, 0).
  const VisualCamera::WindowPoint top = Shown(0, 0, 0);
  EXPECT_NEAR(top.x, 400, 0.5);
  EXPECT_NEAR(top.y, 300, 0.5);
  EXPECT_FALSE(view.State().pass.recentre);
  EXPECT_NEAR(view.Camera().eye.z - view.Camera().target.z, 1000, 1e-2);
}

// The view says when a frame was asked for, which the window paints at once, and when it
// animates, which is when the window ticks: an idle view has neither (the window's tick kept an
// idle program busy). Its tick draws whatever frame is still to draw.
TEST_F(VisualViewOpenTest, TheTickDrawsOnlyWhenAFrameIsWanted) {
  CVisualView& view = OpenVisual();
  // Opening drew its first frame (the window's first paint) on OpenGL's own black, which asks
  // for the second, on the background: the next tick draws it, and the ticks after it nothing.
  const int opened = window3d_.renders;
  EXPECT_TRUE(view.WantsFrames());
  view.OnTimer();
  const int before = window3d_.renders;
  EXPECT_EQ(before, opened + 1);
  EXPECT_FALSE(view.WantsFrames());
  view.OnTimer();
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, before);
  // A frame asked for after it (Escape in the view) is drawn by the next tick, once.
  view.OnKeyDown(27);
  EXPECT_TRUE(view.WantsFrames());
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, before + 1);
  EXPECT_FALSE(view.WantsFrames());
  view.OnTimer();
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, before + 1);
  // A scene out of date draws once.
  ChangeState(view, [&](VisualViewState& s) { s.pass.coloursValid = false; });
  EXPECT_TRUE(view.WantsFrames());
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, before + 2);
  EXPECT_FALSE(view.WantsFrames());
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, before + 2);
  // A drag, the wheel and a new size each ask for a frame, which a tick would draw; none of them
  // animates.
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a drag",
       [&] {
         view.OnRButtonDown(10, 10);
         view.OnMouseMove(30, 20);
       }},
      {"the drag's end", [&] { view.OnRButtonUp(30, 20); }},
      {"the wheel", [&] { view.OnMouseWheel(120, 50, 50, ModifierKeys{}); }},
      {"a new size", [&] { view.OnResize(640, 480); }},
  };
  int drawn = window3d_.renders;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_TRUE(view.FrameAsked());
    EXPECT_FALSE(view.Animates());
    view.OnTimer();
    EXPECT_EQ(window3d_.renders, ++drawn);
    EXPECT_FALSE(view.WantsFrames());
  }
  // The animation draws at every tick (it moves the arrows, the fans, the fire's particles).
  ChangeSettings(view, [](VisualSettings& s) { s.animation = true; });
  view.OnTimer();
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, drawn + 2);
  EXPECT_TRUE(view.WantsFrames());
  EXPECT_TRUE(view.Animates());
  EXPECT_FALSE(view.FrameAsked());
}

// Fault guarded: the frame time was taken from the processor clock in whole seconds (and on
// this system the processor clock hardly moves while the program waits), so the animation stood
// still; it is now the steady clock's seconds between frames, in fractions.
TEST_F(VisualViewOpenTest, TheFrameTimeIsTheSteadyClocksFractionOfASecond) {
  CVisualView& view = OpenVisual();
  ChangeSettings(view, [](VisualSettings& s) { s.animation = true; });
  ChangeState(view, [&](VisualViewState& s) { s.animationSpeed = 10; });
  view.PrepareFrame(100.0);
  const float time = view.State().animationTime, phase = view.State().animationPhase;
  view.PrepareFrame(100.25);
  EXPECT_FLOAT_EQ(view.State().frameTime, 0.25f);
  EXPECT_FLOAT_EQ(view.State().animationTime - time, 0.25f);
  EXPECT_FLOAT_EQ(view.State().animationPhase - phase, 2.5f);
  // Without the animation its time and phase stand.
  ChangeSettings(view, [](VisualSettings& s) { s.animation = false; });
  view.PrepareFrame(101.0);
  EXPECT_FLOAT_EQ(view.State().frameTime, 0.75f);
  EXPECT_FLOAT_EQ(view.State().animationTime - time, 0.25f);
  // The steady clock runs forward in fractions of a second.
  const double a = SteadySeconds(), b = SteadySeconds();
  EXPECT_GE(b, a);
}

// The clear colour is set after each frame's clear: the first frame of a view clears to OpenGL's
// own black, and a frame that leaves a colour other than its own for the next asks for that
// frame, which the next tick draws.
TEST_F(VisualViewOpenTest, ANewBackgroundShowsFromTheSecondFrameAfterIt) {
  CVisualView& view = OpenVisual();  // its first frame drawn (the window's first paint)
  EXPECT_EQ(view.RenderCount(), 1);
  EXPECT_EQ(view.Frame().clear, (Rgba{0, 0, 0, 1}));
  EXPECT_TRUE(view.FrameAsked());
  const int opened = window3d_.renders;
  view.OnTimer();
  EXPECT_EQ(window3d_.renders, opened + 1);
  EXPECT_NEAR(view.Frame().clear.r, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(view.Frame().clear.b, 128 / 255.0f, 1e-6);
  EXPECT_FALSE(view.FrameAsked());
  // A colour changed between frames: the frame after the change keeps the old one and asks for
  // the next.
  ChangeSettings(view, [](VisualSettings& s) { s.bgColorRef = Rgb(255, 0, 0); });
  EXPECT_NEAR(view.PrepareFrame(2).clear.r, 128 / 255.0f, 1e-6);
  EXPECT_TRUE(view.FrameAsked());
  EXPECT_FLOAT_EQ(view.PrepareFrame(3).clear.r, 1.0f);
  EXPECT_FLOAT_EQ(view.Frame().clear.g, 0.0f);
  EXPECT_FALSE(view.FrameAsked());
}

// A newly opened view draws no labels until the pointer has moved over it without a button (or a
// right or middle button has come up). A tick makes the view steady: the frames drawn after it
// show no labels until something asks for a new picture (the pointer's buttons, a key, a
// command); a pointer moving without a button asks for none.
TEST_F(VisualViewOpenTest, LabelsWaitForThePointerAndLeaveFramesAfterAnIdleTick) {
  CVisualView& view = OpenVisual();
  EXPECT_FALSE(view.State().labelsAllowed);
  view.OnCommand(ID_VISUAL_SHOW_BRANCH_NUMBER);
  EXPECT_TRUE(view.PrepareFrame(1).labels.empty());
  // A middle click lets them show.
  view.OnMButtonDown(50, 50);
  view.OnMButtonUp(50, 50);
  const std::vector<SceneLabel>& labels = view.PrepareFrame(2).labels;
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels[0].text, std::to_string(model_->shaft));
  // A frame drawn after ticks that drew nothing has none, nor after the pointer moved.
  view.OnTimer();
  EXPECT_TRUE(view.State().steady);
  view.OnTimer();
  EXPECT_TRUE(view.PrepareFrame(2).labels.empty());
  view.OnMouseMove(10, 10);
  EXPECT_TRUE(view.PrepareFrame(3).labels.empty());
  // A key asks for a frame: it has them.
  view.OnKeyDown(27);
  EXPECT_FALSE(view.State().steady);
  EXPECT_FALSE(view.PrepareFrame(3).labels.empty());
  // A right drag takes them away until the button is let go.
  view.OnRButtonDown(100, 100);
  view.OnMouseMove(120, 100);
  EXPECT_TRUE(view.PrepareFrame(4).labels.empty());
  view.OnRButtonUp(120, 100);
  EXPECT_FALSE(view.PrepareFrame(5).labels.empty());
  // Steady again, a display command brings them back.
  view.OnTimer();
  EXPECT_TRUE(view.PrepareFrame(6).labels.empty());
  view.OnCommand(ID_SHOW_JUNCTION_NODES);
  EXPECT_FALSE(view.PrepareFrame(7).labels.empty());
}

// Each of the three ways lets the labels of a newly opened view show; a left click does not.
TEST_F(VisualViewOpenTest, APointerMoveOrARightOrMiddleReleaseLetsTheLabelsShow) {
  struct Case {
    const char* name;
    void (*act)(CVisualView&);
    bool shown;
  };
  const Case kCases[] = {
      {"move", [](CVisualView& v) { v.OnMouseMove(10, 10); }, true},
      {"right click",
       [](CVisualView& v) {
         v.OnRButtonDown(5, 5);
         v.OnRButtonUp(6, 6);
       },
       true},
      {"middle click",
       [](CVisualView& v) {
         v.OnMButtonDown(5, 5);
         v.OnMButtonUp(5, 5);
       },
       true},
      {"left click",
       [](CVisualView& v) {
         v.OnLButtonDown(5, 5);
         v.OnLButtonUp(5, 5, {});
       },
       false},
  };
  for (const Case& c : kCases) {
    CVisualView& view = OpenVisual();
    view.OnCommand(ID_VISUAL_SHOW_BRANCH_NUMBER);
    ASSERT_TRUE(view.PrepareFrame(1).labels.empty()) << c.name;
    c.act(view);
    EXPECT_EQ(!view.PrepareFrame(2).labels.empty(), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace galv::test

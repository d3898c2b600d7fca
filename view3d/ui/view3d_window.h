#pragma once
// The window of the three-dimensional view in its child frame: an OpenGL canvas with a context
// of its own (a 32-bit depth buffer, or 24 bits where the display offers no 32), the view's
// frames drawn by the renderer (view3d/ui/view3d_renderer.h) at the paints that ask for one and
// at the 100 ms ticks of its animation, the pointer, wheel and keys handed to the view, the
// view's commands and the branch menu, the level bar's group list, and the copy of the picture
// to the clipboard. The frame an event asks for comes with a paint once the event is handled;
// the window ticks while its view animates, and once after a picture it was asked for, on the
// screen or on a page behind another (where a tick's frame does its work but is not drawn): an
// idle program does nothing. The window owns the view and registers it as its document view;
// closing it releases its display lists and its context.
//
// A display without a suitable pixel format, or a context that cannot be made, is said in a
// message, and the frame shows that text instead of the view (view3d_unavailable.h).
//
// Cases: tests/ui/view3d_window_test.cpp.
#include <functional>
#include <memory>

#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "windowkit/shell_view.h"
#include "view3d/ui/view3d_renderer.h"
#include "view3d/view3d_view.h"

namespace galv::ui {

namespace detail {
// Made before the window, which the view reports to, and gone after it.
struct VisualViewHolder {
  explicit VisualViewHolder(ModelDocument& doc) : visualView(std::make_unique<CVisualView>(doc)) {}
  std::unique_ptr<CVisualView> visualView;
};
}  // namespace detail

// How the window asks the display for OpenGL; tests replace it to see the failures.
struct VisualGlProbe {
  std::function<bool(const wxGLAttributes&)> displaySupported;
  std::function<bool(const wxGLContext&)> contextMade;
};
// Installs a probe (empty members: the display's own answers); answers the one before.
VisualGlProbe SetVisualGlProbe(VisualGlProbe probe);

class CVisualWindow : private detail::VisualViewHolder,
                      public wxGLCanvas,
                      public CShellView,
                      private IVisualWindow {
 public:
  CVisualWindow(CChildFrame& frame, ModelDocument& doc, const wxGLAttributes& attributes,
                int depthBits);
  ~CVisualWindow() override;

  CVisualView& GetVisualView() const { return *visualView; }
  bool HasContext() const { return contextOk_; }
  // The depth buffer asked for: 32 or 24 bits.
  int DepthBits() const { return depthBits_; }
  // A frame drawn and read back from the back buffer before it is shown, of a width rounded down
  // to a multiple of 4: a new frame of the view, or (for the copy) the frame shown last drawn
  // again, so that copying moves neither the view's clock nor a fire playback.
  wxImage ReadPicture(bool newFrame = true);
  const VisualRenderer& Renderer() const { return renderer_; }
  // Where light 0 or 1 is in the eye's coordinates (the tests look at it).
  std::array<float, 4> LightPosition(int light);
  // Draws one frame and shows it.
  void Render();
  // Whether the 100 ms tick is waiting to come: while the view animates (CVisualView::Animates)
  // or is not steady yet.
  bool IsTicking() const;
  // How many times the tick was started (the tests count them).
  int TicksStarted() const { return ticksStarted_; }

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *visualView; }
  bool ShowsResultBar() const override;
  void OnInitialUpdate() override;
  void OnActivateView(bool active) override;
  std::function<void()> KeepSettings() override { return visualView->KeepSettings(); }

 private:
  // IVisualWindow.
  void Invalidate() override;
  void RenderNow() override { Render(); }
  void SetCaption(const std::string& caption) override;
  void FillLevelList(const std::vector<std::string>& entries, int selection) override;
  int GetLevelSelection() override;
  bool IsBarVisible(unsigned barId) override;
  void ToggleBar(unsigned barId) override;
  void ShowResultBar(bool show) override;
  void FillTimeSteps(int count, int step) override;
  int GetResultParamSelection() override;
  int GetResultModeSelection() override;
  void SetResultModeSelection(int mode) override;
  void SetResultMode(int mode) override;
  int GetResultKindSelection() override;
  int GetResultTimeSelection() override;
  void SetResultTimeSelection(int index) override;
  void SetResultKindSelection(int position) override;
  void SetResultParamSelection(int kind) override;
  int RunSelection(const SelectionPass& pass, std::size_t bufferSize,
                   std::vector<std::uint32_t>& buffer) override;
  void ShowContextMenu(int x, int y, const std::vector<unsigned>& greyed) override;
  void RebuildFonts(int letterHeight) override;
  bool ChooseColor(Colorref& colour) override;
  ColorPalette Palette() override;

  // Makes the context current and, the first time, sets OpenGL's state and the glyphs.
  bool MakeCurrent();
  // What the view asks for after an event was handed to it: the frame it has to draw comes with
  // a paint (which the toolkit merges with the paints that come with it), and the tick runs
  // while it animates or is not steady.
  void FollowView();
  // A repaint of the whole window (the tick waits for its paint).
  void AskPaint();
  // Starts the tick unless it waits already, when the view animates or is not steady; each event
  // the window hands the view, each paint, each frame the view asks for and the tick itself ask.
  void WakeTick();
  void DrawFrame();
  void OnCopy();
  unsigned CommandOf(int windowId);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnMouse(wxMouseEvent& event);
  // Runs a pointer's or a key's work as the user's action (platform/dao/fault_reports.h).
  void RunPointerAction(const std::function<void()>& work);
  void OnWheel(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);
  void OnLevelChoice(wxCommandEvent& event);
  void OnFireResultChoice(wxCommandEvent& event);

  std::unique_ptr<wxGLContext> context_;
  bool contextOk_ = false;
  bool stateSet_ = false;
  // The window was resized: the lights are given again at the next drawing, under the
  // model-view of the last frame (as the resize's state set-up finds it current).
  bool lightsAfterResize_ = false;
  int depthBits_ = 0;
  VisualRenderer renderer_;
  wxTimer timer_;
  int ticksStarted_ = 0;
  // The frames shown, and how many had been shown at the last paint; whether a paint's frame is
  // still to be drawn.
  int framesDrawn_ = 0;
  int drawnAtPaint_ = 0;
  bool framePending_ = false;
  // A repaint asked for whose paint has not come yet.
  bool paintAsked_ = false;
};

// The view factory of the three-dimensional view (document template IDR_VISUAL).
CShellView* MakeVisualView(CChildFrame& frame);

}  // namespace galv::ui

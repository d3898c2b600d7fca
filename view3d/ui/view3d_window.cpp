#include "view3d/ui/view3d_window.h"

#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/menu.h>

#include "windowkit/child_frame.h"
#include "windowkit/color_table.h"
#include "windowkit/resource_ui.h"
#include "windowkit/view_bars.h"
#include "windowkit/view_command.h"
#include "windowkit/window_shell.h"
#include "windowkit/wx_ids.h"
#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "view3d/ui/view3d_glyphs.h"
#include "view3d/ui/view3d_unavailable.h"
#include "schematic/ui/view_command_ids.h"
#include "view3d/view3d_strings.h"

namespace galv::ui {

namespace {

VisualGlProbe& Probe() {
  static VisualGlProbe probe;
  return probe;
}

bool DisplaySupported(const wxGLAttributes& attributes) {
  return Probe().displaySupported ? Probe().displaySupported(attributes)
                                  : wxGLCanvas::IsDisplaySupported(attributes);
}

wxGLAttributes Attributes(int depthBits) {
  wxGLAttributes attributes;
  attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(depthBits).EndList();
  return attributes;
}

constexpr int kTickMilliseconds = 100;

}  // namespace

VisualGlProbe SetVisualGlProbe(VisualGlProbe probe) {
  VisualGlProbe before = Probe();
  Probe() = std::move(probe);
  return before;
}

CVisualWindow::CVisualWindow(CChildFrame& frame, ModelDocument& doc,
                             const wxGLAttributes& attributes, int depthBits)
    : VisualViewHolder(doc),
      wxGLCanvas(&frame, attributes, wxID_ANY, wxDefaultPosition, frame.GetClientSize(),
                 wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      CShellView(IDR_VISUAL),
      depthBits_(depthBits),
      timer_(this) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  RegisterDocumentView(*visualView);
  visualView->SetWindow(this);
  context_ = std::make_unique<wxGLContext>(this);
  contextOk_ = Probe().contextMade ? Probe().contextMade(*context_) : context_->IsOK();
  Bind(wxEVT_PAINT, &CVisualWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &CVisualWindow::OnSize, this);
  Bind(wxEVT_TIMER, &CVisualWindow::OnTimer, this);
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                           wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MOTION})
    Bind(type, &CVisualWindow::OnMouse, this);
  Bind(wxEVT_MOUSEWHEEL, &CVisualWindow::OnWheel, this);
  Bind(wxEVT_KEY_DOWN, &CVisualWindow::OnKey, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CVisualWindow::OnCaptureLost, this);
  Bind(wxEVT_MENU, &CVisualWindow::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &CVisualWindow::OnUpdateUI, this);
  Bind(wxEVT_CHOICE, &CVisualWindow::OnLevelChoice, this, WxId(IDC_LEVEL_GROUP_COMBO));
  for (unsigned id : {IDC_RESULT_MODE, IDC_RESULT_KIND, IDC_RESULT_TIME, IDC_RESULT_PARAM})
    Bind(wxEVT_CHOICE, &CVisualWindow::OnFireResultChoice, this, WxId(id));
}

CVisualWindow::~CVisualWindow() {
  timer_.Stop();
  // The display lists and the context go with the window.
  if (contextOk_ && context_ && stateSet_ && SetCurrent(*context_)) renderer_.Release();
  context_.reset();
  visualView->SetWindow(nullptr);
}

bool CVisualWindow::ShowsResultBar() const { return MainFrame().IsSorvaEnabled(); }

void CVisualWindow::OnInitialUpdate() {
  const wxSize size = GetClientSize();
  // A model that answers no read ends the first update with the database's error: the window
  // being made is given up (app/doc_template.cpp), not left without its records and settings.
  visualView->OnResize(size.GetWidth(), size.GetHeight());
  visualView->OnInitialUpdate();
  FollowView();
}

void CVisualWindow::OnActivateView(bool active) {
  CShellView::OnActivateView(active);
  // Brought forward while the model answers no read, the window keeps its bars as they were.
  if (active) RunQuietly([&] { visualView->OnActivate(); });
  FollowView();
}

// ---- drawing ------------------------------------------------------------------------------------

bool CVisualWindow::MakeCurrent() {
  if (!contextOk_ || !IsShownOnScreen() || !SetCurrent(*context_)) return false;
  if (!stateSet_) {
    renderer_.InitState();
    renderer_.SetGlyphs(MakeLabelGlyphs(visualView->Settings().letterHeightScreen));
    stateSet_ = true;
    lightsAfterResize_ = false;
  }
  if (lightsAfterResize_) {
    // The model-view current after a frame is the frame's (none drawn: the identity).
    renderer_.PlaceLights(visualView->RenderCount() > 0 ? visualView->Frame().modelView
                                                        : IdentityGl());
    lightsAfterResize_ = false;
  }
  const wxSize size = GetClientSize();
  renderer_.SetViewport(size.GetWidth(), size.GetHeight());
  return true;
}

void CVisualWindow::DrawFrame() {
  // A frame that cannot read the model (the database raises its error) draws the frame before
  // it again: the picture stays as it was, and nobody is shown the fault for a frame.
  const VisualFrame* frame = &visualView->Frame();
  RunQuietly([&] { frame = &visualView->PrepareFrame(SteadySeconds()); });
  renderer_.Draw(*frame);
}

void CVisualWindow::Render() {
  if (!MakeCurrent()) {
    // Off the screen (on a page behind another) a frame does its work all the same: the clock,
    // the playback's next step, the scene pass; there is nothing to draw it on.
    if (contextOk_ && !IsShownOnScreen())
      RunQuietly([&] { visualView->PrepareFrame(SteadySeconds()); });
    return;
  }
  DrawFrame();
  SwapBuffers();
  ++framesDrawn_;
}

wxImage CVisualWindow::ReadPicture(bool newFrame) {
  if (!MakeCurrent()) return wxImage();
  // Drawn first, then read from the back buffer before the buffers are swapped.
  if (newFrame || visualView->RenderCount() == 0)
    DrawFrame();
  else
    renderer_.Draw(visualView->Frame());
  const wxSize size = GetClientSize();
  const int width = size.GetWidth() / 4 * 4, height = size.GetHeight();
  const std::vector<std::uint8_t> pixels = renderer_.ReadBackBuffer(width, height);
  SwapBuffers();
  if (width <= 0 || height <= 0) return wxImage();
  wxImage image(width, height);
  // Rows arrive bottom row first.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
      image.SetRGB(x, y, p[0], p[1], p[2]);
    }
  return image;
}

void CVisualWindow::OnCopy() {
  CWaitCursor wait;
  // What the view shows: the back buffer holds nothing defined after a swap, so the frame shown
  // is drawn there again and read back.
  const wxImage picture = ReadPicture(false);
  if (!picture.IsOk() || !wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(picture)));
  wxTheClipboard->Close();
}

void CVisualWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  // The paints that come one after another as the window is shown (its page brought forward, the
  // bars laid out around it, its size set) draw one frame, once the events in hand are handled;
  // a frame drawn after the last of them (the view's tick) answers them all.
  drawnAtPaint_ = framesDrawn_;
  paintAsked_ = false;
  // A window brought forward ticks again while its view animates.
  WakeTick();
  if (framePending_) return;
  framePending_ = true;
  CallAfter([this] {
    framePending_ = false;
    if (framesDrawn_ == drawnAtPaint_) Render();
  });
}

void CVisualWindow::OnSize(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  if (size.GetHeight() >= 1) lightsAfterResize_ = true;
  RunQuietly([&] { visualView->OnResize(size.GetWidth(), size.GetHeight()); });
  AskPaint();
  WakeTick();
  event.Skip();
}

bool CVisualWindow::IsTicking() const { return timer_.IsRunning(); }

std::array<float, 4> CVisualWindow::LightPosition(int light) {
  if (!MakeCurrent()) return {};
  return VisualRenderer::LightPosition(light);
}

void CVisualWindow::FollowView() {
  // A frame asked for is painted once the events in hand are handled: drawn at the next tick, it
  // came 100 ms after the wheel, the key or the drag that asked for it.
  if (visualView->FrameAsked()) AskPaint();
  WakeTick();
}

void CVisualWindow::WakeTick() {
  // A window whose view animates, or is not steady yet, ticks, on the screen or on a page behind
  // another: a view that does not animate ticks once after the picture it was asked for, and is
  // steady from then on, also when its page comes forward again; a window with nothing to draw
  // does not tick, and the program's idle pass stays quiet.
  if (!timer_.IsRunning() && (visualView->Animates() || !visualView->State().steady)) {
    ++ticksStarted_;
    timer_.StartOnce(kTickMilliseconds);
  }
}

void CVisualWindow::OnTimer(wxTimerEvent&) {
  // The tick's timer is stopped while it runs, and started again at its end while the view
  // animates or is not steady yet. A frame that paints asked for and that is not drawn yet
  // answers the tick too: a tick that drew one between the paints of a page brought forward left
  // the later paints a frame of their own; and a tick that came before the paint asked for made
  // the view steady before its picture was drawn. A window off the screen gets no paint.
  if ((!framePending_ && !paintAsked_) || !IsShownOnScreen())
    RunQuietly([&] { visualView->OnTimer(); });
  WakeTick();
}

// ---- what the view asks -------------------------------------------------------------------------

void CVisualWindow::Invalidate() {
  AskPaint();
  // The view is no longer steady: its tick makes it so again, on the screen or not.
  WakeTick();
}

void CVisualWindow::AskPaint() {
  paintAsked_ = true;
  Refresh(false);
}

void CVisualWindow::SetCaption(const std::string& caption) {
  SetFrameCaption(wxString::FromUTF8(caption));
}

void CVisualWindow::FillLevelList(const std::vector<std::string>& entries, int selection) {
  if (IViewBars* frame = ShellViewBars()) frame->FillVisualGroupCombo(entries, selection);
}

int CVisualWindow::GetLevelSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetVisualGroupSel() : -1;
}

bool CVisualWindow::IsBarVisible(unsigned barId) {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr && frame->IsBarVisible(barId);
}

void CVisualWindow::ToggleBar(unsigned barId) {
  if (IViewBars* frame = ShellViewBars()) frame->ToggleBar(barId);
}

void CVisualWindow::ShowResultBar(bool show) {
  if (IViewBars* frame = ShellViewBars()) frame->ShowVisualResultBar(show);
}

void CVisualWindow::FillTimeSteps(int count, int step) {
  if (IViewBars* frame = ShellViewBars())
    frame->FillVisualTimeSteps(count, step, GetVisualView().GetDoc().Fire().ResultSteps().units);
}

int CVisualWindow::GetResultParamSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetVisualResultParamSel() : 0;
}

int CVisualWindow::GetResultModeSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetVisualResultModeSel() : 0;
}

void CVisualWindow::SetResultModeSelection(int mode) {
  if (IViewBars* frame = ShellViewBars()) frame->SetVisualResultModeSel(mode);
}

void CVisualWindow::SetResultMode(int mode) {
  if (IViewBars* frame = ShellViewBars()) frame->SetVisualResultMode(mode);
}

int CVisualWindow::GetResultKindSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetVisualResultKindSel() : 0;
}

int CVisualWindow::GetResultTimeSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetVisualResultTime() : -1;
}

void CVisualWindow::SetResultTimeSelection(int index) {
  if (IViewBars* frame = ShellViewBars()) frame->SetVisualResultTime(index);
}

void CVisualWindow::SetResultKindSelection(int position) {
  if (IViewBars* frame = ShellViewBars()) frame->SetVisualResultKindSel(position);
}

void CVisualWindow::SetResultParamSelection(int kind) {
  if (IViewBars* frame = ShellViewBars()) frame->SetVisualResultParamSel(kind);
}

int CVisualWindow::RunSelection(const SelectionPass& pass, std::size_t bufferSize,
                                std::vector<std::uint32_t>& buffer) {
  if (!MakeCurrent()) return 0;
  return renderer_.Select(pass, bufferSize, buffer);
}

void CVisualWindow::ShowContextMenu(int x, int y, const std::vector<unsigned>& greyed) {
  std::unique_ptr<wxMenuBar> bar(CreateResMenuBar(IDR_BRANCH_POPUP));
  if (!bar || bar->GetMenuCount() == 0) return;
  std::unique_ptr<wxMenu> menu(bar->Remove(0));
  for (unsigned id : greyed)
    if (menu->FindItem(WxId(id)) != nullptr) menu->Enable(WxId(id), false);
  PopupMenu(menu.get(), x, y);
}

void CVisualWindow::RebuildFonts(int letterHeight) {
  if (MakeCurrent()) renderer_.SetGlyphs(MakeLabelGlyphs(letterHeight));
}

bool CVisualWindow::ChooseColor(Colorref& colour) {
  wxColourData data;
  data.SetColour(*wxBLACK);
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxColour chosen = dialog.GetColourData().GetColour();
  colour = Rgb(chosen.Red(), chosen.Green(), chosen.Blue());
  return true;
}

ColorPalette CVisualWindow::Palette() {
  ColorPalette palette{};
  const CColorTable& table = WindowShell().GetColorTable();
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = table.GetColorRef(static_cast<std::uint32_t>(i));
  return palette;
}

// ---- pointer and keys ---------------------------------------------------------------------------

void CVisualWindow::OnMouse(wxMouseEvent& event) {
  const int x = event.GetX(), y = event.GetY();
  const wxEventType type = event.GetEventType();
  CVisualView& view = *visualView;
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
    SetFocus();
    if (!HasCapture()) CaptureMouse();
  }
  RunPointerAction([&] {
    if (type == wxEVT_LEFT_DOWN) view.OnLButtonDown(x, y);
    if (type == wxEVT_RIGHT_DOWN) view.OnRButtonDown(x, y);
    if (type == wxEVT_MIDDLE_DOWN) view.OnMButtonDown(x, y);
    if (type == wxEVT_MOTION) view.OnMouseMove(x, y);
    // The capture ends before a button's action, which may open a menu or a dialog.
    const bool up = type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP || type == wxEVT_MIDDLE_UP;
    if (up && HasCapture() && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) ReleaseMouse();
    if (type == wxEVT_LEFT_UP)
      view.OnLButtonUp(x, y, ModifierKeys{event.ShiftDown(), event.ControlDown()});
    if (type == wxEVT_RIGHT_UP) view.OnRButtonUp(x, y);
    if (type == wxEVT_MIDDLE_UP) view.OnMButtonUp(x, y);
  });
  FollowView();
  event.Skip();
}

void CVisualWindow::RunPointerAction(const std::function<void()>& work) {
  // A user's action: a database fault lets every button go and the pointer free before it is
  // shown (the message box would take the pointer from a drag still under way).
  RunUserAction(work, [&] {
    visualView->OnCaptureLost();
    if (HasCapture()) ReleaseMouse();
  });
}

void CVisualWindow::OnWheel(wxMouseEvent& event) {
  RunUserAction([&] {
    visualView->OnMouseWheel(event.GetWheelRotation(), event.GetX(), event.GetY(),
                             ModifierKeys{event.ShiftDown(), event.ControlDown()});
  });
  FollowView();
}

void CVisualWindow::OnKey(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_ESCAPE: RunPointerAction([&] { visualView->OnKeyDown(27); }); break;
    case WXK_DELETE: RunPointerAction([&] { visualView->OnKeyDown(46); }); break;
    default: event.Skip(); break;
  }
  FollowView();
}

void CVisualWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {
  visualView->OnCaptureLost();
  FollowView();
}

// ---- commands -----------------------------------------------------------------------------------

unsigned CVisualWindow::CommandOf(int windowId) {
  return ViewCommandOf(windowId, [&](unsigned id) {
    ViewCommandState state;
    return id == ID_EDIT_COPY || visualView->OnUpdateCommand(id, state);
  });
}

void CVisualWindow::OnMenu(wxCommandEvent& event) {
  RunViewCommand(*this, event, [&] {
    const unsigned id = CommandOf(event.GetId());
    if (id == ID_EDIT_COPY) {
      OnCopy();
      return;
    }
    if (id == 0 || !visualView->OnCommand(id)) event.Skip();
  });
  FollowView();
}

void CVisualWindow::OnUpdateUI(wxUpdateUIEvent& event) {
  // A state that cannot be read leaves the item as it was.
  RunQuietly([&] {
    const unsigned id = CommandOf(event.GetId());
    if (id == ID_EDIT_COPY) {
      event.Enable(contextOk_);
      return;
    }
    ViewCommandState state;
    if (id == 0 || !visualView->OnUpdateCommand(id, state)) {
      event.Skip();
      return;
    }
    event.Enable(state.enabled);
    if (state.checked) event.Check(*state.checked);
    if (state.text) event.SetText(wxString::FromUTF8(*state.text));
  });
}

void CVisualWindow::OnLevelChoice(wxCommandEvent&) {
  RunUserAction([&] { visualView->OnLevelChanged(); });
  FollowView();
}

void CVisualWindow::OnFireResultChoice(wxCommandEvent& event) {
  for (unsigned id : {IDC_RESULT_MODE, IDC_RESULT_KIND, IDC_RESULT_TIME, IDC_RESULT_PARAM})
    if (event.GetId() == WxId(id))
      RunUserAction([&] { visualView->Fire().OnFireResultChosen(id); });
  FollowView();
}

// ---- the factory --------------------------------------------------------------------------------

namespace {

// The frame shows why there is no view, and the user is told once the frame is up (a message
// box inside the frame's making would activate it half made).
CShellView* Unavailable(CChildFrame& frame, unsigned reason) {
  auto* shown = new CVisualUnavailableView(frame, LoadResString(reason));
  shown->CallAfter([reason] { AfxMessageBox(reason, MB_OK | MB_ICONSTOP); });
  return shown;
}

}  // namespace

CShellView* MakeVisualView(CChildFrame& frame) {
  auto& doc = dynamic_cast<ModelDocument&>(*frame.GetDocument());
  // A 32-bit depth buffer, or 24 bits where the display has none of 32.
  for (int depth : {32, 24}) {
    const wxGLAttributes attributes = Attributes(depth);
    if (!DisplaySupported(attributes)) continue;
    auto* window = new CVisualWindow(frame, doc, attributes, depth);
    if (window->HasContext()) return window;
    delete window;
    return Unavailable(frame, IDS_VISUAL_NO_CONTEXT);
  }
  return Unavailable(frame, IDS_VISUAL_NO_PIXEL_FORMAT);
}

}  // namespace galv::ui

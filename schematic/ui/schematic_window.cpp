#include "schematic/ui/schematic_window.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "windowkit/child_frame.h"
#include "windowkit/file_dialogs.h"
#include "windowkit/view_bars.h"
#include "windowkit/window_shell.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/resources/command_ids.h"
#include "schematic/ui/wx_schematic_canvas.h"

namespace galv::ui {

namespace {

IViewBars* Bars() { return WindowShell().ViewBars(); }

}  // namespace

CSchematicWindow::CSchematicWindow(CChildFrame& frame, CGalvwinDoc& doc)
    : SchematicViewHolder(doc),
      // Made as large as the frame: scroll bars squeezed into a tiny window upset the toolkit.
      wxWindow(&frame, wxID_ANY, wxDefaultPosition, frame.GetClientSize(),
               wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      CShellView(IDR_SCHEMATIC) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Both bars always: the window of the world scrolls over the network's bounds either way.
  AlwaysShowScrollbars(true, true);
  RegisterDocumentView(*schematicView);
  schematicView->SetWindow(this);
  Bind(wxEVT_PAINT, &CSchematicWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &CSchematicWindow::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &CSchematicWindow::OnMouseWheel, this);
  Bind(wxEVT_MOTION, &CSchematicWindow::OnMotion, this);
  for (const auto& type :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
        wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
        wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, &CSchematicWindow::OnScrollWin, this);
  Bind(wxEVT_MENU, &CSchematicWindow::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &CSchematicWindow::OnUpdateUI, this);
  Bind(wxEVT_CHOICE, &CSchematicWindow::OnLevelChoice, this, WxId(IDC_LEVEL_GROUP_COMBO));
}

CSchematicWindow::~CSchematicWindow() { schematicView->SetWindow(nullptr); }

bool CSchematicWindow::ShowsResultBar() const { return MainFrame().IsSorvaEnabled(); }

void CSchematicWindow::OnInitialUpdate() {
  const wxSize size = GetClientSize();
  schematicView->OnClientResized(size.GetWidth(), size.GetHeight());
  schematicView->OnInitialUpdate();
}

void CSchematicWindow::OnActivateView(bool active) {
  CShellView::OnActivateView(active);
  if (active) schematicView->FillLevelCombo();
}

// ---- what the view asks ----------------------------------------------------------------------

void CSchematicWindow::Invalidate() {
  backingValid_ = false;
  Refresh(false);
}

void CSchematicWindow::SetScrollThumbs(int horizontal, int vertical) {
  // Not before the window has its size: the toolkit cannot lay bars out in a sliver.
  const wxSize size = GetSize();
  if (size.GetWidth() < 64 || size.GetHeight() < 64) return;
  SetScrollbar(wxHORIZONTAL, horizontal, 1, 1001);
  SetScrollbar(wxVERTICAL, vertical, 1, 1001);
}

void CSchematicWindow::SetCaption(const std::string& caption) {
  SetFrameCaption(wxString::FromUTF8(caption));
}

void CSchematicWindow::FillLevelList(const std::vector<std::string>& entries, int selection) {
  if (IViewBars* frame = Bars()) frame->FillSchematicGroupCombo(entries, selection);
}

int CSchematicWindow::GetLevelSelection() {
  IViewBars* frame = Bars();
  return frame != nullptr ? frame->GetSchematicGroupSel() : -1;
}

int CSchematicWindow::GetResultParamSelection() {
  IViewBars* frame = Bars();
  return frame != nullptr ? frame->GetSchematicResultParamSel() : 0;
}

void CSchematicWindow::SetResultMode(int mode) {
  if (IViewBars* frame = Bars()) frame->SetSchematicResultMode(mode);
}

void CSchematicWindow::FillTimeSteps(int count, int step) {
  if (IViewBars* frame = Bars()) frame->FillSchematicTimeSteps(count, step);
}

bool CSchematicWindow::AskFilePath(const std::string& title, const std::string& filter,
                                   const std::string& extension, bool save,
                                   std::filesystem::path& path) {
  FilePrompt prompt{title, filter, extension, save};
  prompt.confirmReplace = save;
  return WindowShell().PromptForFile(prompt, path);
}

// ---- painting --------------------------------------------------------------------------------

const wxBitmap& CSchematicWindow::GetPicture() {
  RenderBacking();
  return backing_;
}

void CSchematicWindow::RenderBacking() {
  const wxSize size = GetClientSize();
  if (size.GetWidth() <= 0 || size.GetHeight() <= 0) return;
  if (backingValid_ && backing_.IsOk() && backing_.GetSize() == size) return;
  if (!backing_.IsOk() || backing_.GetSize() != size) backing_.Create(size);
  wxMemoryDC dc(backing_);
  WxSchematicCanvas canvas(dc, DeviceRect{0, 0, size.GetWidth(), size.GetHeight()});
  schematicView->Paint(canvas);
  backingValid_ = true;
}

void CSchematicWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  RenderBacking();
  // What moves over the drawing (bands, drags) is drawn over this copy, never into it.
  if (backing_.IsOk()) dc.DrawBitmap(backing_, 0, 0);
}

void CSchematicWindow::OnSize(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  schematicView->OnClientResized(size.GetWidth(), size.GetHeight());
  backingValid_ = false;
  Refresh(false);
  event.Skip();
}

// ---- pointer and scroll bars -----------------------------------------------------------------

void CSchematicWindow::OnScrollWin(wxScrollWinEvent& event) {
  using Request = SchematicGeometry::ScrollRequest;
  const wxEventType type = event.GetEventType();
  const bool vertical = event.GetOrientation() == wxVERTICAL;
  // Dragging the thumb moves nothing until it is let go.
  if (type == wxEVT_SCROLLWIN_THUMBTRACK) return;
  Request request = Request::Thumb;
  if (type == wxEVT_SCROLLWIN_TOP) request = Request::Top;
  if (type == wxEVT_SCROLLWIN_BOTTOM) request = Request::Bottom;
  if (type == wxEVT_SCROLLWIN_LINEUP) request = Request::LineUp;
  if (type == wxEVT_SCROLLWIN_LINEDOWN) request = Request::LineDown;
  if (type == wxEVT_SCROLLWIN_PAGEUP) request = Request::PageUp;
  if (type == wxEVT_SCROLLWIN_PAGEDOWN) request = Request::PageDown;
  schematicView->OnScroll(vertical, request, event.GetPosition());
}

void CSchematicWindow::OnMouseWheel(wxMouseEvent& event) {
  schematicView->OnMouseWheel(event.GetWheelRotation(),
                              ModifierKeys{event.ShiftDown(), event.ControlDown()});
}

void CSchematicWindow::OnMotion(wxMouseEvent& event) {
  schematicView->ShowCoordinates(DevicePoint{event.GetX(), event.GetY()});
  event.Skip();
}

// ---- commands --------------------------------------------------------------------------------

unsigned CSchematicWindow::CommandOf(int windowId) const {
  // Ids from 32768 on reach the window without their top bit; lower ids as they are.
  const unsigned candidates[] = {static_cast<unsigned>(windowId) | 0x8000u,
                                 static_cast<unsigned>(windowId)};
  for (unsigned id : candidates) {
    if (WxId(id) != windowId) continue;
    SchematicCommandState state;
    if (schematicView->OnUpdateCommand(id, state)) return id;
  }
  return 0;
}

void CSchematicWindow::OnMenu(wxCommandEvent& event) {
  const unsigned id = CommandOf(event.GetId());
  if (id == 0 || !schematicView->OnCommand(id)) event.Skip();
}

void CSchematicWindow::OnUpdateUI(wxUpdateUIEvent& event) {
  const unsigned id = CommandOf(event.GetId());
  SchematicCommandState state;
  if (id == 0 || !schematicView->OnUpdateCommand(id, state)) {
    event.Skip();
    return;
  }
  event.Enable(state.enabled);
  if (state.checked) event.Check(*state.checked);
}

void CSchematicWindow::OnLevelChoice(wxCommandEvent&) { schematicView->OnLevelChanged(); }

CShellView* MakeSchematicView(CChildFrame& frame) {
  auto& doc = dynamic_cast<CGalvwinDoc&>(*frame.GetDocument());
  return new CSchematicWindow(frame, doc);
}

}  // namespace galv::ui

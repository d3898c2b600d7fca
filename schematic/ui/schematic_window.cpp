#include "schematic/ui/schematic_window.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dataobj.h>
#include <wx/region.h>

#include "windowkit/child_frame.h"
#include "windowkit/file_dialogs.h"
#include "windowkit/view_bars.h"
#include "windowkit/view_command.h"
#include "windowkit/window_shell.h"
#include "windowkit/wx_ids.h"
#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "schematic/ui/view_command_ids.h"
#include "schematic/ui/schematic_picture.h"
#include "schematic/ui/schematic_printout.h"
#include "schematic/ui/wx_schematic_canvas.h"

namespace galv::ui {

namespace {

// The commands the window answers itself, always enabled.
constexpr unsigned kWindowCommands[] = {ID_EDIT_COPY, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                                        ID_FILE_PAGE_SETUP};

}  // namespace

CSchematicWindow::CSchematicWindow(CChildFrame& frame, ModelDocument& doc)
    : SchematicViewHolder(doc),
      // Made as large as the frame: scroll bars squeezed into a tiny window upset the toolkit.
      wxWindow(&frame, wxID_ANY, wxDefaultPosition, frame.GetClientSize(),
               wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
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
  editInput_ = std::make_unique<SchematicEditInput>(
      *this, schematicView->Editor(), [this](ISchematicOverlay* overlay) { SetOverlay(overlay); });
  BindFireResultBar();
}

CSchematicWindow::~CSchematicWindow() {
  editInput_.reset();
  schematicView->SetWindow(nullptr);
}

bool CSchematicWindow::ShowsResultBar() const { return MainFrame().IsSorvaEnabled(); }

void CSchematicWindow::OnInitialUpdate() {
  const wxSize size = GetClientSize();
  // A model that answers no read ends the first update with the database's error: the window
  // being made is given up (app/doc_template.cpp), not left without its records and settings.
  schematicView->OnClientResized(size.GetWidth(), size.GetHeight());
  schematicView->OnInitialUpdate();
}

void CSchematicWindow::OnActivateView(bool active) {
  CShellView::OnActivateView(active);
  if (!active) return;
  // Brought forward while the model answers no read, the window keeps its bars as they were:
  // the action that met the fault has said so.
  RunQuietly([&] {
    schematicView->Display().ShowParameterStatus();
    schematicView->GroupSelection().FillLevelCombo();
    // The bar is shared by every schematic: it shows this view's fire results.
    schematicView->FireBrowsing().ShowFireResultBar();
  });
}

// ---- what the view asks ----------------------------------------------------------------------

void CSchematicWindow::Invalidate() {
  backingValid_ = false;
  onlyMoved_ = false;
  stagedShown_ = false;
  Refresh(false);
}

void CSchematicWindow::InvalidateMoved() {
  // A move after another change still paints everything.
  if (backingValid_) onlyMoved_ = true;
  backingValid_ = false;
  stagedShown_ = false;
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
  if (IViewBars* frame = ShellViewBars()) frame->FillSchematicGroupCombo(entries, selection);
}

int CSchematicWindow::GetLevelSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetSchematicGroupSel() : -1;
}

int CSchematicWindow::GetResultParamSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetSchematicResultParamSel() : 0;
}

void CSchematicWindow::SetResultMode(int mode) {
  if (IViewBars* frame = ShellViewBars()) frame->SetSchematicResultMode(mode);
}

void CSchematicWindow::FillTimeSteps(int count, int step) {
  if (IViewBars* frame = ShellViewBars())
    frame->FillSchematicTimeSteps(count, step,
                                  GetSchematicView().GetDoc().Fire().ResultSteps().units);
}

bool CSchematicWindow::AskFilePath(const std::string& title, const std::string& filter,
                                   const std::string& extension, bool save,
                                   std::filesystem::path& path) {
  FilePrompt prompt{title, filter, extension, save};
  prompt.confirmReplace = save;
  return WindowShell().PromptForFile(prompt, path);
}

void CSchematicWindow::ToggleBar(unsigned barId) {
  if (IViewBars* frame = ShellViewBars()) frame->ToggleBar(barId);
}

bool CSchematicWindow::IsBarVisible(unsigned barId) {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr && frame->IsBarVisible(barId);
}

void CSchematicWindow::SetParameterStatus(const std::string& text) {
  if (IViewBars* frame = ShellViewBars()) frame->SetParameterStatusText(text);
}

// ---- painting --------------------------------------------------------------------------------

const wxBitmap& CSchematicWindow::GetPicture() {
  // A picture that cannot be painted anew (the model answers no read) is the one kept.
  RunQuietly([&] { RenderBacking(); });
  return ShownPicture();
}

const wxBitmap& CSchematicWindow::ShownPicture() const { return stagedShown_ ? staged_ : backing_; }

void CSchematicWindow::RenderBacking() {
  const wxSize size = GetClientSize();
  if (size.GetWidth() <= 0 || size.GetHeight() <= 0) return;
  const WorldTransform now = schematicView->Transform();
  if (schematicView->Marks().draggedJunction != -1) {
    RenderStaged(size, now);
    return;
  }
  stagedShown_ = false;
  if (backingValid_ && backing_.IsOk() && backing_.GetSize() == size && now == backingTransform_)
    return;
  const bool moved = onlyMoved_ && backing_.IsOk() && backing_.GetSize() == size;
  onlyMoved_ = false;
  if (!moved || !ScrollBacking(now)) {
    // Painted aside: a paint that cannot read the model (it raises the database's error) leaves
    // the picture as it was.
    RenderPicture(*schematicView, spare_, size, texts_);
    std::swap(backing_, spare_);
    ++pictureRenders_;
  }
  backingTransform_ = now;
  backingValid_ = true;
}

void CSchematicWindow::RenderStaged(const wxSize& size, const WorldTransform& now) {
  // While a junction is dragged, the picture of the rest is painted apart from the whole
  // picture, which stays for the drop: a drop that cannot be written, when the picture cannot be
  // painted anew either, shows the network as it was.
  if (stagedShown_ && staged_.IsOk() && staged_.GetSize() == size && now == stagedTransform_)
    return;
  RenderPicture(*schematicView, staged_, size, texts_);
  ++pictureRenders_;
  stagedTransform_ = now;
  stagedShown_ = true;
}

bool CSchematicWindow::ScrollBacking(const WorldTransform& now) {
  const WorldTransform& before = backingTransform_;
  if (now.Scale() != before.Scale()) return false;
  // The move in whole pixels: where a world point lies now less where it lay.
  const WorldPoint a = before.ToDeviceExact(0.0, 0.0), b = now.ToDeviceExact(0.0, 0.0);
  const int dx = static_cast<int>(std::lround(b.x - a.x));
  const int dy = static_cast<int>(std::lround(b.y - a.y));
  const wxSize size = backing_.GetSize();
  if (std::abs(dx) >= size.GetWidth() || std::abs(dy) >= size.GetHeight()) return false;
  if (dx == 0 && dy == 0) return true;
  if (!spare_.IsOk() || spare_.GetSize() != size) spare_.Create(size, 24);
  {
    wxMemoryDC dc(spare_);
    dc.DrawBitmap(backing_, dx, dy);
  }
  std::swap(backing_, spare_);
  // The strips that came into view: beside the picture moved, and above or below it.
  wxRegion exposed;
  if (dx > 0) exposed.Union(0, 0, dx, size.GetHeight());
  if (dx < 0) exposed.Union(size.GetWidth() + dx, 0, -dx, size.GetHeight());
  if (dy > 0) exposed.Union(0, 0, size.GetWidth(), dy);
  if (dy < 0) exposed.Union(0, size.GetHeight() + dy, size.GetWidth(), -dy);
  try {
    RenderExposed(*schematicView, backing_, exposed, before, texts_);
  } catch (const CDaoException&) {
    // The strip could not be painted: the picture as it was, where it was.
    std::swap(backing_, spare_);
    throw;
  }
  return true;
}

void CSchematicWindow::SetOverlay(ISchematicOverlay* overlay) {
  overlay_ = overlay;
  RefreshOverlay();
}

void CSchematicWindow::RefreshOverlay() { Refresh(false); }

void CSchematicWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  // A picture that cannot be painted anew (the model answers no read) stays as it was, and the
  // paint says nothing of it: the action that met the fault has said so.
  RunQuietly([&] { RenderBacking(); });
  // What moves over the drawing is drawn over this copy, never into it.
  ComposeFrame(dc, ShownPicture(), overlay_, schematicView->Transform());
}

void CSchematicWindow::OnSize(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  RunQuietly([&] { schematicView->OnClientResized(size.GetWidth(), size.GetHeight()); });
  // The picture kept stands while the window has the size and the view of the world it was drawn
  // at (a page hidden while other bars gave it another size, then shown again).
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
  RunUserAction(
      [&] { schematicView->Navigation().OnScroll(vertical, request, event.GetPosition()); });
}

void CSchematicWindow::OnMouseWheel(wxMouseEvent& event) {
  RunUserAction([&] {
    schematicView->Navigation().OnMouseWheel(event.GetWheelRotation(),
                                             ModifierKeys{event.ShiftDown(), event.ControlDown()});
  });
}

void CSchematicWindow::OnMotion(wxMouseEvent& event) {
  // Every move of the pointer: nothing the user asked for at that moment.
  RunQuietly([&] {
    schematicView->Navigation().ShowCoordinates(DevicePoint{event.GetX(), event.GetY()});
  });
  event.Skip();
}

// ---- commands --------------------------------------------------------------------------------

unsigned CSchematicWindow::CommandOf(int windowId) const {
  return ViewCommandOf(windowId, [&](unsigned id) {
    SchematicCommandState state;
    return schematicView->OnUpdateCommand(id, state);
  });
}

unsigned CSchematicWindow::WindowCommandOf(int windowId) const {
  for (unsigned id : kWindowCommands)
    if (WxId(id) == windowId) return id;
  return 0;
}

void CSchematicWindow::OnMenu(wxCommandEvent& event) {
  // A print tells for itself what it could not read.
  switch (WindowCommandOf(event.GetId())) {
    case ID_FILE_PRINT: RunUserAction([&] { RunPrint(this); }); return;
    case ID_FILE_PRINT_PREVIEW: RunUserAction([&] { ShowPreview(this); }); return;
    default: break;
  }
  RunViewCommand(*this, event, [&] {
    switch (WindowCommandOf(event.GetId())) {
      case ID_EDIT_COPY: CopyToClipboard(); return;
      case ID_FILE_PAGE_SETUP: schematicView->Printing().OnFilePageSetup(); return;
      default: break;
    }
    const unsigned id = CommandOf(event.GetId());
    if (id == 0 || !schematicView->OnCommand(id)) event.Skip();
  });
}

void CSchematicWindow::OnUpdateUI(wxUpdateUIEvent& event) {
  // An item menu's items keep the state the editor gave them as it opened.
  if (editInput_ && editInput_->ShowsInItemMenu(event.GetId())) {
    event.Skip();
    return;
  }
  if (WindowCommandOf(event.GetId()) != 0) {
    event.Enable(true);
    return;
  }
  // A state that cannot be read leaves the item as it was.
  RunQuietly([&] {
    const unsigned id = CommandOf(event.GetId());
    SchematicCommandState state;
    if (id == 0 || !schematicView->OnUpdateCommand(id, state)) {
      event.Skip();
      return;
    }
    event.Enable(state.enabled);
    if (state.checked) event.Check(*state.checked);
    if (state.text) event.SetText(wxString::FromUTF8(*state.text));
  });
}

// ---- copying and printing ------------------------------------------------------------------

void CSchematicWindow::CopyToClipboard() {
  const wxBitmap& picture = GetPicture();
  if (!picture.IsOk() || !wxTheClipboard->Open()) return;
  // A copy of its own: the clipboard keeps it, the window goes on painting its picture.
  wxTheClipboard->SetData(new wxBitmapDataObject(picture.GetSubBitmap(wxRect(picture.GetSize()))));
  wxTheClipboard->Close();
}

wxString CSchematicWindow::PrintTitle() const {
  return wxString::FromUTF8(schematicView->GetCaption());
}

wxPrintDialogData CSchematicWindow::ReadPrintJob() {
  schematicView->Printing().LoadPageSetup();
  return SchematicPrintJob(*schematicView);
}

void CSchematicWindow::OfferPages(wxPrintDialogData& job) {
  job.EnablePageNumbers(false);
  job.EnableSelection(true);
  job.SetSelection(true);
}

std::optional<bool> CSchematicWindow::PageTurn() const { return SchematicPageTurn(*schematicView); }

std::unique_ptr<DocumentPrintout> CSchematicWindow::PrintoutFor(wxPrintDialogData& job) {
  // Everything chosen in the print dialog (not the selection, which the preview always shows):
  // the view is zoomed to the whole network first, and the screen shows it so afterwards.
  if (!job.GetSelection()) schematicView->OnZoomReset();
  return std::make_unique<SchematicPrintout>(*schematicView, job.GetPrintData().GetColour());
}

void CSchematicWindow::OnLevelChoice(wxCommandEvent&) {
  RunUserAction([&] { schematicView->GroupSelection().OnLevelChanged(); });
}

CShellView* MakeSchematicView(CChildFrame& frame) {
  auto& doc = dynamic_cast<ModelDocument&>(*frame.GetDocument());
  return new CSchematicWindow(frame, doc);
}

}  // namespace galv::ui

#include "tableviews/ui/model_view_window.h"

#include <wx/panel.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "windowkit/child_frame.h"
#include "windowkit/print_job.h"
#include "windowkit/resource_ui.h"
#include "windowkit/view_command.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/model_report_printout.h"

namespace galv::ui {

namespace cmd = grid_commands;
namespace ids = model_view_ids;

namespace {

// The commands the window answers: the form's and printing.
constexpr unsigned kCommands[] = {
    ID_EXECUTE_SIMULATION,   ID_COMMENTS,    ID_REVERSE_NEGATIVE_BRANCHES,
    cmd::kPageSetup,         cmd::kEditUndo, cmd::kEditRedo,
    cmd::kIndicatorModified, cmd::kPrint,    cmd::kPrintPreview};

}  // namespace

CModelViewWindow::CModelViewWindow(CChildFrame& frame, CGalvwinDoc& doc)
    : ModelViewHolder(doc),
      wxScrolledWindow(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL),
      CShellView(IDR_MODELTYPE) {
  RegisterDocumentView(*formView);
  form_ = LoadPanelLayout(this, ids::IDD_MODEL_VIEW);
  if (form_ != nullptr) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(form_, 1, wxEXPAND);
    SetSizer(sizer);
    controls_ = std::make_unique<CFormControls>(*form_, *formView, [this] { Sync(); });
    // A store on a focus change may show a message: it waits until the focus has moved.
    controls_->DeferFocusReports();
    controls_->BindControls();
  }
  SetScrollRate(10, 10);
  formView->SetShowHandler([this] { ShowModelChanges(); });
  formView->SetButtonCommandHandler([this](unsigned command) { RunFormButton(command); });
  Bind(wxEVT_MENU, &CModelViewWindow::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &CModelViewWindow::OnUpdateUI, this);
}

CModelViewWindow::~CModelViewWindow() {
  formView->SetShowHandler(nullptr);
  formView->SetButtonCommandHandler(nullptr);
}

bool CModelViewWindow::ShowsResultBar() const { return MainFrame().IsSorvaEnabled(); }

void CModelViewWindow::OnInitialUpdate() {
  formView->OnInitialUpdate();
  Sync();
  FitFrame();
  // The bold headings measure their text only once the window system has shown them.
  CallAfter([this] { FitFrame(); });
}

bool CModelViewWindow::StoreBeforeCommand() {
  if (formView->GetDocument() == nullptr) return true;
  // A store the model cannot write says so once for the command: Exit's and Close's own store
  // before their question is part of the same action, and says nothing more.
  const bool stored = formView->StoreBeforeCommand();
  // The user mends a refused value where it was typed. A store the database refused (a working
  // copy that cannot be written) has nothing to mend there: the window the user chose comes
  // forward (brought back, the form stored again at each click, and said so, for ever).
  if (!stored && formView->RefusedValue())
    if (CChildFrame* frame = GetFrame()) frame->Activate();
  Sync();
  return stored;
}

void CModelViewWindow::OnActivateView(bool active) {
  CShellView::OnActivateView(active);
  if (active) {
    if (changesUnshown_) Sync();
    return;
  }
  CallAfter([this] {
    // Only when another window of the program is forward: not while the form's frame stays so
    // (a dialog over it) nor once it closes with its document.
    CChildFrame* frame = GetFrame();
    if (frame == nullptr || frame->GetDocument() == nullptr) return;
    if (frame->GetMDIParent() != nullptr && frame->GetMDIParent()->GetActiveChild() == frame)
      return;
    // The road that brought the other window forward (a tab, a key, a command) stored the form
    // on its way: what it could not store is not stored again, and said again, over the other
    // window, until the user types again. One action, one notice.
    if (formView->IsUnwritten()) return;
    // Part of the user's choice of the other window: a store the database refuses says so once.
    FaultReportAction action;
    StoreBeforeCommand();
  });
}

void CModelViewWindow::FitFrame() {
  if (GetSizer() == nullptr) return;
  // Each text keeps the room it was given, measured in its own font when the layout was
  // loaded, and takes the toolkit's own measure where that is larger (once the window has been
  // shown the toolkit rounds a text's width up to the pixel).
  for (wxWindow* child : form_->GetChildren()) {
    if (dynamic_cast<wxStaticText*>(child) == nullptr) continue;
    const wxSize given = child->GetMinSize();
    child->SetMinSize(wxDefaultSize);
    child->InvalidateBestSize();
    wxSize room = child->GetBestSize();
    room.IncTo(given);
    child->SetMinSize(room);
  }
  form_->Layout();
  FitInside();
  if (CChildFrame* frame = GetFrame()) frame->SetClientSize(GetSizer()->GetMinSize());
}

void CModelViewWindow::ShowModelChanges() {
  if (IsShownOnScreen()) {
    Sync();
    return;
  }
  changesUnshown_ = true;
  if (!formView->Caption().empty()) SetFrameCaption(wxString::FromUTF8(formView->Caption()));
}

void CModelViewWindow::Sync() {
  if (controls_ == nullptr) return;
  changesUnshown_ = false;
  if (controls_->ShowChanges()) form_->Layout();
  if (!formView->Caption().empty()) SetFrameCaption(wxString::FromUTF8(formView->Caption()));
  controls_->ApplyFocusRequest();
}

unsigned CModelViewWindow::CommandOf(int windowId) const {
  for (unsigned id : kCommands)
    if (WxId(id) == windowId) return id;
  return 0;
}

void CModelViewWindow::OnMenu(wxCommandEvent& event) {
  const unsigned id = CommandOf(event.GetId());
  switch (id) {
    case 0: event.Skip(); return;
    case cmd::kPrint: RunPrint(this); return;
    case cmd::kPrintPreview: ShowPreview(this); return;
    default: {
      // The form's own commands take every window's road: one that cannot be written says which
      // command was not done, and where.
      bool handled = true;
      RunViewCommand(*this, event, [&] { handled = formView->OnCommand(id); });
      if (!handled) event.Skip();
      Sync();
      return;
    }
  }
}

void CModelViewWindow::RunFormButton(unsigned command) {
  CChildFrame* frame = GetFrame();
  if (frame == nullptr) return;
  // As if chosen from the frame's menu bar: the frame stores the form first, and the command is
  // named by its menu item.
  wxCommandEvent chosen(wxEVT_MENU, WxId(command));
  chosen.SetEventObject(frame);
  frame->ProcessWindowEvent(chosen);
}

void CModelViewWindow::OnUpdateUI(wxUpdateUIEvent& event) {
  const unsigned id = CommandOf(event.GetId());
  if (id == cmd::kPrint || id == cmd::kPrintPreview) {
    event.Enable(true);
    return;
  }
  CommandState state;
  if (id == 0 || !formView->OnUpdateCommand(id, state)) {
    event.Skip();
    return;
  }
  event.Enable(state.enabled);
  if (state.text) event.SetText(wxString::FromUTF8(*state.text));
  if (state.checked) event.Check(*state.checked);
}

std::optional<bool> CModelViewWindow::PageTurn() const {
  // The form's page setup turns every print: landscape when it says so, else portrait.
  return formView->m_nLandscape != 0;
}

wxString CModelViewWindow::PrintTitle() const {
  return wxString::FromUTF8(formView->GetDoc().GetTitle());
}

wxPrintDialogData CModelViewWindow::ReadPrintJob() {
  formView->ApplyPrintSettings();
  return PrintJobFrom(PageTurn());
}

void CModelViewWindow::OfferPages(wxPrintDialogData& job) { job.EnablePageNumbers(false); }

std::unique_ptr<DocumentPrintout> CModelViewWindow::PrintoutFor(wxPrintDialogData&) {
  return std::make_unique<ModelReportPrintout>(*formView);
}

CShellView* MakeModelView(CChildFrame& frame) {
  auto& doc = dynamic_cast<CGalvwinDoc&>(*frame.GetDocument());
  return new CModelViewWindow(frame, doc);
}

}  // namespace galv::ui

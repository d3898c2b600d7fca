#include "windowkit/window_print.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/print.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "platform/dao/default_stores.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "windowkit/document_printout.h"
#include "windowkit/print_job.h"
#include "windowkit/run_when_mapped.h"

namespace galv {

namespace {

// The application's top window for a scope: the parent of the program's messages and dialogs.
class TopWindowFor {
 public:
  explicit TopWindowFor(wxWindow* window) : before_(wxTheApp->GetTopWindow()) {
    wxTheApp->SetTopWindow(window);
  }
  ~TopWindowFor() { wxTheApp->SetTopWindow(before_); }
  TopWindowFor(const TopWindowFor&) = delete;
  TopWindowFor& operator=(const TopWindowFor&) = delete;

 private:
  wxWindow* before_;
};

// The preview's page field as wide as the number of its last page takes, and five digits at
// least, with the room a text field takes around its text: the toolkit's field was as wide as
// the text "99999" alone, which left the last digit of page 7830 out of sight ("783").
void FitPageField(wxPreviewControlBar& bar, int lastPage) {
  auto* field = dynamic_cast<wxTextCtrl*>(bar.FindWindow(wxID_PREVIEW_GOTO));
  if (field == nullptr) return;
  const std::size_t digits = std::max<std::size_t>(5, std::to_string(std::max(lastPage, 0)).size());
  const int width = field->GetSizeFromText(wxString(digits, '9')).GetWidth();
  if (field->GetMinSize().GetWidth() >= width) return;
  field->SetMinSize(wxSize(width, -1));
  bar.Layout();
}

// A print preview of a document printout whose Print (its printer button, Enter on its page) is
// the window's own print, run as the user's action above the preview.
class DocumentPrintPreview : public wxPrintPreview {
 public:
  DocumentPrintPreview(DocumentPrintout* shown, std::function<bool(wxWindow*)> print,
                       wxPrintDialogData* job)
      : wxPrintPreview(shown, nullptr, job), print_(std::move(print)) {}

  // Once a page is drawn the preview knows its last page.
  bool PaintPage(wxPreviewCanvas* canvas, wxDC& dc) override {
    const bool painted = wxPrintPreview::PaintPage(canvas, dc);
    if (auto* frame = dynamic_cast<wxPreviewFrame*>(GetFrame()))
      if (wxPreviewControlBar* bar = frame->GetControlBar()) FitPageField(*bar, GetMaxPage());
    return painted;
  }

  bool Print(bool) override {
    bool printed = false;
    {
      FaultReportAction action;
      // What the print says (a file it cannot write, a model it cannot read) shows over the
      // preview, which stays over the main frame: the messages' parent is the application's top
      // window, the preview while it prints.
      const TopWindowFor over(GetFrame());
      printed = print_(GetFrame());
    }
    // The print dialog and the messages gave the focus away as they closed, to the main frame
    // behind the preview (disabled while it is open, so that its keys did nothing): the preview
    // takes it back, whatever came of the print, so that its keys (Escape) reach it.
    if (wxFrame* frame = GetFrame()) {
      frame->Raise();
      if (wxWindow* page = GetCanvas()) page->SetFocus();
    }
    return printed;
  }

 private:
  std::function<bool(wxWindow*)> print_;
  // Its pages read the model each time they are drawn: the defaults they read wait as long as it
  // is open, and are stored as it goes (platform/dao/default_stores.h).
  DefaultStoresWait defaultsWait_;
};

// The preview's frame, with the printer button in its control bar: the toolkit's frame offers it
// only for a printout of the preview's own, which the window's print makes no use of.
class DocumentPreviewFrame : public wxPreviewFrame {
 public:
  using wxPreviewFrame::wxPreviewFrame;

  void CreateControlBar() override {
    m_controlBar =
        new wxPreviewControlBar(m_printPreview, wxPREVIEW_DEFAULT | wxPREVIEW_PRINT, this);
    m_controlBar->CreateButtons();
    FitPageField(*m_controlBar, m_printPreview->GetMaxPage());
  }
};

// Where the preview opens: over the owner's frame, as large as most of the screen that frame is
// on, and whole within the part of that screen windows may take (the toolkit's frame of no size
// is left to the window manager to place, which put it at the screen's edge or below it).
void PlacePreview(wxFrame& preview, wxWindow* owner) {
  const int found = owner != nullptr ? wxDisplay::GetFromWindow(owner) : wxNOT_FOUND;
  const wxRect area = wxDisplay(found != wxNOT_FOUND ? found : 0).GetClientArea();
  const wxSize size(area.width * 4 / 5, area.height * 4 / 5);
  const wxRect over = owner != nullptr ? owner->GetScreenRect() : area;
  wxPoint at(over.x + (over.width - size.x) / 2, over.y + (over.height - size.y) / 2);
  at.x = std::clamp(at.x, area.x, area.x + area.width - size.x);
  at.y = std::clamp(at.y, area.y, area.y + area.height - size.y);
  preview.SetSize(wxRect(at, size));
}

}  // namespace

WindowPrint::~WindowPrint() {
  // The preview draws from the view: it goes first.
  if (preview_) preview_->Destroy();
}

bool WindowPrint::ReadJob(wxPrintDialogData& job, bool forPreview) {
  if (!ReadyToPrint()) return false;
  if (!ReadPrintSetup(
          PrintTitle(), [&] { job = ReadPrintJob(); }, forPreview))
    return false;
  if (const unsigned nothing = NothingToPrint(); nothing != 0) {
    AfxMessageBox(nothing, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}

bool WindowPrint::RunPrint(wxWindow* parent) {
  // The defaults the print reads (the view's page setup row, settings the model lacks) are
  // stored once it is done: a model that cannot be written prints with them all the same.
  DefaultStoresWait defaultsWait;
  wxPrintDialogData job;
  if (!ReadJob(job, false)) return false;
  OfferPages(job);
  if (!AskPrintJob(parent, job)) return false;
  if (KeepsPrinterChoice()) KeepPrinterChoice(job.GetPrintData());
  TurnPrintJob(job, PageTurn());
  const std::unique_ptr<DocumentPrintout> printout = PrintoutFor(job);
  const bool printed = RunPrintJob(parent, *printout, job);
  AfterPrint();
  return printed;
}

void WindowPrint::ShowPreview(wxWindow* owner) {
  // As a print's; the preview keeps them waiting while it is open.
  DefaultStoresWait defaultsWait;
  wxPrintDialogData job;
  if (!ReadJob(job, true)) return;
  // The pages the print would offer first: the selection whenever it is offered.
  wxPrintDialogData offered(job);
  OfferPages(offered);
  std::unique_ptr<DocumentPrintout> shown = PrintoutFor(offered);
  // The pages shown are read before the preview asks for one; a printout that cannot be read
  // has said so, and there is no preview.
  if (!shown->ReadDocument(true)) return;
  const wxString title = shown->GetTitle();
  auto* preview = new DocumentPrintPreview(
      shown.release(), [this](wxWindow* parent) { return RunPrint(parent); }, &job);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  // One preview of the window at a time: the one before closes, and gives the windows back.
  if (preview_) preview_->Close(true);
  // Titled after the print job, as the print system names it.
  wxWindow* ownerFrame = wxGetTopLevelParent(owner);
  auto* frame = new DocumentPreviewFrame(preview, ownerFrame, title);
  frame->Initialize();
  PlacePreview(*frame, ownerFrame);
  frame->Show();
  // Every other window is disabled while the preview is open: it takes the focus, so that its
  // keys (Escape closes it) reach it, once the window system has it on the screen.
  RunWhenMapped(*frame, [shown = wxWeakRef<wxFrame>(frame),
                         canvas = wxWeakRef<wxWindow>(preview->GetCanvas())] {
    if (!shown) return;
    shown->Raise();
    if (canvas) canvas->SetFocus();
  });
  preview_ = frame;
}

}  // namespace galv

// The table window's printing: each job starts from the application's printer, turned as the
// view's page setup says when it chooses the orientation (TablePrintJob); the job is asked and
// printed as every window prints (windowkit/print_job.h), and the preview shows the same pages in
// a frame of its own titled after the job. The printout is the grid's unless the window makes
// another (MakePrintout).
#include <memory>

#include <wx/print.h>
#include <wx/printdlg.h>

#include "gridkit/ui/grid_printout.h"
#include "gridkit/ui/grid_window.h"
#include "gridkit/grid_view.h"
#include "platform/host/host.h"
#include "windowkit/print_job.h"

namespace galv::ui {

DocumentPrintout* CKTRGridWindow::MakePrintout(CKTRGridView& view, bool) {
  return new GridPrintout(view);
}

bool CKTRGridWindow::ReadTablePrintJob(CKTRGridView& view, wxPrintDialogData& job) {
  return ReadPrintSetup(ToWx(view.TableDocument().Document().GetTitle()),
                        [&] { job = TablePrintJob(view); });
}

void CKTRGridWindow::Print() {
  CKTRGridView* view = TableView();
  if (view == nullptr || !view->StoreCurrentCell()) return;
  wxPrintDialogData job;
  if (!ReadTablePrintJob(*view, job)) return;
  const bool selection = OffersPrintSelection(*view);
  job.EnableSelection(selection);
  job.SetSelection(selection);
  if (const unsigned nothing = NothingToPrint(*view); nothing != 0) {
    AfxMessageBox(nothing, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!AskPrintJob(this, job)) return;
  // The printer and paper chosen are kept for the next print; the orientation is the view's,
  // whatever the dialog said, when its page setup chooses one.
  KeepPrinterChoice(job.GetPrintData());
  TurnPrintJob(job, TablePageTurn(*view));
  std::unique_ptr<DocumentPrintout> printout(MakePrintout(*view, selection && job.GetSelection()));
  RunPrintJob(this, *printout, job);
}

void CKTRGridWindow::PrintPreview() {
  CKTRGridView* view = TableView();
  if (view == nullptr || !view->StoreCurrentCell()) return;
  wxPrintDialogData data;
  if (!ReadTablePrintJob(*view, data)) return;
  const bool selection = OffersPrintSelection(*view);
  ShowPrintPreview(this, MakePrintout(*view, selection), MakePrintout(*view, selection), data);
}

void ShowPrintPreview(wxWindow* owner, DocumentPrintout* shown, DocumentPrintout* printed,
                      wxPrintDialogData& data) {
  // The pages shown are read before the preview asks for one; a printout that cannot be read
  // has said so, and there is no preview. The one printed is read when its Print is chosen.
  if (!shown->ReadDocument()) {
    delete shown;
    delete printed;
    return;
  }
  auto* preview = new DocumentPrintPreview(shown, printed, &data);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  // Titled after the print job, as the print system names it.
  auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(owner), shown->GetTitle());
  frame->Initialize();
  frame->Show();
}

}  // namespace galv::ui

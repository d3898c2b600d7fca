// The table window's printing: the view's page setup decides the orientation of each job
// (TablePrintJob), and the preview shows the same pages in a frame of its own.
#include <wx/print.h>
#include <wx/printdlg.h>

#include "tableviews/grid_printout.h"
#include "tableviews/grid_window.h"
#include "tableviews/model/grid_view.h"

namespace galv::ui {

void CKTRGridWindow::Print() {
  CKTRGridView* view = TableView();
  if (view == nullptr || !view->StoreCurrentCell()) return;
  wxPrintDialogData data = TablePrintJob(*view);
  wxPrintDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return;
  // The printer and paper chosen are kept for the next print; the orientation is the view's,
  // whatever the dialog said.
  wxPrintDialogData chosen = dialog.GetPrintDialogData();
  TablePrintData() = chosen.GetPrintData();
  chosen.GetPrintData().SetOrientation(view->GetPrintMetrics().landscape ? wxLANDSCAPE
                                                                          : wxPORTRAIT);
  wxPrinter printer(&chosen);
  GridPrintout printout(*view);
  printer.Print(this, &printout, false);
}

void CKTRGridWindow::PrintPreview() {
  CKTRGridView* view = TableView();
  if (view == nullptr || !view->StoreCurrentCell()) return;
  wxPrintDialogData data = TablePrintJob(*view);
  ShowPrintPreview(this, new GridPrintout(*view), new GridPrintout(*view), data);
}

void ShowPrintPreview(wxWindow* owner, wxPrintout* shown, wxPrintout* printed,
                      wxPrintDialogData& data) {
  auto* preview = new wxPrintPreview(shown, printed, &data);
  if (!preview->IsOk()) {
    delete preview;
    return;
  }
  auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(owner), owner->GetName());
  frame->Initialize();
  frame->Show();
}

}  // namespace galv::ui

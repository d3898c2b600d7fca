// The table window's printing, as every window prints (windowkit/window_print.h): the cell typed
// is stored first, each job starts from the application's printer, turned as the view's page
// setup says (TablePrintJob), and offers the selection where the view offers one. The printout
// is the grid's unless the window makes another (MakePrintout).
#include <memory>

#include <wx/print.h>

#include "gridkit/ui/grid_printout.h"
#include "gridkit/ui/grid_window.h"
#include "gridkit/grid_view.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

DocumentPrintout* CKTRGridWindow::MakePrintout(CKTRGridView& view, bool) {
  return new GridPrintout(view);
}

bool CKTRGridWindow::ReadyToPrint() { return TableView()->StoreCurrentCell(); }

wxString CKTRGridWindow::PrintTitle() const {
  return ToWx(TableView()->TableDocument().Document().GetTitle());
}

wxPrintDialogData CKTRGridWindow::ReadPrintJob() { return TablePrintJob(*TableView()); }

void CKTRGridWindow::OfferPages(wxPrintDialogData& job) {
  const bool selection = OffersPrintSelection(*TableView());
  job.EnableSelection(selection);
  job.SetSelection(selection);
}

std::optional<bool> CKTRGridWindow::PageTurn() const { return TablePageTurn(*TableView()); }

std::unique_ptr<DocumentPrintout> CKTRGridWindow::PrintoutFor(wxPrintDialogData& job) {
  return std::unique_ptr<DocumentPrintout>(
      MakePrintout(*TableView(), job.GetEnableSelection() && job.GetSelection()));
}

}  // namespace galv::ui

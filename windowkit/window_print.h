#pragma once
// The print of a window that prints (the tables, the model information, the schematic), one job
// on every road the user takes to it: File > Print and its key, and the print preview's own
// Print (its printer button, Enter on its page), which runs the window's print as File > Print
// runs it:
//
//     ReadyToPrint()                      // what is typed stored; else nothing
//     job = ReadPrintJob()                // the view's page setup read: a model that cannot be
//                                         // read is refused, once (ReadPrintSetup)
//     NothingToPrint()                    // a report without a page says so, and no more
//     OfferPages(job)                     // the selection, the page numbers the dialog offers
//     AskPrintJob(parent, job)            // the toolkit's print dialog
//     KeepPrinterChoice(...)              // where the window keeps it (KeepsPrinterChoice)
//     TurnPrintJob(job, PageTurn())       // the view's orientation over the dialog's
//     RunPrintJob(parent, PrintoutFor(job), job)
//
// So every road prints with the printer and paper of File > Print Setup (or the view's own
// printer) and the view's orientation, into a file only whole (a failed write leaves the file
// there as it was and says "Nothing was printed: ..." with the system's reason; print_job.h),
// and refuses a report without a page before it asks for a printer. What a print from the preview
// says shows over the preview. The preview is set up the same way up to NothingToPrint: a report
// without a page is not previewed, in the same words, and a model that cannot be read says the
// preview was not shown; its pages are read before it shows (DocumentPrintout). It opens over the
// window's frame, whole on the screen, with the focus (Escape closes it), the other windows
// disabled while it is open; it takes the focus back after its own Print, whatever came of it
// (printed, cancelled in the print dialog, or refused with a message). The defaults a print or a
// preview reads where the model lacks them (the view's page setup row, a setting) are stored once
// the print is done, or as the preview goes (platform/dao/default_stores.h).
//
// Cases: tests/ui/preview_print_test.cpp, tests/ui/print_job_test.cpp.
#include <memory>
#include <optional>

#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

class wxWindow;

namespace galv {

class DocumentPrintout;

class WindowPrint {
 public:
  virtual ~WindowPrint();

  // The window's print, its dialogs above parent (the window, or the preview printed from):
  // answers whether it printed; a print refused or failed has said why (a print the user
  // cancelled says nothing).
  bool RunPrint(wxWindow* parent);
  // The print preview of the window's pages in a frame of its own over owner's frame (the one
  // open before goes); nothing when the preview is refused, which has said why.
  void ShowPreview(wxWindow* owner);

 protected:
  // Whether the print may go on: a value typed and refused keeps the user where it is.
  virtual bool ReadyToPrint() { return true; }
  // What the print is called in a refusal: the document's title, the view's caption.
  virtual wxString PrintTitle() const = 0;
  // The job as the view's page setup sets it up, read from the document (the application's
  // printer, turned as the view's page setup says); a database fault raises its error.
  virtual wxPrintDialogData ReadPrintJob() = 0;
  // The message that the print would have no page (the user is told so instead of being asked
  // for a printer, or shown a preview); 0 when it has pages.
  virtual unsigned NothingToPrint() { return 0; }
  // What the print dialog offers and has chosen at first: the selection, the page numbers.
  virtual void OfferPages(wxPrintDialogData& job) {}
  // The orientation the view's page setup chooses; nullopt: the application's printer decides.
  virtual std::optional<bool> PageTurn() const = 0;
  // Whether the printer and paper a print dialog chose become the application's (File > Print
  // Setup's) for every print after; a view with a printer of its own keeps them to itself.
  virtual bool KeepsPrinterChoice() const { return true; }
  // The printout of the job as the dialog chose it (the selection, when chosen), or as the
  // preview shows it (the selection whenever it is offered).
  virtual std::unique_ptr<DocumentPrintout> PrintoutFor(wxPrintDialogData& job) = 0;
  // After a print ran, whether or not it printed.
  virtual void AfterPrint() {}

 private:
  // The job read and not refused: false when the print or preview does not go on (said why).
  bool ReadJob(wxPrintDialogData& job, bool forPreview);

  // The print preview open on the window; it draws from the view and goes with the window.
  wxWeakRef<wxFrame> preview_;
};

}  // namespace galv

#pragma once
// Printing a printout as the user chose it, shared by every window that prints (the tables, the
// model information and the schematic):
//
//     wxPrintDialogData job = ...;            // the view's settings, the selection offered
//     if (!AskPrintJob(this, job)) return;    // Cancel
//     job.GetPrintData().SetOrientation(...); // what the view decides after the dialog
//     RunPrintJob(this, printout, job);       // a failure has said why
//
// On GTK the print dialog is the toolkit's own, shown only to ask: the printer, the pages, the
// copies, and for its "Print to File" printer the file and its kind. (The toolkit's dialog run
// through wxPrintDialog prints a job of its own, with nothing to print, and reports it as
// cancelled; and a print started afterwards looks its printer up by name, which never finds the
// file printer.) A print into a file is written here: a PDF through the toolkit's export of a
// print operation, PostScript through wxWidgets' own writer; a file that cannot be written, or of
// a kind not offered, is said in a message box and nothing is printed. The name takes a regular
// file or a new one (a FIFO, a device or a folder there is refused before a page is drawn); the
// pages are written into a private folder, read back, and put at the name only when whole (a PDF
// to its end, PostScript with every page the printout made; written beside the name and renamed
// over it): a failed print leaves what was there and says why. A print to a printer goes
// through wxPrinter; its failure is said too. Elsewhere (a print factory other than GTK's, as the
// tests set) the dialog is wxPrintDialog and a file is PostScript.
//
// Cases: tests/ui/print_job_test.cpp.
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

namespace galv {

// Shows the print dialog filled from job (the pages: all, the selection when the job enables
// it, or a range); on Print answers true with job holding the choice, a file chosen as the print
// data's file name in wxPRINT_MODE_FILE.
bool AskPrintJob(wxWindow* parent, wxPrintDialogData& job);

// Prints every page of the printout as job says (a selection is the printout's to make: its
// pages are all printed), into the file of a job in wxPRINT_MODE_FILE (a PDF when the dialog
// chose that kind or the name ends in ".pdf" and the toolkit is GTK, PostScript otherwise) or on
// the printer. Answers whether it printed; a failure has shown a message box saying why (a print
// the user cancelled shows none).
bool RunPrintJob(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& job);

}  // namespace galv

#pragma once
// Printing a printout as the user chose it: the steps of the one print job of every window that
// prints (the tables, the model information and the schematic), which windowkit/window_print.h
// runs in their order on every road to a print:
//
//     wxPrintDialogData job = PrintJobFrom(turn); // the application's printer, the view's page
//                                                 // orientation when its page setup has one
//     ...                                         // the selection offered
//     if (!AskPrintJob(parent, job)) return;      // Cancel
//     KeepPrinterChoice(job.GetPrintData());      // the printer and paper, for every print after
//     TurnPrintJob(job, turn);                    // the view's orientation over the dialog's
//     RunPrintJob(parent, printout, job);         // a failure has said why
//
// The application's printer (ApplicationPrintData) is what File > Print Setup chooses: the
// printer, the paper and the orientation. Every print and preview starts from it; a view's own
// page setup turns the page of that view's jobs (the tables, the model information, the fan
// report and a fan-curve file's catalogue always; the schematic where it stored landscape), the
// paper and the printer staying the application's, or the view's own printer where its page
// setup chose one.
//
// On GTK the print dialog is the toolkit's own, shown only to ask: the printer, the pages, the
// copies, and for its "Print to File" printer the file and its kind. (The toolkit's dialog run
// through wxPrintDialog prints a job of its own, with nothing to print, and reports it as
// cancelled; and a print started afterwards looks its printer up by name, which never finds the
// file printer.) It offers what a print on the printer chosen does: a range of pages where the
// view's print has pages to choose from (not the model information's, nor the schematic's), the
// sheets, their order and the copies, and on a printer pages scaled or several on a sheet, which
// the toolkit lays out for a printer and not into a file.
//
// The print itself is the program's own run of the toolkit's print operation, on the printer or
// into a file, whose pages the printout draws as wxWidgets' GTK printer draws them: the same
// device context, texts and measures as the preview's. The printout gives the toolkit the pages
// chosen (DocumentPrintout::ChoosePages), each the page of that number in the whole printout
// ("Page 2 of 36" for the first page of a range 2-3), and into a file the copies too (a printer makes its own); a range that holds none of the
// printout's pages prints nothing and says so. A file is written as PDF or PostScript onto a
// surface of its kind instead of the operation's own (wxWidgets' own PostScript writer measured
// its texts by guesswork: it cut a table into other pages, its texts cut short). A file that
// cannot be written, or of a kind not offered, is said in a message box and nothing is printed.
// The name takes a regular file or a new one (a FIFO, a device or a folder there is refused
// before a page is drawn); the pages are made in memory and put at the name only when every one
// was made (written beside the name and renamed over it): a failed print leaves what was there
// and says the system's reason (a full disk, a file-size limit, a folder that may not be
// written), for PostScript as for PDF, though the PostScript writer keeps the pages in a file of
// its own in the system's temporary folder (cairo's tmpfile(), whose folder the program cannot
// choose: the C library takes P_tmpdir whatever TMPDIR says) and says only that it could not
// write it. A print to a printer that fails says so too. Elsewhere (a print factory other than
// GTK's, as the tests set) the dialog is wxPrintDialog and a file is PostScript of wxWidgets' own
// writer.
//
// The printout reads what its pages draw from its document before the toolkit asks for a page
// (document_printout.h): one that cannot be read is refused with a message and nothing is
// printed; one whose pages a fault cut all the same leaves no file at the name either, as a cut
// file does, and says so.
//
// Cases: tests/ui/print_job_test.cpp, tests/ui/print_range_test.cpp.
#include <optional>

#include <wx/cmndata.h>

class wxWindow;

namespace galv {

class DocumentPrintout;

// The application's printer: the printer, paper and orientation of File > Print Setup (and the
// printer and paper a print dialog chose last). Made at its first use, which must come after the
// toolkit's print module has installed its print factory (the application's start-up).
wxPrintData& ApplicationPrintData();

// The settings of one print job or preview: the application's printer, its page turned to
// landscape (true) or portrait (false) when the view's page setup chooses the orientation;
// nullopt leaves the application's orientation.
wxPrintDialogData PrintJobFrom(std::optional<bool> landscape);
// After the print dialog: the view's orientation, when it has one, whatever the dialog said.
void TurnPrintJob(wxPrintDialogData& job, std::optional<bool> landscape);
// What a print dialog chose that every print after starts from: its printer and paper. The
// application's orientation stays as File > Print Setup chose it (a view's is the view's).
void KeepPrinterChoice(const wxPrintData& chosen);

// Shows the print dialog filled from job (the pages: all, the selection when the job enables
// it, or a range; no range to choose when the job disables page numbers); on Print answers true
// with job holding the choice (every range asked for in its toolkit's settings), a file chosen as
// the print data's file name in wxPRINT_MODE_FILE.
bool AskPrintJob(wxWindow* parent, wxPrintDialogData& job);

// Reads the printout's document, then prints the pages of the printout job chose (a selection is
// the printout's to make: its pages are all printed; a range, the pages of those numbers), into
// the file of a job in wxPRINT_MODE_FILE (of the kind the dialog chose, else a PDF when the name
// ends in ".pdf" and the toolkit is GTK, PostScript otherwise), with the copies chosen, or on the
// printer. Answers whether it printed; a failure has shown a message box saying why (a print the
// user cancelled shows none).
bool RunPrintJob(wxWindow* parent, DocumentPrintout& printout, const wxPrintDialogData& job);

}  // namespace galv

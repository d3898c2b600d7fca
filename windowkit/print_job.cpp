#include "windowkit/print_job.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include <wx/app.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>
#include <wx/gtk/print.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "platform/fs/regular_file.h"
#include "platform/fs/replace_file.h"
#include "platform/fs/working_folder.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "windowkit/document_printout.h"
#include "windowkit/windowkit_strings.h"

namespace galv {

namespace {

// The last page of a job of every page (the printout says where its pages end).
constexpr int kEveryPage = 9999;

// No print file comes near it: a file the printer wrote past it is not read back.
constexpr std::uintmax_t kMaxPrintFileBytes = std::uintmax_t{1} << 30;

// The GTK settings behind the print data, or null when the print factory is not GTK's.
GtkPrintSettings* GtkSettingsOf(wxPrintData& data) {
  wxPrintNativeDataBase* native = data.GetNativeData();
  if (native == nullptr || !native->IsKindOf(wxCLASSINFO(wxGtkPrintNativeData))) return nullptr;
  return static_cast<wxGtkPrintNativeData*>(native)->GetPrintConfig();
}

GtkWindow* GtkParentOf(wxWindow* parent) {
  wxWindow* top = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
  return top != nullptr ? GTK_WINDOW(top->GetHandle()) : nullptr;
}

// The page as the settings have it (orientation, paper); the caller owns it.
GtkPageSetup* PageSetupOf(GtkPrintSettings* settings) {
  GtkPageSetup* setup = gtk_page_setup_new();
  gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));
  if (GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings)) {
    gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
    gtk_paper_size_free(paper);
  }
  return setup;
}

// The toolkit's print dialog, asking only. The job's pages become the dialog's (no range of
// pages, as a job starts: all of them), and its answer the job's.
bool AskWithToolkitDialog(wxWindow* parent, wxPrintDialogData& job, GtkPrintSettings* current) {
  GtkPrintSettings* settings = gtk_print_settings_copy(current);
  if (job.GetEnableSelection() && job.GetSelection()) {
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_CURRENT);
  } else if (job.GetAllPages() || !job.GetEnablePageNumbers() || job.GetFromPage() < 1 ||
             job.GetToPage() < job.GetFromPage()) {
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
  } else {
    GtkPageRange range{job.GetFromPage() - 1, job.GetToPage() - 1};
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_RANGES);
    gtk_print_settings_set_page_ranges(settings, &range, 1);
  }
  GtkWidget* widget = gtk_print_unix_dialog_new(nullptr, GtkParentOf(parent));
  auto* dialog = GTK_PRINT_UNIX_DIALOG(widget);
  // A job's selection (the window shown, the cells chosen) is the dialog's current page: offered
  // first, as the settings choose it only where the dialog offers it.
  if (job.GetEnableSelection()) gtk_print_unix_dialog_set_current_page(dialog, 0);
  gtk_print_unix_dialog_set_settings(dialog, settings);
  GtkPageSetup* setup = PageSetupOf(settings);
  gtk_print_unix_dialog_set_page_setup(dialog, setup);
  g_object_unref(setup);
  g_object_unref(settings);
  // What the print operation does for the program: no preview here (the views have their own).
  gtk_print_unix_dialog_set_manual_capabilities(
      dialog, GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                   GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                                   GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_NUMBER_UP));
  const gint response = gtk_dialog_run(GTK_DIALOG(widget));
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (response != GTK_RESPONSE_OK || printer == nullptr) {
    gtk_widget_destroy(widget);
    return false;
  }
  // 1. The settings, with the printer and the page chosen.
  GtkPrintSettings* chosen = gtk_print_unix_dialog_get_settings(dialog);
  gtk_print_settings_set_printer(chosen, gtk_printer_get_name(printer));
  GtkPageSetup* page = gtk_print_unix_dialog_get_page_setup(dialog);
  gtk_print_settings_set_orientation(chosen, gtk_page_setup_get_orientation(page));
  gtk_print_settings_set_paper_size(chosen, gtk_page_setup_get_paper_size(page));
  // 2. A file for the file printer (a printer of the toolkit's own, with the file's name).
  std::string file;
  if (gtk_printer_is_virtual(printer))
    if (const gchar* uri = gtk_print_settings_get(chosen, GTK_PRINT_SETTINGS_OUTPUT_URI))
      if (gchar* name = g_filename_from_uri(uri, nullptr, nullptr)) {
        file = name;
        g_free(name);
      }
  const GtkPrintPages pages = gtk_print_settings_get_print_pages(chosen);
  gint rangeCount = 0;
  GtkPageRange* ranges = gtk_print_settings_get_page_ranges(chosen, &rangeCount);
  gtk_widget_destroy(widget);
  // 3. Into the job.
  wxPrintData& data = job.GetPrintData();
  static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->SetPrintConfig(chosen);
  g_object_unref(chosen);
  data.ConvertFromNative();
  data.SetPrintMode(file.empty() ? wxPRINT_MODE_PRINTER : wxPRINT_MODE_FILE);
  data.SetFilename(wxString::FromUTF8(file));
  job.SetPrintToFile(!file.empty());
  job.SetNoCopies(data.GetNoCopies());
  job.SetCollate(data.GetCollate());
  job.SetSelection(pages == GTK_PRINT_PAGES_SELECTION || pages == GTK_PRINT_PAGES_CURRENT);
  job.SetAllPages(pages == GTK_PRINT_PAGES_ALL || rangeCount < 1);
  if (pages == GTK_PRINT_PAGES_RANGES && rangeCount >= 1) {
    job.SetFromPage(ranges[0].start + 1);
    job.SetToPage(ranges[0].end + 1);
  }
  g_free(ranges);
  return true;
}

// Says why nothing was printed.
void Refuse(unsigned stringId, const std::string& first, const std::string& second = "") {
  Host().MessageBox(FormatString2(LoadResString(stringId), first, second),
                    MB_OK | MB_ICONEXCLAMATION, stringId);
}

// The kind of file a print into a file writes: "pdf", "ps" or another the dialog offered.
std::string FileKindOf(wxPrintData& data, const std::filesystem::path& file) {
  if (GtkPrintSettings* settings = GtkSettingsOf(data))
    if (const gchar* kind = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT))
      return kind;
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".pdf" ? "pdf" : "ps";
}

struct ExportRun {
  wxGtkPrinter* printer;
  wxPrintout* printout;
  // Something left a call of the toolkit's (which the printout's own calls never let happen).
  bool broken = false;
};

// Runs a call the toolkit makes from its C code, which nothing may leave: whatever comes out of
// it all the same stops the print.
template <class Call>
void FromToolkit(GtkPrintOperation* operation, ExportRun& run, Call&& call) {
  try {
    call();
  } catch (...) {
    run.broken = true;
    gtk_print_operation_cancel(operation);
  }
}

void BeginExport(GtkPrintOperation* operation, GtkPrintContext* context, gpointer run) {
  auto* job = static_cast<ExportRun*>(run);
  FromToolkit(operation, *job,
              [&] { job->printer->BeginPrint(job->printout, operation, context); });
}

void DrawExportedPage(GtkPrintOperation* operation, GtkPrintContext* context, gint page,
                      gpointer run) {
  auto* job = static_cast<ExportRun*>(run);
  FromToolkit(operation, *job,
              [&] { job->printer->DrawPage(job->printout, operation, context, page); });
}

void EndExport(GtkPrintOperation* operation, GtkPrintContext*, gpointer run) {
  auto* job = static_cast<ExportRun*>(run);
  FromToolkit(operation, *job, [&] { job->printout->OnEndPrinting(); });
}

// The pages as a PDF file through the toolkit's export of a print operation, drawn by
// wxWidgets' GTK printer as it draws them for a printer. Answers the toolkit's complaint, empty
// when it wrote the file.
std::string ExportPdf(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& job,
                      GtkPrintSettings* settings, const std::filesystem::path& file) {
  wxGtkPrinter printer(&job);
  ExportRun run{&printer, &printout};
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_print_settings(operation, settings);
  GtkPageSetup* setup = PageSetupOf(settings);
  gtk_print_operation_set_default_page_setup(operation, setup);
  g_object_unref(setup);
  gtk_print_operation_set_export_filename(operation, file.c_str());
  g_signal_connect(operation, "begin-print", G_CALLBACK(BeginExport), &run);
  g_signal_connect(operation, "draw-page", G_CALLBACK(DrawExportedPage), &run);
  g_signal_connect(operation, "end-print", G_CALLBACK(EndExport), &run);
  GError* error = nullptr;
  const GtkPrintOperationResult result = gtk_print_operation_run(
      operation, GTK_PRINT_OPERATION_ACTION_EXPORT, GtkParentOf(parent), &error);
  g_object_unref(operation);
  // The printer made the page's device context and left it with the printout.
  delete printout.GetDC();
  printout.SetDC(nullptr);
  std::string complaint;
  if (result == GTK_PRINT_OPERATION_RESULT_ERROR)
    complaint = error != nullptr ? error->message : "the toolkit gave no reason";
  else if (result != GTK_PRINT_OPERATION_RESULT_APPLY || run.broken)
    complaint = "the print was stopped";
  if (error != nullptr) g_error_free(error);
  return complaint;
}

// How many pages the printout made for the job: those of its page range that the job's pages
// take in (all of them: 1 to kEveryPage), up to the first it does not have, as the printers
// draw them. The printout has been prepared by the print.
int PagesMade(wxPrintout& printout, const wxPrintDialogData& job) {
  int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
  printout.GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
  const int first = std::max(job.GetFromPage(), minPage);
  const int last = std::min(job.GetToPage(), maxPage);
  int pages = 0;
  for (int page = first; page <= last && printout.HasPage(page); ++page) ++pages;
  return pages;
}

// Why a print file of its kind is not whole as far as its bytes tell, empty when it is: neither
// writer says when a write fails (a full disk, a file-size limit), and a file cut there stops
// short of its last line. A PDF ends with its end-of-file comment, which its writer puts after
// every page. PostScript as wxWidgets writes it has a page comment ("%%Page:") before each page
// and nothing after the last page's showpage (but a grestore when a clip was left set), so that
// a file cut just after a page's end looks whole: it holds as many pages as the printout made.
std::string WholePrintFileRefusal(std::string_view bytes, const std::string& kind, int pages) {
  const std::string_view start = kind == "pdf" ? "%PDF-" : "%!PS";
  const std::string_view refused = "the pages could not be written whole";
  if (!bytes.starts_with(start)) return std::string(refused);
  const auto trim = [&bytes] {
    while (!bytes.empty() && std::isspace(static_cast<unsigned char>(bytes.back())))
      bytes.remove_suffix(1);
  };
  if (kind == "pdf") {
    trim();
    return bytes.ends_with("%%EOF") ? std::string() : std::string(refused);
  }
  int written = 0;
  for (std::size_t at = bytes.find("\n%%Page:"); at != std::string_view::npos;
       at = bytes.find("\n%%Page:", at + 1))
    ++written;
  if (written != pages)
    return std::to_string(written) + " of the " + std::to_string(pages) + " pages were written";
  trim();
  if (bytes.ends_with("grestore")) {
    bytes.remove_suffix(std::string_view("grestore").size());
    trim();
  }
  return bytes.ends_with("showpage") ? std::string() : std::string(refused);
}

// The pages of the job, of that kind, into the file pages; answers the printer's complaint,
// empty when it wrote them.
std::string PrintPages(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& job,
                       const std::string& kind, const std::filesystem::path& pages) {
  wxPrintData& data = job.GetPrintData();
  GtkPrintSettings* settings = GtkSettingsOf(data);
  if (kind == "pdf" && settings != nullptr)
    return ExportPdf(parent, printout, job, settings, pages);
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(wxString::FromUTF8(pages.string()));
  wxPostScriptPrinter printer(&job);
  if (printer.Print(parent, &printout, false)) return std::string();
  return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? "the print was stopped"
                                                          : "the pages were not written";
}

bool PrintIntoFile(wxWindow* parent, DocumentPrintout& printout, wxPrintDialogData& job) {
  wxPrintData& data = job.GetPrintData();
  const std::filesystem::path file(data.GetFilename().utf8_string());
  const std::string kind = FileKindOf(data, file);
  if (kind != "pdf" && kind != "ps") {
    Refuse(IDS_PRINT_FILE_KIND, kind);
    return false;
  }
  // 1. What is at the name is a regular file, which the print replaces, or nothing yet: a FIFO
  //    would wait for a reader for ever, and a device or a folder is no file to print into.
  {
    const RegularFile existing(file, std::numeric_limits<std::uintmax_t>::max());
    if (!existing.IsOpen() &&
        (existing.Refusal() != FileRefusal::kCannotOpen || existing.Error() != ENOENT)) {
      Refuse(IDS_PRINT_FILE_FAILED, file.string(), existing.ReasonText());
      return false;
    }
  }
  // 2. The pages into a private folder of the program's own.
  std::string complaint;
  WorkingFolder folder;
  if (!folder.Create(complaint)) {
    Refuse(IDS_PRINT_FILE_FAILED, file.string(), complaint);
    return false;
  }
  const std::filesystem::path pages = folder.Path() / ("pages." + kind);
  complaint = PrintPages(parent, printout, job, kind, pages);
  // A page the document could not be read for all the same: nothing at the name, as for a cut
  // file.
  if (printout.Faulted()) {
    printout.ReportFault(true);
    return false;
  }
  // 3. Read back whole, and only a whole file, with every page the printout made, is put at the
  //    name: written beside it and renamed over it, so that a failure leaves what was there.
  if (complaint.empty()) {
    RegularFile written(pages, kMaxPrintFileBytes);
    std::string bytes;
    if (!written.IsOpen() || !written.ReadAll(bytes)) {
      complaint = written.ReasonText();
    } else if (bytes.empty()) {
      complaint = "no page was written";
    } else {
      complaint = WholePrintFileRefusal(bytes, kind, PagesMade(printout, job));
      if (complaint.empty())
        if (const int error = ReplaceFileContents(file, bytes); error != 0)
          complaint = std::strerror(error);
    }
  }
  if (complaint.empty()) return true;
  Refuse(IDS_PRINT_FILE_FAILED, file.string(), complaint);
  return false;
}

}  // namespace

wxPrintData& ApplicationPrintData() {
  static wxPrintData data;
  return data;
}

wxPrintDialogData PrintJobFrom(std::optional<bool> landscape) {
  wxPrintDialogData job(ApplicationPrintData());
  TurnPrintJob(job, landscape);
  return job;
}

void TurnPrintJob(wxPrintDialogData& job, std::optional<bool> landscape) {
  if (landscape) job.GetPrintData().SetOrientation(*landscape ? wxLANDSCAPE : wxPORTRAIT);
}

void KeepPrinterChoice(const wxPrintData& chosen) {
  wxPrintData& application = ApplicationPrintData();
  const wxPrintOrientation orientation = application.GetOrientation();
  application = chosen;
  application.SetOrientation(orientation);
}

bool AskPrintJob(wxWindow* parent, wxPrintDialogData& job) {
  job.GetPrintData().ConvertToNative();
  if (GtkPrintSettings* settings = GtkSettingsOf(job.GetPrintData()))
    return AskWithToolkitDialog(parent, job, settings);
  wxPrintDialog dialog(parent, &job);
  if (dialog.ShowModal() != wxID_OK) return false;
  job = dialog.GetPrintDialogData();
  return true;
}

bool RunPrintJob(wxWindow* parent, DocumentPrintout& printout, const wxPrintDialogData& chosen) {
  // What the pages draw, read before the toolkit asks for a page: a printout that cannot be read
  // has said so.
  if (!printout.ReadDocument()) return false;
  wxPrintDialogData job(chosen);
  // What the view changed after the dialog (the orientation) into the toolkit's settings.
  job.GetPrintData().ConvertToNative();
  // A selection is the printout's own: all of its pages are printed.
  if (job.GetSelection()) {
    job.SetSelection(false);
    job.SetAllPages(true);
  }
  // All pages, as the printers count them: from the first to as many as the printout has.
  if (job.GetAllPages()) {
    job.SetFromPage(1);
    job.SetToPage(kEveryPage);
  }
  if (GtkPrintSettings* settings = GtkSettingsOf(job.GetPrintData()))
    if (job.GetAllPages()) gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
  if (job.GetPrintData().GetPrintMode() == wxPRINT_MODE_FILE &&
      !job.GetPrintData().GetFilename().empty())
    return PrintIntoFile(parent, printout, job);
  wxPrinter printer(&job);
  const bool printed = printer.Print(parent, &printout, false);
  if (printout.Faulted()) {
    printout.ReportFault(false);
    return false;
  }
  if (printed) return true;
  if (wxPrinter::GetLastError() != wxPRINTER_CANCELLED)
    Refuse(IDS_PRINT_FAILED, job.GetPrintData().GetPrinterName().utf8_string());
  return false;
}

}  // namespace galv

#include "windowkit/print_job.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/generic/prntdlgg.h>
#include <wx/stream.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>
#include <wx/gtk/print.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <cairo-pdf.h>
#include <cairo-ps.h>

#include "platform/fs/regular_file.h"
#include "platform/fs/replace_file.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "windowkit/document_printout.h"
#include "windowkit/windowkit_strings.h"

namespace galv {

namespace {

// The last page of a job of every page (the printout says where its pages end).
constexpr int kEveryPage = 9999;

// No print file comes near it: pages that come to more are not printed.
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
  // What the print operation does for the program: no preview here (the views have their own),
  // and of the files the two kinds it writes, PDF and PostScript, in that order; said before the
  // settings, whose printer the dialog may choose at once. (With a third kind after them, SVG,
  // the toolkit's buttons of the kinds read memory it had freed as they showed another kind than
  // the first as chosen: the kind kept from a print into PostScript.)
  gtk_print_unix_dialog_set_manual_capabilities(
      dialog,
      GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                           GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                           GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_NUMBER_UP |
                           GTK_PRINT_CAPABILITY_GENERATE_PDF | GTK_PRINT_CAPABILITY_GENERATE_PS));
  // A job's selection (the window shown, the cells chosen) is the dialog's current page: offered
  // first, as the settings choose it only where the dialog offers it.
  if (job.GetEnableSelection()) gtk_print_unix_dialog_set_current_page(dialog, 0);
  gtk_print_unix_dialog_set_settings(dialog, settings);
  GtkPageSetup* setup = PageSetupOf(settings);
  gtk_print_unix_dialog_set_page_setup(dialog, setup);
  g_object_unref(setup);
  g_object_unref(settings);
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

// The kind of file a print into a file writes: "pdf", "ps" or another the toolkit's dialog
// offered, as the dialog chose it or the name's extension says; PostScript where the print factory
// is not the toolkit's.
std::string FileKindOf(wxPrintData& data, const std::filesystem::path& file) {
  GtkPrintSettings* settings = GtkSettingsOf(data);
  if (settings == nullptr) return "ps";
  if (const gchar* kind = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT))
    return kind;
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".pdf" ? "pdf" : "ps";
}

// A print file's bytes as its writer makes them, kept in memory up to kMaxPrintFileBytes (never
// more held back for them than that): they reach the name only whole, and a write there that
// fails says the system's reason.
struct PrintFileBytes {
  std::string bytes;
  bool tooLarge = false;

  // Adds the writer's next bytes; false, and nothing more is kept, past the bound.
  bool Append(const char* data, std::size_t length) {
    if (tooLarge || length > kMaxPrintFileBytes - bytes.size()) {
      tooLarge = true;
      return false;
    }
    try {
      if (bytes.size() + length > bytes.capacity())
        bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(
            std::max(bytes.size() + length, 2 * bytes.capacity()), kMaxPrintFileBytes)));
      bytes.append(data, length);
    } catch (const std::bad_alloc&) {
      tooLarge = true;
      return false;
    }
    return true;
  }
};

constexpr const char* kTooLargeComplaint = "the pages come to more than 1 GiB";

cairo_status_t AppendPrintFileBytes(void* closure, const unsigned char* data, unsigned length) {
  return static_cast<PrintFileBytes*>(closure)->Append(reinterpret_cast<const char*>(data), length)
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

// wxWidgets' PostScript writer's stream into the same bytes.
class PrintFileStream : public wxOutputStream {
 public:
  explicit PrintFileStream(PrintFileBytes& file) : file_(file) {}

 protected:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    if (file_.Append(static_cast<const char*>(buffer), size)) return size;
    m_lasterror = wxSTREAM_WRITE_ERROR;
    return 0;
  }

 private:
  PrintFileBytes& file_;
};

struct ExportRun {
  wxGtkPrinter* printer;
  wxPrintout* printout;
  // The file's surface, of its kind, that the pages are drawn onto.
  cairo_surface_t* surface;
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
  FromToolkit(operation, *job, [&] {
    // The pages go onto the file's surface instead of the export's own, at the export's 72
    // units an inch, before the printer takes the context's drawing for its device context.
    cairo_t* drawing = cairo_create(job->surface);
    gtk_print_context_set_cairo_context(context, drawing, 72, 72);
    cairo_destroy(drawing);
    job->printer->BeginPrint(job->printout, operation, context);
  });
}

void DrawExportedPage(GtkPrintOperation* operation, GtkPrintContext* context, gint page,
                      gpointer run) {
  auto* job = static_cast<ExportRun*>(run);
  FromToolkit(operation, *job, [&] {
    // The page's size, turned as the page is, before anything is drawn on it (the export sets
    // it on its own surface alone).
    GtkPageSetup* setup = gtk_print_context_get_page_setup(context);
    const double width = gtk_page_setup_get_paper_width(setup, GTK_UNIT_POINTS);
    const double height = gtk_page_setup_get_paper_height(setup, GTK_UNIT_POINTS);
    if (cairo_surface_get_type(job->surface) == CAIRO_SURFACE_TYPE_PDF)
      cairo_pdf_surface_set_size(job->surface, width, height);
    else
      cairo_ps_surface_set_size(job->surface, width, height);
    job->printer->DrawPage(job->printout, operation, context, page);
  });
}

void EndExport(GtkPrintOperation* operation, GtkPrintContext*, gpointer run) {
  auto* job = static_cast<ExportRun*>(run);
  FromToolkit(operation, *job, [&] { job->printout->OnEndPrinting(); });
}

// The pages as a file of the kind ("pdf" or "ps") in memory, drawn by wxWidgets' GTK printer as
// it draws them for a printer, in a print operation of the toolkit's: the same device context,
// fonts and page for either kind, and the preview's measures. The operation is the toolkit's
// export, whose own PDF is written nowhere: its pages are drawn onto a surface of the file's kind
// instead. Answers the complaint, empty when the pages were made.
std::string ExportPages(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& job,
                        GtkPrintSettings* settings, const std::string& kind, std::string& bytes) {
  PrintFileBytes file;
  // The size of the first page is set again as each page is drawn.
  cairo_surface_t* surface =
      kind == "pdf" ? cairo_pdf_surface_create_for_stream(AppendPrintFileBytes, &file, 595, 842)
                    : cairo_ps_surface_create_for_stream(AppendPrintFileBytes, &file, 595, 842);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    std::string complaint = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return complaint;
  }
  wxGtkPrinter printer(&job);
  ExportRun run{&printer, &printout, surface};
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_print_settings(operation, settings);
  GtkPageSetup* setup = PageSetupOf(settings);
  gtk_print_operation_set_default_page_setup(operation, setup);
  g_object_unref(setup);
  gtk_print_operation_set_export_filename(operation, "/dev/null");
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
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  std::string complaint;
  if (result == GTK_PRINT_OPERATION_RESULT_ERROR)
    complaint = error != nullptr ? error->message : "the toolkit gave no reason";
  else if (result != GTK_PRINT_OPERATION_RESULT_APPLY || run.broken)
    complaint = "the print was stopped";
  else if (file.tooLarge)
    complaint = kTooLargeComplaint;
  else if (written != CAIRO_STATUS_SUCCESS)
    complaint = cairo_status_to_string(written);
  if (error != nullptr) g_error_free(error);
  bytes = std::move(file.bytes);
  return complaint;
}

// The pages through wxWidgets' PostScript writer, where the print factory is not the toolkit's,
// into memory. Answers the printer's complaint, empty when it wrote them.
std::string WritePostScriptPages(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& job,
                                 std::string& bytes) {
  auto* native = wxDynamicCast(job.GetPrintData().GetNativeData(), wxPostScriptPrintNativeData);
  if (native == nullptr) return "the printer writes no PostScript";
  PrintFileBytes file;
  PrintFileStream stream(file);
  native->SetOutputStream(&stream);
  job.GetPrintData().SetPrintMode(wxPRINT_MODE_STREAM);
  wxPostScriptPrinter printer(&job);
  const bool printed = printer.Print(parent, &printout, false);
  native->SetOutputStream(nullptr);
  if (!printed)
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? "the print was stopped"
                                                            : "the pages were not written";
  if (file.tooLarge) return kTooLargeComplaint;
  bytes = std::move(file.bytes);
  return std::string();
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
  // 2. Every page, in memory.
  std::string bytes;
  std::string complaint;
  if (GtkPrintSettings* settings = GtkSettingsOf(data))
    complaint = ExportPages(parent, printout, job, settings, kind, bytes);
  else
    complaint = WritePostScriptPages(parent, printout, job, bytes);
  // A page the document could not be read for all the same: nothing at the name.
  if (printout.Faulted()) {
    printout.ReportFault(true);
    return false;
  }
  // 3. The whole file at the name: written beside it and renamed over it, so that a failure
  //    leaves what was there and says the system's reason (a full disk, a file-size limit, a
  //    folder that may not be written).
  if (complaint.empty())
    if (const int error = ReplaceFileContents(file, bytes); error != 0)
      complaint = std::strerror(error);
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
  if (!printout.ReadDocument(false)) return false;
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

#include "windowkit/print_job.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/dcprint.h>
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

#include "platform/docview/print_pages.h"
#include "platform/fs/library_temp_files.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/replace_file.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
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

// What the program itself does with a print's pages beyond drawing them, which the toolkit's
// dialog offers as the program's (a printer does the same itself, or the toolkit for it): the
// two kinds of file it writes, PDF and PostScript, in that order (with a third kind after them,
// SVG, the toolkit's buttons of the kinds read memory it had freed as they showed another kind
// than the first as chosen: the kind kept from a print into PostScript), and into a file the
// pages chosen of the sheets, their order and the copies (print_pages.h). A printer's print
// goes through the toolkit's print operation, which lays several pages on a sheet and scales
// them as well.
constexpr GtkPrintCapabilities kFileCapabilities =
    GtkPrintCapabilities(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                         GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                         GTK_PRINT_CAPABILITY_GENERATE_PDF | GTK_PRINT_CAPABILITY_GENERATE_PS);
constexpr GtkPrintCapabilities kPrinterCapabilities = GtkPrintCapabilities(
    kFileCapabilities | GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_NUMBER_UP);

// The dialog offers with each printer chosen what a print on it does: a file's print no pages
// laid several on a sheet, nor scaled.
void OfferWhatThePrinterDoes(GObject* dialog, GParamSpec*, gpointer) {
  auto* shown = GTK_PRINT_UNIX_DIALOG(dialog);
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(shown);
  gtk_print_unix_dialog_set_manual_capabilities(
      shown, printer != nullptr && gtk_printer_is_virtual(printer) ? kFileCapabilities
                                                                   : kPrinterCapabilities);
}

// A part of the toolkit's dialog by the name its layout gives it.
GtkWidget* DialogPart(GtkPrintUnixDialog* dialog, const char* name) {
  GObject* part =
      gtk_widget_get_template_child(GTK_WIDGET(dialog), GTK_TYPE_PRINT_UNIX_DIALOG, name);
  return part != nullptr && GTK_IS_WIDGET(part) ? GTK_WIDGET(part) : nullptr;
}

// The toolkit's print dialog, asking only. The job's pages become the dialog's (no range of
// pages, as a job starts: all of them; a job that offers no page numbers has the dialog's range
// of pages off), and its answer the job's, every range of pages asked for in its settings.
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
  // No preview here (the views have their own); said before the settings, whose printer the
  // dialog may choose at once.
  gtk_print_unix_dialog_set_manual_capabilities(dialog, kPrinterCapabilities);
  g_signal_connect(dialog, "notify::selected-printer", G_CALLBACK(OfferWhatThePrinterDoes),
                   nullptr);
  // A job's selection (the window shown, the cells chosen) is the dialog's current page: offered
  // first, as the settings choose it only where the dialog offers it.
  if (job.GetEnableSelection()) gtk_print_unix_dialog_set_current_page(dialog, 0);
  gtk_print_unix_dialog_set_settings(dialog, settings);
  if (!job.GetEnablePageNumbers())
    for (const char* part : {"page_range_radio", "page_range_entry"})
      if (GtkWidget* shown = DialogPart(dialog, part)) gtk_widget_set_sensitive(shown, FALSE);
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
  job.SetAllPages(pages != GTK_PRINT_PAGES_RANGES || rangeCount < 1);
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

// One run of the program's print operation: the toolkit's print operation, for a printer or
// into a file, whose pages the printout draws on a device context of the toolkit's print context
// as wxWidgets' GTK printer draws them (the same device context, fonts and measures as the
// preview's), the pages the printout gives in the order it gives them (a range of pages, the
// copies of a file: DocumentPrintout::ChoosePages).
struct PrintRun {
  PrintRun(DocumentPrintout& shown, wxPrintData own, cairo_surface_t* file)
      : printout(shown), data(std::move(own)), surface(file) {}

  DocumentPrintout& printout;
  // The print data of the run alone (the toolkit's settings of the operation become its own).
  wxPrintData data;
  // Into a file: the surface of the file's kind that the pages are drawn onto; null for a
  // printer.
  cairo_surface_t* surface = nullptr;
  std::unique_ptr<wxPrinterDC> dc;
  int pages = 0;
  // The printout gives no page: none of the pages asked for is one of its.
  bool nothingChosen = false;
  // Something left a call of the toolkit's (which the printout's own calls never let happen), or
  // the device context could not be made.
  bool broken = false;
};

// Runs a call the toolkit makes from its C code, which nothing may leave: whatever comes out of
// it all the same stops the print.
template <class Call>
void FromToolkit(GtkPrintOperation* operation, PrintRun& run, Call&& call) {
  try {
    call();
  } catch (...) {
    run.broken = true;
    gtk_print_operation_cancel(operation);
  }
}

void BeginRun(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data) {
  auto& run = *static_cast<PrintRun*>(data);
  FromToolkit(operation, run, [&] {
    // 1. Into a file, the pages go onto the file's surface instead of the export's own, at the
    //    export's 72 units an inch, before the device context takes the context's drawing.
    if (run.surface != nullptr) {
      cairo_t* drawing = cairo_create(run.surface);
      gtk_print_context_set_cairo_context(context, drawing, 72, 72);
      cairo_destroy(drawing);
    }
    // 2. The device context of the print context, at the resolution of the settings' quality.
    auto* native = static_cast<wxGtkPrintNativeData*>(run.data.GetNativeData());
    native->SetPrintConfig(gtk_print_operation_get_print_settings(operation));
    run.data.ConvertFromNative();
    native->SetPrintContext(context);
    run.dc = std::make_unique<wxPrinterDC>(run.data);
    if (!run.dc->IsOk()) {
      run.broken = true;
      gtk_print_operation_cancel(operation);
      return;
    }
    // 3. The printout on it, its pages cut: the toolkit prints as many as it gives.
    DocumentPrintout& printout = run.printout;
    printout.SetPPIScreen(wxGetDisplayPPI());
    printout.SetPPIPrinter(run.dc->GetResolution(), run.dc->GetResolution());
    printout.SetDC(run.dc.get());
    const wxSize pixels = run.dc->GetSize();
    printout.SetPageSizePixels(pixels.x, pixels.y);
    printout.SetPaperRectPixels(wxRect(pixels));
    const wxSize millimetres = run.dc->GetSizeMM();
    printout.SetPageSizeMM(millimetres.x, millimetres.y);
    printout.OnPreparePrinting();
    run.pages = printout.PagesGiven();
    if (run.pages < 1) {
      run.nothingChosen = true;
      gtk_print_operation_cancel(operation);
      return;
    }
    printout.OnBeginPrinting();
    gtk_print_operation_set_n_pages(operation, run.pages);
  });
}

void DrawRunPage(GtkPrintOperation* operation, GtkPrintContext* context, gint page, gpointer data) {
  auto& run = *static_cast<PrintRun*>(data);
  FromToolkit(operation, run, [&] {
    if (run.dc == nullptr) return;
    // The page's size, turned as the page is, before anything is drawn on it (the export sets
    // it on its own surface alone).
    if (run.surface != nullptr) {
      GtkPageSetup* setup = gtk_print_context_get_page_setup(context);
      const double width = gtk_page_setup_get_paper_width(setup, GTK_UNIT_POINTS);
      const double height = gtk_page_setup_get_paper_height(setup, GTK_UNIT_POINTS);
      if (cairo_surface_get_type(run.surface) == CAIRO_SURFACE_TYPE_PDF)
        cairo_pdf_surface_set_size(run.surface, width, height);
      else
        cairo_ps_surface_set_size(run.surface, width, height);
    }
    DocumentPrintout& printout = run.printout;
    const int given = page + 1;
    if (given == 1 && !printout.OnBeginDocument(1, run.pages)) {
      run.broken = true;
      gtk_print_operation_cancel(operation);
      return;
    }
    run.dc->StartPage();
    printout.OnPrintPage(given);
    run.dc->EndPage();
    if (given == run.pages) printout.OnEndDocument();
  });
}

void EndRun(GtkPrintOperation* operation, GtkPrintContext*, gpointer data) {
  auto& run = *static_cast<PrintRun*>(data);
  FromToolkit(operation, run, [&] {
    if (run.dc != nullptr && run.pages > 0) run.printout.OnEndPrinting();
  });
}

// A print data of its own holding the settings (wxPrintData's copies share their toolkit's
// settings, which a run makes its operation's).
wxPrintData PrintDataOf(GtkPrintSettings* settings) {
  wxPrintData data;
  static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->SetPrintConfig(settings);
  data.ConvertFromNative();
  return data;
}

// How a run ended: every page given printed, or why not.
struct RunOutcome {
  // Why the pages were not printed; empty when they were, or the run was cancelled.
  std::string complaint;
  // The user (the toolkit's progress window) or the toolkit stopped the run.
  bool cancelled = false;
  // None of the pages asked for is the printout's, which has printoutPages.
  bool nothingChosen = false;
  int printoutPages = 0;
};

constexpr const char* kStoppedComplaint = "the print was stopped";

// Runs the print operation of the printout with the settings: into the surface with the
// toolkit's export (whose own PDF is written nowhere), or on the settings' printer without a
// dialog.
RunOutcome RunOperation(wxWindow* parent, DocumentPrintout& printout, GtkPrintSettings* settings,
                        cairo_surface_t* surface) {
  PrintRun run(printout, PrintDataOf(settings), surface);
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_print_settings(operation, settings);
  GtkPageSetup* setup = PageSetupOf(settings);
  gtk_print_operation_set_default_page_setup(operation, setup);
  g_object_unref(setup);
  if (surface != nullptr) gtk_print_operation_set_export_filename(operation, "/dev/null");
  g_signal_connect(operation, "begin-print", G_CALLBACK(BeginRun), &run);
  g_signal_connect(operation, "draw-page", G_CALLBACK(DrawRunPage), &run);
  g_signal_connect(operation, "end-print", G_CALLBACK(EndRun), &run);
  GError* error = nullptr;
  const GtkPrintOperationResult result = gtk_print_operation_run(
      operation,
      surface != nullptr ? GTK_PRINT_OPERATION_ACTION_EXPORT : GTK_PRINT_OPERATION_ACTION_PRINT,
      GtkParentOf(parent), &error);
  g_object_unref(operation);
  printout.SetDC(nullptr);
  run.dc.reset();
  RunOutcome outcome;
  outcome.printoutPages = printout.PageCount();
  if (run.nothingChosen)
    outcome.nothingChosen = true;
  else if (result == GTK_PRINT_OPERATION_RESULT_ERROR)
    outcome.complaint = error != nullptr ? error->message : "the toolkit gave no reason";
  else if (run.broken)
    outcome.complaint = kStoppedComplaint;
  else if (result != GTK_PRINT_OPERATION_RESULT_APPLY)
    outcome.cancelled = true;
  if (error != nullptr) g_error_free(error);
  return outcome;
}

// The pages as a file of the kind ("pdf" or "ps") in memory, drawn as for a printer: the same
// device context, fonts and page for either kind, and the preview's measures.
RunOutcome ExportPages(wxWindow* parent, DocumentPrintout& printout, GtkPrintSettings* settings,
                       const std::string& kind, std::string& bytes) {
  PrintFileBytes file;
  // The PostScript writer keeps the pages in an unnamed file of its own in the system's
  // temporary folder until they are all drawn (cairo's tmpfile(), whose folder the C library
  // takes whatever the program says); it says no more of that file than that it could not
  // write it, so the program keeps hold of it to ask the system why.
  LibraryTempFiles writersFiles;
  // The size of the first page is set again as each page is drawn.
  cairo_surface_t* surface =
      kind == "pdf" ? cairo_pdf_surface_create_for_stream(AppendPrintFileBytes, &file, 595, 842)
                    : cairo_ps_surface_create_for_stream(AppendPrintFileBytes, &file, 595, 842);
  writersFiles.TakeOpenedSince();
  RunOutcome outcome;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    outcome.complaint = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return outcome;
  }
  outcome = RunOperation(parent, printout, settings, surface);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (!outcome.complaint.empty() || outcome.nothingChosen) return outcome;
  // A file whose print stopped short is no file.
  if (outcome.cancelled) {
    outcome.complaint = kStoppedComplaint;
  } else if (file.tooLarge) {
    outcome.complaint = kTooLargeComplaint;
  } else if (written != CAIRO_STATUS_SUCCESS) {
    // Not the program's bytes: the writer's own file, whose reason the system gives.
    const int refusal = writersFiles.WriteRefusal();
    outcome.complaint = refusal != 0 ? std::strerror(refusal) : cairo_status_to_string(written);
  }
  bytes = std::move(file.bytes);
  return outcome;
}

// The pages through wxWidgets' PostScript writer, where the print factory is not the toolkit's,
// into memory. Answers the printer's complaint, empty when it wrote them.
RunOutcome WritePostScriptPages(wxWindow* parent, DocumentPrintout& printout,
                                wxPrintDialogData& job, std::string& bytes) {
  RunOutcome outcome;
  auto* native = wxDynamicCast(job.GetPrintData().GetNativeData(), wxPostScriptPrintNativeData);
  if (native == nullptr) {
    outcome.complaint = "the printer writes no PostScript";
    return outcome;
  }
  PrintFileBytes file;
  PrintFileStream stream(file);
  native->SetOutputStream(&stream);
  job.GetPrintData().SetPrintMode(wxPRINT_MODE_STREAM);
  // Every page the printout gives, once: it gives the copies itself.
  job.SetFromPage(1);
  job.SetToPage(kEveryPage);
  job.SetNoCopies(1);
  wxPostScriptPrinter printer(&job);
  const bool printed = printer.Print(parent, &printout, false);
  native->SetOutputStream(nullptr);
  outcome.printoutPages = printout.PageCount();
  if (printout.PagesGiven() < 1) {
    outcome.nothingChosen = true;
    return outcome;
  }
  if (!printed)
    outcome.complaint = wxPrinter::GetLastError() == wxPRINTER_CANCELLED
                            ? kStoppedComplaint
                            : "the pages were not written";
  else if (file.tooLarge)
    outcome.complaint = kTooLargeComplaint;
  else
    bytes = std::move(file.bytes);
  return outcome;
}

// Says that none of the pages asked for is the printout's.
void RefuseNoPageChosen(DocumentPrintout& printout, int pages) {
  Refuse(IDS_PRINT_NO_PAGE_CHOSEN, printout.GetTitle().utf8_string(), FormatInt(pages));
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
  // 2. Every page given, in memory.
  std::string bytes;
  RunOutcome outcome;
  if (GtkPrintSettings* settings = GtkSettingsOf(data))
    outcome = ExportPages(parent, printout, settings, kind, bytes);
  else
    outcome = WritePostScriptPages(parent, printout, job, bytes);
  // A page the document could not be read for all the same: nothing at the name.
  if (printout.Faulted()) {
    printout.ReportFault(true);
    return false;
  }
  if (outcome.nothingChosen) {
    RefuseNoPageChosen(printout, outcome.printoutPages);
    return false;
  }
  // 3. The whole file at the name: written beside it and renamed over it, so that a failure
  //    leaves what was there and says the system's reason (a full disk, a file-size limit, a
  //    folder that may not be written).
  std::string& complaint = outcome.complaint;
  if (complaint.empty())
    if (const int error = ReplaceFileContents(file, bytes); error != 0)
      complaint = std::strerror(error);
  if (complaint.empty()) return true;
  Refuse(IDS_PRINT_FILE_FAILED, file.string(), complaint);
  return false;
}

// The pages the dialog chose of the printout: the ranges asked for (every page for the whole
// printout or its selection, which is the printout's own); into a file, also the sheets, their
// order and the copies, which a printer makes itself.
PageChoice PagesChosen(wxPrintDialogData& job, bool intoFile) {
  PageChoice choice;
  GtkPrintSettings* settings = GtkSettingsOf(job.GetPrintData());
  if (!job.GetSelection() && !job.GetAllPages()) {
    gint count = 0;
    GtkPageRange* ranges = settings != nullptr && gtk_print_settings_get_print_pages(settings) ==
                                                      GTK_PRINT_PAGES_RANGES
                               ? gtk_print_settings_get_page_ranges(settings, &count)
                               : nullptr;
    for (gint at = 0; at < count; ++at)
      choice.spans.push_back({ranges[at].start + 1, ranges[at].end < 0 ? 0 : ranges[at].end + 1});
    g_free(ranges);
    if (choice.spans.empty()) choice.spans.push_back({job.GetFromPage(), job.GetToPage()});
  }
  if (!intoFile) return choice;
  choice.copies = job.GetPrintData().GetNoCopies();
  choice.collate = job.GetPrintData().GetCollate();
  if (settings != nullptr) {
    choice.reverse = gtk_print_settings_get_reverse(settings);
    switch (gtk_print_settings_get_page_set(settings)) {
      case GTK_PAGE_SET_ODD: choice.sheets = SheetSet::kOdd; break;
      case GTK_PAGE_SET_EVEN: choice.sheets = SheetSet::kEven; break;
      default: choice.sheets = SheetSet::kAll; break;
    }
  }
  return choice;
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
  const bool intoFile = job.GetPrintData().GetPrintMode() == wxPRINT_MODE_FILE &&
                        !job.GetPrintData().GetFilename().empty();
  // The printout gives the pages chosen, numbered as in the whole printout: the toolkit prints
  // every page it gives.
  printout.ChoosePages(PagesChosen(job, intoFile));
  if (intoFile) return PrintIntoFile(parent, printout, job);
  GtkPrintSettings* settings = GtkSettingsOf(job.GetPrintData());
  RunOutcome outcome;
  if (settings != nullptr) {
    GtkPrintSettings* run = gtk_print_settings_copy(settings);
    gtk_print_settings_set_print_pages(run, GTK_PRINT_PAGES_ALL);
    outcome = RunOperation(parent, printout, run, nullptr);
    g_object_unref(run);
  } else {
    job.SetSelection(false);
    job.SetAllPages(true);
    job.SetFromPage(1);
    job.SetToPage(kEveryPage);
    wxPrinter printer(&job);
    if (!printer.Print(parent, &printout, false)) {
      outcome.cancelled = wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
      if (!outcome.cancelled) outcome.complaint = "the printer did not print";
    }
    outcome.printoutPages = printout.PageCount();
    outcome.nothingChosen = printout.PagesGiven() < 1;
  }
  if (printout.Faulted()) {
    printout.ReportFault(false);
    return false;
  }
  if (outcome.nothingChosen) {
    RefuseNoPageChosen(printout, outcome.printoutPages);
    return false;
  }
  // A print the user cancelled says nothing.
  if (outcome.cancelled) return false;
  if (outcome.complaint.empty()) return true;
  Refuse(IDS_PRINT_FAILED, job.GetPrintData().GetPrinterName().utf8_string());
  return false;
}

}  // namespace galv

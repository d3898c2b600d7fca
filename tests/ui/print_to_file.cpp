/*
 * Prints into files, answers the toolkit's print and page setup dialogs as a user would, and reads
 * the written PDF and PostScript back as texts, page counts and page sizes. The dialogs are
 * handled by objects whose timer on the GTK main loop looks for a visible dialog, moves it on a
 * step at a time and notes what it showed. Such an object is therefore made before the command
 * that opens the dialog and kept until the dialog has been answered. Reading a PDF goes through
 * unpacking its streams first, then splitting them into strings and operators; PostScript is split
 * as it stands.
 */
#include "tests/ui/print_to_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "gridkit/ui/page_setup_dlg.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {

// Takes the job by value, so the file mode, name and page range set here stay out of the caller's
// settings. A print that fails is reported as a test failure and gives an empty string.
std::string PrintToPostScript(wxPrintDialogData job, wxPrintout& printout, wxWindow* parent,
                              const std::filesystem::path& path) {
  job.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
  job.GetPrintData().SetFilename(path.string());
  job.SetFromPage(1);  // every page, as the print dialog's "All" does
  // An upper bound: printing ends earlier, at the first page the printout says it does not have.
  job.SetToPage(9999);
  wxPostScriptPrinter printer(&job);
  // The last argument turns the print dialog off, so nothing here waits for an answer.
  const bool printed = printer.Print(parent, &printout, false);
  EXPECT_TRUE(printed) << path;
  if (!printed) return std::string();
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Gives the printout what a printer would set before its first page, without printing. At 72 dots
// per inch, 612 by 792 pixels are 8.5 by 11 inches, so one pixel is one point. The printout keeps
// the pointer to dc, which has to outlive its use of it.
void PrepareOnALetterPage(wxPrintout& printout, wxMemoryDC& dc) {
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  printout.SetDC(&dc);
  // The screen's resolution, as the toolkit's printers and previews give it: the picture draws
  // its fonts at it.
  const wxSize screen = wxGetDisplayPPI();
  printout.SetPPIScreen(screen.x, screen.y);
  printout.SetPPIPrinter(72, 72);
  printout.SetPageSizePixels(612, 792);
  printout.SetPaperRectPixels(wxRect(0, 0, 612, 792));
  // Comes last because a printout may lay out its pages here from the DC, resolutions and sizes
  // set above.
  printout.OnPreparePrinting();
}

// The search goes on one character after a match, not after its end, so overlapping matches count
// too: "aa" is found twice in "aaa".
int CountOccurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same to the caller. Binary mode keeps the bytes of packed streams as they are.
std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Names without their folder, files and subfolders alike, not going down into the subfolders. A
// folder that does not exist throws.
std::set<std::string> FolderNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Works on a page setup dialog that holds both controls under these ids. ChangeValue sets the
// margin without the text event that typing would send.
void ChoosePortraitWithMargin(wxDialog& dialog, const std::string& leftMargin) {
  dynamic_cast<wxRadioButton*>(dialog.FindWindow(ui::IDC_PAGE_PORTRAIT))->SetValue(true);
  dynamic_cast<wxTextCtrl*>(dialog.FindWindow(ui::IDC_PAGE_LEFT))->ChangeValue(leftMargin);
  PressButton(dialog, wxID_OK);
}

// "/Type /Page" is also the beginning of "/Type /Pages", the nodes of the page tree, so those are
// taken off again: 36 pages under one node give 37 - 1 = 36. It relies on the page dictionaries
// being unpacked and written with this one space.
int PdfPageCount(const std::string& pdf) {
  return CountOccurrences(pdf, "/Type /Page") - CountOccurrences(pdf, "/Type /Pages");
}

// The colon keeps the "%%Pages:" total out of the count, and the newline before it keeps out the
// same characters in the middle of a line.
int PostScriptPageCount(const std::string& postScript) {
  return CountOccurrences(postScript, "\n%%Page:");
}

// Joins the unpacked contents of the streams in file order. A stream that is not zlib data adds
// nothing but its newline, so uncompressed drawing is not seen here; other zlib streams, such as
// packed fonts or images, are included along with the pages' drawing.
std::string PdfDrawing(const std::string& pdf) {
  std::string drawing;
  for (std::size_t at = pdf.find("stream"); at != std::string::npos;
       at = pdf.find("stream", at + 1)) {
    // "stream" after its dictionary, its bytes from the line's end to "endstream".
    if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
    // Skips the six letters of "stream". The data begins after a CR LF or a lone LF; where neither
    // follows, the word is no stream's keyword and is passed over.
    std::size_t begin = at + 6;
    if (pdf.compare(begin, 2, "\r\n") == 0)
      begin += 2;
    else if (begin < pdf.size() && pdf[begin] == '\n')
      ++begin;
    else
      continue;
    // The line end that may stand before "endstream" goes to the unpacker as well, which does no
    // harm: zlib data marks its own end.
    const std::size_t end = pdf.find("endstream", begin);
    if (end == std::string::npos) break;
    // A new unpacker for each stream, since it carries the state of the data it has read.
    GZlibDecompressor* unpacker = g_zlib_decompressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB);
    std::string out(1 << 16, '\0');
    const char* in = pdf.data() + begin;
    gsize left = end - begin;
    // Unpacks in pieces of up to 64 KiB, the size of out; in and left move on by what was
    // consumed.
    for (;;) {
      gsize read = 0, written = 0;
      const GConverterResult result =
          g_converter_convert(G_CONVERTER(unpacker), in, left, out.data(), out.size(),
                              G_CONVERTER_INPUT_AT_END, &read, &written, nullptr);
      // What was unpacked before the error stays in drawing, and the search goes on with the next
      // stream.
      if (result == G_CONVERTER_ERROR) break;
      drawing.append(out.data(), written);
      in += read;
      left -= read;
      // A step that neither reads nor writes would repeat without end, so it stops the loop too.
      if (result == G_CONVERTER_FINISHED || (read == 0 && written == 0)) break;
    }
    g_object_unref(unpacker);
    // Keeps the last operator of one stream from running into the first token of the next.
    drawing += '\n';
    // Continues from the end of the data, so the letters "stream" occurring by chance in packed
    // bytes are not taken for a keyword. The next match is the one inside "endstream", which the
    // check at the top skips.
    at = end;
  }
  return drawing;
}

int PdfTextCount(const std::string& pdf) {
  // A text is shown by one operator, "Tj" of a string or "TJ" of an array of pieces.
  const std::string drawing = PdfDrawing(pdf);
  int count = 0;
  for (std::size_t at = drawing.find("T"); at != std::string::npos;
       at = drawing.find("T", at + 1)) {
    // An operator needs something before it to show, so a T at the very start cannot be one.
    if (at == 0 || at + 1 >= drawing.size() || (drawing[at + 1] != 'j' && drawing[at + 1] != 'J'))
      continue;
    const char before = drawing[at - 1];
    const bool ends =
        at + 2 == drawing.size() || std::isspace(static_cast<unsigned char>(drawing[at + 2]));
    // Accepts the operator after the end of a string, array or hexadecimal string, or after a
    // space. "[(A)-20(B)]TJ" counts once, while the letters in "(Tj)" do not count, having a
    // parenthesis on both sides.
    if ((before == ')' || before == ']' || before == '>' || std::isspace(before)) && ends) ++count;
  }
  return count;
}

namespace {
// The text of a literal string's body, its escapes undone.
std::string LiteralText(const std::string& body) {
  std::string text;
  for (std::size_t at = 0; at < body.size(); ++at) {
    // A backslash with nothing after it has nothing to escape and is kept as a letter.
    if (body[at] != '\\' || at + 1 == body.size()) {
      text += body[at];
      continue;
    }
    const char next = body[++at];
    // A character given by one to three octal digits: "\101" becomes 1 * 64 + 0 * 8 + 1 = 65, the
    // letter A.
    if (next >= '0' && next <= '7') {
      int code = 0;
      for (int digits = 0; digits < 3 && at < body.size() && body[at] >= '0' && body[at] <= '7';
           ++digits, ++at)
        code = code * 8 + (body[at] - '0');
      // The loop above stops one past the last digit; stepping back lets the outer loop's own
      // increment land on that character instead of skipping it.
      --at;
      text += static_cast<char>(code);
    } else {
      text += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    }
  }
  return text;
}
}  // namespace

// Strings gather in text until an operator comes: Tj or TJ turns them into one entry, another word
// drops them. Numbers and brackets leave them alone, so "[(Fa)-20(n 2)] TJ" gives the single text
// "Fan 2". PostScript has to show its texts by operators of the same names to be read here.
std::vector<std::string> PrintedTexts(const std::string& file, const std::string& kind,
                                      bool withTimes) {
  const std::string drawing = kind == "pdf" ? PdfDrawing(file) : file;
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto isDelimiter = [&](char c) {
    return isSpace(c) || std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
  };
  std::vector<std::string> texts;
  std::string text;  // the pieces of the strings read since the last operator
  std::size_t at = 0;
  while (at < drawing.size()) {
    const char c = drawing[at];
    if (isSpace(c) || c == '[' || c == ']' || c == '{' || c == '}') {
      ++at;
    } else if (c == '%') {  // a comment, to the line's end
      // Without a further line end this is npos, which is past the end and finishes the scan; the
      // other branches that find no end rely on the same.
      at = drawing.find('\n', at);
    } else if (c == '(') {  // a literal string: parentheses balanced, escaped ones letters
      std::string body;
      int depth = 1;
      for (++at; at < drawing.size(); ++at) {
        // Both characters of an escape are copied unread, so an escaped parenthesis does not
        // change the depth; LiteralText undoes the escape later.
        if (drawing[at] == '\\' && at + 1 < drawing.size()) {
          body += drawing[at];
          body += drawing[++at];
          continue;
        }
        if (drawing[at] == '(') ++depth;
        // Only the parenthesis that brings the depth to 0 closes the string and is left out:
        // "(a(b)c)" gives "a(b)c", the inner pair going 1, 2, 1.
        if (drawing[at] == ')' && --depth == 0) break;
        body += drawing[at];
      }
      ++at;
      text += LiteralText(body);
    } else if (drawing.compare(at, 2, "<~") == 0) {  // data in ASCII85
      // Skipped whole, as its characters may look like strings and operators. This test and the
      // one for "<<" stand before the one for '<', which would take them for hexadecimal strings.
      at = drawing.find("~>", at);
      // Adding 2 to npos would wrap round to 1 and start the scan again near the beginning.
      if (at != std::string::npos) at += 2;
    } else if (drawing.compare(at, 2, "<<") == 0 || drawing.compare(at, 2, ">>") == 0) {
      at += 2;
      // Strings inside a dictionary are values, not shown text, so they must not join the next
      // one.
      text.clear();
    } else if (c == '<') {  // a string in hexadecimal
      const std::size_t end = drawing.find('>', at);
      std::string digits;
      for (std::size_t i = at + 1; i < end && i < drawing.size(); ++i)
        if (std::isxdigit(static_cast<unsigned char>(drawing[i]))) digits += drawing[i];
      // Two digits make one byte: "<46616E>" gives 0x46, 0x61 and 0x6E, which is "Fan".
      for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        text += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
      at = end == std::string::npos ? end : end + 1;
    } else {  // a number, a name or an operator
      const std::size_t start = at;
      // Moves on before testing, so a token has at least one character and a delimiter no branch
      // above took, such as the slash of a name, cannot hold the scan in place. The slash stays in
      // the token, so a name "/Tj" is not the operator.
      for (++at; at < drawing.size() && !isDelimiter(drawing[at]); ++at) {
      }
      const std::string_view token(drawing.data() + start, at - start);
      const bool number = token.find_first_not_of("+-.0123456789") == std::string_view::npos;
      if (token == "Tj" || token == "TJ") {
        std::string shown;
        for (const char letter : text)
          if (static_cast<unsigned char>(letter) >= 0x20) shown += letter;
        // Cut to its fixed word unless the caller wants the time, so that texts of two prints can
        // be compared.
        if (!withTimes && shown.rfind("Printed:", 0) == 0) shown = "Printed:";
        texts.push_back(shown);
        text.clear();
      } else if (!number) {
        text.clear();
      }
    }
  }
  return texts;
}

// The number may stand anywhere in a text, but has to be shown whole by one operator, since the
// texts are searched one by one.
std::vector<std::string> PrintedPageNumbers(const std::string& file, const std::string& kind) {
  static const std::regex pageNumber(R"(Page \d+ of \d+)");
  std::vector<std::string> numbers;
  for (const std::string& text : PrintedTexts(file, kind, true))
    for (auto at = std::sregex_iterator(text.begin(), text.end(), pageNumber);
         at != std::sregex_iterator(); ++at)
      numbers.push_back(at->str());
  return numbers;
}

// Sizes in whole points, in the order the boxes stand in the file. An A5 page of 148 by 210 mm is
// 419.53 by 595.28 points and gives 420 by 595.
std::vector<std::pair<int, int>> PdfPageSizes(const std::string& pdf) {
  std::vector<std::pair<int, int>> sizes;
  for (std::size_t at = pdf.find("/MediaBox"); at != std::string::npos;
       at = pdf.find("/MediaBox", at + 1)) {
    std::istringstream box(pdf.substr(pdf.find('[', at) + 1, 80));
    double left = 0, bottom = 0, right = 0, top = 0;
    // The box lists two opposite corners, so the size is their difference; one that does not begin
    // with four numbers adds no size.
    if (box >> left >> bottom >> right >> top)
      sizes.emplace_back(static_cast<int>(std::lround(right - left)),
                         static_cast<int>(std::lround(top - bottom)));
  }
  return sizes;
}

namespace {
// The toolkit's name of its file printer, in the language it speaks.
const char* FilePrinterName() { return g_dgettext("gtk30", "Print to File"); }

// A picture of a window of the toolkit's own, drawn by the toolkit.
void SaveToolkitPicture(GtkWidget* window, const std::string& name) {
  const int width = gtk_widget_get_allocated_width(window);
  const int height = gtk_widget_get_allocated_height(window);
  // A window not yet laid out has no size to draw, and is left without a picture.
  if (width <= 0 || height <= 0) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  gtk_widget_draw(window, context);
  cairo_surface_flush(surface);
  const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  // Written under another name and renamed when complete, so the final name does not show a
  // half-written picture. A rename that fails does not throw.
  const std::filesystem::path written = folder / (name + ".png.part");
  EXPECT_EQ(cairo_surface_write_to_png(surface, written.c_str()), CAIRO_STATUS_SUCCESS) << name;
  std::error_code error;
  std::filesystem::rename(written, folder / (name + ".png"), error);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
}
}  // namespace

// The path has to be absolute: GLib makes no URI of a relative one, and uri_ is then empty.
ToolkitPrintDialogAnswer::ToolkitPrintDialogAnswer(const std::filesystem::path& file,
                                                   const std::string& kind,
                                                   const std::string& pictureName)
    : kind_(kind), pictureName_(pictureName) {
  gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
  uri_ = uri != nullptr ? uri : "";
  g_free(uri);
  // Leaves the file printer as the dialog's sole kind of printer, so what is installed on the
  // machine plays no part. It is a setting of the whole process and stays after this object is
  // gone.
  g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
  // The timer holds this object's address, so the object must stay where it is while the timer
  // runs.
  source_ =
      g_timeout_add(100, reinterpret_cast<GSourceFunc>(&ToolkitPrintDialogAnswer::Look), this);
}

// Look keeps its timer going by its return value, so the timer is removed here, before it could
// call into a destroyed object.
ToolkitPrintDialogAnswer::~ToolkitPrintDialogAnswer() { g_source_remove(source_); }

namespace {
// Calls what with every widget inside widget (widget first).
template <class F>
void EachWidget(GtkWidget* widget, const F& what) {
  what(widget);
  if (!GTK_IS_CONTAINER(widget)) return;
  // The list belongs to the caller and is freed below; the widgets in it do not.
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* at = children; at != nullptr; at = at->next) EachWidget(GTK_WIDGET(at->data), what);
  g_list_free(children);
}

// A part of the toolkit's print dialog by the name its layout gives it.
GtkWidget* DialogPart(GtkPrintUnixDialog* dialog, const char* name) {
  // Gives null when this toolkit's dialog has no part of that name, so callers can ask for parts
  // that may be absent.
  GObject* part =
      gtk_widget_get_template_child(GTK_WIDGET(dialog), GTK_TYPE_PRINT_UNIX_DIALOG, name);
  return part != nullptr && GTK_IS_WIDGET(part) ? GTK_WIDGET(part) : nullptr;
}

bool Offered(GtkPrintUnixDialog* dialog, const char* name) {
  // Both tests take the parents into account: a field inside a hidden or greyed box is not offered
  // either.
  GtkWidget* part = DialogPart(dialog, name);
  return part != nullptr && gtk_widget_is_visible(part) && gtk_widget_is_sensitive(part);
}

// Whether the dialog names that file, of that kind, to print into.
bool NamesTheFile(GtkPrintUnixDialog* dialog, const std::string& uri, const std::string& kind) {
  // The settings are a new object the caller releases, and both strings belong to it, so they are
  // compared before it goes.
  GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
  const gchar* named = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
  const gchar* format = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
  const bool names = named != nullptr && uri == named && format != nullptr && kind == format;
  g_object_unref(settings);
  return names;
}
}  // namespace

// A look takes at most one step and leaves the rest to the next, 100 ms later, because the dialog
// takes up a choice while the main loop runs. chosenIn_ marks the dialog given the printer, ready_
// the one found showing it, pressed_ the one answered. With a printer already selected this takes
// four looks: let go, choose, wait, press.
int ToolkitPrintDialogAnswer::Look(void* self) {
  auto& answer = *static_cast<ToolkitPrintDialogAnswer*>(self);
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at != nullptr; at = at->next) {
    // 4. The dialog's question whether a file already at the name is to be replaced: Replace.
    if (GTK_IS_MESSAGE_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)) &&
        answer.pressed_ != nullptr &&
        gtk_window_get_transient_for(GTK_WINDOW(at->data)) == answer.pressed_) {
      gtk_dialog_response(GTK_DIALOG(at->data), GTK_RESPONSE_ACCEPT);
      break;
    }
    // The answered dialog stays visible until its press has run, so it is passed over lest it be
    // answered twice.
    if (!GTK_IS_PRINT_UNIX_DIALOG(at->data) || !gtk_widget_get_visible(GTK_WIDGET(at->data)) ||
        at->data == answer.pressed_)
      continue;
    auto* dialog = GTK_PRINT_UNIX_DIALOG(at->data);
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
    const bool filePrinter =
        printer != nullptr && std::string(gtk_printer_get_name(printer)) == FilePrinterName();
    if (at->data != answer.chosenIn_) {
      // 1. A printer chosen already (the one of the print before) is let go of first: the
      // dialog takes a file's name and kind with the printer it is chosen with.
      if (printer != nullptr) {
        // Goes through the tree views of the whole dialog, the printer list among them, instead of
        // looking for that list by name.
        EachWidget(GTK_WIDGET(dialog), [](GtkWidget* widget) {
          if (GTK_IS_TREE_VIEW(widget))
            gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(GTK_TREE_VIEW(widget)));
        });
        break;
      }
      // 2. The file printer, with the file's name and kind.
      GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
      gtk_print_settings_set_printer(settings, FilePrinterName());
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, answer.uri_.c_str());
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, answer.kind_.c_str());
      gtk_print_unix_dialog_set_settings(dialog, settings);
      g_object_unref(settings);
      answer.chosenIn_ = at->data;
      break;
    }
    // 3. Print, once the dialog shows them.
    if (!filePrinter || !NamesTheFile(dialog, answer.uri_, answer.kind_)) break;
    // A dialog shown a moment ago may not be drawn yet: its picture would be a blank sheet.
    if (answer.ready_ != at->data) {
      answer.ready_ = at->data;
      break;
    }
    if (!answer.pictureName_.empty()) SaveToolkitPicture(GTK_WIDGET(dialog), answer.pictureName_);
    // What the dialog offers is noted before the choices below change it. The entry is checked
    // too, because it is used further down without another test.
    answer.offeredPageRange_ =
        Offered(dialog, "page_range_radio") && DialogPart(dialog, "page_range_entry") != nullptr;
    answer.offeredCopies_ = Offered(dialog, "copies_spin");
    answer.offeredScaling_ = Offered(dialog, "scale_spin") || Offered(dialog, "pages_per_sheet");
    answer.offeredCurrentPage_ = Offered(dialog, "current_page_radio");
    answer.shownCurrentPage_ =
        answer.offeredCurrentPage_ &&
        gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(DialogPart(dialog, "current_page_radio")));
    if (answer.chooseAll_ && Offered(dialog, "all_pages_radio"))
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(DialogPart(dialog, "all_pages_radio")), TRUE);
    // The pages and copies asked for, as typed into the dialog's fields.
    if (!answer.chooseRanges_.empty() && answer.offeredPageRange_) {
      // The text counts once this button is the chosen one; it comes after "all pages", so a range
      // wins when both were asked for.
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(DialogPart(dialog, "page_range_radio")), TRUE);
      gtk_entry_set_text(GTK_ENTRY(DialogPart(dialog, "page_range_entry")),
                         answer.chooseRanges_.c_str());
    }
    // Zero means no number of copies was asked for, and the dialog's own stays.
    if (answer.chooseCopies_ > 0 && answer.offeredCopies_) {
      gtk_spin_button_set_value(GTK_SPIN_BUTTON(DialogPart(dialog, "copies_spin")),
                                answer.chooseCopies_);
      if (GtkWidget* collate = DialogPart(dialog, "collate_check"))
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(collate), answer.chooseCollate_);
    }
    // Read before a paper is chosen below, so the shown paper and orientation are those the dialog
    // came up with.
    GtkPageSetup* page = gtk_print_unix_dialog_get_page_setup(dialog);
    answer.shownPaper_ = gtk_paper_size_get_name(gtk_page_setup_get_paper_size(page));
    answer.shownLandscape_ = gtk_page_setup_get_orientation(page) == GTK_PAGE_ORIENTATION_LANDSCAPE;
    if (!answer.choosePaper_.empty()) {
      // The page setup read above belongs to the dialog, so a copy is changed and handed back.
      GtkPageSetup* chosen = gtk_page_setup_copy(page);
      GtkPaperSize* paper = gtk_paper_size_new(answer.choosePaper_.c_str());
      gtk_page_setup_set_paper_size(chosen, paper);
      gtk_paper_size_free(paper);
      gtk_page_setup_set_orientation(chosen, answer.chooseLandscape_
                                                 ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                 : GTK_PAGE_ORIENTATION_PORTRAIT);
      gtk_print_unix_dialog_set_page_setup(dialog, chosen);
      g_object_unref(chosen);
    }
    // Set before the press, which also lets the next looks recognise the replace question by the
    // window it belongs to.
    answer.pressed_ = dialog;
    ++answer.answered_;
    // Pressed once this look is over (what the press opens is looked at again).
    g_idle_add(answer.cancel_ ? static_cast<GSourceFunc>([](gpointer pressed) {
                 gtk_dialog_response(GTK_DIALOG(pressed), GTK_RESPONSE_CANCEL);
                 // Runs once; staying would press a dialog that may be gone.
                 return G_SOURCE_REMOVE;
               })
                              : static_cast<GSourceFunc>([](gpointer pressed) {
                                  gtk_dialog_response(GTK_DIALOG(pressed), GTK_RESPONSE_OK);
                                  return G_SOURCE_REMOVE;
                                }),
               dialog);
    break;
  }
  g_list_free(windows);
  return G_SOURCE_CONTINUE;
}

// Reads what a print dialog shows and cancels it, choosing no printer, file or paper.
ToolkitPrintDialogLook::ToolkitPrintDialogLook(const std::string& pictureName)
    : pictureName_(pictureName) {
  g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
  source_ = g_timeout_add(100, reinterpret_cast<GSourceFunc>(&ToolkitPrintDialogLook::Look), this);
}

ToolkitPrintDialogLook::~ToolkitPrintDialogLook() { g_source_remove(source_); }

// Handles one dialog in the object's life: after seen_ is set, later ones are passed over and stay
// open.
int ToolkitPrintDialogLook::Look(void* self) {
  auto& look = *static_cast<ToolkitPrintDialogLook*>(self);
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at != nullptr; at = at->next) {
    if (!GTK_IS_PRINT_UNIX_DIALOG(at->data) || !gtk_widget_get_visible(GTK_WIDGET(at->data)) ||
        look.seen_)
      continue;
    auto* dialog = GTK_PRINT_UNIX_DIALOG(at->data);
    // The buttons of the kinds of file, as the printer's options show them.
    const std::string names[] = {g_dgettext("gtk30", "PDF"), g_dgettext("gtk30", "Postscript"),
                                 g_dgettext("gtk30", "SVG")};
    std::vector<std::string> offered;
    std::string chosen;
    // The labels are compared in the toolkit's own language, through the same translations it
    // uses; a kind whose button is hidden is not counted as offered.
    EachWidget(GTK_WIDGET(dialog), [&](GtkWidget* widget) {
      if (!GTK_IS_RADIO_BUTTON(widget) || !gtk_widget_is_visible(widget)) return;
      const gchar* label = gtk_button_get_label(GTK_BUTTON(widget));
      if (label == nullptr ||
          std::find(std::begin(names), std::end(names), label) == std::end(names))
        return;
      offered.push_back(label);
      if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget))) chosen = label;
    });
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
    // The printer and its options may appear some time after the dialog, so the looks go on until
    // both are there.
    if (printer == nullptr || offered.empty()) break;
    // Pictured and read at the next look, once the toolkit has drawn what it shows.
    if (look.ready_ != at->data) {
      look.ready_ = at->data;
      break;
    }
    if (!look.pictureName_.empty()) SaveToolkitPicture(GTK_WIDGET(dialog), look.pictureName_);
    look.printer_ = gtk_printer_get_name(printer);
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
    const gchar* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
    const gchar* kind = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    // Copied into strings before the settings that own them are released; a missing value becomes
    // an empty string.
    look.uri_ = uri != nullptr ? uri : "";
    look.kind_ = kind != nullptr ? kind : "";
    g_object_unref(settings);
    look.paper_ = gtk_paper_size_get_name(
        gtk_page_setup_get_paper_size(gtk_print_unix_dialog_get_page_setup(dialog)));
    look.kindsOffered_ = offered;
    look.kindChosen_ = chosen;
    // Set before the cancel, so that a look run while the response is handled passes this dialog
    // by.
    look.seen_ = true;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    break;
  }
  g_list_free(windows);
  return G_SOURCE_CONTINUE;
}

// False for landscape leaves the orientation as the dialog shows it rather than turning it to
// portrait, and an empty paper leaves the paper.
ToolkitPageSetupAnswer::ToolkitPageSetupAnswer(int response, bool landscape,
                                               const std::string& pictureName,
                                               const std::string& paper)
    : response_(response), landscape_(landscape), pictureName_(pictureName), paper_(paper) {
  source_ = g_timeout_add(100, reinterpret_cast<GSourceFunc>(&ToolkitPageSetupAnswer::Look), this);
}

ToolkitPageSetupAnswer::~ToolkitPageSetupAnswer() { g_source_remove(source_); }

// The first look at a dialog starts the count, the next two wait, and the fourth acts. While the
// dialog does not yet show the page asked for, later looks set it again, the count being already
// past 3.
int ToolkitPageSetupAnswer::Look(void* self) {
  auto& answer = *static_cast<ToolkitPageSetupAnswer*>(self);
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at != nullptr; at = at->next) {
    if (!GTK_IS_PAGE_SETUP_UNIX_DIALOG(at->data) || !gtk_widget_get_visible(GTK_WIDGET(at->data)) ||
        at->data == answer.pressed_)
      continue;
    auto* dialog = GTK_PAGE_SETUP_UNIX_DIALOG(at->data);
    if (answer.seen_ != at->data) {
      answer.seen_ = at->data;
      answer.looks_ = 0;
      break;
    }
    // Answered once the toolkit has laid it out and drawn it (a few looks later).
    if (++answer.looks_ < 3) break;
    // Taken before this look changes the page, so at the first attempt it shows the dialog as the
    // program opened it.
    if (!answer.pictureName_.empty()) SaveToolkitPicture(GTK_WIDGET(dialog), answer.pictureName_);
    if (answer.landscape_ || !answer.paper_.empty()) {
      GtkPageSetup* page = gtk_page_setup_copy(gtk_page_setup_unix_dialog_get_page_setup(dialog));
      if (answer.landscape_) gtk_page_setup_set_orientation(page, GTK_PAGE_ORIENTATION_LANDSCAPE);
      if (!answer.paper_.empty()) {
        GtkPaperSize* paper = gtk_paper_size_new(answer.paper_.c_str());
        gtk_page_setup_set_paper_size(page, paper);
        gtk_paper_size_free(paper);
      }
      gtk_page_setup_unix_dialog_set_page_setup(dialog, page);
      g_object_unref(page);
      // Pressed once the dialog shows the page chosen: a dialog whose list of papers is still
      // being filled keeps the paper it showed, and OK would answer that one.
      GtkPageSetup* shown = gtk_page_setup_unix_dialog_get_page_setup(dialog);
      const bool landscape =
          gtk_page_setup_get_orientation(shown) == GTK_PAGE_ORIENTATION_LANDSCAPE;
      // Tests just what was asked for, so a paper or orientation left alone cannot hold the answer
      // back.
      if ((answer.landscape_ && !landscape) ||
          (!answer.paper_.empty() &&
           answer.paper_ != gtk_paper_size_get_name(gtk_page_setup_get_paper_size(shown))))
        break;
    }
    // Marked before the response, so a look during its handling does not answer the dialog again.
    answer.pressed_ = dialog;
    ++answer.answered_;
    gtk_dialog_response(GTK_DIALOG(dialog), answer.response_);
    break;
  }
  g_list_free(windows);
  return G_SOURCE_CONTINUE;
}

}  // namespace galv::test

// File > Print as a user prints on a desktop without a printer: the toolkit's print dialog, its
// "Print to File" printer, a file name and its kind, Print. The file the dialog names is written
// with the pages; a print that cannot be written says why.
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <glib.h>
#include <wx/print.h>
#include <wx/uiaction.h>

#include "document/galvwin_doc.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_faults.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/table_window_test.h"
#include "tests/views_support/branch_test_model.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"

namespace galv::test {
namespace {

class PrintJobTest : public TableWindowTest {
 protected:
  // A metric model of one loop driven by a fan, with junction coordinates (the schematic has a
  // network to draw); opened through File Open.
  void OpenLoop() {
    const std::filesystem::path path = dir_ / "loop.gmd";
    {
      BranchTestModel model;
      model.AddFanLoop();
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "UPDATE JunctionData SET [X Coord] = CASE [Junction Number] WHEN 1 THEN 0 WHEN 2 THEN "
          "300 ELSE 150 END, [Y Coord] = CASE [Junction Number] WHEN 3 THEN 200 ELSE 0 END");
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    ASSERT_NE(OnlyDocument(), nullptr);
  }
  // File > Print of the active window, answered into the file.
  void PrintToFile(const std::filesystem::path& file, const std::string& kind,
                   const std::string& pictureName) {
    ToolkitPrintDialogAnswer answer(file, kind, pictureName);
    Command(ID_FILE_PRINT);
    Pump();
    EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
  }
  // The same; the file's bytes.
  std::string PrintInto(const std::filesystem::path& file, const std::string& kind,
                        const std::string& pictureName) {
    PrintToFile(file, kind, pictureName);
    return ReadWholeFile(file);
  }
};

// Print to File wrote nothing and said nothing: the toolkit's dialog, shown through wxPrintDialog,
// ran a print of its own with nothing in it and came back cancelled.
TEST_F(PrintJobTest, PrintToFileWroteNothingAndSaidNothing) {
  Start();
  OpenLoop();
  const struct {
    unsigned view;
    const char* name;
  } windows[] = {
      {ID_VIEW_SCHEMATIC, "schematic"},
      {ID_VIEW_BRANCH_INPUT, "branch-input"},
      {ID_VIEW_MODEL_INFORMATION, "model-information"},
  };
  int tablePages = 0;
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    Command(window.view);
    Pump();
    const std::filesystem::path pdf = dir_ / (std::string(window.name) + ".pdf");
    const std::string bytes = PrintInto(pdf, "pdf", std::string("print-dialog-") + window.name);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u) << "no PDF file";
    EXPECT_GE(PdfPageCount(bytes), 1);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos) << "the file ends before its end";
    if (window.view == ID_VIEW_BRANCH_INPUT) tablePages = PdfPageCount(bytes);
  }
  // The table's columns take several pages: every one is printed.
  EXPECT_GT(tablePages, 1);
  // PostScript, the dialog's other kind, with the same pages.
  Command(ID_VIEW_BRANCH_INPUT);
  const std::filesystem::path ps = dir_ / "branch-input.ps";
  const std::string bytes = PrintInto(ps, "ps", "");
  EXPECT_EQ(bytes.rfind("%!PS", 0), 0u) << "no PostScript file";
  const int psPages = PostScriptPageCount(bytes);
  EXPECT_EQ(psPages, tablePages);
  const std::vector<std::string> texts = PrintedTexts(bytes, "ps");
  for (int page = 1; page <= psPages; ++page)
    EXPECT_EQ(std::count(texts.begin(), texts.end(),
                         "Page " + std::to_string(page) + " of " + std::to_string(psPages)),
              1)
        << page;
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// Used to: the print dialog opened after a print into a PostScript file built its buttons of the
// kinds of file from the choice kept and read memory the toolkit had freed (AddressSanitizer:
// heap-use-after-free, in the buttons' strcmp, as the buttons of the one chosen and of SVG after it
// were set), and offered SVG, which the program does not write. It opens with what the print
// before chose (the file printer, the file, PostScript, the paper) and offers PDF and PostScript.
TEST_F(PrintJobTest, ThePrintDialogAfterAPostScriptPrintShowsTheChoiceKept) {
  Start();
  OpenLoop();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  const std::filesystem::path ps = dir_ / "branch-input.ps";
  {
    ToolkitPrintDialogAnswer answer(ps, "ps", "");
    answer.ChoosePage("iso_a5", false);
    Command(ID_FILE_PRINT);
    Pump();
    ASSERT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
  }
  ASSERT_EQ(ReadWholeFile(ps).rfind("%!PS", 0), 0u) << "no PostScript file";
  for (const unsigned view : {ID_VIEW_BRANCH_INPUT, ID_VIEW_MODEL_INFORMATION}) {
    SCOPED_TRACE(view);
    Command(view);
    Pump();
    ToolkitPrintDialogLook look(view == ID_VIEW_BRANCH_INPUT ? "print-dialog-after-postscript"
                                                             : "");
    Command(ID_FILE_PRINT);
    Pump();
    ASSERT_TRUE(look.Seen()) << "the print dialog was not shown";
    EXPECT_EQ(look.Printer(), g_dgettext("gtk30", "Print to File"));
    gchar* uri = g_filename_to_uri(ps.c_str(), nullptr, nullptr);
    EXPECT_EQ(look.Uri(), uri);
    g_free(uri);
    EXPECT_EQ(look.Kind(), "ps");
    EXPECT_EQ(look.KindChosen(), g_dgettext("gtk30", "Postscript"));
    EXPECT_EQ(look.KindsOffered(), (std::vector<std::string>{g_dgettext("gtk30", "PDF"),
                                                             g_dgettext("gtk30", "Postscript")}));
    EXPECT_EQ(look.Paper(), "iso_a5");
  }
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// A print into a folder that is not there says so, naming the file and the reason; nothing is
// made.
TEST_F(PrintJobTest, APrintIntoAFolderThatIsNotThereSaysWhy) {
  Start();
  OpenLoop();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  const std::filesystem::path pdf = dir_ / "no-such-folder" / "schematic.pdf";
  AnswerNextDialog(wxID_OK, "print-into-missing-folder");
  PrintInto(pdf, "pdf", "");
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find(pdf.string()), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("No such file or directory"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_FALSE(std::filesystem::exists(pdf.parent_path()));
}

// A reader that comes to a FIFO only when a print into it still waits after a long while: it
// takes whatever is written, so that a print hanging on the FIFO goes on and the test fails on
// what it checks instead of hanging.
class LateReader {
 public:
  explicit LateReader(std::filesystem::path fifo)
      : thread_([this, fifo = std::move(fifo)] { Read(fifo); }) {}
  ~LateReader() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool Came() const { return came_; }

 private:
  void Read(const std::filesystem::path& fifo) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) return;
    came_ = true;
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    char buffer[4096];
    while (!wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; }))
      while (::read(fd, buffer, sizeof buffer) > 0) {
      }
    ::close(fd);
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool came_ = false;
  std::thread thread_;
};

// Print to File into a FIFO hung the program for good (the file was opened to be appended to,
// which waits for a reader); a device or a folder at the name is no file to print into either.
TEST_F(PrintJobTest, PrintIntoAFifoHungTheProgram) {
  Start();
  OpenLoop();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  const std::filesystem::path fifo = dir_ / "pipe.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path folder = dir_ / "folder.pdf";
  std::filesystem::create_directory(folder);
  const struct {
    std::filesystem::path target;
    std::string reason;
  } cases[] = {
      {fifo, LoadResString(IDS_FILE_NOT_REGULAR)},
      {"/dev/null", LoadResString(IDS_FILE_NOT_REGULAR)},
      {folder, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::set<std::string> before = FolderNames(dir_.path());
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, "");
    {
      std::optional<LateReader> reader;
      if (c.target == fifo) reader.emplace(fifo);
      PrintToFile(c.target, "pdf", "");
      if (reader) {
        EXPECT_FALSE(reader->Came()) << "the print waited for a reader";
      }
    }
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find(c.target.string()), std::string::npos)
        << shownDialogs[0].message;
    // The reason in parentheses gives its full stop up to the message's.
    const std::string reason =
        c.reason.ends_with('.') ? c.reason.substr(0, c.reason.size() - 1) : c.reason;
    EXPECT_NE(shownDialogs[0].message.find("(" + reason + ")."), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_EQ(FolderNames(dir_.path()), before) << "a file was left beside the name";
  }
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A print that could not be written whole (a full disk, a file-size limit) was reported as
// printed, and left a cut file without its end (or an empty one) at the name; then it said why
// in words of its own ("no page was written") where the system had said "File too large". It
// says the system's reason, and leaves what was at the name as it was; once there is room the
// same print is whole. The view's first print also stores its page setup row and its title and
// legend positions with their defaults when it is done; under the limit that store fails too and
// is said once, after the print's own message.
TEST_F(PrintJobTest, APrintCutShortByAFullDiskWasReportedAsPrinted) {
  Start();
  OpenLoop();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  const std::filesystem::path kept = dir_ / "kept.pdf";
  { std::ofstream(kept) << "the print before"; }
  const struct {
    std::filesystem::path target;
    const char* kind;
    const char* end;  // the file's last line
  } cases[] = {
      {dir_ / "new.pdf", "pdf", "%%EOF"}, {kept, "pdf", "%%EOF"}, {dir_ / "new.ps", "ps", "%%EOF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::set<std::string> before = FolderNames(dir_.path());
    const std::string was = ReadWholeFile(c.target);
    shownDialogs.clear();
    const bool firstPrint = &c == &cases[0];
    AnswerNextDialog(wxID_OK, "");
    if (firstPrint) AnswerNextDialog(wxID_OK, "");
    // No file of this process may grow past a few thousand bytes while it prints.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{4000, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    PrintToFile(c.target, c.kind, "");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ASSERT_EQ(shownDialogs.size(), firstPrint ? 2u : 1u) << "the print was reported as printed";
    if (firstPrint) {
      EXPECT_NE(shownDialogs[1].message.find("database engine"), std::string::npos)
          << shownDialogs[1].message;
    }
    EXPECT_NE(shownDialogs[0].message.find(c.target.string()), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_NE(shownDialogs[0].message.find(std::strerror(EFBIG)), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_EQ(FolderNames(dir_.path()), before) << "a file was left at or beside the name";
    EXPECT_EQ(ReadWholeFile(c.target), was);
    // With room again, the same print writes the whole file.
    shownDialogs.clear();
    const std::string bytes = PrintInto(c.target, c.kind, "");
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    std::string end = bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 16));
    while (!end.empty() && std::isspace(static_cast<unsigned char>(end.back()))) end.pop_back();
    EXPECT_TRUE(end.ends_with(c.end)) << "the file ends before its end: " << end;
  }
}

// Used to: under a file-size limit a PDF print said "(File too large)", a PostScript print
// "(error while writing to output stream)": the drawing library keeps a PostScript file's pages
// in a file of its own in the system's temporary folder until they are all drawn, and its words
// were what the message gave. Either kind says the system's reason, and leaves the file there as
// it was.
TEST_F(PrintJobTest, APostScriptPrintCutShortSaysTheSystemsReasonAsAPdfPrintDoes) {
  Start();
  OpenLoop();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  for (const std::string kind : {"ps", "pdf"}) {
    SCOPED_TRACE(kind);
    // The pages come to many times the limit.
    ASSERT_GT(PrintInto(dir_ / ("whole." + kind), kind, "").size(), 20000u);
    const std::filesystem::path kept = dir_ / ("kept." + kind);
    { std::ofstream(kept) << "the print before"; }
    const std::set<std::string> before = FolderNames(dir_.path());
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, "");
    {
      FileSizeLimit limit(4000);
      PrintToFile(kept, kind, "");
    }
    ASSERT_EQ(shownDialogs.size(), 1u) << "the print was reported as printed";
    EXPECT_EQ(shownDialogs[0].message, "Nothing was printed: the file " + kept.string() +
                                           " could not be written (" + std::strerror(EFBIG) + ").");
    EXPECT_EQ(ReadWholeFile(kept), "the print before");
    EXPECT_EQ(FolderNames(dir_.path()), before) << "a file was left at or beside the name";
  }
}

// Where the pages of a print file end: the offsets just after each page's end (PostScript: before
// the next page's comment, and the file's end; PDF: after each page's object).
std::vector<std::size_t> PageEnds(const std::string& bytes, const std::string& kind) {
  std::vector<std::size_t> ends;
  if (kind == "ps") {
    for (std::size_t at = bytes.find("\n%%Page:"); at != std::string::npos;
         at = bytes.find("\n%%Page:", at + 1))
      ends.push_back(at + 1);
    if (ends.empty()) return ends;
    ends.erase(ends.begin());  // the first page's comment ends no page
    ends.push_back(bytes.size());
    return ends;
  }
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1)) {
    if (bytes.compare(at, 12, "/Type /Pages") == 0) continue;
    const std::size_t end = bytes.find("endobj\n", at);
    if (end != std::string::npos) ends.push_back(end + 7);
  }
  return ends;
}

// Print to File took a file cut just after a page's end for whole (a file-size limit there): a
// PostScript file that ends with a page's showpage passed, so that a printout of several pages
// left one page at the name, replaced the file there and said nothing. A file cut anywhere, of
// either kind, leaves the one before and says the system's reason.
TEST_F(PrintJobTest, APrintCutAtAPagesEndWasTakenForWhole) {
  Start();
  OpenLoop();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  for (const std::string kind : {"ps", "pdf"}) {
    SCOPED_TRACE(kind);
    // The whole print, and where its first page ends.
    const std::string whole = PrintInto(dir_ / ("whole." + kind), kind, "");
    const std::vector<std::size_t> ends = PageEnds(whole, kind);
    ASSERT_GE(ends.size(), 3u) << "the printout has too few pages";
    const std::filesystem::path kept = dir_ / ("kept." + kind);
    { std::ofstream(kept) << "the print before"; }
    const std::set<std::string> before = FolderNames(dir_.path());
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, "");
    // No file of this process may grow past the first page's end while it prints.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{ends.front(), limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    PrintToFile(kept, kind, "");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ASSERT_EQ(shownDialogs.size(), 1u) << "the print was reported as printed";
    EXPECT_NE(shownDialogs[0].message.find(kept.string()), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_NE(shownDialogs[0].message.find(std::strerror(EFBIG)), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_EQ(ReadWholeFile(kept), "the print before");
    EXPECT_EQ(FolderNames(dir_.path()), before) << "a file was left at or beside the name";
  }
}

// The print previews were titled with the name of the window they were made from ("panel",
// "grid"): they are titled after their print job, as the print system names it.
TEST_F(PrintJobTest, APrintPreviewIsTitledAfterItsPrintJob) {
  Start();
  OpenLoop();
  const std::string title = OnlyDocument()->GetTitle();
  for (const unsigned view : {ID_VIEW_SCHEMATIC, ID_VIEW_BRANCH_INPUT, ID_VIEW_MODEL_INFORMATION}) {
    SCOPED_TRACE(view);
    Command(view);
    Pump();
    std::vector<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    Command(ID_FILE_PRINT_PREVIEW);
    Pump();
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (std::find(before.begin(), before.end(), window) == before.end())
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window)) preview = frame;
    ASSERT_NE(preview, nullptr) << "no preview opened";
    const wxString job = preview->GetControlBar()->GetPrintPreview()->GetPrintout()->GetTitle();
    EXPECT_EQ(preview->GetTitle(), job);
    EXPECT_NE(job.utf8_string().find(title), std::string::npos) << job;
    preview->Close(true);
    Pump();
  }
}

// The fan table prints the fan report, which has no page without a fan. Used to: the print
// dialog was shown, then the toolkit stopped on its assertion "GetPageInfo gives a null maxPage",
// and the print ended saying "Nothing was printed: the file ... could not be written (the print
// was stopped)". The print says there is nothing to print and asks for no printer, by the menu
// and by the key alike; so does the preview, which shows nothing (preview_print_test.cpp).
TEST_F(PrintJobTest, TheFanTableOfAModelWithoutFansSaysThereIsNothingToPrint) {
  Start();
  const std::filesystem::path path = dir_ / "no-fans.gmd";
  {
    BranchTestModel model;
    model.AddJunctions(1, 2);
    model.AddBranch(1, 2);
    ASSERT_TRUE(model.doc().OnSaveDocument(path));
  }
  files_.openAnswers.push_back(path);
  Command(ID_FILE_OPEN);
  ASSERT_NE(OnlyDocument(), nullptr);
  Command(ID_VIEW_FAN_INPUT);
  Pump();
  auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(frame, nullptr);
  const std::filesystem::path pdf = dir_ / "fans.pdf";
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+P" : "File > Print");
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, byKey ? "" : "fan-report-nothing-to-print");
    ToolkitPrintDialogAnswer answer(pdf, "pdf", "");
    if (byKey) {
      wxWindow* view = frame->GetView()->GetViewWindow();
      EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
      wxUIActionSimulator().Char('P', wxMOD_CONTROL);
      PumpUntil([&] { return !shownDialogs.empty() || answer.Answered() > 0; }, 20000);
    } else {
      Command(ID_FILE_PRINT);
    }
    Pump();
    EXPECT_EQ(answer.Answered(), 0) << "a printer was asked for to print nothing";
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].message,
              "The model has no fans: the fan report has nothing to print.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK, "");
  Command(ID_FILE_PRINT_PREVIEW);
  Pump();
  for (wxWindow* window : wxTopLevelWindows)
    EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(window), nullptr) << "a preview of no page opened";
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, "The model has no fans: the fan report has nothing to print.");
}

}  // namespace
}  // namespace galv::test

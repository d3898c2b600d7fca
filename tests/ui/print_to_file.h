#pragma once
// Printing in window tests: a printout run through the PostScript printer into a file, as a print
// with every page chosen does, and read back as text.
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/cmndata.h>

class wxDialog;
class wxMemoryDC;
class wxPrintout;
class wxWindow;

namespace galv::test {

// Prints through the job settings given; answers the file's text (empty when the print failed,
// which also fails the test).
std::string PrintToPostScript(wxPrintDialogData job, wxPrintout& printout, wxWindow* parent,
                              const std::filesystem::path& path);

// The printout made ready to draw its pages into dc, a white letter page at 72 dots per inch, as
// a printer of that resolution would print it.
void PrepareOnALetterPage(wxPrintout& printout, wxMemoryDC& dc);

// How often a text occurs in another (overlapping occurrences count).
int CountOccurrences(const std::string& text, const std::string& what);

// The whole of a file as bytes (empty when there is none).
std::string ReadWholeFile(const std::filesystem::path& path);
// What a folder holds, by name (a print that failed leaves nothing at or beside its file).
std::set<std::string> FolderNames(const std::filesystem::path& folder);
// The pages of a PDF file's text (its page objects), of a PostScript file's (its page comments).
int PdfPageCount(const std::string& pdf);
int PostScriptPageCount(const std::string& postScript);
// The drawing of a PDF file's pages: its compressed streams unpacked, one after another.
std::string PdfDrawing(const std::string& pdf);
// How many texts a PDF file's pages show (their "Tj" and "TJ" operators).
int PdfTextCount(const std::string& pdf);
// The texts the pages of a print file show, in the order they are drawn, as the drawing library
// writes them into a PDF file (its drawing unpacked) or a PostScript file: each operator that
// shows a text ("Tj" of a string, "TJ" of an array of pieces) gives one text, its pieces joined
// (a run of texts along one line may come as one). Letters outside Latin-1 (codes of a font
// subset of their own) are left out. A text of the time of the print ("Printed: 12/16/26
// 19:55:44") comes as "Printed:", so that two prints of the same pages show the same texts (with
// whatever follows it along its line; withTimes keeps it whole).
std::vector<std::string> PrintedTexts(const std::string& file, const std::string& kind,
                                      bool withTimes = false);
// The page numbers the pages of a print file show ("Page 2 of 36"), in the order they show them.
std::vector<std::string> PrintedPageNumbers(const std::string& file, const std::string& kind);
// The sizes of a PDF file's pages in points, width by height rounded (its media boxes, in the
// order they come).
std::vector<std::pair<int, int>> PdfPageSizes(const std::string& pdf);

// Answers the toolkit's print dialog, as the program shows it, as a user who prints into a file
// does: its "Print to File" printer chosen with the file's name and kind ("pdf", "ps"), and
// Print; a file already at the name is replaced, as the dialog asks. The
// dialog lists the file printer alone (no printer of the machine answers in its place). Its
// picture is saved as pictureName.
class ToolkitPrintDialogAnswer {
 public:
  ToolkitPrintDialogAnswer(const std::filesystem::path& file, const std::string& kind,
                           const std::string& pictureName);
  ~ToolkitPrintDialogAnswer();
  ToolkitPrintDialogAnswer(const ToolkitPrintDialogAnswer&) = delete;
  ToolkitPrintDialogAnswer& operator=(const ToolkitPrintDialogAnswer&) = delete;
  // How many print dialogs it answered.
  int Answered() const { return answered_; }
  // The page the last dialog answered showed: its paper's name (the toolkit's, "iso_a4") and
  // whether it was turned to landscape.
  const std::string& ShownPaper() const { return shownPaper_; }
  bool ShownLandscape() const { return shownLandscape_; }
  // Before Print, another page is chosen in the dialog, as a user chooses it on the dialog's
  // page setup: that paper (the toolkit's name), turned to landscape or not.
  void ChoosePage(const std::string& paper, bool landscape) {
    choosePaper_ = paper;
    chooseLandscape_ = landscape;
  }
  // Before Print, pages are asked for as a user asks for them in the dialog: its Pages choice
  // with the ranges typed into its field ("2-3"), where the dialog offers it; and copies typed
  // into its Copies field, collated or not.
  void ChoosePages(const std::string& ranges) { chooseRanges_ = ranges; }
  // Before Print, the dialog's All Pages choice (in place of the current page or a range it
  // shows chosen), as a user chooses it; and whether the dialog offered its Current Page choice
  // (a window's selection), and had it chosen, as it came up.
  void ChooseAllPages() { chooseAll_ = true; }
  bool OfferedCurrentPage() const { return offeredCurrentPage_; }
  bool ShownCurrentPage() const { return shownCurrentPage_; }
  // Cancel in place of Print, once the dialog is ready to print.
  void Cancel() { cancel_ = true; }
  void ChooseCopies(int copies, bool collate) {
    chooseCopies_ = copies;
    chooseCollate_ = collate;
  }
  // What the last dialog answered offered: a range of pages to choose (its Pages choice and
  // field), copies, and pages scaled or laid several on a sheet.
  bool OfferedPageRange() const { return offeredPageRange_; }
  bool OfferedCopies() const { return offeredCopies_; }
  bool OfferedScaling() const { return offeredScaling_; }

 private:
  static int Look(void* self);
  std::string shownPaper_;
  bool shownLandscape_ = false;
  std::string choosePaper_;
  bool chooseLandscape_ = false;
  std::string chooseRanges_;
  bool chooseAll_ = false;
  bool offeredCurrentPage_ = false;
  bool shownCurrentPage_ = false;
  int chooseCopies_ = 0;
  bool chooseCollate_ = true;
  bool offeredPageRange_ = false;
  bool offeredCopies_ = false;
  bool offeredScaling_ = false;
  bool cancel_ = false;
  std::string uri_;
  std::string kind_;
  std::string pictureName_;
  unsigned source_ = 0;
  // The dialog the file printer was chosen in, and the one last answered (it stays up until its
  // answer has been taken).
  const void* chosenIn_ = nullptr;
  const void* pressed_ = nullptr;
  // The dialog seen ready to print at the look before: it is pictured and pressed at the next
  // look, once the toolkit has drawn what it shows.
  const void* ready_ = nullptr;
  int answered_ = 0;
};

// Looks at the toolkit's print dialog, as the program shows it, once it shows the options of the
// printer it chose (as the dialog comes up, before the user does anything), and cancels it: the
// printer, the file and kind of file it names, the paper, and the kinds of file its buttons offer
// (their labels, the chosen one). Its picture is saved as pictureName.
class ToolkitPrintDialogLook {
 public:
  explicit ToolkitPrintDialogLook(const std::string& pictureName);
  ~ToolkitPrintDialogLook();
  ToolkitPrintDialogLook(const ToolkitPrintDialogLook&) = delete;
  ToolkitPrintDialogLook& operator=(const ToolkitPrintDialogLook&) = delete;

  bool Seen() const { return seen_; }
  const std::string& Printer() const { return printer_; }
  const std::string& Uri() const { return uri_; }
  const std::string& Kind() const { return kind_; }
  const std::string& Paper() const { return paper_; }
  const std::vector<std::string>& KindsOffered() const { return kindsOffered_; }
  const std::string& KindChosen() const { return kindChosen_; }

 private:
  static int Look(void* self);
  std::string pictureName_;
  unsigned source_ = 0;
  const void* ready_ = nullptr;
  bool seen_ = false;
  std::string printer_, uri_, kind_, paper_, kindChosen_;
  std::vector<std::string> kindsOffered_;
};

// Answers a view's own Page Setup (the program's dialog) as a user who chooses portrait and a
// left margin of its own (in the dialog's units) does, and presses OK: its orientation is then
// the view's.
void ChoosePortraitWithMargin(wxDialog& dialog, const std::string& leftMargin);

// Answers the toolkit's page setup dialog, as the program shows it for File > Print Setup, with
// a response of the toolkit's (GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL); with landscape, the page
// is turned to landscape first, as a user who chooses that orientation does, and with a paper's
// name (the toolkit's, "na_number-10" an envelope) that paper is chosen. Its picture is saved as
// pictureName.
class ToolkitPageSetupAnswer {
 public:
  ToolkitPageSetupAnswer(int response, bool landscape, const std::string& pictureName,
                         const std::string& paper = "");
  ~ToolkitPageSetupAnswer();
  ToolkitPageSetupAnswer(const ToolkitPageSetupAnswer&) = delete;
  ToolkitPageSetupAnswer& operator=(const ToolkitPageSetupAnswer&) = delete;
  // How many page setup dialogs it answered.
  int Answered() const { return answered_; }

 private:
  static int Look(void* self);
  int response_;
  bool landscape_;
  std::string pictureName_;
  std::string paper_;
  unsigned source_ = 0;
  const void* pressed_ = nullptr;
  // The dialog seen at the look before: answered at the next look, once the toolkit has drawn it.
  const void* seen_ = nullptr;
  int looks_ = 0;
  int answered_ = 0;
};

}  // namespace galv::test

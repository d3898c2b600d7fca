// A print from the print preview, as a user prints from it: the printer button of its control bar
// pressed with the pointer, or Enter on its page, and the toolkit's print dialog answered with
// its "Print to File" printer. The preview's Print is the window's own print, as File > Print
// runs it: the printer and paper of File > Print Setup, the view's orientation, and a file that
// cannot be written leaves the one printed before as it was and says so. A report without a page
// is not previewed: it says so, in File > Print's words.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <wx/print.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "platform/resources/command_ids.h"
#include "tests/support/file_faults.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/print_window_test.h"
#include "tests/ui/test_display.h"
#include "tests/ui/window_manager.h"

namespace galv::test {
namespace {

class PreviewPrintTest : public PrintWindowTest {
 protected:
  // A page number typed into the preview's page box, then Tab, as a user goes to a page.
  void TypeIntoPageBox(wxPreviewFrame& preview, const std::string& page) {
    wxWindow* box = preview.GetControlBar()->FindWindow(wxID_PREVIEW_GOTO);
    ASSERT_NE(box, nullptr) << "the preview has no page box";
    EXPECT_TRUE(FocusOn(*box)) << "the page box did not get the keyboard";
    dynamic_cast<wxTextCtrl*>(box)->SelectAll();
    wxUIActionSimulator user;
    user.Text(page.c_str());
    user.Char(WXK_TAB);
    PumpUntil([&] { return !box->HasFocus(); });
    Pump();
  }
  void ExpectNoMessage() {
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    shownDialogs.clear();
  }
};

// The preview's printer button and Enter on its page print as File > Print prints, from File >
// Print Setup's envelope: a paper and an orientation chosen in the print dialog, A5 turned to
// landscape, print the pages on A5, turned as the view's own Page Setup says (Branch Input's
// portrait with a margin of its own, the model information's portrait) or, for the schematic,
// whose page setup offers no orientation, as the dialog says; and the paper
// chosen is the one every print after starts from, as after File > Print (the schematic's print
// keeps its choice to itself). Used to: the preview's Print ran the toolkit's own print, which
// printed Branch Input's pages from its preview (by the button and by Enter) on A5 turned to
// landscape, where File > Print turns them to the view's portrait, and forgot the paper chosen:
// the next File > Print of Branch Input and of the model information started from the envelope.
TEST_F(PreviewPrintTest, ThePreviewsPrintPrintsAsFilePrintDoes) {
  StartOnTheExample();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  HandleNextDialog([](wxDialog& dialog) { ChoosePortraitWithMargin(dialog, "0.5"); }, "");
  Command(ID_FILE_PAGE_SETUP);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 1u) << "the view's Page Setup was not shown";
  shownDialogs.clear();
  // A5 is 148 by 210 mm: 420 by 595 points.
  const std::pair<int, int> landscape{595, 420}, portrait{420, 595};
  const struct {
    unsigned view;
    const char* name;
    std::pair<int, int> page;  // as printed
    bool keepsPaper;
  } windows[] = {{ID_VIEW_SCHEMATIC, "schematic", landscape, false},
                 {ID_VIEW_BRANCH_INPUT, "branch-input", portrait, true},
                 {ID_VIEW_MODEL_INFORMATION, "model-information", portrait, true}};
  for (const auto& window : windows) {
    Command(window.view);
    Pump();
    for (const PrintRoad road : {PrintRoad::kButton, PrintRoad::kEnter}) {
      SCOPED_TRACE(std::string(window.name) + ", " + PrintRoadName(road));
      // Every print starts from the envelope of File > Print Setup.
      {
        ToolkitPageSetupAnswer answer(GTK_RESPONSE_OK, false, "", "na_number-10");
        Command(ID_FILE_PRINT_SETUP);
        Pump();
        ASSERT_EQ(answer.Answered(), 1) << "the page setup was not shown";
      }
      wxPreviewFrame* preview = OpenPreview();
      ASSERT_NE(preview, nullptr) << "no preview opened";
      const Printed printed = PrintFromPreview(
          *preview, road, dir_ / (std::string(window.name) + "-preview.pdf"),
          [](ToolkitPrintDialogAnswer& answer) { answer.ChoosePage("iso_a5", true); },
          road == PrintRoad::kButton ? std::string("preview-print-") + window.name : std::string());
      EXPECT_EQ(printed.paper, "na_number-10") << "the print did not start from Print Setup";
      ASSERT_FALSE(printed.pages.empty());
      for (const auto& page : printed.pages) EXPECT_EQ(page, window.page);
      ExpectNoMessage();
      preview->Close(true);
      Pump();
      const Printed after = PrintFromMenu(dir_ / (std::string(window.name) + "-after.pdf"));
      EXPECT_EQ(after.paper, window.keepsPaper ? "iso_a5" : "na_number-10");
      ExpectNoMessage();
    }
  }
}

// Used to: under a file-size limit of 30,000 bytes, the preview's printer button left a file of
// 0 bytes where the PDF printed before had been, and the toolkit said "Error while printing: File
// too large" on its own; later it left the file and said "no page was written", in a message
// whose parent was the main frame, behind the preview. It leaves the file as it was and says the
// system's reason over the preview, as File > Print does; with room again the same button prints
// the whole report over it.
TEST_F(PreviewPrintTest, APrintFromThePreviewThatCannotBeWrittenLeavesTheFileBefore) {
  StartOnTheExample();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  const Printed whole = PrintFromMenu(dir_ / "whole.pdf");
  ASSERT_GT(whole.pages.size(), 1u);
  const std::filesystem::path kept = dir_ / "kept.pdf";
  { std::ofstream(kept) << "the print before"; }
  wxPreviewFrame* preview = OpenPreview();
  ASSERT_NE(preview, nullptr) << "no preview opened";
  SaveSnapshot(preview, "preview-of-branch-input");
  const std::set<std::string> before = FolderNames(dir_.path());
  // The message shows over the preview (its parent was the main frame, behind the preview).
  wxWindow* parent = nullptr;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        parent = dialog.GetParent();
        PressButton(dialog, wxID_OK);
      },
      "");
  {
    FileSizeLimit limit(30000);
    PrintFromPreview(*preview, PrintRoad::kButton, kept);
  }
  EXPECT_EQ(parent, preview) << "the message's parent is not the preview";
  EXPECT_EQ(ReadWholeFile(kept), "the print before");
  EXPECT_EQ(FolderNames(dir_.path()), before) << "a file was left at or beside the name";
  ASSERT_EQ(shownDialogs.size(), 1u) << "the print was taken for printed";
  EXPECT_EQ(shownDialogs[0].message.rfind("Nothing was printed: the file " + kept.string(), 0), 0u)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find(std::strerror(EFBIG)), std::string::npos)
      << shownDialogs[0].message;
  shownDialogs.clear();
  const Printed again = PrintFromPreview(*preview, PrintRoad::kButton, kept);
  EXPECT_EQ(again.pages.size(), whole.pages.size());
  ExpectNoMessage();
  preview->Close(true);
  Pump();
}

// Used to: the example's Branch Input showed 18 pages in its preview and printed 18 into a PDF
// file but 6 into PostScript, by File > Print and by the preview's Print, its cell texts cut
// ("0.0096C" for 0.00960) and its header lines over each other: PostScript was written by
// wxWidgets' own writer, which measured the texts by guesswork; every table did so, and the
// schematic's PostScript page had no title block. A PostScript file holds the pages of the
// preview and of the PDF file, with the same texts.
TEST_F(PreviewPrintTest, APostScriptFileHoldsThePagesOfThePreviewAndOfThePdf) {
  StartOnTheExample();
  const struct {
    unsigned view;
    const char* name;
    const char* shown;  // a text of the first page
  } windows[] = {{ID_VIEW_BRANCH_INPUT, "branch-input", "0.00960"},
                 {ID_VIEW_JUNCTION_DATA, "junctions", "Page 1 of "},
                 {ID_VIEW_MODEL_INFORMATION, "model-information", "Page 1 of "},
                 {ID_VIEW_SCHEMATIC, "schematic", "Printed:"}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    Command(window.view);
    Pump();
    wxPreviewFrame* preview = OpenPreview();
    ASSERT_NE(preview, nullptr) << "no preview opened";
    // Its pages are counted as it draws its first ("Page 1 of 18" below it).
    ASSERT_TRUE(PumpUntil([&] {
      return preview->GetStatusBar() != nullptr &&
             preview->GetStatusBar()->GetStatusText().StartsWith("Page 1 of ");
    }));
    const int previewed = preview->GetControlBar()->GetPrintPreview()->GetMaxPage();
    const std::string name = dir_ / window.name;
    // The same pages by File > Print into both kinds, and from the preview into PostScript.
    PrintFromPreview(*preview, PrintRoad::kButton, name + "-preview.ps", {}, "", "ps");
    preview->Close(true);
    Pump();
    PrintFromMenu(name + ".pdf");
    PrintFromMenu(name + ".ps", "ps");
    ExpectNoMessage();
    const std::string pdf = ReadWholeFile(name + ".pdf");
    const std::vector<std::string> texts = PrintedTexts(pdf, "pdf");
    EXPECT_EQ(PdfPageCount(pdf), previewed);
    EXPECT_NE(
        std::find_if(texts.begin(), texts.end(),
                     [&](const std::string& text) { return text.rfind(window.shown, 0) == 0; }),
        texts.end())
        << "the PDF file does not show " << window.shown;
    for (const std::string& ps : {name + ".ps", name + "-preview.ps"}) {
      SCOPED_TRACE(ps);
      const std::string bytes = ReadWholeFile(ps);
      EXPECT_EQ(bytes.rfind("%!PS", 0), 0u) << "no PostScript file";
      EXPECT_EQ(PostScriptPageCount(bytes), previewed);
      EXPECT_EQ(PrintedTexts(bytes, "ps"), texts);
    }
  }
}

// Used to: under a window manager (openbox) the print preview came up at the screen's right edge,
// 64 of its pixels on the screen, or with its bottom below the screen, and without the focus:
// the main frame was disabled behind it, Escape did nothing and the program looked frozen. The
// preview opens whole on the screen, over the main frame, with the focus: Escape closes it.
TEST_F(PreviewPrintTest, ThePreviewOpensWholeOnTheScreenWithTheFocus) {
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  StartOnTheExample();
  const ScreenRect screen = TheScreen();
  for (const unsigned view : {ID_VIEW_BRANCH_INPUT, ID_VIEW_SCHEMATIC, ID_VIEW_MODEL_INFORMATION}) {
    SCOPED_TRACE(view);
    Command(view);
    Pump();
    wxPreviewFrame* opened = OpenPreview();
    ASSERT_NE(opened, nullptr) << "no preview opened";
    const wxWeakRef<wxPreviewFrame> preview(opened);
    const unsigned long frame = XWindowOf(Frame());
    const unsigned long shown = XWindowOf(*opened);
    // Once the manager has stacked it over the main frame, put it where it stays on the screen
    // and given it the focus.
    const auto placed = [&] {
      const std::vector<unsigned long> stacked = ManagedWindowsBottomFirst();
      const auto below = std::find(stacked.begin(), stacked.end(), frame);
      const auto above = std::find(stacked.begin(), stacked.end(), shown);
      return above != stacked.end() && below < above && preview->IsActive() &&
             ScreenPlaceOf(shown).width > 0 && ScreenPlaceOf(shown).Within(screen);
    };
    EXPECT_TRUE(PumpUntil(placed, 10000))
        << "the preview did not come up over the main frame with the focus";
    Settle();
    const ScreenRect place = ScreenPlaceOf(shown);
    EXPECT_TRUE(place.Within(screen))
        << "the preview at " << place.x << ", " << place.y << ", " << place.width << " x "
        << place.height << " on a screen of " << screen.width << " x " << screen.height;
    SaveSnapshot(opened, "preview-placed-" + std::to_string(view));
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !preview; }, 10000)) << "Escape did not close the preview";
    if (preview) preview->Close(true);
    Pump();
  }
}

// Used to: the preview's page field was as wide as the text "99999" alone, less than a text field
// takes around its text, so that page 7830 showed as "783". A page number of up to five digits
// shows whole in it.
TEST_F(PreviewPrintTest, ThePageFieldShowsAPageNumberWhole) {
  StartOnTheExample();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  wxPreviewFrame* preview = OpenPreview();
  ASSERT_NE(preview, nullptr) << "no preview opened";
  auto* box = dynamic_cast<wxTextCtrl*>(preview->GetControlBar()->FindWindow(wxID_PREVIEW_GOTO));
  ASSERT_NE(box, nullptr) << "the preview has no page field";
  for (const std::string number : {"7830", "99999"}) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(FocusOn(*box)) << "the page box did not get the keyboard";
    box->SelectAll();
    wxUIActionSimulator().Text(number.c_str());
    ASSERT_TRUE(PumpUntil([&] { return box->GetValue() == number; }));
    Settle();
    // The number's width as the field lays it out, and the field's room for its text.
    GtkEntry* entry = GTK_ENTRY(box->GetHandle());
    GdkRectangle room{};
    gtk_entry_get_text_area(entry, &room);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, &height);
    EXPECT_LE(width, room.width) << "the field shows " << room.width << " of the number's " << width
                                 << " pixels";
    if (number == "7830") SaveSnapshot(preview, "preview-page-field");
  }
  preview->Close(true);
  Pump();
}

// What came of a print from the preview.
enum class PrintOutcome { kPrinted, kCancelled, kFailed };

// Used to: after the preview's Print (printed, cancelled in the print dialog, or failed with a
// message) the focus went to the main frame, disabled while the preview is open: Escape did
// nothing until the user clicked the preview. The preview keeps the focus after its Print,
// whatever came of it, by the printer button and by Enter: Escape closes it.
TEST_F(PreviewPrintTest, ThePreviewKeepsTheFocusAfterItsPrint) {
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  StartOnTheExample();
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  const struct {
    PrintOutcome outcome;
    const char* name;
  } outcomes[] = {{PrintOutcome::kPrinted, "printed"},
                  {PrintOutcome::kCancelled, "cancelled"},
                  {PrintOutcome::kFailed, "failed"}};
  for (const auto& outcome : outcomes) {
    for (const PrintRoad road : {PrintRoad::kButton, PrintRoad::kEnter}) {
      SCOPED_TRACE(std::string(outcome.name) + ", " + PrintRoadName(road));
      wxPreviewFrame* opened = OpenPreview();
      ASSERT_NE(opened, nullptr) << "no preview opened";
      const wxWeakRef<wxPreviewFrame> preview(opened);
      const wxWeakRef<wxWindow> page(preview->GetControlBar()->GetPrintPreview()->GetCanvas());
      const auto focused = [&] {
        return preview && preview->IsActive() && page && wxWindow::FindFocus() == page;
      };
      ASSERT_TRUE(PumpUntil(focused, 10000)) << "the preview opened without the focus";
      shownDialogs.clear();
      switch (outcome.outcome) {
        case PrintOutcome::kPrinted:
          PrintFromPreview(*opened, road, dir_ / "printed.pdf");
          EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
          break;
        case PrintOutcome::kCancelled:
          PrintFromPreview(*opened, road, dir_ / "cancelled.pdf",
                           [](ToolkitPrintDialogAnswer& a) { a.Cancel(); });
          EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
          EXPECT_FALSE(std::filesystem::exists(dir_ / "cancelled.pdf"));
          break;
        case PrintOutcome::kFailed:
          AnswerNextDialog(wxID_OK, "");
          PrintFromPreview(*opened, road, dir_ / "no-such-folder" / "failed.pdf");
          EXPECT_EQ(shownDialogs.size(), 1u) << "the print did not say why it failed";
          break;
      }
      EXPECT_TRUE(PumpUntil(focused, 10000))
          << "the preview lost the focus to "
          << (wxWindow::FindFocus() != nullptr ? wxWindow::FindFocus()->GetName()
                                               : wxString("no window"));
      wxUIActionSimulator().Char(WXK_ESCAPE);
      EXPECT_TRUE(PumpUntil([&] { return !preview; }, 10000)) << "Escape did not close the preview";
      if (preview) preview->Close(true);
      Pump();
    }
  }
}

// A report that has no page without rows of its document.
struct EmptyReport {
  const char* name;
  bool fanCurveFile;  // the catalogue of a fan-curve file, else the fan table of a model
  const char* words;  // what File > Print says of it
};

class EmptyReportPreviewTest : public PreviewPrintTest,
                               public ::testing::WithParamInterface<EmptyReport> {};

// Used to: a preview of no page opened without a word; typed into its page box, 1 and Tab, it
// stopped on the toolkit's assertion "IsValidPage(page)" in SetPageNumber(), and its printer
// button, Print to File, on the assertion "wxPrintout::GetPageInfo gives a null maxPage", whose
// Stop ends the program. The preview says there is nothing to print, as File > Print does, and
// shows nothing.
TEST_P(EmptyReportPreviewTest, AReportWithoutAPageIsNotPreviewed) {
  Start();
  std::filesystem::path file;
  if (GetParam().fanCurveFile) {
    file = dir_ / "empty.fdb";
    MakeMetricFanCurveFile(file, {});
  } else {
    file = ModelFile("no-fans.gmd");
  }
  files_.openAnswers.push_back(file);
  Command(ID_FILE_OPEN);
  ASSERT_NE(OnlyDocument(), nullptr);
  if (!GetParam().fanCurveFile) Command(ID_VIEW_FAN_INPUT);
  Pump();
  AnswerNextDialog(wxID_OK, std::string("preview-nothing-to-print-") + GetParam().name);
  wxPreviewFrame* preview = OpenPreview();
  EXPECT_EQ(preview, nullptr) << "a preview of no page opened";
  if (preview != nullptr) {
    // What the user met in it.
    TypeIntoPageBox(*preview, "1");
    PrintFromPreview(*preview, PrintRoad::kButton, dir_ / "nothing.pdf");
    preview->Close(true);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, GetParam().words);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "nothing.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    FanTableAndCatalogue, EmptyReportPreviewTest,
    ::testing::Values(EmptyReport{"FanInput", false,
                                  "The model has no fans: the fan report has nothing to print."},
                      EmptyReport{"FanCurveFile", true,
                                  "The file has no curves: its catalogue has nothing to print."}),
    [](const ::testing::TestParamInfo<EmptyReport>& info) { return info.param.name; });

}  // namespace
}  // namespace galv::test

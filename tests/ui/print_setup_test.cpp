// File > Print Setup as a user chooses it from the menu, with no model open and from the windows
// of a model and of a fan-curve file: the toolkit's page setup opens, is answered and closes; its
// answer becomes the program's print settings only on OK, and every print and preview after it
// starts from them (a view's own page setup choosing its orientation).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <wx/cmndata.h>
#include <wx/print.h>

#include "app/galvwin_app.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

class PrintSetupTest : public ShellTest {
 protected:
  // A model of one loop driven by a fan, opened through File Open.
  void OpenModel() {
    const std::filesystem::path path = dir_ / "loop.gmd";
    {
      BranchTestModel model;
      model.AddFanLoop();
      EXPECT_TRUE(model.doc().OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
  }
  // A fan-curve file of one curve, opened through File Open: its window.
  void OpenFanCurveFile() {
    const std::filesystem::path path = dir_ / "fans.fdb";
    MakeMetricFanCurveFile(path, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}}});
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
  }  // File > Print of the active window into a PDF file, as the print dialog answers: the
  // dialog's paper (its name) and orientation as it showed them, the sizes of the file's pages.
  struct Printed {
    std::string paper;
    bool landscape = false;
    std::vector<std::pair<int, int>> pages;
  };
  Printed PrintIntoPdf(const std::string& name, const std::string& pictureName = "") {
    const std::filesystem::path pdf = dir_ / (name + ".pdf");
    ToolkitPrintDialogAnswer answer(pdf, "pdf", pictureName);
    Command(ID_FILE_PRINT);
    Pump();
    EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
    return {answer.ShownPaper(), answer.ShownLandscape(), PdfPageSizes(ReadWholeFile(pdf))};
  }
  // File > Print Preview of the active window: the print settings of the preview it opened
  // (closed again); null settings when none opened.
  std::unique_ptr<wxPrintData> PreviewSettings() {
    std::vector<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    Command(ID_FILE_PRINT_PREVIEW);
    Pump();
    for (wxWindow* window : wxTopLevelWindows) {
      auto* frame = dynamic_cast<wxPreviewFrame*>(window);
      if (frame == nullptr || std::find(before.begin(), before.end(), window) != before.end())
        continue;
      auto data = std::make_unique<wxPrintData>(
          frame->GetControlBar()->GetPrintPreview()->GetPrintDialogData().GetPrintData());
      frame->Close(true);
      Pump();
      return data;
    }
    ADD_FAILURE() << "no preview opened";
    return nullptr;
  }
};

// File > Print Setup crashed the program every time: the print settings were made before the
// toolkit's print module had installed its factory, and the toolkit's page setup took wxWidgets'
// own PostScript settings for its own.
TEST_F(PrintSetupTest, PrintSetupCrashedTheProgram) {
  Start();
  const struct {
    const char* name;
    int opens;  // 0: no model; 1: Model Information of a model; 2: a fan-curve file's window
  } places[] = {{"no-model", 0}, {"model-information", 1}, {"fan-curves", 2}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    if (place.opens == 1) {
      OpenModel();
      Command(ID_VIEW_MODEL_INFORMATION);
    } else if (place.opens == 2) {
      OpenFanCurveFile();
    }
    Pump();
    const wxPrintOrientation before = App().GetPrintData().GetOrientation();
    ToolkitPageSetupAnswer answer(GTK_RESPONSE_CANCEL, true,
                                  std::string("print-setup-") + place.name);
    Command(ID_FILE_PRINT_SETUP);
    Pump();
    EXPECT_EQ(answer.Answered(), 1) << "the page setup was not shown";
    EXPECT_EQ(App().GetPrintData().GetOrientation(), before) << "Cancel kept a change";
  }
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// OK takes what the page setup shows: a page turned to landscape is the program's orientation.
TEST_F(PrintSetupTest, ThePageSetupsAnswerBecomesTheProgramsPrintSettings) {
  Start();
  ASSERT_EQ(App().GetPrintData().GetOrientation(), wxPORTRAIT);
  ToolkitPageSetupAnswer answer(GTK_RESPONSE_OK, true, "");
  Command(ID_FILE_PRINT_SETUP);
  Pump();
  EXPECT_EQ(answer.Answered(), 1) << "the page setup was not shown";
  EXPECT_EQ(App().GetPrintData().GetOrientation(), wxLANDSCAPE);
}

// Print Setup's choices were never used: with an envelope turned to landscape in File > Print
// Setup, File > Print of any window still showed A4 portrait in the print dialog and wrote pages
// of 595 x 842 pt, and the previews showed A4 portrait. Every print and preview starts from the
// printer set-up's paper; the tables, the model information and a fan-curve file's catalogue are
// turned as their own Page Setup says (portrait until it says landscape), the schematic, whose
// page setup offers no orientation, as the printer set-up says.
TEST_F(PrintSetupTest, PrintsAndPreviewsStartFromThePrintSetup) {
  Start();
  OpenModel();
  {
    ToolkitPageSetupAnswer answer(GTK_RESPONSE_OK, true, "", "na_number-10");
    Command(ID_FILE_PRINT_SETUP);
    Pump();
    ASSERT_EQ(answer.Answered(), 1) << "the page setup was not shown";
  }
  ASSERT_EQ(App().GetPrintData().GetPaperId(), wxPAPER_ENV_10);
  ASSERT_EQ(App().GetPrintData().GetOrientation(), wxLANDSCAPE);
  // An envelope #10 is 4 1/8 by 9 1/2 inches: 297 by 684 points.
  const std::pair<int, int> landscape{684, 297}, portrait{297, 684};
  const struct {
    unsigned view;
    const char* name;
    bool landscape;  // as printed
  } windows[] = {{ID_VIEW_SCHEMATIC, "schematic", true},
                 {ID_VIEW_BRANCH_INPUT, "branch-input", false},
                 {ID_VIEW_MODEL_INFORMATION, "model-information", false}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    Command(window.view);
    Pump();
    const Printed printed =
        PrintIntoPdf(window.name, std::string("print-dialog-after-print-setup-") + window.name);
    EXPECT_EQ(printed.paper, "na_number-10");
    EXPECT_EQ(printed.landscape, window.landscape);
    ASSERT_FALSE(printed.pages.empty());
    for (const auto& page : printed.pages) EXPECT_EQ(page, window.landscape ? landscape : portrait);
    const std::unique_ptr<wxPrintData> preview = PreviewSettings();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPaperId(), wxPAPER_ENV_10);
    EXPECT_EQ(preview->GetOrientation(), window.landscape ? wxLANDSCAPE : wxPORTRAIT);
  }
  // The print dialog's choice of paper is kept; the printer set-up's orientation stays.
  EXPECT_EQ(App().GetPrintData().GetPaperId(), wxPAPER_ENV_10);
  EXPECT_EQ(App().GetPrintData().GetOrientation(), wxLANDSCAPE);

  // The branch input's own Page Setup chooses portrait (and a margin of its own): its prints
  // and previews are portrait on the envelope; the schematic's stay landscape.
  Command(ID_VIEW_BRANCH_INPUT);
  Pump();
  HandleNextDialog([](wxDialog& dialog) { ChoosePortraitWithMargin(dialog, "0.5"); }, "");
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  Command(ID_FILE_PAGE_SETUP);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 1u) << "the view's Page Setup was not shown";
  shownDialogs.clear();
  const Printed own = PrintIntoPdf("branch-input-own");
  EXPECT_EQ(own.paper, "na_number-10");
  EXPECT_FALSE(own.landscape);
  ASSERT_FALSE(own.pages.empty());
  for (const auto& page : own.pages) EXPECT_EQ(page, portrait);
  const std::unique_ptr<wxPrintData> ownPreview = PreviewSettings();
  ASSERT_NE(ownPreview, nullptr);
  EXPECT_EQ(ownPreview->GetOrientation(), wxPORTRAIT);
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  const Printed schematic = PrintIntoPdf("schematic-after");
  EXPECT_TRUE(schematic.landscape);

  // A fan-curve file's window prints on the same paper, turned as its page setup says.
  OpenFanCurveFile();
  Pump();
  const Printed fans = PrintIntoPdf("fan-curves");
  EXPECT_EQ(fans.paper, "na_number-10");
  EXPECT_FALSE(fans.landscape);
  ASSERT_FALSE(fans.pages.empty());
  for (const auto& page : fans.pages) EXPECT_EQ(page, portrait);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// Used to: with File > Print Setup on A5 turned to landscape, a table whose own Page Setup showed
// portrait, its OK pressed, printed and previewed landscape: portrait counted only where another
// value of the page setup differed from its default. A print of a table (the fan table's report
// too), of the model information or of a fan-curve file's catalogue is turned as its page setup
// says, landscape or else portrait; the schematic, whose page setup offers no orientation, keeps
// the printer set-up's.
TEST_F(PrintSetupTest, APageSetupLeftAtPortraitPrintsPortrait) {
  Start();
  OpenModel();
  {
    ToolkitPageSetupAnswer answer(GTK_RESPONSE_OK, true, "", "iso_a5");
    Command(ID_FILE_PRINT_SETUP);
    Pump();
    ASSERT_EQ(answer.Answered(), 1) << "the page setup was not shown";
  }
  // A5 is 148 by 210 mm: 420 by 595 points.
  const std::pair<int, int> landscape{595, 420}, portrait{420, 595};
  const struct {
    unsigned view;  // 0: a fan-curve file's window
    const char* name;
    bool landscape;  // as printed
  } windows[] = {{ID_VIEW_BRANCH_INPUT, "branch-input", false},
                 {ID_VIEW_FAN_INPUT, "fan-report", false},
                 {ID_VIEW_MODEL_INFORMATION, "model-information", false},
                 {ID_VIEW_SCHEMATIC, "schematic", true},
                 {0, "fan-curves", false}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    if (window.view != 0)
      Command(window.view);
    else
      OpenFanCurveFile();
    Pump();
    // The window's own Page Setup, shown at portrait, confirmed as it is.
    HandleNextDialog([](wxDialog& dialog) { PressButton(dialog, wxID_OK); },
                     std::string("page-setup-at-portrait-") + window.name);
    Command(ID_FILE_PAGE_SETUP);
    Pump();
    ASSERT_EQ(shownDialogs.size(), 1u) << "the view's Page Setup was not shown";
    shownDialogs.clear();
    const Printed printed = PrintIntoPdf(window.name);
    EXPECT_EQ(printed.paper, "iso_a5");
    EXPECT_EQ(printed.landscape, window.landscape);
    ASSERT_FALSE(printed.pages.empty());
    for (const auto& page : printed.pages) EXPECT_EQ(page, window.landscape ? landscape : portrait);
    const std::unique_ptr<wxPrintData> preview = PreviewSettings();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetOrientation(), window.landscape ? wxLANDSCAPE : wxPORTRAIT);
  }
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

}  // namespace
}  // namespace galv::test

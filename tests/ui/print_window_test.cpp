/*
 * Drives the program's printing as a user would: a model or fan-curve file is opened, a window is
 * brought up by menu command, and a print goes out from the menu or from a preview. StartOn must
 * come first, since the other steps send commands to the running program; OpenWindow calls it
 * itself. Both print paths put a ToolkitPrintDialogAnswer in place before they trigger the print,
 * then gather what it saw and the page sizes of the written file into a Printed.
 */
#include "tests/ui/print_window_test.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/views_support/mine_test_model.h"

namespace galv::test {

const char* PrintRoadName(PrintRoad road) {
  return road == PrintRoad::kButton ? "printer button" : "Enter";
}

void PrintWindowTest::StartOnTheExample() {
  const std::filesystem::path file = dir_ / "hongshagang.gmd";
  std::filesystem::copy_file(ShippedExample(), file);
  StartOn(file);
}

void PrintWindowTest::StartOn(const std::filesystem::path& file) {
  Start({file.string()});
  // The file opens once the main frame is on the screen, which a window manager may take a
  // while to show.
  PumpUntil([&] { return !App().GetDocuments().empty(); }, 20000);
  ASSERT_NE(OnlyDocument(), nullptr);
}

std::filesystem::path PrintWindowTest::OpenWindow(Printing window) {
  std::filesystem::path file;
  switch (window) {
    case Printing::kFanReport: {
      file = dir_ / "mine.gmd";
      {
        MineTestModel mine("C_data_mine");
        EXPECT_TRUE(mine.doc().OnSaveDocument(file));
      }
      StartOn(file);
      Command(ID_VIEW_FAN_INPUT);
      break;
    }
    case Printing::kCatalogue: {
      file = dir_ / "curves.fdb";
      std::vector<TestCurve> curves;
      for (int c = 1; c <= 6; ++c) {
        TestCurve curve{"Fan " + std::to_string(c), "", "", {}};
        // Each curve falls in a straight line: point 1 is 10 against 2.8, point 10 is 100 against
        // 1.0, with 70 as the third value throughout.
        for (int p = 1; p <= 10; ++p)
          curve.points.push_back(
              {std::to_string(10 * p), std::to_string(3.0 - 0.2 * p), "70", "", ""});
        curves.push_back(curve);
      }
      MakeMetricFanCurveFile(file, curves);
      StartOn(file);
      break;
    }
    default:
      StartOnTheExample();
      file = dir_ / "hongshagang.gmd";
      // These windows share the example file and differ only in the command sent; any value not
      // named here opens the schematic.
      Command(window == Printing::kBranchInput        ? ID_VIEW_BRANCH_INPUT
              : window == Printing::kModelInformation ? ID_VIEW_MODEL_INFORMATION
                                                      : ID_VIEW_SCHEMATIC);
      break;
  }
  Pump();
  return file;
}

void PrintWindowTest::ChoosePrintSetupPaper(const std::string& paper) {
  ToolkitPageSetupAnswer answer(GTK_RESPONSE_OK, false, "", paper);
  Command(ID_FILE_PRINT_SETUP);
  Pump();
  ASSERT_EQ(answer.Answered(), 1) << "the page setup was not shown";
}

// Compares the top-level windows with those noted before the command, so a preview left open
// earlier is not mistaken for the new one.
wxPreviewFrame* PrintWindowTest::OpenPreview() {
  const std::vector<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
  Command(ID_FILE_PRINT_PREVIEW);
  Pump();
  for (wxWindow* window : wxTopLevelWindows)
    if (std::find(before.begin(), before.end(), window) == before.end())
      if (auto* frame = dynamic_cast<wxPreviewFrame*>(window)) return frame;
  return nullptr;
}

namespace {
Printed PrintedBy(const ToolkitPrintDialogAnswer& answer, const std::filesystem::path& file) {
  return {answer.ShownPaper(),       answer.ShownLandscape(), PdfPageSizes(ReadWholeFile(file)),
          answer.OfferedPageRange(), answer.OfferedCopies(),  answer.OfferedScaling()};
}
}  // namespace

Printed PrintWindowTest::PrintFromPreview(wxPreviewFrame& preview, PrintRoad road,
                                          const std::filesystem::path& file,
                                          const DialogChoice& choose,
                                          const std::string& pictureName, const std::string& kind) {
  ToolkitPrintDialogAnswer answer(file, kind, pictureName);
  if (choose) choose(answer);
  // Messages shown earlier in the test stay in shownDialogs, so the wait below looks for growth
  // past this count.
  const std::size_t messages = shownDialogs.size();
  wxUIActionSimulator user;
  if (road == PrintRoad::kButton) {
    wxWindow* button = preview.GetControlBar()->FindWindow(wxID_PREVIEW_PRINT);
    EXPECT_NE(button, nullptr) << "the preview has no printer button";
    // ASSERT macros cannot be used in a function that returns a value, so a missing control is
    // recorded as a failure and an empty Printed is returned.
    if (button == nullptr) return {};
    EXPECT_TRUE(button->IsEnabled());
    // Aims at the button's centre: at (100, 40) with size 30 by 20, the pointer goes to (115, 50).
    user.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
    Settle();
    user.MouseClick();
  } else {
    wxWindow* page = nullptr;
    for (wxWindow* child : preview.GetChildren())
      if (dynamic_cast<wxPreviewCanvas*>(child) != nullptr) page = child;
    EXPECT_NE(page, nullptr) << "the preview has no page";
    if (page == nullptr) return {};
    EXPECT_TRUE(FocusOn(*page)) << "the preview's page did not get the keyboard";
    user.Char(WXK_RETURN);
  }
  // If a message ends the wait, the count of answered dialogs is still 0 and the check below
  // fails.
  EXPECT_TRUE(
      PumpUntil([&] { return answer.Answered() > 0 || shownDialogs.size() > messages; }, 30000));
  Pump();
  EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
  return PrintedBy(answer, file);
}

Printed PrintWindowTest::PrintFromMenu(const std::filesystem::path& file, const std::string& kind,
                                       const DialogChoice& choose) {
  ToolkitPrintDialogAnswer answer(file, kind, "");
  // The choices must be set before the command, because the answerer applies them when the dialog
  // comes up.
  if (choose) choose(answer);
  Command(ID_FILE_PRINT);
  Pump();
  EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
  return PrintedBy(answer, file);
}

}  // namespace galv::test

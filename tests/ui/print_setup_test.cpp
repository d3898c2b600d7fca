// File > Print Setup as a user chooses it from the menu, with no model open and from the windows
// of a model and of a fan-curve file: the toolkit's page setup opens, is answered and closes; its
// answer becomes the program's print settings only on OK.
#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/cmndata.h>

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

}  // namespace
}  // namespace galv::test

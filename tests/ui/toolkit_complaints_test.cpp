// The program started as a user starts it, under a window manager, on a model, with the
// fan-curve editor shown: the toolkit and its drawing library have nothing to say of it (no GTK
// critical or warning, no pixman "*** BUG ***" report of an invalid rectangle), which they say
// when the program lays a window out below the size its contents need.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "app/main_frame.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/ui/standard_error_capture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/test_display.h"
#include "tests/ui/window_manager.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

class ToolkitComplaintsTest : public TableWindowTest {
 protected:
  // A closed model whose loop is driven by a fan without a curve.
  std::filesystem::path ModelWithAFan() {
    const std::filesystem::path path = dir_ / "fan.gmd";
    BranchTestModel model;
    model.AddFanLoop();
    EXPECT_TRUE(model.doc().OnSaveDocument(path));
    return path;
  }
};

// Used to: every start printed pixman's "*** BUG *** In pixman_region32_init_rect: Invalid
// rectangle passed" four times, GTK's "gtk_distribute_natural_allocation: assertion
// 'extra_space >= 0' failed" and "Drawing a gadget with negative dimensions" of the notebook of
// the model's windows: the main frame, given its whole size before it showed, was laid out at
// 2 x 1 pixels until the window manager had told it its decorations.
TEST_F(ToolkitComplaintsTest, TheProgramStartsOnAModelAndShowsTheCurveEditorWithoutAComplaint) {
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  const std::filesystem::path model = ModelWithAFan();
  StandardErrorCapture capture(dir_ / "standard-error.txt");
  ASSERT_EQ(capture.Error(), "");

  // The program on the model, as `scripts/run fan.gmd` starts it: the model opens once the
  // manager has the main frame on the screen, and its form is drawn there.
  Start({model.string()});
  EXPECT_TRUE(PumpUntil([&] { return !App().GetDocuments().empty(); }, 20000))
      << "the model did not open";
  const unsigned long frame = XWindowOf(Frame());
  EXPECT_TRUE(PumpUntil([&] { return ScreenPlaceOf(frame).width > 0; }, 10000))
      << "the manager did not put the main frame on the screen";
  Settle();
  SaveSnapshot(&Frame(), "toolkit-complaints-main-frame");

  // Fan Input, its fan chosen, and Fan > Fan Curve: the editor of the fan's new curve, drawn on
  // the screen.
  Command(ID_VIEW_FAN_INPUT);
  ui::CTableViewWindow* fans = ActiveTable();
  ASSERT_NE(fans, nullptr);
  fans->SelectRow(0);
  Settle();
  bool editorShown = false;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        const unsigned long shown = XWindowOf(editor);
        editorShown = PumpUntil(
            [&] { return ScreenPlaceOf(shown).width > 0 && editor.Grid()->IsShownOnScreen(); },
            10000);
        Settle();
        SaveSnapshot(&dialog, "toolkit-complaints-curve-editor");
        PressButton(dialog, wxID_CANCEL);
      },
      "");
  Command(ID_EDIT_FAN_CURVES);
  EXPECT_TRUE(editorShown) << "the curve editor did not come on the screen";
  Settle();

  const std::vector<std::string> complaints = ToolkitComplaints(capture.End());
  std::string said;
  for (const std::string& complaint : complaints) said += "\n  " + complaint;
  EXPECT_TRUE(complaints.empty()) << "the toolkit complained:" << said;
}

}  // namespace
}  // namespace galv::test

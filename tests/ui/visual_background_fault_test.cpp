// The 3-D view's Display > Background Colour chosen while the model's working copy can be written
// no more (made immutable, or under a file-size limit of nothing, as a full disk), on a copy of
// the example model (examples/hongshagang.gmd), the colour picked in the toolkit's chooser and
// confirmed: the command says that it was not done, and the screen never shows the colour the
// model could not store. Once the fault is gone the same colour is stored, shown at once and
// saved.
#include <string>

#include <wx/dialog.h>
#include <wx/image.h>

#include "tests/ui/colour_chooser.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/view_pictures.h"
#include "tests/ui/wx_test_support.h"
#include "view3d/ui/view3d_window.h"

namespace galv::test {
namespace {

class VisualBackgroundFaultTest : public ModelFileFaultTest,
                                  public ::testing::WithParamInterface<FileFault> {
 protected:
  // The colour of the view's corner as the X server has it on the screen (the background: no
  // tube reaches it).
  static wxColour Corner(ui::CVisualWindow& window) {
    const wxImage screen = ScreenImage(&window);
    if (!screen.IsOk()) return wxColour();
    return wxColour(screen.GetRed(4, 4), screen.GetGreen(4, 4), screen.GetBlue(4, 4));
  }
};

// Used to: the colour picked was drawn at once, before the model was asked to store it, and
// stayed on the screen under the message that the command was not done, until the view was
// drawn again.
TEST_P(VisualBackgroundFaultTest, AColourTheModelCannotStoreIsNeverShown) {
  const FileFault& fault = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(ID_VIEW_3D);
  Settle();
  auto* window = dynamic_cast<ui::CVisualWindow*>(ActiveFrame()->GetView());
  ASSERT_NE(window, nullptr);
  const wxImage before = ScreenImage(window);
  const wxColour background = Corner(*window);
  ASSERT_TRUE(background.IsOk());
  ASSERT_NE(background, *wxBLUE);
  const std::string stored = InModel(
      "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
      "'VV_BGColorRef'");
  shownDialogs.clear();
  wxColour underTheMessage;
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    const ColourChooserAnswer blue(*wxBLUE);
    HandleNextDialog(
        [&](wxDialog& box) {
          underTheMessage = Corner(*window);
          PressButton(box, wxID_OK);
        },
        "");
    Command(ID_BACKGROUND_COLORS);
    ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 20000));
    Settle();
    EXPECT_EQ(blue.Answered(), 1);
    // Still under the fault: the screen shows what it showed.
    EXPECT_EQ(Corner(*window), background);
    EXPECT_EQ(DifferingPixels(ScreenImage(window), before), 0);
    if (!fault.sizeLimit) SaveViewSnapshot(Frame(), *window, "view3d-background-not-stored");
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message.rfind(
                "Display > Background Colour was not done in the 3-D View of hongshagang.gmd: ", 0),
            0u)
      << shownDialogs[0].message;
  EXPECT_EQ(underTheMessage, background) << "the colour not stored showed under the message";
  EXPECT_EQ(InModel("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'VV_BGColorRef'"),
            stored);

  // The fault gone: the colour is stored and shown at once, and saved.
  shownDialogs.clear();
  {
    const ColourChooserAnswer blue(*wxBLUE);
    Command(ID_BACKGROUND_COLORS);
    ASSERT_TRUE(
        PumpUntil([&] { return blue.Answered() == 1 && Corner(*window) == *wxBLUE; }, 20000));
  }
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  Command(ID_FILE_SAVE);
  EXPECT_EQ(InFile(file_,
                   "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                   "'VV_BGColorRef'"),
            "16711680");
}

INSTANTIATE_TEST_SUITE_P(BothFaults, VisualBackgroundFaultTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

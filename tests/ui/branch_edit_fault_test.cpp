// The schematic's Edit Branch... confirmed while the model's working copy can be written no more
// (made immutable, or under a file-size limit of nothing, as a full disk), on a copy of the
// example model (examples/hongshagang.gmd): the branch is chosen with a right click, its menu's
// Edit Branch... shows its dialog, a new resistance is typed and OK pressed. One message names
// the branch, its ends and the value it was not given before the engine's reason; the model and
// the picture keep the branch as it was, and the same edit once the fault is gone is stored and
// saved.
#include <string>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "dialogs/airway_dialog_ids.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/view_pictures.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;

class BranchEditFaultTest : public ModelFileFaultTest,
                            public ::testing::WithParamInterface<FileFault> {
 protected:
  CSchematicView& View() { return window_->GetSchematicView(); }
  wxPoint DevicePointOf(int junction) {
    const CJunction& j = View().Junctions().at(junction).data;
    const DevicePoint p = View().Transform().ToDevice(j.m_dXCoord, j.m_dYCoord);
    return wxPoint(p.x, p.y);
  }
  // A branch of the picture and the point halfway along it that a click finds it by.
  bool BranchToClick(int& branch, wxPoint& at) {
    bool found = false;
    View().Branches().ForEach([&](const BranchRecord& record) {
      if (found) return;
      const wxPoint middle =
          (DevicePointOf(record.data.m_nFrom) + DevicePointOf(record.data.m_nTo)) / 2;
      const DevicePoint p{middle.x, middle.y};
      if (View().HitTests().HitTestJunction(p) != -1 ||
          View().HitTests().HitTestBranch(p) != record.data.m_nBranchID)
        return;
      branch = record.data.m_nBranchID;
      at = middle;
      found = true;
    });
    return found;
  }
  // The right click on the branch, and its menu's Edit Branch... chosen while the menu shows.
  void EditBranchAt(const wxPoint& at) {
    bool chosen = false;
    window_->CallAfter([&] {
      chosen = true;
      wxCommandEvent choose(wxEVT_MENU, WxId(ID_EDIT_BRANCH));
      window_->GetEventHandler()->ProcessEvent(choose);
    });
    for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
      wxMouseEvent event(type);
      event.SetPosition(at);
      event.SetEventObject(window_);
      window_->GetEventHandler()->ProcessEvent(event);
    }
    PumpUntil([&] { return chosen; }, 10000);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(window_->EditInput().LastMenu().menuId, IDR_BRANCH_POPUP);
  }
  // The branch's dialog answered with a resistance typed and OK.
  void TypeResistanceAndConfirm(const std::string& resistance) {
    HandleNextDialog(
        [resistance](wxDialog& dialog) {
          auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kResistance)));
          ASSERT_NE(edit, nullptr);
          edit->SetValue(wxString::FromUTF8(resistance));
          PressButton(dialog, wxID_OK);
        },
        "");
  }
  std::string ResistanceOf(int branch) {
    return InModel("SELECT Resistance FROM BranchData WHERE BranchID = " + FormatInt(branch));
  }

  CSchematicWindow* window_ = nullptr;
};

// Used to: under either fault the branch's dialog confirmed showed one box with only "The
// database engine reported an error: disk I/O error.", naming neither the branch nor its value.
TEST_P(BranchEditFaultTest, OneMessageNamesTheBranchAndTheValueItWasNotGiven) {
  const FileFault& fault = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Settle();
  CChildFrame* frame = ActiveFrame();
  ASSERT_EQ(KindOf(frame), unsigned(IDR_SCHEMATIC));
  window_ = dynamic_cast<CSchematicWindow*>(frame->GetView());
  ASSERT_NE(window_, nullptr);
  int branch = -1;
  wxPoint at;
  ASSERT_TRUE(BranchToClick(branch, at));
  const CBranch ends = View().Branches().Find(branch)->data;
  const std::string resistance = ResistanceOf(branch);
  const wxImage before = SeenPicture(*window_);

  shownDialogs.clear();
  TypeResistanceAndConfirm("0.0888");
  if (!ActUnderFault(fault, std::string("branch-not-changed-") + fault.name,
                     [&] { EditBranchAt(at); }))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  ASSERT_EQ(shownDialogs.size(), 2u) << "the branch's dialog, then one message";
  const std::string& message = shownDialogs[1].message;
  EXPECT_EQ(
      message.rfind("Branch " + FormatInt(branch) + " (junctions " + FormatInt(ends.m_nFrom) +
                        " to " + FormatInt(ends.m_nTo) + ") was not changed to Resistance 0.0888",
                    0),
      0u)
      << message;
  EXPECT_NE(message.find(": the model could not be written, and the branch is as it was.\n\n"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
  EXPECT_EQ(ResistanceOf(branch), resistance);
  EXPECT_EQ(DifferingPixels(SeenPicture(*window_), before), 0);

  // The fault gone: the same edit is stored without a word, and saved.
  shownDialogs.clear();
  TypeResistanceAndConfirm("0.0888");
  EditBranchAt(at);
  Settle();
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(ResistanceOf(branch), "0.0888");
  Command(ID_FILE_SAVE);
  EXPECT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(
      InFile(file_, "SELECT Resistance FROM BranchData WHERE BranchID = " + FormatInt(branch)),
      "0.0888");
}

INSTANTIATE_TEST_SUITE_P(BothFaults, BranchEditFaultTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

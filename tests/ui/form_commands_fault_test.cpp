// The model-information form while the model's working copy can be written no more (made
// immutable, or under a file-size limit of nothing, as a full disk), on a copy of the example
// model (examples/hongshagang.gmd): the model's comments confirmed in their dialog from the
// form's Model > Comments... and from its Comments... button are said not stored and shown
// again with what was typed, to be confirmed once the model can be written. Once the fault is
// gone the file saved holds what was typed.
#include <optional>
#include <string>
#include <tuple>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/model_view_strings.h"
#include "tableviews/ui/model_view_window.h"
#include "document/document_strings.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

namespace ids = model_view_ids;

class FormFaultTest : public ModelFileFaultTest {
 protected:
  ui::CModelViewWindow* Form(CChildFrame* frame) {
    return frame ? dynamic_cast<ui::CModelViewWindow*>(frame->GetView()) : nullptr;
  }
  template <class T>
  T* Control(CChildFrame* frame, unsigned id) {
    ui::CModelViewWindow* form = Form(frame);
    return form ? dynamic_cast<T*>(form->FindWindow(WxId(id))) : nullptr;
  }
  // The dialog's first text the user may type into.
  static wxTextCtrl* FirstText(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
      if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsEditable()) return text;
      if (wxTextCtrl* inside = FirstText(*child)) return inside;
    }
    return nullptr;
  }
};

// ---- the comments confirmed ------------------------------------------------------------------

struct CommentsRoad {
  const char* name;
  bool button;  // the form's Comments... button clicked; else Model > Comments... chosen
};

class FormCommentsFaultTest
    : public FormFaultTest,
      public ::testing::WithParamInterface<std::tuple<CommentsRoad, FileFault>> {};

// Used to: from the form, the comments confirmed showed one box with only "The database engine
// reported an error: disk I/O error", and the comment typed was gone.
TEST_P(FormCommentsFaultTest, TheCommentsAreSaidNotStoredAndShownAgainUntilTheyAreStored) {
  const auto& [road, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  CChildFrame* formFrame = ActiveFrame();
  ASSERT_NE(Form(formFrame), nullptr);
  auto* button = Control<wxButton>(formFrame, ids::kEditComments);
  ASSERT_NE(button, nullptr);
  const std::string comments = "Surveyed again after the new shaft.";
  std::optional<FileFaultOn> on(std::in_place, fault, doc_->GetWorkingCopyPath());
  if (!on->Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  const std::string picture =
      std::string("form-comments-not-stored-") + road.name + "-" + fault.name;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        wxTextCtrl* text = FirstText(dialog);
        ASSERT_NE(text, nullptr);
        text->SetValue(wxString::FromUTF8(comments));
        PressButton(dialog, wxID_OK);
      },
      "");
  HandleNextDialog(
      [&](wxDialog& box) {
        on.reset();
        SaveSnapshot(&box, picture);
        PressButton(box, wxID_OK);
      },
      "");
  bool shownAgain = false;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        shownAgain = true;
        wxTextCtrl* text = FirstText(dialog);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetValue().utf8_string(), comments);
        SaveSnapshot(&dialog, picture + "-shown-again");
        PressButton(dialog, wxID_OK);
      },
      "");
  if (road.button)
    ClickButton(*button);
  else
    Command(ID_COMMENTS);
  ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 3; }, 20000));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 3u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].title, "Comments");
  EXPECT_EQ(shownDialogs[1].message.rfind(LoadResString(IDS_COMMENTS_NOT_STORED) + "\n\n", 0), 0u)
      << shownDialogs[1].message;
  EXPECT_NE(shownDialogs[1].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[1].message;
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(InModel("SELECT Comments FROM ModelInfo"), comments);
  EXPECT_EQ(ActiveFrame(), formFrame);
  // The form shows them, and the file saved holds them.
  EXPECT_EQ(Control<wxTextCtrl>(formFrame, ids::kComments)->GetValue().utf8_string(), comments);
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile(file_, "SELECT Comments FROM ModelInfo"), comments);
}

INSTANTIATE_TEST_SUITE_P(
    BothRoadsUnderBothFaults, FormCommentsFaultTest,
    ::testing::Combine(::testing::Values(CommentsRoad{"ModelComments", false},
                                         CommentsRoad{"FormCommentsButton", true}),
                       ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<CommentsRoad, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace galv::test

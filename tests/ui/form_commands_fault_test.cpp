// The model-information form while the model's working copy can be written no more (made
// immutable, or under a file-size limit of nothing, as a full disk), on a copy of the example
// model (examples/hongshagang.gmd): the model's comments confirmed in their dialog from the
// form's Model > Comments... and from its Comments... button are said not stored and shown
// again with what was typed, to be confirmed once the model can be written; and a title typed
// into the form, another window brought forward (its tab, Ctrl+Page Down, Ctrl+Page Up, the View
// menu), says once that the title was not stored, while the form behind the message shows the
// title typed; a view that cannot be opened leaves the form in front; and the form's own Model >
// Reverse Branches with Negative Flow says that it was not done, in the form's window. Once the
// fault is gone the file saved holds what was typed and done.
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
#include "document/branch_area.h"
#include "document/document_strings.h"
#include "gridkit/grid_strings.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/view_tabs.h"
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
  // Types over a field's text as a user does; the focus stays in the field.
  void TypeOver(wxTextCtrl& field, const std::string& text) {
    EXPECT_TRUE(FocusOn(field)) << "the field did not get the keyboard";
    field.SelectAll();
    wxUIActionSimulator().Text(text.c_str());
    EXPECT_TRUE(PumpUntil([&] { return field.GetValue().utf8_string() == text; }, 20000))
        << "the field shows " << field.GetValue();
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

// ---- another window brought forward ----------------------------------------------------------

enum class Switch { kTabClick, kCtrlPageDown, kCtrlPageUp, kViewMenu };

struct SwitchRoad {
  const char* name;
  Switch how;
};

class FormSwitchFaultTest
    : public FormFaultTest,
      public ::testing::WithParamInterface<std::tuple<SwitchRoad, FileFault>> {};

// Used to: each road showed the notice twice, the second over the other window, and behind the
// first the form showed the old title.
TEST_P(FormSwitchFaultTest, ATitleNotStoredIsSaidOnceAndTheFormShowsItMeanwhile) {
  const auto& [road, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  CChildFrame* formFrame = ActiveFrame();
  ASSERT_NE(Form(formFrame), nullptr);
  Command(ID_VIEW_JUNCTION_DATA);
  Settle();
  CChildFrame* junctions = ActiveFrame();
  ASSERT_EQ(KindOf(junctions), unsigned(IDR_JUNCTIONS));
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, 20000));
  Settle();
  auto* title = Control<wxTextCtrl>(formFrame, ids::kTitle);
  ASSERT_NE(title, nullptr);
  const std::string storedTitle = InModel("SELECT Title FROM ModelInfo");
  const std::string typed = "North drive";
  TypeOver(*title, typed);
  shownDialogs.clear();
  std::string shownBehind;
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    HandleNextDialog(
        [&](wxDialog& box) {
          shownBehind = title->GetValue().utf8_string();
          PressButton(box, wxID_OK);
        },
        // (A picture where one can be written.)
        fault.sizeLimit ? "" : std::string("form-switch-not-stored-") + road.name);
    switch (road.how) {
      case Switch::kTabClick: ClickViewTab(Frame(), *junctions); break;
      case Switch::kCtrlPageDown: wxUIActionSimulator().Char(WXK_PAGEDOWN, wxMOD_CONTROL); break;
      case Switch::kCtrlPageUp: wxUIActionSimulator().Char(WXK_PAGEUP, wxMOD_CONTROL); break;
      case Switch::kViewMenu: Command(ID_VIEW_JUNCTION_DATA); break;
    }
    // The other window in front, and the form told that it is behind it.
    ASSERT_TRUE(
        PumpUntil([&] { return ActiveFrame() == junctions && !shownDialogs.empty(); }, 20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(
      shownDialogs[0].message.rfind(
          FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Title") + "\n\n", 0),
      0u)
      << shownDialogs[0].message;
  EXPECT_EQ(shownBehind, typed) << "the form showed another title behind the message";
  EXPECT_EQ(ActiveFrame(), junctions);
  EXPECT_EQ(title->GetValue().utf8_string(), typed);
  EXPECT_EQ(InModel("SELECT Title FROM ModelInfo"), storedTitle);
  EXPECT_TRUE(doc_->IsModified());

  // The fault gone, the form brought forward again and saved: the file holds the title typed.
  shownDialogs.clear();
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, 20000));
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile(file_, "SELECT Title FROM ModelInfo"), typed);
}

INSTANTIATE_TEST_SUITE_P(
    EachRoadUnderBothFaults, FormSwitchFaultTest,
    ::testing::Combine(::testing::Values(SwitchRoad{"TabClick", Switch::kTabClick},
                                         SwitchRoad{"CtrlPageDown", Switch::kCtrlPageDown},
                                         SwitchRoad{"CtrlPageUp", Switch::kCtrlPageUp},
                                         SwitchRoad{"ViewMenu", Switch::kViewMenu}),
                       ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<SwitchRoad, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---- comments typed into the form, waiting, and Model > Comments... of another window ----------

class FormCommentsWaitingTest : public FormFaultTest {
 protected:
  // The form's comments typed over and Junctions' tab clicked under the fault: the notice, the
  // form keeping what was typed. Junctions in front; the fault still on in `on`. False when the
  // fault cannot be had here.
  bool TypeCommentsUnderTheFault(const FileFault& fault, const std::string& typed,
                                 std::optional<FileFaultOn>& on) {
    formFrame_ = ActiveFrame();
    Command(ID_VIEW_JUNCTION_DATA);
    Settle();
    junctions_ = ActiveFrame();
    Command(ID_VIEW_MODEL_INFORMATION);
    EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame_; }, 20000));
    Settle();
    comments_ = Control<wxTextCtrl>(formFrame_, ids::kComments);
    EXPECT_NE(comments_, nullptr);
    if (comments_ == nullptr) return true;
    TypeOver(*comments_, typed);
    on.emplace(fault, doc_->GetWorkingCopyPath());
    if (!on->Active()) return false;
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK);
    ClickViewTab(Frame(), *junctions_);
    EXPECT_TRUE(
        PumpUntil([&] { return ActiveFrame() == junctions_ && !shownDialogs.empty(); }, 20000));
    Settle();
    EXPECT_EQ(shownDialogs.size(), 1u);
    if (!shownDialogs.empty()) {
      EXPECT_EQ(
          shownDialogs[0].message.rfind(
              FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Comments") + "\n\n",
              0),
          0u)
          << shownDialogs[0].message;
    }
    shownDialogs.clear();
    return true;
  }

  CChildFrame* formFrame_ = nullptr;
  CChildFrame* junctions_ = nullptr;
  wxTextCtrl* comments_ = nullptr;
};

class FormCommentsLiftedTest : public FormCommentsWaitingTest,
                               public ::testing::WithParamInterface<FileFault> {};

// Used to: once the fault was lifted, Model > Comments... chosen in another window showed the
// comments the model held, not those waiting in the form, and Ctrl+S there saved without them.
TEST_P(FormCommentsLiftedTest, ModelCommentsOfAnotherWindowShowsTheCommentsWaiting) {
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  const std::string typed = "Surveyed again after the new shaft.";
  std::optional<FileFaultOn> on;
  if (!TypeCommentsUnderTheFault(GetParam(), typed, on))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  on.reset();
  std::string shown;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        wxTextCtrl* text = FirstText(dialog);
        ASSERT_NE(text, nullptr);
        shown = text->GetValue().utf8_string();
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_COMMENTS);
  ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 20000));
  Settle();
  EXPECT_EQ(shownDialogs.size(), 1u) << "the comments' dialog alone";
  EXPECT_EQ(shown, typed);
  EXPECT_EQ(InModel("SELECT Comments FROM ModelInfo"), typed);
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
  PressKeyInFront('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000));
  Settle();
  EXPECT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(InFile(file_, "SELECT Comments FROM ModelInfo"), typed);
}

INSTANTIATE_TEST_SUITE_P(BothFaults, FormCommentsLiftedTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

struct CommentsAnswer {
  const char* name;
  int button;  // 0: the question put away without a button
  bool typedWins;
  TurnAway away = TurnAway::kEscape;
};

class FormCommentsOverTheDialogTest : public FormCommentsWaitingTest,
                                      public ::testing::WithParamInterface<CommentsAnswer> {};

// Under a file-size limit Model > Comments... opens while the form's comments wait; the comments
// confirmed there once the limit is lifted are the model's, and the form's go over them at the
// next command only when the user says so.
// Used to: Ctrl+S wrote the form's comments over those confirmed in the dialog without a word.
TEST_P(FormCommentsOverTheDialogTest, TheFormsCommentsGoOverTheDialogsOnlyWhenTheUserSaysSo) {
  const CommentsAnswer& answer = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  const FileFault sizeLimit = kFileFaults[1];
  const std::string typed = "North drive surveyed";
  const std::string confirmed = "South drive surveyed";
  std::optional<FileFaultOn> on;
  if (!TypeCommentsUnderTheFault(sizeLimit, typed, on))
    GTEST_SKIP() << "the file-size limit cannot be had here";
  // Model > Comments... under the fault: the form's comments said not stored again, the dialog,
  // the comments confirmed not stored either, shown again and confirmed once the limit is gone.
  AnswerNextDialog(wxID_OK);
  HandleNextDialog(
      [&](wxDialog& dialog) {
        wxTextCtrl* text = FirstText(dialog);
        ASSERT_NE(text, nullptr);
        text->SetValue(wxString::FromUTF8(confirmed));
        PressButton(dialog, wxID_OK);
      },
      "");
  HandleNextDialog(
      [&](wxDialog& box) {
        on.reset();
        PressButton(box, wxID_OK);
      },
      "");
  HandleNextDialog([](wxDialog& dialog) { PressButton(dialog, wxID_OK); }, "");
  Command(ID_COMMENTS);
  ASSERT_TRUE(
      PumpUntil([&] { return InModel("SELECT Comments FROM ModelInfo") == confirmed; }, 20000));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 4u) << shownDialogs.back().message;
  EXPECT_EQ(comments_->GetValue().utf8_string(), typed);
  // Ctrl+S in Junctions: the question, then the save.
  shownDialogs.clear();
  if (answer.button != 0)
    AnswerNextDialog(answer.button);
  else
    TurnAwayNextDialog(answer.away);
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
  PressKeyInFront('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message, FormatString3(LoadResString(IDS_TYPED_VALUE_STORED_SINCE),
                                                   typed, "Comments", confirmed));
  const std::string kept = answer.typedWins ? typed : confirmed;
  EXPECT_EQ(InFile(file_, "SELECT Comments FROM ModelInfo"), kept);
  EXPECT_EQ(comments_->GetValue().utf8_string(), kept);
  EXPECT_FALSE(doc_->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    EachAnswer, FormCommentsOverTheDialogTest,
    // Escape and the close box answer as No does. (Used to: both wrote
    // the form's comments over those confirmed in the dialog.)
    ::testing::Values(CommentsAnswer{"Yes", wxID_YES, true}, CommentsAnswer{"No", wxID_NO, false},
                      CommentsAnswer{"Escape", 0, false, TurnAway::kEscape},
                      CommentsAnswer{"CloseBox", 0, false, TurnAway::kCloseBox}),
    [](const ::testing::TestParamInfo<CommentsAnswer>& info) {
      return std::string(info.param.name);
    });

// ---- a view that could not be opened ----------------------------------------------------------

class FormViewNotOpenedTest : public FormFaultTest,
                              public ::testing::WithParamInterface<FileFault> {};

// A view that cannot be opened from the form, a title typed and another window open behind: the
// notice, the view said not opened, and the form stays in front with the title, not the other
// window (whose table the model, answering no read, would leave empty).
TEST_P(FormViewNotOpenedTest, TheFormStaysInFrontWithTheTitleTyped) {
  const FileFault& fault = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  CChildFrame* formFrame = ActiveFrame();
  Command(ID_VIEW_JUNCTION_DATA);
  Command(ID_VIEW_FAN_INPUT);
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, 20000));
  auto* title = Control<wxTextCtrl>(formFrame, ids::kTitle);
  ASSERT_NE(title, nullptr);
  const std::string typed = "North drive";
  TypeOver(*title, typed);
  shownDialogs.clear();
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    Command(ID_VIEW_BRANCH_INPUT);
    ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2; }, 20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 2u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[1].message.rfind(
                "The Branch Input view of hongshagang.gmd was not opened.\n\n", 0),
            0u)
      << shownDialogs[1].message;
  EXPECT_EQ(WindowsOf(IDR_BRANCHINPUT), 0u);
  EXPECT_EQ(ActiveFrame(), formFrame);
  EXPECT_TRUE(formFrame->IsShownOnScreen());
  EXPECT_EQ(title->GetValue().utf8_string(), typed);
}

INSTANTIATE_TEST_SUITE_P(BothFaults, FormViewNotOpenedTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

// ---- a command of the form's own -------------------------------------------------------------

class FormReverseFaultTest : public FormFaultTest,
                             public ::testing::WithParamInterface<FileFault> {};

// Used to: from the form, Model > Reverse Branches with Negative Flow that could not be written
// showed one box with only "The database engine reported an error: disk I/O error", naming no
// command.
TEST_P(FormReverseFaultTest, ReverseBranchesWithNegativeFlowSaysItWasNotDone) {
  const FileFault& fault = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  CChildFrame* formFrame = ActiveFrame();
  ASSERT_NE(Form(formFrame), nullptr);
  // A branch drawn against its air: the run gives it a negative flow.
  const std::string branch = InModel("SELECT min(BranchID) FROM BranchData");
  const std::string ends =
      "SELECT [From] || '-' || [To] FROM BranchData WHERE BranchID = " + branch;
  const std::string drawn = InModel(ends);
  ASSERT_TRUE(doc_->Branches().ReverseBranch(std::stoi(InModel("SELECT [From] FROM BranchData "
                                                               "WHERE BranchID = " +
                                                               branch)),
                                             std::stoi(InModel("SELECT [To] FROM BranchData "
                                                               "WHERE BranchID = " +
                                                               branch)),
                                             true));
  const std::string reversed = InModel(ends);
  ASSERT_NE(reversed, drawn);
  CloseUnscriptedDialogs();
  Command(ID_EXECUTE_SIMULATION);
  Settle();
  ASSERT_EQ(ActiveFrame(), formFrame);
  ASSERT_TRUE(CanChoose(ID_REVERSE_NEGATIVE_BRANCHES));
  shownDialogs.clear();
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    Command(ID_REVERSE_NEGATIVE_BRANCHES);
    ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message.rfind(
                "Model > Reverse Branches with Negative Flow was not done in the Model "
                "Information view of hongshagang.gmd: the model could not be written",
                0),
            0u)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_EQ(InModel(ends), reversed);
  // The fault gone, the command reverses the branch, and the file saved holds it.
  shownDialogs.clear();
  Command(ID_REVERSE_NEGATIVE_BRANCHES);
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InModel(ends), drawn);
  Command(ID_FILE_SAVE);
  EXPECT_EQ(InFile(file_, ends), drawn);
}

INSTANTIATE_TEST_SUITE_P(BothFaults, FormReverseFaultTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

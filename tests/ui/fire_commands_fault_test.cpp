// The Fire menu's run and time table chosen while the model's working copy can be written no more
// (made immutable, or under a file-size limit of nothing, as a full disk), on the model of a real
// mine with a fire source and the stand-in kernel: from the model-information form with a title
// typed, the run says that the title was not stored and then, in its own words, that it was not
// run; after a write that failed, the time table says that it was not shown and does not open.
// Once the fault is gone the run goes to its end and the time table opens, and the file saved
// holds the title.
#include <filesystem>
#include <string>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "fire/kernel_files.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/model_view_strings.h"
#include "tableviews/ui/model_view_window.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace {

class FireCommandsFaultTest : public FireMineTest<TableWindowTest>,
                              public ::testing::WithParamInterface<WorkingCopyFault> {
 protected:
  // The form's title field, the form in front.
  wxTextCtrl* Title() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    auto* form = frame ? dynamic_cast<ui::CModelViewWindow*>(frame->GetView()) : nullptr;
    return form ? dynamic_cast<wxTextCtrl*>(form->FindWindow(WxId(model_view_ids::kTitle)))
                : nullptr;
  }
  // Types over the title as a user does; the focus stays in it.
  void TypeTitle(wxTextCtrl& title, const std::string& text) {
    EXPECT_TRUE(FocusOn(title)) << "the title did not get the keyboard";
    title.SelectAll();
    wxUIActionSimulator().Text(text.c_str());
    EXPECT_TRUE(PumpUntil([&] { return title.GetValue().utf8_string() == text; }, 20000));
  }
  std::string InFile(const std::string& sql) {
    return QueryFileText(modelFolder_ / "mine.gmd", sql);
  }
};

// Used to: under an immutable working copy the run followed the notice of the title with the
// engine's words alone ("The database engine reported an error: disk I/O error"), not saying
// that the fire simulation was not run.
TEST_P(FireCommandsFaultTest, ARunFromTheFormWithATitleTypedSaysTheNoticeAndThatItWasNotRun) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  PlaceFireSource(*doc);
  SetStandinKernelMode(modelFolder_, "full");
  wxTextCtrl* title = Title();
  ASSERT_NE(title, nullptr);
  const std::string typed = "North drive";
  TypeTitle(*title, typed);
  shownDialogs.clear();
  {
    WorkingCopyFaultOn on(GetParam(), doc->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK,
                     GetParam() == WorkingCopyFault::kImmutable ? "fire-run-not-read" : "");
    Command(ID_SORVA_RUN);
    ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2; }, 20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 2u) << shownDialogs.back().message;
  EXPECT_EQ(
      shownDialogs[0].message.rfind(
          FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Title") + "\n\n", 0),
      0u)
      << shownDialogs[0].message;
  EXPECT_EQ(shownDialogs[1].message.rfind(LoadResString(IDS_FIRE_RUN_NOT_READ) + "\n\n", 0), 0u)
      << shownDialogs[1].message;
  EXPECT_NE(shownDialogs[1].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[1].message;
  // The kernel never ran.
  EXPECT_FALSE(std::filesystem::exists(modelFolder_ / kListingName));
  EXPECT_EQ(title->GetValue().utf8_string(), typed);

  // The fault gone: the run stores the title on its way and goes to its end; the file saved
  // holds both.
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK);
  Command(ID_SORVA_RUN);
  ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 60000));
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, kFireComplete);
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile("SELECT Title FROM ModelInfo"), typed);
  EXPECT_NE(InFile("SELECT count(*) FROM SorvaCommonData"), "0");
}

// Used to: after a write that failed, Fire > Time Table said "Fire > Time Table was not done: the
// model ... could not be written." and then opened all the same, an empty time table.
TEST_P(FireCommandsFaultTest, TheTimeTableThatCannotBeReadSaysSoAndDoesNotOpen) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  shownDialogs.clear();
  {
    WorkingCopyFaultOn on(GetParam(), doc->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    // A write that failed (the run's results: the mine's fans are told of first): the model
    // answers no read until the fault is gone.
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    Command(ID_EXECUTE_SIMULATION);
    ASSERT_EQ(shownDialogs.size(), 2u);
    ASSERT_EQ(shownDialogs[1].message.rfind("The simulation was not run", 0), 0u)
        << shownDialogs[1].message;
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK);
    Command(ID_SORVA_TIME_TABLE);
    ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 1u)
      << shownDialogs.back().title << ": " << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message.rfind(LoadResString(IDS_FIRE_TIME_TABLE_NOT_READ) + "\n\n", 0),
            0u)
      << shownDialogs[0].message;
  // The fault gone, the time table opens and says nothing more.
  shownDialogs.clear();
  AnswerNextDialog(wxID_CANCEL);
  Command(ID_SORVA_TIME_TABLE);
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].title, "Time Table");
}

INSTANTIATE_TEST_SUITE_P(BothFaults, FireCommandsFaultTest,
                         ::testing::Values(WorkingCopyFault::kImmutable,
                                           WorkingCopyFault::kFileSizeLimit),
                         [](const ::testing::TestParamInfo<WorkingCopyFault>& info) {
                           return info.param == WorkingCopyFault::kImmutable
                                      ? "ImmutableWorkingCopy"
                                      : "FileSizeLimit";
                         });

}  // namespace
}  // namespace galv::test

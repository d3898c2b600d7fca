// The model's file failing on the smaller roads (the working copy can grow no more: a file-size
// limit of nothing, as a full disk; or it is made immutable): a fire run whose deck cannot be
// written or whose results cannot be stored. Each action says so once, saying what was not kept
// and why; the file saved afterwards holds what was stored.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "dialogs/fire_parameter_forms.h"
#include "document/galvwin_doc.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "fantables/fan_curve_strings.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "gridkit/grid_strings.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/branch_input_view.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/support/standin_kernel.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace write_fault_messages {
namespace {

namespace fid = fire_ids;

class FireFaultTest : public FireMineTest<EditingDialogTest> {
 protected:
  std::string Parameter(CGalvwinDoc& doc, const std::string& column) {
    return QueryText(*doc.GetDatabase(), "SELECT [" + column + "] FROM [Sorva CC Parameters]");
  }
  std::filesystem::path File() const { return modelFolder_ / "mine.gmd"; }
};

// Used to: two messages for the one run, the file's ("The file could not be written") and then
// "Failed to create input file" alone.
TEST_F(FireFaultTest, ARunWhoseDeckCannotBeWrittenSaysSoOnce) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  SetStandinKernelMode(modelFolder_, "full");
  CloseUnscriptedDialogs();
  {
    FileSizeLimit nothing(0);
    Command(ID_SORVA_RUN);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message,
            std::string(kFireDeckFailed) + "\n\n" +
                FormatString1(LoadResString(IDS_FILE_WRITE_FAILED),
                              (modelFolder_ / kDeckName).string() + ": " + std::strerror(EFBIG)));
  EXPECT_FALSE(std::filesystem::exists(modelFolder_ / kDeckName));
  // With room again the model saves as it was, and the run goes to its end.
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(File(), "SELECT count(*) FROM SorvaCommonData"), "0");
  Command(ID_SORVA_RUN);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, kFireComplete);
}

// Used to: a second message for the one run, the engine's alone, from the views that read the
// model again after the results were rolled back.
TEST_F(FireFaultTest, ARunWhoseResultsCannotBeStoredSaysSoOnce) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Command(ID_VIEW_BRANCH_INPUT);
  SetStandinKernelMode(modelFolder_, "full");
  CloseUnscriptedDialogs();
  {
    // The working copy, open, refuses its writes; the kernel writes its files beside the model.
    ReadOnlyPath workingCopy(doc->GetWorkingCopyPath());
    if (::geteuid() != 0 || !workingCopy.Active())
      GTEST_SKIP() << "an open file refuses its writes only once made immutable (the superuser)";
    Command(ID_SORVA_RUN);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message.rfind(
                FormatString1(LoadResString(IDS_FIRE_RESULTS_NOT_STORED), ""), 0),
            0u)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos);
  // Once it can be written, the model saves as it was, and the run stores its results.
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(File(), "SELECT count(*) FROM SorvaCommonData"), "0");
  Command(ID_SORVA_RUN);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, kFireComplete);
}

}  // namespace
}  // namespace write_fault_messages
}  // namespace galv::test

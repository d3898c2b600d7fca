// The fire run in the program's windows, on the model of a real mine with three local fans
// (tests/data/mine-networks/C_data_mine) opened by File Open, against the stand-in kernel of
// tests/fire_kernel, which the program finds through its settings as a user who keeps the kernel
// apart points it there: while the kernel runs the status bar says so and the windows are drawn
// and take no input, and the run tells how it ended; Fire > View Output shows the kernel's
// listing in its window; a listing that reports errors is shown at once; the listing's results
// arrive in the model's result tables and in the branches the views fetch, and a listing that
// stops part-way is refused with the results before kept.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "document/document_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "dialogs/ui/listing_viewer.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/support/file_checks.h"
#include "tests/support/sql_query.h"
#include "tests/support/standin_kernel.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/mine_test_model.h"

namespace galv::test {
namespace {

// Looks at the windows while a command runs: once the status bar has said for a few looks that
// the kernel runs, notes what the user sees (whether a progress window is up, whether the main
// frame takes input) and saves its picture.
class KernelWatch : public wxTimer {
 public:
  KernelWatch(CMainFrame& frame, std::string pictureName)
      : frame_(frame), pictureName_(std::move(pictureName)) {
    Start(100);
  }
  void Notify() override {
    if (done_ || frame_.GetStatusPaneText(0).utf8_string() != kFireStatusExecuting) return;
    if (++looks_ < 3) return;
    done_ = true;
    for (wxWindow* window : wxTopLevelWindows)
      if (dynamic_cast<wxGenericProgressDialog*>(window) != nullptr && window->IsShown())
        progressWindow = true;
    frameTakesInput = frame_.IsEnabled();
    busy = wxIsBusy();
    SaveSnapshot(&frame_, pictureName_);
  }
  bool seen() const { return done_; }
  bool progressWindow = false;
  bool frameTakesInput = true;
  bool busy = false;

 private:
  CMainFrame& frame_;
  std::string pictureName_;
  int looks_ = 0;
  bool done_ = false;
};

ui::CListingViewer* ListingWindow() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* viewer = dynamic_cast<ui::CListingViewer*>(window); viewer && viewer->IsShown())
      return viewer;
  return nullptr;
}

using FireRunWindowTest = FireMineTest<TableWindowTest>;

TEST_F(FireRunWindowTest, FireRunSaysInTheStatusBarThatTheKernelRunsAndViewOutputShowsTheListing) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(MenuEnabled(ID_SORVA_RUN));
  EXPECT_TRUE(MenuEnabled(ID_SORVA_VIEW_OUTPUT));
  // The kernel takes a moment and a half, so that the wait can be seen.
  SetStandinKernelMode(modelFolder_, "full", 1500);
  AnswerNextDialog(wxID_OK, "fire-run-complete");
  KernelWatch watch(Frame(), "fire-run-kernel-running");
  Command(ID_SORVA_RUN);
  watch.Stop();
  EXPECT_TRUE(watch.seen()) << "the status bar did not say that the kernel runs";
  EXPECT_FALSE(watch.progressWindow);
  EXPECT_FALSE(watch.frameTakesInput);
  EXPECT_TRUE(watch.busy);
  EXPECT_TRUE(Frame().IsEnabled());
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().message, kFireComplete);
  EXPECT_TRUE(std::filesystem::is_regular_file(modelFolder_ / kCleanListingName));
  EXPECT_EQ(ListingWindow(), nullptr);  // a clean listing is not put in front of the user
  int steps = 0;
  EXPECT_TRUE(doc->GetMiscInt("Max Time Index", steps, false));
  EXPECT_EQ(steps, 10);

  Command(ID_SORVA_VIEW_OUTPUT);
  ASSERT_TRUE(PumpUntil([] { return ListingWindow() != nullptr; })) << "no listing shown";
  Pump();
  ui::CListingViewer* viewer = ListingWindow();
  ASSERT_NE(viewer, nullptr);
  EXPECT_NE(viewer->GetTitle().utf8_string().find((modelFolder_ / kListingName).string()),
            std::string::npos);
  const std::string text = viewer->GetTextCtrl()->GetValue().utf8_string();
  EXPECT_EQ(text, ReadBytes(modelFolder_ / kListingName));
  EXPECT_EQ(text.rfind(" STAND-IN FIRE KERNEL LISTING", 0), 0u);
  EXPECT_FALSE(viewer->GetTextCtrl()->IsEditable());
  SaveSnapshot(viewer, "fire-listing-viewer");
  viewer->Close();
  Pump();
}

TEST_F(FireRunWindowTest, AListingThatReportsErrorsIsShownAtOnce) {
  ASSERT_NE(OpenMine(), nullptr);
  SetStandinKernelMode(modelFolder_, "error");
  AnswerNextDialog(wxID_OK, "fire-run-errors");
  AnswerNextDialog(wxID_OK, "fire-run-complete-after-errors");
  Command(ID_SORVA_RUN);
  ASSERT_GE(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[shownDialogs.size() - 2].message, kFireCompletedWithErrors);
  // The run read the listing, which ends after its second step, and ends as any run.
  EXPECT_EQ(shownDialogs.back().message, kFireComplete);
  ASSERT_TRUE(PumpUntil([] { return ListingWindow() != nullptr; })) << "no listing shown";
  ui::CListingViewer* viewer = ListingWindow();
  ASSERT_NE(viewer, nullptr);
  EXPECT_NE(viewer->GetTitle().utf8_string().find(kCleanListingName), std::string::npos);
  // The user scrolls down to the kernel's report.
  wxTextCtrl& text = *viewer->GetTextCtrl();
  const int error = text.GetValue().Find("* ERROR *");
  ASSERT_NE(error, wxNOT_FOUND);
  EXPECT_NE(text.GetValue().Find("TERMINATED"), wxNOT_FOUND);
  text.ShowPosition(text.GetLastPosition());
  text.SetSelection(error, error + 9);
  Pump();
  SaveSnapshot(viewer, "fire-listing-with-errors");
  viewer->Close();
  Pump();
}

// Mended fault: Fire > Status after a run that stopped early cut its last line short, at
// "...(the run aske": the list kept the width of its layout whatever its lines needed.
TEST_F(FireRunWindowTest, TheStatusOfARunThatStoppedEarlyShowsEveryLineWhole) {
  ASSERT_NE(OpenMine(), nullptr);
  SetStandinKernelMode(modelFolder_, "error");
  CloseUnscriptedDialogs();
  Command(ID_SORVA_RUN);
  galv::test::Pump(200);
  if (ui::CListingViewer* viewer = ListingWindow()) viewer->Close();
  Pump();
  std::vector<std::string> lines, cut;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* list =
            dynamic_cast<wxListBox*>(dialog.FindWindow(WxId(fire_record_ids::kStatusList)));
        ASSERT_NE(list, nullptr);
        for (const wxString& line : list->GetStrings()) lines.push_back(line.utf8_string());
        dialog.Layout();
        cut = TextsCutShort(dialog);
        SaveSnapshot(&dialog, "fire-status-stopped-early");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_SORVA_STATUS);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("stopped early"), std::string::npos) << lines.back();
  for (const std::string& text : cut) ADD_FAILURE() << text;
}

// A model without branches is run as any other: its deck goes to the kernel, and the run goes on
// to the listing the kernel left (the stand-in refuses the deck and writes none). F5 says that
// there is nothing to simulate.
TEST_F(FireRunWindowTest, AModelWithoutBranchesGoesToTheKernelWhereF5SaysThereIsNothingToSimulate) {
  CGalvwinDoc* doc = OpenModel("no branches.gmd", [](const std::filesystem::path& path) {
    CGalvwinDoc maker;
    EXPECT_TRUE(maker.NewModelForImport(1));
    EXPECT_TRUE(maker.OnSaveDocument(path));
  });
  ASSERT_NE(doc, nullptr);
  SetStandinKernelMode(modelFolder_, "full");
  const std::size_t before = shownDialogs.size();
  AnswerNextDialog(wxID_OK, "fire-run-no-branches");
  Command(ID_SORVA_RUN);
  ASSERT_EQ(shownDialogs.size(), before + 1);
  const std::string said = shownDialogs.back().message;
  // The deck was written and the kernel started on it; the stand-in refuses a deck without
  // airways, and the listing it did not write cannot be opened.
  EXPECT_EQ(said, LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");
  EXPECT_TRUE(std::filesystem::is_regular_file(modelFolder_ / kDeckName));
  EXPECT_NE(ReadBytes(modelFolder_ / kConsoleName).find("stand-in kernel sorva1: "),
            std::string::npos);
  AnswerNextDialog(wxID_OK);
  Command(ID_EXECUTE_SIMULATION);
  ASSERT_EQ(shownDialogs.size(), before + 2);
  EXPECT_EQ(shownDialogs.back().message, LoadResString(IDS_NO_BRANCHES_TO_SIMULATE));
}

TEST_F(FireRunWindowTest, TheListingsResultsArriveInTheModelAndAListingCutShortIsRefused) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  SetStandinKernelMode(modelFolder_, "full");
  AnswerNextDialog(wxID_OK);
  Command(ID_SORVA_RUN);
  ASSERT_FALSE(shownDialogs.empty());
  ASSERT_EQ(shownDialogs.back().message, kFireComplete);
  // Every table holds what the kernel wrote; the model has changed.
  const std::map<std::string, long> stored = StoredListingCounts(*doc->GetDatabase());
  EXPECT_EQ(stored, StandinListingCounts(modelFolder_));
  EXPECT_GT(stored.count("SorvaPhaseData"), 0u);
  EXPECT_TRUE(doc->IsModified());
  // The branches the views fetch carry the run's airflows, in the model's units.
  std::vector<CBranch> branches;
  ASSERT_NE(doc->Tables().GetBranchInputDataSet(), nullptr);
  doc->Tables().GetBranchInputDataSet()->LoadBranchesByRow(branches);
  ASSERT_FALSE(branches.empty());
  std::vector<CBranch*> records;
  for (CBranch& branch : branches) records.push_back(&branch);
  doc->Fire().LoadSorvaTimeStep(records, FireArea::SORVA_RESULT_NONE, 0);
  const double toModel = doc->GetUnits() == 1 ? 0.472 : 1.0;
  for (const CBranch& branch : branches) {
    const std::int32_t airway = branch.fireAirway_;
    const std::string airflow =
        QueryText(*doc->GetDatabase(),
                  "SELECT Airflow FROM SorvaCommonData WHERE AirwayID = " + FormatInt(airway));
    ASSERT_FALSE(airflow.empty()) << "airway " << airway;
    EXPECT_NEAR(branch.m_dQuantity, Atof(airflow) * toModel, 1e-9) << "airway " << airway;
  }

  // A kernel whose listing stops part-way: told, and the first run's results stay.
  SetStandinKernelMode(modelFolder_, "cut");
  AnswerNextDialog(wxID_OK, "fire-listing-refused");
  Command(ID_SORVA_RUN);
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_NE(shownDialogs.back().message.find("was not read, and the previous results are kept"),
            std::string::npos)
      << shownDialogs.back().message;
  EXPECT_NE(shownDialogs.back().message.find("stops part-way"), std::string::npos);
  EXPECT_EQ(StoredListingCounts(*doc->GetDatabase()), stored);
}

// A text model imported (a model never saved), run, saved with File > Save As, closed and opened
// again shows its fire results; its listing stayed in the private folder of the model never
// saved, and Fire > View Output says that the listing beside the model cannot be opened.
TEST_F(FireRunWindowTest, AModelRunBeforeItWasSavedHasNoListingBesideItOnceOpenedAgain) {
  CGalvwinDoc* doc = OpenModel("v1001.glw", [](const std::filesystem::path& path) {
    std::filesystem::copy_file(FixturesDir() / "textmodels" / "v1001.glw", path);
  });
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->GetPathName().empty()) << "the text model was not imported as a new model";
  const std::filesystem::path work = doc->Fire().GetFireRunFolder();
  SetStandinKernelMode(work, "full");
  AnswerNextDialog(wxID_OK);
  Command(ID_SORVA_RUN);
  ASSERT_FALSE(shownDialogs.empty());
  ASSERT_EQ(shownDialogs.back().message, kFireComplete);
  ASSERT_TRUE(std::filesystem::is_regular_file(work / kListingName));

  const std::filesystem::path saved = dir_ / "saved" / "imported mine.gmd";
  std::filesystem::create_directories(saved.parent_path());
  files_.saveAnswers.push_back(saved);
  shownDialogs.clear();
  Command(ID_FILE_SAVE_AS);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  ASSERT_EQ(doc->GetPathName(), saved);
  EXPECT_FALSE(std::filesystem::exists(saved.parent_path() / kListingName));
  Command(ID_FILE_CLOSE);
  ASSERT_TRUE(App().GetDocuments().empty());

  files_.openAnswers.push_back(saved);
  Command(ID_FILE_OPEN);
  auto* reopened = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->Fire().HasSorvaResults());
  AnswerNextDialog(wxID_OK, "fire-no-listing-after-save-as");
  Command(ID_SORVA_VIEW_OUTPUT);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs.back().message,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");
  EXPECT_EQ(ListingWindow(), nullptr);
}

}  // namespace
}  // namespace galv::test

// The fire run in the program's windows, on the model of a real mine with three local fans
// (tests/data/mine-networks/C_data_mine) opened by File Open, against the stand-in kernel of
// tests/fire_kernel, which the program finds through its settings as a user who keeps the kernel
// apart points it there: Fire > Run shows its progress window while the kernel runs and tells how
// the run ended; Fire > View Output shows the kernel's listing in its window; a listing that
// reports errors is shown at once; Cancel in the progress window stops the kernel; the listing's
// results arrive in the model's result tables and in the branches the views fetch, and a listing
// that stops part-way is refused with the results before kept.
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

#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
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

// Looks for the progress window while a command runs: saves its picture once it has been up for
// a moment, then does what the test asks of it (press Cancel, say).
class ProgressWatch : public wxTimer {
 public:
  ProgressWatch(std::string pictureName, std::function<void(wxDialog&)> then = {})
      : pictureName_(std::move(pictureName)), then_(std::move(then)) {
    Start(100);
  }
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* progress = dynamic_cast<wxGenericProgressDialog*>(window);
      if (progress == nullptr || !progress->IsShown()) continue;
      if (++looks_ < 5 || done_) return;
      done_ = true;
      title = progress->GetTitle().utf8_string();
      message = progress->GetMessage().utf8_string();
      hasCancel = progress->FindWindow(wxID_CANCEL) != nullptr;
      SaveSnapshot(progress, pictureName_);
      if (then_) then_(*progress);
      return;
    }
  }
  bool seen() const { return done_; }
  std::string title, message;
  bool hasCancel = false;

 private:
  std::string pictureName_;
  std::function<void(wxDialog&)> then_;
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

TEST_F(FireRunWindowTest, FireRunShowsItsProgressAndViewOutputShowsTheListing) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(MenuEnabled(ID_SORVA_RUN));
  EXPECT_TRUE(MenuEnabled(ID_SORVA_VIEW_OUTPUT));
  // The kernel takes a moment and a half, so that its progress can be seen.
  SetStandinKernelMode(modelFolder_, "full", 1500);
  AnswerNextDialog(wxID_OK, "fire-run-complete");
  ProgressWatch watch("fire-run-progress");
  Command(ID_SORVA_RUN);
  watch.Stop();
  EXPECT_TRUE(watch.seen()) << "no progress window while the kernel ran";
  EXPECT_EQ(watch.title, "Fire Simulation");
  EXPECT_NE(watch.message.find(modelFolder_.string()), std::string::npos) << watch.message;
  EXPECT_TRUE(watch.hasCancel);
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().message, kFireComplete);
  EXPECT_TRUE(std::filesystem::is_regular_file(modelFolder_ / kCleanListingName));
  EXPECT_EQ(ListingWindow(), nullptr);  // a clean listing is not put in front of the user
  int steps = 0;
  EXPECT_TRUE(doc->GetMiscInt("Max Time Index", steps, false));
  EXPECT_EQ(steps, 10);

  Command(ID_SORVA_VIEW_OUTPUT);
  galv::test::Pump(200);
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
  AnswerNextDialog(wxID_OK, "fire-run-stopped-early");
  Command(ID_SORVA_RUN);
  galv::test::Pump(200);
  ASSERT_GE(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[shownDialogs.size() - 2].message, kFireCompletedWithErrors);
  // The kernel ended the run after its second step.
  EXPECT_EQ(shownDialogs.back().message.rfind("Sorva execution stopped early", 0), 0u)
      << shownDialogs.back().message;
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
  galv::test::Pump(200);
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

TEST_F(FireRunWindowTest, CancelInTheProgressWindowStopsTheKernel) {
  ASSERT_NE(OpenMine(), nullptr);
  SetStandinKernelMode(modelFolder_, "hang");
  AnswerNextDialog(wxID_OK, "fire-run-cancelled");
  ProgressWatch watch("fire-run-cancelling",
                      [](wxDialog& progress) { PressButton(progress, wxID_CANCEL); });
  Command(ID_SORVA_RUN);
  watch.Stop();
  EXPECT_TRUE(watch.seen());
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().message.rfind("The fire simulation was cancelled", 0), 0u)
      << shownDialogs.back().message;
  EXPECT_FALSE(std::filesystem::exists(modelFolder_ / kCleanListingName));
}

// A model without branches is run as any other: its deck goes to the kernel, and what the kernel
// makes of it is told. F5 says that there is nothing to simulate.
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
  // airways, and the run says so.
  EXPECT_NE(said.find("sorva1"), std::string::npos) << said;
  EXPECT_NE(said.find((modelFolder_ / kKernelWorkFolderName / kConsoleName).string()),
            std::string::npos)
      << said;
  EXPECT_TRUE(std::filesystem::is_regular_file(modelFolder_ / kDeckName));
  EXPECT_NE(ReadBytes(modelFolder_ / kKernelWorkFolderName / kConsoleName)
                .find("stand-in kernel sorva1: "),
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

// The listing is read a piece at a time behind a progress window with a gauge and Cancel: the
// window the program's host shows for its own work, stepped as the reading goes; Cancel there
// stops the reading at its next step.
TEST_F(FireRunWindowTest, TheListingsReadingShowsAProgressWindowWhoseCancelStopsIt) {
  ASSERT_NE(OpenMine(), nullptr);
  ProgressWatch watch("fire-listing-reading",
                      [](wxDialog& progress) { PressButton(progress, wxID_CANCEL); });
  bool stopped = false;
  {
    const std::unique_ptr<IProgress> window =
        Host().BeginProgress("Fire Simulation", "Reading the fire simulation kernel's listing.");
    const std::uint64_t total = 1000;
    for (std::uint64_t done = 0; done < total && !stopped; ++done) {
      stopped = !window->Step(done, total);
      galv::test::Pump(10);
    }
  }
  watch.Stop();
  EXPECT_TRUE(watch.seen()) << "no progress window while the listing was read";
  EXPECT_EQ(watch.title, "Fire Simulation");
  EXPECT_TRUE(watch.hasCancel);
  EXPECT_TRUE(stopped) << "Cancel did not stop the reading";
}

// Mended fault: a text model imported (a model never saved), run, saved with File > Save As,
// closed and opened again showed its fire results, but Fire > View Output said "The file could not
// be opened. .../sorva.out: No such file or directory": the listing had stayed in the private
// folder of the model never saved, which went with it.
TEST_F(FireRunWindowTest, AModelRunBeforeItWasSavedShowsItsListingOnceOpenedAgain) {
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
  const std::string listing = ReadBytes(work / kListingName);
  ASSERT_FALSE(listing.empty());

  const std::filesystem::path saved = dir_ / "saved" / "imported mine.gmd";
  std::filesystem::create_directories(saved.parent_path());
  files_.saveAnswers.push_back(saved);
  shownDialogs.clear();
  Command(ID_FILE_SAVE_AS);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  ASSERT_EQ(doc->GetPathName(), saved);
  Command(ID_FILE_CLOSE);
  ASSERT_TRUE(App().GetDocuments().empty());
  EXPECT_FALSE(std::filesystem::exists(work));

  files_.openAnswers.push_back(saved);
  Command(ID_FILE_OPEN);
  auto* reopened = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->Fire().HasSorvaResults());
  Command(ID_SORVA_VIEW_OUTPUT);
  ASSERT_TRUE(PumpUntil([] { return ListingWindow() != nullptr; })) << "no listing shown";
  ui::CListingViewer* viewer = ListingWindow();
  EXPECT_NE(viewer->GetTitle().utf8_string().find((saved.parent_path() / kListingName).string()),
            std::string::npos)
      << viewer->GetTitle().utf8_string();
  EXPECT_EQ(viewer->GetTextCtrl()->GetValue().utf8_string(), listing);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  SaveSnapshot(viewer, "fire-listing-after-save-as");
  viewer->Close();
  Pump();
}

}  // namespace
}  // namespace galv::test

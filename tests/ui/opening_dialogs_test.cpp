// Opening a dialog writes nothing: on the example model (examples/hongshagang.gmd), and on a
// fan-curve file, every item of the menu bar that opens a dialog (its label ends in "...") is
// chosen in each kind of window, and the dialog is cancelled. No message comes before the dialog,
// no database fault is met, and the working copy holds what it held; its settings are written
// when the user confirms a change, not when a dialog opens. The model's option dialogs (Show
// Parameter, Area Entry, Auto Length, Junction Numbering) and the branch data dialog are the
// exceptions: each stores the settings it shows with their defaults when the model lacks them,
// as it opens, and writes nothing else.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <iostream>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/timer.h>

#include "app/main_frame.h"
#include "app/wx_host.h"
#include "document/galvwin_doc.h"
#include "fancurves/fanfile_doc.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/shell_fixture.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace opening_dialogs {
namespace {

struct WindowCase {
  const char* name;
  // The view command that brings the window forward (0: the model form the model opens on, or
  // the fan-curve file's list).
  unsigned command;
  bool fanCurveFile;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

const WindowCase kWindows[] = {
    {"ModelInformation", 0, false},
    {"BranchInput", ID_VIEW_BRANCH_INPUT, false},
    {"BranchTemplates", ID_VIEW_BRANCH_TEMPLATE, false},
    {"Junctions", ID_VIEW_JUNCTION_DATA, false},
    {"FanInput", ID_VIEW_FAN_INPUT, false},
    {"FixedQuantities", ID_VIEW_FIXED_QUANTITIES, false},
    {"BranchResults", ID_VIEW_BRANCH_RESULTS, false},
    {"FanResults", ID_VIEW_FAN_RESULTS, false},
    {"FireContaminants", ID_SORVA_CONTAMINANTS_VIEW, false},
    {"Schematic", ID_VIEW_SCHEMATIC, false},
    {"ThreeDView", ID_VIEW_3D, false},
    {"FanCurveFile", 0, true},
};

// What the model's working copy holds and what was done to it: the rows its connection changed,
// the faults met, and the file's bytes.
struct ModelState {
  long long changes = 0;
  int faults = 0;
  std::string bytes;
  bool operator==(const ModelState&) const = default;
};

// The commands whose dialog stores the settings it shows, missing in the model, with their
// defaults as it opens.
bool StoresMissingSettings(int id) {
  for (unsigned storing : {ID_SHOW_PARAMETER, ID_AREA_ENTRY, ID_AUTO_LENGTH, ID_JUNCTION_CREATION,
                           ID_EDIT_BRANCH_DATA})
    if (id == WxId(storing)) return true;
  return false;
}

// Every table of the model but its settings ([MiscData]), row by row.
TablesText TablesButTheSettings(CDaoDatabase& db) {
  TablesText tables = SnapshotModel(db);
  tables.erase("MiscData");
  return tables;
}

ModelState StateOf(CDaoDatabase& db) {
  ModelState state;
  state.changes = sqlite3_total_changes(db.Connection());
  state.faults = FaultReportsSoFar().reported;
  std::ifstream file(sqlite3_db_filename(db.Connection(), "main"), std::ios::binary);
  state.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return state;
}

// Watches for the first modal dialog a command shows: its title and text, and the model's state
// at that moment. It looks every few milliseconds, before the test's own watch answers the dialog
// (on its third look, 50 ms apart).
class FirstDialogWatch : public wxTimer {
 public:
  explicit FirstDialogWatch(CDaoDatabase& db) : db_(db) { Start(5); }
  void Notify() override {
    if (seen_) return;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog == nullptr || !dialog->IsModal() || !dialog->IsShown()) continue;
      seen_ = true;
      title = dialog->GetTitle().utf8_string();
      if (auto* box = dynamic_cast<ui::CMessageBoxDialog*>(dialog))
        message = box->GetText().utf8_string();
      state = StateOf(db_);
      Stop();
      return;
    }
  }
  bool Seen() const { return seen_; }
  std::string title, message;
  ModelState state;

 private:
  CDaoDatabase& db_;
  bool seen_ = false;
};

void CollectItems(wxMenu& menu, std::vector<std::pair<int, std::string>>& items) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    if (wxMenu* sub = item->GetSubMenu()) {
      CollectItems(*sub, items);
      continue;
    }
    const std::string label = item->GetItemLabelText().utf8_string();
    if (label.size() > 3 && label.compare(label.size() - 3, 3, "...") == 0)
      items.emplace_back(item->GetId(), label);
  }
}

class OpeningDialogsTest : public ShellTest, public testing::WithParamInterface<WindowCase> {
 protected:
  // The program started on a copy of the example, as `scripts/run examples/hongshagang.gmd`
  // starts it, or on a fan-curve file; the window of the case in front.
  CDaoDatabase* OpenTheCase() {
    const WindowCase& c = GetParam();
    std::filesystem::path file = dir_ / "walk.fdb";
    if (c.fanCurveFile) {
      MakeMetricFanCurveFile(file, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}}});
    } else {
      file = dir_ / "hongshagang.gmd";
      std::filesystem::copy_file(
          std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
              "hongshagang.gmd",
          file);
    }
    Start({file.string()});
    CDocumentBase* document = OnlyDocument();
    if (document == nullptr) return nullptr;
    if (!c.fanCurveFile) {
      // Run and saved: the results' tables have rows to find and edit from.
      CloseUnscriptedDialogs();
      Command(ID_EXECUTE_SIMULATION);
      Command(ID_FILE_SAVE);
    }
    if (c.command != 0) Command(c.command);
    Pump();
    if (auto* model = dynamic_cast<CGalvwinDoc*>(document)) return model->GetDatabase();
    if (auto* curves = dynamic_cast<CFanfileDoc*>(document)) return curves->GetDatabase();
    return nullptr;
  }
};

// Used to: Transit Time and Two Parameters added the settings the model lacked as they opened
// (the option dialogs and the branch data dialog store theirs as they open: see above).
TEST_P(OpeningDialogsTest, EveryDialogOfTheMenusOpensAndIsCancelledWithoutAWrite) {
  const WindowCase& c = GetParam();
  CDaoDatabase* db = OpenTheCase();
  ASSERT_NE(db, nullptr);
  // The generic print dialogs of wxWidgets, which the test answers like any other dialog, and a
  // printer made anew with their settings (menu_walk_test.cpp).
  wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
  App().GetPrintData() = wxPrintData();
  CloseUnscriptedDialogs();
  wxFrame& menuFrame = MenuFrame();
  ASSERT_NE(menuFrame.GetMenuBar(), nullptr);
  std::vector<std::pair<int, std::string>> items;
  for (size_t i = 0; i < menuFrame.GetMenuBar()->GetMenuCount(); ++i)
    CollectItems(*menuFrame.GetMenuBar()->GetMenu(i), items);
  int opened = 0;
  for (const auto& [id, label] : items) {
    SCOPED_TRACE(label);
    // The toolkit's own colour and font choosers run loops of their own no test can answer.
    if (id == WxId(ID_BACKGROUND_COLORS) || id == WxId(ID_LABEL_FONT) ||
        id == WxId(ID_CURRENT_LABEL_FONT))
      continue;
    const auto command = static_cast<unsigned>(id);  // WxId(command) == id
    if (!CanChoose(command)) continue;
    const ModelState before = StateOf(*db);
    const bool storesSettings = !GetParam().fanCurveFile && StoresMissingSettings(id);
    const TablesText tables = storesSettings ? TablesButTheSettings(*db) : TablesText();
    const size_t shown = shownDialogs.size();
    std::optional<FirstDialogWatch> watch(std::in_place, *db);
    Command(command);
    Pump();
    if (watch->Seen()) {
      ++opened;
      EXPECT_EQ(watch->message.find("database engine"), std::string::npos)
          << "a message before the dialog: " << watch->message;
      if (!storesSettings) {
        EXPECT_TRUE(watch->state == before) << "\"" << watch->title << "\" opened after a write";
      }
    }
    watch.reset();
    for (size_t i = shown; i < shownDialogs.size(); ++i)
      EXPECT_EQ(shownDialogs[i].message.find("database engine"), std::string::npos)
          << shownDialogs[i].title << ": " << shownDialogs[i].message;
    if (storesSettings) {
      // The settings it showed may have been added; nothing else.
      EXPECT_EQ(StateOf(*db).faults, before.faults);
      EXPECT_EQ(DescribeDifferences(tables, TablesButTheSettings(*db)), "")
          << "cancelled, it left a write";
    } else {
      EXPECT_TRUE(StateOf(*db) == before) << "cancelled, it left a write";
    }
    // The windows it opened (a modeless one, as Find's) close again.
    for (wxWindow* window : wxTopLevelWindows)
      if (window != &Frame() && window->IsShown() && dynamic_cast<wxDialog*>(window) != nullptr)
        window->Close(true);
    Pump();
  }
  std::cout << c.name << ": " << opened << " dialogs opened of " << items.size() << " items\n";
  EXPECT_GT(opened, 0);
  EXPECT_FALSE(OnlyDocument()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(EachKindOfWindow, OpeningDialogsTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.name);
                         });

// A dialog opened while the working copy can be written no more, on the user's road.
struct FaultCase {
  const char* name;
  unsigned view;  // 0: the model form
  unsigned command;
  const char* title;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

const FaultCase kFaultCases[] = {
    {"TransitTimeFromTheForm", 0, ID_TRANSIT_TIME, "Transit Time"},
    {"TransitTimeFromTheSchematic", ID_VIEW_SCHEMATIC, ID_TRANSIT_TIME, "Transit Time"},
    {"TwoParameters", ID_VIEW_SCHEMATIC, ID_SHOW_DUAL_PARAMETERS, "Two Parameters"},
};

class OpeningUnderAFaultTest : public ShellTest, public testing::WithParamInterface<FaultCase> {};

// Used to: the engine's message came before the dialog (its missing settings were added as it
// opened); from the schematic, Transit Time brought it as the dialog was cancelled.
TEST_P(OpeningUnderAFaultTest, TheDialogComesAloneAndTheFileIsAsItWas) {
  const FaultCase& c = GetParam();
  const std::filesystem::path file = dir_ / "hongshagang.gmd";
  std::filesystem::copy_file(std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() /
                                 "examples" / "hongshagang.gmd",
                             file);
  Start({file.string()});
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  if (c.view != 0) Command(c.view);
  Pump();
  const std::string settings = "SELECT count(*) FROM MiscData";
  const std::string before = QueryText(*doc->GetDatabase(), settings);
  const FaultReportCounts faults = FaultReportsSoFar();
  {
    FileSizeLimit nothing(0);
    AnswerNextDialog(wxID_CANCEL);
    Command(c.command);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u)
      << shownDialogs.back().title << ": " << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].title, c.title);
  EXPECT_EQ(FaultReportsSoFar().reported, faults.reported);
  EXPECT_FALSE(doc->IsModified());
  // Saved once the fault is gone: the file holds the settings it held.
  Command(ID_FILE_SAVE);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(QueryFileText(file, settings), before);
}

INSTANTIATE_TEST_SUITE_P(EachRoad, OpeningUnderAFaultTest, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace opening_dialogs
}  // namespace galv::test

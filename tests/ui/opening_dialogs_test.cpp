// Opening a dialog writes nothing: on the example model (examples/hongshagang.gmd), and on a
// fan-curve file, every item of the menu bar that opens a dialog (its label ends in "...") is
// chosen in each kind of window, and the dialog is cancelled. No message comes before the dialog,
// no database fault is met, and the working copy holds what it held; its settings are written
// when the user confirms a change, not when a dialog opens. The exceptions: Transit Time adds the
// three settings it shows (the sequence, its comment and the entry mode) when the model lacks
// them, as it opens (while the working copy cannot grow, a file-size limit of nothing, the
// engine's message on that write comes before the dialog); the model's option dialogs (Show
// Parameter, Area Entry, Auto Length, Junction Numbering) and the branch data dialog each store
// the settings they show with their defaults when the model lacks them, as they open, and write
// nothing else; so do the schematic's Two Parameters and Label Positions.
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
                           ID_EDIT_BRANCH_DATA, ID_SHOW_DUAL_PARAMETERS, ID_LABEL_POSITIONS})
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

// How many of the three settings of Transit Time the model holds.
constexpr const char* kTransitSettings =
    "SELECT count(*) FROM MiscData WHERE [Item Name] IN ('CurrentSequenceList', "
    "'CurrentSequenceComments', 'TTEntryMode')";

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

// Transit Time, Two Parameters, the option dialogs and the branch data dialog store the
// settings the model lacks as they open (see above); nothing else is written.
TEST_P(OpeningDialogsTest, EveryDialogOfTheMenusOpensAndIsCancelledWithoutAWrite) {
  const WindowCase& c = GetParam();
  CDaoDatabase* db = OpenTheCase();
  ASSERT_NE(db, nullptr);
  // A table window stored its column layout as it opened, which marks the model modified; the
  // dialogs cancelled change nothing of that.
  const bool modifiedBefore = OnlyDocument()->IsModified();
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
    // Transit Time adds the settings the model lacks as it opens (the first time only).
    const bool addsItsSettings = !c.fanCurveFile &&
                                 (command == ID_TRANSIT_TIME || command == ID_TRANSIT_TIME_ALT) &&
                                 QueryText(*db, kTransitSettings) != "3";
    std::optional<FirstDialogWatch> watch(std::in_place, *db);
    Command(command);
    Pump();
    if (watch->Seen()) {
      ++opened;
      EXPECT_EQ(watch->message.find("database engine"), std::string::npos)
          << "a message before the dialog: " << watch->message;
      if (addsItsSettings) {
        EXPECT_FALSE(watch->state == before) << "\"" << watch->title << "\" added no setting";
      } else if (!storesSettings) {
        EXPECT_TRUE(watch->state == before) << "\"" << watch->title << "\" opened after a write";
      }
    }
    watch.reset();
    for (size_t i = shown; i < shownDialogs.size(); ++i)
      EXPECT_EQ(shownDialogs[i].message.find("database engine"), std::string::npos)
          << shownDialogs[i].title << ": " << shownDialogs[i].message;
    if (addsItsSettings) {
      EXPECT_EQ(QueryText(*db, kTransitSettings), "3") << "cancelled, its settings were not kept";
    } else if (storesSettings) {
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
  EXPECT_EQ(OnlyDocument()->IsModified(), modifiedBefore);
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
  // The dialog adds the settings it shows as it opens: the engine's message on that write comes
  // before the dialog, or after it where the command runs inside a change of its view's (the
  // schematic's), which is stored as the command ends.
  enum Message { kNone, kBefore, kAfter } engineMessage;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

const FaultCase kFaultCases[] = {
    {"TransitTimeFromTheForm", 0, ID_TRANSIT_TIME, "Transit Time", FaultCase::kBefore},
    {"TransitTimeFromTheSchematic", ID_VIEW_SCHEMATIC, ID_TRANSIT_TIME, "Transit Time",
     FaultCase::kAfter},
    {"TwoParameters", ID_VIEW_SCHEMATIC, ID_SHOW_DUAL_PARAMETERS, "Two Parameters",
     FaultCase::kBefore},
};

class OpeningUnderAFaultTest : public ShellTest, public testing::WithParamInterface<FaultCase> {};

// Transit Time adds its three settings as it opens, Two Parameters its four (each used not to):
// the engine's message on that write comes once, before the dialog from the form and for Two
// Parameters, after the cancelled dialog for Transit Time from the schematic. Either way the
// file is as it was.
TEST_P(OpeningUnderAFaultTest, TheDialogComesWithAtMostOneMessageAndTheFileIsAsItWas) {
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
  const bool message = c.engineMessage != FaultCase::kNone;
  const size_t expected = message ? 2 : 1;
  {
    FileSizeLimit nothing(0);
    if (c.engineMessage == FaultCase::kBefore) AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_CANCEL);
    if (c.engineMessage == FaultCase::kAfter) AnswerNextDialog(wxID_OK);
    Command(c.command);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), expected)
      << shownDialogs.back().title << ": " << shownDialogs.back().message;
  const size_t dialogAt = c.engineMessage == FaultCase::kBefore ? 1 : 0;
  EXPECT_EQ(shownDialogs[dialogAt].title, c.title);
  if (message) {
    const ShownDialog& box = shownDialogs[1 - dialogAt];
    EXPECT_NE(box.message.find("database engine"), std::string::npos)
        << box.title << ": " << box.message;
  }
  // The fault is told once, however many of the settings it refused.
  if (message) {
    EXPECT_GT(FaultReportsSoFar().reported, faults.reported);
    EXPECT_EQ(FaultReportsSoFar().shown, faults.shown + 1);
  } else {
    EXPECT_EQ(FaultReportsSoFar().reported, faults.reported);
  }
  EXPECT_FALSE(doc->IsModified());
  // Saved once the fault is gone: the file holds the settings it held.
  Command(ID_FILE_SAVE);
  EXPECT_EQ(shownDialogs.size(), expected);
  EXPECT_EQ(QueryFileText(file, settings), before);
}

INSTANTIATE_TEST_SUITE_P(EachRoad, OpeningUnderAFaultTest, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace opening_dialogs
}  // namespace galv::test

// The model's working copy damaged in place while the program runs, on a copy of the example model
// (examples/hongshagang.gmd) with a value typed into Branch Input: F5 and Ctrl+S say why while the
// damage holds, and once the file's bytes are written back as they were Ctrl+S, Save As into
// another folder and F5 work and the files hold the typed value. And a save while the working copy
// answers no read (its write failed, and the file is immutable) writes the model the program
// opened, whatever another process put at the working copy's path.
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>

#include <wx/uiaction.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_damage.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"

namespace galv::test {
namespace {

constexpr const char* kTyped = "0.0444";
constexpr const char* kWithTheTypedValue =
    "SELECT count(*) FROM BranchData WHERE Resistance = 0.0444";

class WorkingCopyOnTheRoadTest : public TableWindowTest {
 protected:
  // The program started on a copy of the example in a folder of its own; View > Branch Input, and
  // a resistance typed into row 1 and left with Tab.
  void StartAndType() {
    file_ = dir_ / "models" / "hongshagang.gmd";
    std::filesystem::create_directory(file_.parent_path());
    std::filesystem::copy_file(ShippedExample(), file_);
    Start({file_.string()});
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    ASSERT_NE(doc_, nullptr);
    Settle();
    Command(ID_VIEW_BRANCH_INPUT);
    ui::CTableViewWindow* input = ActiveTable();
    ASSERT_NE(input, nullptr);
    const int resistance =
        dynamic_cast<CBranchInputView&>(input->GetTableView()).FindColumnByName("Resistance");
    TypeInto(*input, 1, resistance, kTyped);
    Settle();
    ASSERT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    ASSERT_EQ(QueryText(*doc_->GetDatabase(), kWithTheTypedValue), "1");
    ASSERT_TRUE(doc_->IsModified());
  }
  // A key pressed on the view in front, as the user presses it; waits until `done` holds or a
  // message shows.
  void PressOnTheView(int key, int modifiers, const std::function<bool()>& done) {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    ASSERT_NE(frame, nullptr);
    wxWindow* view = frame->GetView()->GetViewWindow();
    EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
    wxUIActionSimulator().Char(key, modifiers);
    PumpUntil([&] { return done() || !shownDialogs.empty(); }, 20000);
    Settle();
  }
  void SaveByItsKey() {
    PressOnTheView('S', wxMOD_CONTROL, [&] { return !doc_->IsModified(); });
  }
  // F5: done once the run wrote its results.
  void RunByItsKey() {
    PressOnTheView(WXK_F5, wxMOD_NONE, [&] {
      return QueryText(*doc_->GetDatabase(), "SELECT count(*) FROM BranchResults") == "50";
    });
  }

  std::filesystem::path file_;
  CGalvwinDoc* doc_ = nullptr;
};

// ---- damaged in place, then written back ------------------------------------------------------

class DamagedWorkingCopyTest : public WorkingCopyOnTheRoadTest,
                               public ::testing::WithParamInterface<FileDamage> {};

// Used to: once the working copy had been damaged, Ctrl+S, Save As into another folder and F5
// said "Cannot open database ... may be damaged" for the rest of the session, after its bytes
// were written back as they were too, and every edit since the last save was lost.
TEST_P(DamagedWorkingCopyTest, F5AndSaveSayWhyWhileItIsDamagedAndWorkOnceItIsSound) {
  StartAndType();
  const std::filesystem::path workingCopy = doc_->GetWorkingCopyPath();
  const std::string bytes = ReadBytes(workingCopy);
  const std::string saved = ReadBytes(file_);
  CloseUnscriptedDialogs();

  GetParam().apply(workingCopy);
  RunByItsKey();
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("cannot be read: it may be damaged"), std::string::npos)
      << shownDialogs[0].message;
  SaveSnapshot(&Frame(), std::string("damaged-working-copy-f5-") + GetParam().name);
  shownDialogs.clear();
  SaveByItsKey();
  ASSERT_EQ(shownDialogs.size(), 1u);
  for (const char* part : {"could not be saved to ", "cannot be read: it may be damaged"})
    EXPECT_NE(shownDialogs[0].message.find(part), std::string::npos) << shownDialogs[0].message;
  EXPECT_EQ(ReadBytes(file_), saved);
  EXPECT_TRUE(doc_->IsModified());

  // Written back as they were, in place.
  WriteBackInPlace(workingCopy, bytes);
  ASSERT_EQ(ReadBytes(workingCopy), bytes);
  shownDialogs.clear();
  SaveByItsKey();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_FALSE(doc_->IsModified());
  const std::filesystem::path elsewhere = dir_ / "elsewhere" / "saved.gmd";
  std::filesystem::create_directory(elsewhere.parent_path());
  files_.saveAnswers.push_back(elsewhere);
  Command(ID_FILE_SAVE_AS);
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(doc_->GetPathName(), elsewhere);
  RunByItsKey();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryText(*doc_->GetDatabase(), "SELECT count(*) FROM BranchResults"), "50");
  SaveSnapshot(&Frame(), std::string("damaged-working-copy-mended-") + GetParam().name);
  for (const std::filesystem::path& file : {file_, elsewhere}) {
    EXPECT_EQ(QueryFileText(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(QueryFileText(file, "SELECT count(*) FROM BranchData"), "50");
    EXPECT_EQ(QueryFileText(file, kWithTheTypedValue), "1");
  }
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedWorkingCopyTest, ::testing::ValuesIn(kFileDamages),
                         [](const ::testing::TestParamInfo<FileDamage>& info) {
                           return info.param.name;
                         });

// ---- what the messages name -------------------------------------------------------------------

// A road of the user's that meets the damaged working copy.
struct DamagedRoad {
  const char* name;
  void (*take)(WorkingCopyOnTheRoadTest& test);
  // Taken after an F5 that met the damage: until a read finds it, the connection answers from
  // the pages it holds.
  bool afterF5 = false;
};

class DamageNamedTest : public WorkingCopyOnTheRoadTest,
                        public ::testing::WithParamInterface<std::tuple<FileDamage, DamagedRoad>> {
 public:
  void F5() { RunByItsKey(); }
  void CtrlS() { SaveByItsKey(); }
  void SaveAs() {
    const std::filesystem::path elsewhere = dir_ / "elsewhere" / "saved.gmd";
    std::filesystem::create_directory(elsewhere.parent_path());
    files_.saveAnswers.push_back(elsewhere);
    Command(ID_FILE_SAVE_AS);
    Settle();
  }
  void OpenView() {
    Command(ID_VIEW_JUNCTION_DATA);
    Settle();
  }
  void CellStored() {
    ui::CTableViewWindow* input = ActiveTable();
    ASSERT_NE(input, nullptr);
    const int resistance =
        dynamic_cast<CBranchInputView&>(input->GetTableView()).FindColumnByName("Resistance");
    TypeInto(*input, 2, resistance, "0.0555");
    Settle();
  }
  void Setting() {
    Command(ID_ZOOM_IN);
    Settle();
  }
};

const DamagedRoad kDamagedRoads[] = {
    {"F5", [](WorkingCopyOnTheRoadTest& t) { static_cast<DamageNamedTest&>(t).F5(); }},
    {"Save", [](WorkingCopyOnTheRoadTest& t) { static_cast<DamageNamedTest&>(t).CtrlS(); }},
    {"SaveAs", [](WorkingCopyOnTheRoadTest& t) { static_cast<DamageNamedTest&>(t).SaveAs(); }},
    {"OpenView", [](WorkingCopyOnTheRoadTest& t) { static_cast<DamageNamedTest&>(t).OpenView(); },
     true},
    {"CellStored",
     [](WorkingCopyOnTheRoadTest& t) { static_cast<DamageNamedTest&>(t).CellStored(); }, true},
    {"Setting", [](WorkingCopyOnTheRoadTest& t) { static_cast<DamageNamedTest&>(t).Setting(); },
     true},
};

// Used to: each of these said "Cannot open database '.../~GP-working-copy.gmd'. ...", the
// program's private copy, a file the user never chose; then "Cannot open database
// '.../models/hongshagang.gmd'. ... or the file may be damaged.", as if the user's own file,
// intact, were damaged.
TEST_P(DamageNamedTest, TheMessageNamesTheModelFileNeverItsWorkingCopy) {
  const auto& [damage, road] = GetParam();
  StartAndType();
  const std::filesystem::path workingCopy = doc_->GetWorkingCopyPath();
  CloseUnscriptedDialogs();
  damage.apply(workingCopy);
  if (road.afterF5) {
    RunByItsKey();
    ASSERT_EQ(shownDialogs.size(), 1u);
  }
  shownDialogs.clear();
  road.take(*this);
  ASSERT_FALSE(shownDialogs.empty()) << "the damage is told";
  for (const ShownDialog& shown : shownDialogs) {
    EXPECT_EQ(shown.message.find(workingCopy.filename().string()), std::string::npos)
        << shown.message;
    EXPECT_EQ(shown.message.find(workingCopy.parent_path().string()), std::string::npos)
        << shown.message;
  }
  const std::string& message = shownDialogs.front().message;
  // The model named, the copy it is worked on said unreadable, the file as last saved intact.
  EXPECT_NE(message.find("The copy of '" + file_.string() +
                         "' that the program works on cannot be read: it may be damaged. The "
                         "file as last saved, '" +
                         file_.string() + "', is intact."),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("Cannot open database"), std::string::npos) << message;
  SaveSnapshot(&Frame(), std::string("damage-named-") + road.name + "-" + damage.name);
}

INSTANTIATE_TEST_SUITE_P(
    EachRoad, DamageNamedTest,
    ::testing::Combine(::testing::ValuesIn(kFileDamages), ::testing::ValuesIn(kDamagedRoads)),
    [](const ::testing::TestParamInfo<std::tuple<FileDamage, DamagedRoad>>& info) {
      return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
    });

// ---- another file at the working copy's path ----------------------------------------------------

struct AtThePath {
  const char* name;
  bool anotherModel;  // another model put there; else nothing is there
};

class WorkingCopyReplacedTest : public WorkingCopyOnTheRoadTest,
                                public ::testing::WithParamInterface<AtThePath> {};

// Used to: the save from a working copy that answers no read read the file at its path again:
// another model put there (by another process, in the private folder) was written over the user's
// model without a word, and a working copy gone said "Cannot open the file ... You may need
// permission to read or change it."
TEST_P(WorkingCopyReplacedTest, SaveWritesTheModelTheProgramOpened) {
  StartAndType();
  const std::filesystem::path workingCopy = doc_->GetWorkingCopyPath();
  const std::filesystem::path folder = workingCopy.parent_path();
  const std::filesystem::path movedAway = folder.string() + "-moved";
  const std::filesystem::path other = ModelFile("other.gmd");
  {
    ReadOnlyPath immutable(workingCopy);
    if (!immutable.Active() || ::geteuid() != 0)
      GTEST_SKIP() << "the working copy cannot be made immutable here";
    RunThatCannotBeWritten();
    // Another process takes the working copy's place: its folder moved away, and a folder of the
    // same name made, holding another model or nothing.
    std::filesystem::rename(folder, movedAway);
    std::filesystem::create_directory(folder);
    if (GetParam().anotherModel) std::filesystem::copy_file(other, workingCopy);
    SaveByItsKey();
    std::filesystem::remove_all(folder);
    std::filesystem::rename(movedAway, folder);
  }
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_EQ(QueryFileText(file_, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(QueryFileText(file_, "SELECT count(*) FROM BranchData"), "50");
  EXPECT_EQ(QueryFileText(file_, kWithTheTypedValue), "1");
  SaveSnapshot(&Frame(), std::string("working-copy-replaced-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EachPlace, WorkingCopyReplacedTest,
                         ::testing::Values(AtThePath{"AnotherModel", true},
                                           AtThePath{"Nothing", false}),
                         [](const ::testing::TestParamInfo<AtThePath>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace galv::test

// Undo and Redo in the model's windows with a value typed that is not yet a step of the model:
// their items follow the undo stack alone (greyed "Undo" on an empty stack, the newest step's
// text otherwise, whatever is being typed), and pressed while a value is being typed, or while
// one typed under a fault waits in a table, they find it stored first, as every command does, so
// that any sequence of Undo and Redo from any window leaves the model as it leaves it with the
// value stored before it. A value the model still cannot store holds the step back, and the step
// says so.
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo_action.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/model_view_window.h"
#include "tests/ui/unstored_cell_fixture.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace undo_with_value_waiting {
namespace {

// A window of the model that Undo and Redo are pressed in, other than the table the value waits
// in.
struct OtherWindow {
  const char* name;
  unsigned command;  // the View menu's item that opens it (0: the form the model opens on)
};

void PrintTo(const OtherWindow& w, std::ostream* out) { *out << w.name; }

const OtherWindow kOtherWindows[] = {{"ModelForm", 0}, {"Schematic", ID_VIEW_SCHEMATIC}};

class UndoWithValueWaitingTest : public UnstoredCellFixture {
 protected:
  // The example's copy with Junctions in front and the other window behind it.
  bool Open(const OtherWindow& other) {
    if (StartOnTheExampleCopy() == nullptr) return false;
    document_ = doc_;
    workingCopy_ = doc_->GetWorkingCopyPath();
    other_ = ActiveFrame();
    if (other.command != 0) {
      Command(other.command);
      Settle();
      other_ = ActiveFrame();
    }
    Command(ID_VIEW_JUNCTION_DATA);
    Settle();
    junctions_ = ActiveFrame();
    grid_ = ActiveTable();
    if (grid_ == nullptr || junctions_ == other_) return false;
    auto& view = dynamic_cast<CGridModel&>(grid_->View());
    col_ = view.FindColumnByName("X Coord");
    return col_ > 0 && view.GetRowCount() >= 2;
  }
  // The junction of a row of the table.
  std::int32_t JunctionOfRow(int row) {
    return dynamic_cast<CKTRGridView&>(grid_->View()).m_rowRecordIDs[row - 1];
  }
  std::string Query(int row) const {
    return "SELECT [X Coord] FROM JunctionData WHERE [Junction Number] = " +
           std::to_string(junctionOf_[row - 1]);
  }
  // The row's X as the model holds it, and as the saved file does.
  std::string InModel(int row) { return QueryText(*doc_->GetDatabase(), Query(row)); }
  std::string InTheFile(int row) { return InFile(file_, Query(row)); }
  // Types into the row's X, as a user does, the editor left open.
  void Type(int row, const std::string& value) {
    BackToTheTable(*junctions_, *grid_);
    grid_->SetCurrentCell(row, col_);
    wxUIActionSimulator().Text(value.c_str());
    ASSERT_TRUE(PumpUntil([&] { return grid_->IsEditing() && grid_->GetEditText() == value; }))
        << grid_->GetEditText();
  }
  // A key pressed in the other window, brought forward by its tab.
  void PressInTheOther(int key) {
    ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
    if (ActiveFrame() != other_) {
      ClickViewTab(Frame(), *other_);
      ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == other_; }));
      Settle();
    }
    PressKeyInFront(key, wxMOD_CONTROL);
  }
  CKTRUndoRedo& Stacks() { return *doc_->GetUndoRedo(); }

  CChildFrame* other_ = nullptr;
  CChildFrame* junctions_ = nullptr;
  ui::CTableViewWindow* grid_ = nullptr;
  int col_ = 0;
  std::int32_t junctionOf_[2] = {0, 0};
};

class UndoFromAnotherWindowTest
    : public UndoWithValueWaitingTest,
      public ::testing::WithParamInterface<std::tuple<OtherWindow, FileFault>> {};

// Used to: Junctions, row 2's X 222 stored, row 1's X 515.5 typed under the fault and waiting,
// the fault lifted; from the model form Ctrl+Z took back 222, Ctrl+Y stored 515.5 as a new step in
// place of redoing 222 (which could then never be redone), and the next Ctrl+Z took 515.5 back:
// the file saved held neither value, and no box said why.
TEST_P(UndoFromAnotherWindowTest, UndoAndRedoActAsIfTheValueWaitingWasStoredBeforeThem) {
  const auto& [other, fault] = GetParam();
  ASSERT_TRUE(Open(other));
  junctionOf_[0] = JunctionOfRow(1);
  junctionOf_[1] = JunctionOfRow(2);
  const std::string first = InModel(1);
  const std::string second = InModel(2);
  ASSERT_NE(first, "515.5");
  ASSERT_NE(second, "222.0");

  // Row 2's X stored, a step of its own.
  Type(2, "222");
  wxUIActionSimulator().Char(WXK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return InModel(2) == "222.0"; }, 20000)) << InModel(2);
  Settle();
  const int steps = Stacks().GetUndoCount();
  // Row 1's X typed under the fault, said not stored as the other window comes forward.
  Type(1, "515.5");
  {
    FileFaultOn on(fault, workingCopy_);
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK);
    ClickViewTab(Frame(), *other_);
    ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty() && ActiveFrame() == other_; }, 20000))
        << Messages();
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << Messages();
  EXPECT_EQ(shownDialogs[0].message.rfind(
                FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), "515.5") + "\n\n", 0),
            0u)
      << Messages();
  shownDialogs.clear();
  ASSERT_EQ(InModel(1), first);
  ASSERT_TRUE(doc_->ViewsHoldUnstoredEdits());

  // Undo: the value is stored, then taken back as the newest step; 222 stays.
  PressInTheOther('Z');
  ASSERT_TRUE(PumpUntil([&] { return Stacks().GetRedoCount() == 1; }, 20000)) << Messages();
  Settle();
  EXPECT_EQ(InModel(1), first);
  EXPECT_EQ(InModel(2), "222.0");
  EXPECT_EQ(Stacks().GetUndoCount(), steps);
  EXPECT_FALSE(doc_->ViewsHoldUnstoredEdits());
  EXPECT_EQ(Shown(*grid_, 1, col_).rfind(first.substr(0, first.find('.')), 0), 0u)
      << Shown(*grid_, 1, col_);
  // Redo: the value again.
  PressInTheOther('Y');
  ASSERT_TRUE(PumpUntil([&] { return InModel(1) == "515.5"; }, 20000)) << Messages();
  Settle();
  EXPECT_EQ(InModel(2), "222.0");
  EXPECT_EQ(Stacks().GetRedoCount(), 0);
  // Undo: the value taken back again, 222 still there.
  PressInTheOther('Z');
  ASSERT_TRUE(PumpUntil([&] { return InModel(1) == first; }, 20000)) << Messages();
  Settle();
  EXPECT_EQ(InModel(2), "222.0");
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  PressInTheOther('S');
  ASSERT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000)) << Messages();
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  EXPECT_EQ(InTheFile(1), first);
  EXPECT_EQ(InTheFile(2), "222.0");
  // Redo brings the value back once more: it was never lost.
  PressInTheOther('Y');
  ASSERT_TRUE(PumpUntil([&] { return InModel(1) == "515.5"; }, 20000)) << Messages();
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
}

INSTANTIATE_TEST_SUITE_P(
    EachWindowUnderEachFault, UndoFromAnotherWindowTest,
    ::testing::Combine(::testing::ValuesIn(kOtherWindows), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<OtherWindow, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

class UndoWhileTheFaultLastsTest : public UndoWithValueWaitingTest,
                                   public ::testing::WithParamInterface<FileFault> {};

// Undo and Redo pressed while the value waits and the model still cannot be written: the notice
// of the value, then the step's own word; the model and both stacks stay as they were, and the
// value still waits. (Done there, the step would act as if the value had never been typed: Undo
// would take back the step before it, and the value would then go over that as a step of its
// own.)
TEST_P(UndoWhileTheFaultLastsTest, TheStepWaitsForTheValueAndSaysSo) {
  ASSERT_TRUE(Open(kOtherWindows[0]));
  junctionOf_[0] = JunctionOfRow(1);
  junctionOf_[1] = JunctionOfRow(2);
  // Two steps on row 2, the second undone: a step to undo and one to redo.
  for (const char* value : {"222", "333"}) {
    Type(2, value);
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return InModel(2) == std::string(value) + ".0"; }, 20000))
        << InModel(2);
    Settle();
  }
  PressKeyInFront('Z', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return InModel(2) == "222.0"; }, 20000)) << InModel(2);
  Settle();
  const int undo = Stacks().GetUndoCount();
  ASSERT_EQ(Stacks().GetRedoCount(), 1);
  // Row 1's X typed under the fault, said not stored as the form comes forward.
  const std::string first = InModel(1);
  Type(1, "515.5");
  std::optional<FileFaultOn> on;
  on.emplace(GetParam(), workingCopy_);
  if (!on->Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  AnswerNextDialog(wxID_OK);
  ClickViewTab(Frame(), *other_);
  ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty() && ActiveFrame() == other_; }, 20000))
      << Messages();
  Settle();
  const struct {
    int key;
    const char* step;
  } steps[] = {{'Z', "Undo Change Junction"}, {'Y', "Redo Change Junction"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    PressInTheOther(step.key);
    ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2; }, 20000)) << Messages();
    Settle();
    ASSERT_EQ(shownDialogs.size(), 2u) << Messages();
    EXPECT_EQ(shownDialogs[0].message.rfind(
                  FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), "515.5") + "\n\n", 0),
              0u)
        << Messages();
    EXPECT_EQ(shownDialogs[1].message, FormatString1(LoadResString(IDS_STEP_NOT_DONE), step.step) +
                                           "\n\n" + LoadResString(IDS_STEP_WAITS_FOR_TYPING));
    EXPECT_EQ(Stacks().GetUndoCount(), undo);
    EXPECT_EQ(Stacks().GetRedoCount(), 1);
    EXPECT_TRUE(doc_->ViewsHoldUnstoredEdits());
    EXPECT_EQ(Shown(*grid_, 1, col_), "515.5");
  }
  on.reset();
  EXPECT_EQ(InModel(2), "222.0");
  EXPECT_EQ(InModel(1), first);
}

INSTANTIATE_TEST_SUITE_P(EachFault, UndoWhileTheFaultLastsTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace undo_with_value_waiting
}  // namespace galv::test

// A value typed into a table that the model cannot store (a working copy made immutable, or a
// file-size limit of nothing as a full disk): said not stored once, kept in its cell as typed, the
// model counting as modified, stored again before the next command (Undo and Redo among them);
// and the cells the grid last read shown while the model answers no read, never one read before
// the model changed it.
#include <string>
#include <vector>

#include "document/document_strings.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tests/support/file_faults.h"
#include "tests/tableviews/grid_view_fixture.h"

namespace galv::test {
namespace {

struct Fault {
  const char* name;
  WorkingCopyFault fault;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

const Fault kFaults[] = {{"ImmutableWorkingCopy", WorkingCopyFault::kImmutable},
                         {"FileSizeLimit", WorkingCopyFault::kFileSizeLimit}};

class UnstoredCellTest : public GridViewTest, public ::testing::WithParamInterface<Fault> {
 protected:
  // Types a value into a cell (junction 2's X unless told) and leaves the cell with Tab under the
  // fault; false when the fault cannot be had here.
  bool TypeUnderTheFault(const std::string& typed, int row = 2,
                         const std::string& column = "X Coord") {
    // The cell as the grid drew it before (a window draws the cells a user types into).
    view().GetCellText(row, Col(column));
    WorkingCopyFaultOn on(GetParam().fault, doc().GetWorkingCopyPath());
    if (!on.Active()) return false;
    GoTo(row, column);
    EXPECT_TRUE(kit().Type(typed));
    EXPECT_TRUE(view().ProcessKeys(GridKey::kTab, 0));
    return true;
  }
  const std::string* TypedShown() { return view().TypedTextShown(2, Col("X Coord")); }
  std::string Notice(const std::string& typed) {
    return FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), typed);
  }
};

// Used to: the value typed was said not stored and was gone from its cell, the model not counted
// as modified: Exit ended the program without asking, and the value was lost.
TEST_P(UnstoredCellTest, TheValueStaysInItsCellAndTheNextCommandStoresItOnceTheModelCanBeWritten) {
  // As saved: nothing to save.
  doc().SetModifiedFlag(false);
  if (!TypeUnderTheFault("12.5")) GTEST_SKIP() << "the working copy cannot be made read-only here";
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text.rfind(Notice("12.5") + "\n\n", 0), 0u) << host_.messages[0].text;
  ASSERT_NE(TypedShown(), nullptr);
  EXPECT_EQ(*TypedShown(), "12.5");
  EXPECT_FALSE(kit().IsEditing());
  EXPECT_TRUE(view().HoldsUnstoredEdits());
  EXPECT_TRUE(doc().IsModified());
  EXPECT_EQ(Stored(2, "X Coord"), "20");
  // A command while the fault lasts says so once more and keeps the value.
  {
    WorkingCopyFaultOn on(GetParam().fault, doc().GetWorkingCopyPath());
    host_.messages.clear();
    EXPECT_TRUE(view().StoreBeforeCommand());
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text.rfind(Notice("12.5"), 0), 0u) << host_.messages[0].text;
    ASSERT_NE(TypedShown(), nullptr);
  }
  // Once the model can be written the next command stores it, in its normal form.
  host_.messages.clear();
  EXPECT_TRUE(view().StoreBeforeCommand());
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_EQ(Stored(2, "X Coord"), "12.5");
  EXPECT_EQ(TypedShown(), nullptr);
  EXPECT_EQ(Text(2, "X Coord"), "12.5");
  EXPECT_FALSE(view().HoldsUnstoredEdits());
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
}

// Undo is a command like the others: the value waiting in its cell is stored before it (as the
// frame stores before every command), and the step Undo takes back is then the value's, Redo
// putting it back; while the model still cannot be written the step waits for the value and says
// so. (Undo used to take the value back by itself, without a step, or undo the step before it.)
TEST_P(UnstoredCellTest, UndoFindsTheValueWaitingStoredFirstOrWaitsForIt) {
  const auto item = [&](unsigned command) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(command, state));
    return state;
  };
  // A step to undo: junction 3's Y.
  GoTo(3, "Y Coord");
  ASSERT_TRUE(kit().Type("7"));
  ASSERT_TRUE(view().ProcessKeys(GridKey::kTab, 0));
  ASSERT_EQ(Stored(3, "Y Coord"), "7");
  if (!TypeUnderTheFault("12.5")) GTEST_SKIP() << "the working copy cannot be made read-only here";
  ASSERT_TRUE(view().HoldsUnstoredEdits());
  // The items follow the stack alone.
  EXPECT_EQ(item(grid_commands::kEditUndo).text, "Undo Change Junction");
  EXPECT_FALSE(item(grid_commands::kEditRedo).enabled);
  {
    WorkingCopyFaultOn on(GetParam().fault, doc().GetWorkingCopyPath());
    host_.messages.clear();
    EXPECT_TRUE(view().StoreBeforeCommand());
    view().OnEditUndo();
    ASSERT_EQ(host_.messages.size(), 2u);
    EXPECT_EQ(host_.messages[0].text.rfind(Notice("12.5"), 0), 0u) << host_.messages[0].text;
    EXPECT_EQ(host_.messages[1].text,
              FormatString1(LoadResString(IDS_STEP_NOT_DONE), "Undo Change Junction") + "\n\n" +
                  LoadResString(IDS_STEP_WAITS_FOR_TYPING));
    EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
    EXPECT_EQ(doc().GetUndoRedo()->GetRedoCount(), 0);
    ASSERT_NE(TypedShown(), nullptr);
    EXPECT_EQ(*TypedShown(), "12.5");
  }
  EXPECT_EQ(Stored(3, "Y Coord"), "7");
  host_.messages.clear();
  EXPECT_TRUE(view().StoreBeforeCommand());
  view().OnEditUndo();
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_EQ(TypedShown(), nullptr);
  EXPECT_FALSE(view().HoldsUnstoredEdits());
  EXPECT_EQ(Text(2, "X Coord"), "20.0");
  EXPECT_EQ(Stored(2, "X Coord"), "20");
  EXPECT_EQ(Stored(3, "Y Coord"), "7");
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
  EXPECT_EQ(item(grid_commands::kEditRedo).text, "Redo Change Junction");
  view().OnEditRedo();
  EXPECT_EQ(Stored(2, "X Coord"), "12.5");
}

// Used to: with two values waiting in the table the notice named only one of them.
TEST_P(UnstoredCellTest, EveryValueWaitingIsNamedInOneNotice) {
  const std::string y3 = Stored(3, "Y Coord");
  if (!TypeUnderTheFault("12.5")) GTEST_SKIP() << "the working copy cannot be made read-only here";
  ASSERT_TRUE(TypeUnderTheFault("7", 3, "Y Coord"));
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[1].text.rfind(Notice("7") + "\n\n", 0), 0u) << host_.messages[1].text;
  {
    WorkingCopyFaultOn on(GetParam().fault, doc().GetWorkingCopyPath());
    host_.messages.clear();
    EXPECT_TRUE(view().StoreBeforeCommand());
    ASSERT_EQ(host_.messages.size(), 1u);
    const std::string names = view().GetListCaption("X Coord") + " in row " +
                              view().GetRowHeaderText(2) + " (\"12.5\"), " +
                              view().GetListCaption("Y Coord") + " in row " +
                              view().GetRowHeaderText(3) + " (\"7\")";
    EXPECT_EQ(host_.messages[0].text.rfind(
                  FormatString1(LoadResString(IDS_CELL_VALUES_NOT_STORED), names) + "\n\n", 0),
              0u)
        << host_.messages[0].text;
  }
  host_.messages.clear();
  EXPECT_TRUE(view().StoreBeforeCommand());
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_EQ(Stored(2, "X Coord"), "12.5");
  EXPECT_EQ(Stored(3, "Y Coord"), "7");
  EXPECT_FALSE(view().HoldsUnstoredEdits());
  EXPECT_NE(y3, "7");
}

// What the user answers when a value waiting in its cell would go over one another window stored
// in the same field after it was typed.
struct StoredSinceCase {
  const char* name;
  int answer;
  const char* stored;  // what the model then holds
  const char* shown;   // what the cell then shows
};

const StoredSinceCase kStoredSinceCases[] = {
    {"Yes", IDYES, "12.5", "12.5"},
    {"No", IDNO, "33", "33.0"},
};

// Used to: the value waiting in one window silently overwrote the value another window stored in
// the same field after the fault was lifted.
TEST_P(UnstoredCellTest, AValueStoredSinceInTheFieldIsOverwrittenOnlyWhenTheUserSaysSo) {
  for (const StoredSinceCase& c : kStoredSinceCases) {
    SCOPED_TRACE(c.name);
    OpenView();
    ASSERT_EQ(Stored(2, "X Coord"), "20");
    if (!TypeUnderTheFault("12.5")) GTEST_SKIP() << "the working copy cannot be made read-only";
    ASSERT_TRUE(view().HoldsUnstoredEdits());
    // The fault lifted, another window of the table stores 33 in the same field.
    JunctionTestView other(doc());
    HeadlessGridKit otherKit(other);
    other.OnInitialUpdate();
    ASSERT_TRUE(other.StoreStyleRowCol(2, other.FindColumnByName("X Coord"), "33"));
    ASSERT_EQ(Stored(2, "X Coord"), "33");
    ASSERT_NE(TypedShown(), nullptr);
    host_.messages.clear();
    host_.Answer(c.answer);
    EXPECT_TRUE(view().StoreBeforeCommand());
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].stringId, IDS_TYPED_VALUE_STORED_SINCE);
    EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(host_.messages[0].text.find("\"12.5\""), std::string::npos);
    EXPECT_NE(host_.messages[0].text.find("\"33.0\""), std::string::npos);
    EXPECT_NE(host_.messages[0].text.find(view().GetListCaption("X Coord")), std::string::npos);
    EXPECT_EQ(Stored(2, "X Coord"), c.stored);
    EXPECT_EQ(TypedShown(), nullptr);
    EXPECT_EQ(Text(2, "X Coord"), c.shown);
    EXPECT_FALSE(view().HoldsUnstoredEdits());
    // Asked once: the next command stores nothing and asks nothing.
    host_.messages.clear();
    EXPECT_TRUE(view().StoreBeforeCommand());
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(Stored(2, "X Coord"), c.stored);
    // As it was for the next case.
    ASSERT_TRUE(other.StoreStyleRowCol(2, other.FindColumnByName("X Coord"), "20"));
  }
}

// Used to: another window stored a value in the field and then the value it held before (an edit
// and its way back): the field counted as untouched, and the next command wrote the value waiting
// over it without a question.
TEST_P(UnstoredCellTest, AFieldEditedSinceAndBackStillAsksBeforeTheValueWaitingGoesOverIt) {
  ASSERT_EQ(Stored(2, "X Coord"), "20");
  if (!TypeUnderTheFault("12.5")) GTEST_SKIP() << "the working copy cannot be made read-only here";
  JunctionTestView other(doc());
  HeadlessGridKit otherKit(other);
  other.OnInitialUpdate();
  const int col = other.FindColumnByName("X Coord");
  ASSERT_TRUE(other.StoreStyleRowCol(2, col, "33"));
  ASSERT_TRUE(other.StoreStyleRowCol(2, col, "20"));
  ASSERT_EQ(Stored(2, "X Coord"), "20");
  host_.messages.clear();
  host_.Answer(IDNO);
  EXPECT_TRUE(view().StoreBeforeCommand());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].stringId, IDS_TYPED_VALUE_STORED_SINCE);
  EXPECT_NE(host_.messages[0].text.find("\"20.0\" has been stored there since"), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(Stored(2, "X Coord"), "20");
  EXPECT_FALSE(view().HoldsUnstoredEdits());
  // A field no other window touched asks nothing: the value waiting is stored.
  if (!TypeUnderTheFault("12.5")) GTEST_SKIP() << "the working copy cannot be made read-only here";
  host_.messages.clear();
  EXPECT_TRUE(view().StoreBeforeCommand());
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_EQ(Stored(2, "X Coord"), "12.5");
}

INSTANTIATE_TEST_SUITE_P(EachFault, UnstoredCellTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                           return std::string(info.param.name);
                         });

class CellsShownUnderFaultTest : public GridViewTest {
 protected:
  std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (int row = 0; row <= view().GetRowCount(); ++row)
      for (int col = 0; col <= view().GetColCount(); ++col)
        texts.push_back(view().GetCellText(row, col));
    return texts;
  }
};

// Used to: once a write of the working copy made immutable had failed, every cell of every table
// was drawn empty for as long as the fault lasted.
TEST_F(CellsShownUnderFaultTest, WhileTheModelAnswersNoReadTheCellsShowWhatWasLastRead) {
  const std::vector<std::string> before = AllTexts();
  const int notRead = view().CellsNotRead();
  WorkingCopyFaultOn on(WorkingCopyFault::kImmutable, doc().GetWorkingCopyPath());
  if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  GoTo(2, "X Coord");
  ASSERT_TRUE(kit().Type("12.5"));
  ASSERT_TRUE(view().ProcessKeys(GridKey::kTab, 0));
  ASSERT_EQ(host_.messages.size(), 1u);
  ASSERT_FALSE(doc().AnswersReads());
  // Every cell the model could not give shows what was read of it; the one typed into shows what
  // was typed.
  EXPECT_EQ(AllTexts(), before);
  EXPECT_GT(view().CellsNotRead(), notRead);
  ASSERT_NE(view().TypedTextShown(2, Col("X Coord")), nullptr);
  EXPECT_EQ(*view().TypedTextShown(2, Col("X Coord")), "12.5");
}

// What was read before the model changed a row is not shown for it once the model answers no
// read: the grid shows nothing there rather than a value the model no longer holds.
TEST_F(CellsShownUnderFaultTest, ACellChangedSinceItWasReadIsNotShownFromWhatWasRead) {
  const std::vector<std::string> before = AllTexts();
  ASSERT_EQ(Text(3, "X Coord"), "30.0");
  // Another window of the model changes junction 3: this grid is told, and draws again.
  JunctionTestView other(doc());
  HeadlessGridKit otherKit(other);
  other.OnInitialUpdate();
  ASSERT_TRUE(other.StoreStyleRowCol(3, other.FindColumnByName("X Coord"), "33"));
  WorkingCopyFaultOn on(WorkingCopyFault::kImmutable, doc().GetWorkingCopyPath());
  if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  GoTo(2, "X Coord");
  ASSERT_TRUE(kit().Type("12.5"));
  ASSERT_TRUE(view().ProcessKeys(GridKey::kTab, 0));
  ASSERT_FALSE(doc().AnswersReads());
  EXPECT_EQ(Text(3, "X Coord"), "");
  EXPECT_NE(Text(3, "X Coord"), before[3 * (view().GetColCount() + 1) + Col("X Coord")]);
}

}  // namespace
}  // namespace galv::test

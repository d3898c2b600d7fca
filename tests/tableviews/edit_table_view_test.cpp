// The editable table base: the check and store of typed values, the keys, and the row commands
// with undo and redo through the document.
#include <ostream>
#include <vector>

#include "platform/text/format_string.h"
#include "document/document_strings.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/command_ids.h"
#include "tests/tableviews/grid_view_fixture.h"

namespace galv::test {
namespace {

namespace cmd = grid_commands;

// A text typed into a cell and left with Tab: stored (and shown so), or refused with a message
// (0: refused without one), the editor kept open with the text.
struct EditCase {
  const char* column;
  const char* typed;
  const char* shown;     // null when refused
  const char* stored;    // the value in the table afterwards
  unsigned message = 0;  // the message of a refusal
};

std::ostream& operator<<(std::ostream& out, const EditCase& c) {
  return out << c.column << " \"" << c.typed << "\"";
}

class EditCycleTest : public GridViewTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditCycleTest, TabStoresAcceptedValuesAndKeepsRefusedOnesInTheEditor) {
  const EditCase& c = GetParam();
  GoTo(2, c.column);
  const std::string before = Stored(2, c.column);
  ASSERT_TRUE(kit().Type(c.typed));

  EXPECT_TRUE(view().ProcessKeys(GridKey::kTab, 0));

  int row = 0, col = 0;
  kit().GetCurrentCell(row, col);
  if (c.shown != nullptr) {
    EXPECT_FALSE(kit().IsEditing());
    EXPECT_EQ(Text(2, c.column), c.shown);
    EXPECT_EQ(Stored(2, c.column), c.stored);
    EXPECT_NE(col, Col(c.column));
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(kit().beeps, 0);
  } else {
    EXPECT_TRUE(kit().IsEditing());
    EXPECT_EQ(kit().GetEditText(), c.typed);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, Col(c.column));
    EXPECT_EQ(Stored(2, c.column), before);
    EXPECT_EQ(kit().beeps, 1);
    if (c.message != 0) {
      ASSERT_EQ(host_.messages.size(), 1u);
      EXPECT_EQ(host_.messages[0].text.rfind(LoadResString(c.message).substr(0, 10), 0), 0u)
          << host_.messages[0].text;
    } else {
      EXPECT_TRUE(host_.messages.empty());
    }
    EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 0);
  }
}

const EditCase kEditCases[] = {
    {"X Coord", "12.34", "12.3", "12.3"},
    {"X Coord", "-7", "-7.0", "-7"},
    {"Z Coord", "3", "3.0", "3"},  // an unknown coordinate becomes known
    {"Temperature", "5", "5.00", "5"},
    {"Methane", "0.25", "0.25", "0.25"},
    {"X Coord", "abc", nullptr, "40", IDS_VALUE_NOT_A_NUMBER},
    {"X Coord", "2000000000", nullptr, "40", IDS_VALUE_OUT_OF_RANGE},
    {"Temperature", "1e3", nullptr, "0", IDS_VALUE_NOT_A_NUMBER},
    // A choice cell takes only the texts of its list.
    {"In Atmosphere", "perhaps", nullptr, "0", 0},
};

INSTANTIATE_TEST_SUITE_P(Cells, EditCycleTest, testing::ValuesIn(kEditCases));

// Junction Methane is a text column of the catalogue: any text is taken, and the table keeps its
// leading number (0 for none). Temperature is a number without a range. (Methane was a number
// column from 0 to 100 shown with 2 decimals, and Temperature had a range.)
const EditCase kFireValueCases[] = {
    {"Methane", "abc", "0", "0"},
    {"Methane", "1,5", "1", "1"},
    {"Methane", "150", "150", "150"},
    {"Methane", "1.5", "1.5", "1.5"},
    {"Temperature", "1500", "1500.00", "1500"},
    {"Temperature", "-60", "-60.00", "-60"},
};

INSTANTIATE_TEST_SUITE_P(FireValues, EditCycleTest, testing::ValuesIn(kFireValueCases));

// (A command finds the value stored, or stopped at its refusal, by its window's frame before it
// reaches the table: tests/ui/menu_walk_test.cpp.)
TEST_F(GridViewTest, ARefusedValueStopsTheKeysAndTheRowQuestionsUntilItIsMended) {
  GoTo(1, "X Coord");
  ASSERT_TRUE(kit().Type("ten"));
  EXPECT_TRUE(view().ProcessKeys(GridKey::kEnter, 0));
  EXPECT_TRUE(kit().IsEditing());
  // The row questions store the pending edit first, and stop.
  int row = 0;
  EXPECT_FALSE(view().GetSelectedRow(row, false));
  EXPECT_EQ(host_.messages.size(), 2u);  // Enter, the question
  // Mended, the value is stored and Enter moves on.
  kit().Type("12");
  EXPECT_TRUE(view().ProcessKeys(GridKey::kEnter, 0));
  EXPECT_FALSE(kit().IsEditing());
  EXPECT_EQ(Stored(1, "X Coord"), "12");
  int col = 0;
  kit().GetCurrentCell(row, col);
  EXPECT_EQ(col, Col("Y Coord"));
}

TEST_F(GridViewTest, LeavingAnEditorUnchangedStoresNothing) {
  // The cell shows 1 decimal; writing the shown text back would round the stored value.
  doc().Tables().GetJunctionDataSet()->SetCoordinate(3, 1, 30.04567);
  GoTo(3, "X Coord");
  ASSERT_TRUE(kit().Type(Text(3, "X Coord")));
  EXPECT_TRUE(view().ProcessKeys(GridKey::kTab, 0));
  EXPECT_EQ(Stored(3, "X Coord"), "30.04567");
  EXPECT_EQ(view().stores, 0);
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 0);
}

TEST_F(GridViewTest, AValueThatClosedItsEditorAloneIsCheckedToo) {
  // The grid closes the editor when it loses the focus and hands the text over.
  EXPECT_FALSE(view().CommitClosedEdit(4, Col("Y Coord"), "1.2.3"));
  EXPECT_EQ(Stored(4, "Y Coord"), "80");
  EXPECT_EQ(host_.messages.size(), 1u);
  // The typed text goes back into an editor on its cell.
  int row = 0, col = 0;
  kit().GetCurrentCell(row, col);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, Col("Y Coord"));
  EXPECT_TRUE(kit().IsEditing());
  EXPECT_EQ(kit().GetEditText(), "1.2.3");
  // The message box took the focus and the grid closed the editor on the same text: it opens
  // again without a second message (once; after that the text is checked as any other).
  kit().CancelEdit();
  EXPECT_FALSE(view().CommitClosedEdit(4, Col("Y Coord"), "1.2.3"));
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(kit().IsEditing());
  kit().CancelEdit();
  EXPECT_FALSE(view().CommitClosedEdit(4, Col("Y Coord"), "1.2.3"));
  EXPECT_EQ(host_.messages.size(), 2u);
  kit().CancelEdit();
  EXPECT_TRUE(view().CommitClosedEdit(4, Col("Y Coord"), "81.26"));
  EXPECT_EQ(Stored(4, "Y Coord"), "81.3");
  EXPECT_TRUE(view().CommitClosedEdit(4, Col("Branches Attached"), "5"));
  EXPECT_EQ(Stored(4, "Branches Attached"), "0");
}

TEST_F(GridViewTest, TabAndEnterMoveOverEditableCellsWithoutWrapping) {
  const int x = Col("X Coord");
  const int last = Col("In Atmosphere");
  struct Move {
    int row, col;
    GridKey key;
    unsigned modifiers;
    int toRow, toCol;
  };
  const Move moves[] = {
      // Junction Number (static) is skipped; so are Branches Attached and Relative Pressure.
      {1, 1, GridKey::kTab, 0, 1, x},
      {1, Col("Z Coord"), GridKey::kTab, 0, 1, Col("Temperature")},
      {1, last, GridKey::kTab, 0, 2, x},
      {2, x, GridKey::kTab, kKeyShift, 1, last},
      {1, Col("Temperature"), GridKey::kEnter, 0, 1, Col("Methane")},
      // No wrap at either end.
      {kJunctions, last, GridKey::kTab, 0, kJunctions, last},
      {kJunctions, last, GridKey::kEnter, 0, kJunctions, last},
      {1, x, GridKey::kTab, kKeyShift, 1, x},
  };
  for (const Move& m : moves) {
    kit().SetCurrentCell(m.row, m.col);
    kit().SelectRows(1, 2);
    EXPECT_TRUE(view().ProcessKeys(m.key, m.modifiers));
    int row = 0, col = 0;
    kit().GetCurrentCell(row, col);
    EXPECT_EQ(row, m.toRow) << "from " << m.row << "," << m.col;
    EXPECT_EQ(col, m.toCol) << "from " << m.row << "," << m.col;
    EXPECT_TRUE(kit().GetSelection().empty());
  }
  // Shift+Enter and the arrows belong to the grid; arrows without Shift drop the selection.
  kit().SelectRows(1, 1);
  EXPECT_FALSE(view().ProcessKeys(GridKey::kEnter, kKeyShift));
  EXPECT_FALSE(view().ProcessKeys(GridKey::kDown, kKeyShift));
  EXPECT_FALSE(kit().GetSelection().empty());
  EXPECT_FALSE(view().ProcessKeys(GridKey::kHome, kKeyShift | kKeyCtrl));
  EXPECT_FALSE(kit().GetSelection().empty());
  EXPECT_FALSE(view().ProcessKeys(GridKey::kDown, 0));
  EXPECT_TRUE(kit().GetSelection().empty());
}

TEST_F(GridViewTest, DeleteKeyDeletesOneWholeRowOrClearsOneCell) {
  // Two whole rows: nothing (several rows go only by the command).
  kit().SelectRows(2, 3);
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(view().GetRowCount(), kJunctions);
  // One whole row: its junction goes.
  kit().ClearSelection();
  kit().SelectRows(2, 2);
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{1, 3, 4, 5}));
  EXPECT_FALSE(doc().Tables().GetJunctionDataSet()->JunctionExists(2));
  // A static cell: nothing.
  GoTo(1, "Branches Attached");
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  // A single changeable cell is cleared: the empty text goes to the store unchecked, and the
  // table keeps it as 0. (It was checked like typed text, and a number cell refused it.)
  doc().Tables().GetJunctionDataSet()->SetCellText("Methane", 1, "0.5");
  for (const char* column : {"X Coord", "Methane"}) {
    SCOPED_TRACE(column);
    host_.messages.clear();
    GoTo(1, column);
    EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
    EXPECT_EQ(Stored(1, column), "0");
    EXPECT_TRUE(host_.messages.empty());
  }
  // A choice cell has no empty choice.
  GoTo(1, "In Atmosphere");
  const int beeps = kit().beeps;
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(kit().beeps, beeps + 1);
  // A block of cells: nothing.
  const std::string y = Stored(1, "Y Coord");
  ASSERT_NE(y, "0");
  kit().Select({1, Col("X Coord"), 2, Col("Y Coord")});
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(Stored(1, "Y Coord"), y);
}

// Paste was on in the editable tables and reached no handler.
TEST_F(GridViewTest, PasteFillsTheCellsFromTheFirstSelectedOneAsOneChange) {
  ASSERT_EQ(Col("Y Coord"), Col("X Coord") + 1);
  const int actions = doc().GetUndoRedo()->GetUndoCount();
  // Rows past the table's end are dropped.
  kit().clipboard = "1\t2\n3\t4\n5\t6\n";
  kit().Select({4, Col("X Coord"), 4, Col("X Coord")});
  EXPECT_EQ(view().OnPaste(), 4);
  EXPECT_EQ(Stored(4, "X Coord"), "1");
  EXPECT_EQ(Stored(4, "Y Coord"), "2");
  EXPECT_EQ(Stored(5, "X Coord"), "3");
  EXPECT_EQ(Stored(5, "Y Coord"), "4");
  EXPECT_EQ(Text(5, "X Coord"), "3.0");
  // One undo step takes all of it back.
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), actions + 1);
  view().OnEditUndo();
  EXPECT_EQ(Stored(4, "X Coord"), "40");
  EXPECT_EQ(Stored(5, "Y Coord"), "100");
  // A cell that cannot change is passed over, its value with it.
  kit().ClearSelection();
  GoTo(1, "Branches Attached");
  kit().clipboard = "9\t2.5";
  EXPECT_EQ(view().OnPaste(), 0);
  EXPECT_EQ(Stored(1, "Branches Attached"), "0");
  // A value the column refuses ends the paste there, with its message; what came before stays.
  GoTo(1, "X Coord");
  kit().clipboard = "11\tabc\t13\r\n";
  EXPECT_EQ(view().OnPaste(), 1);
  EXPECT_EQ(Stored(1, "X Coord"), "11");
  EXPECT_EQ(Stored(1, "Y Coord"), "20");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_VALUE_NOT_A_NUMBER));
  EXPECT_EQ(kit().BatchDepth(), 0);
  EXPECT_EQ(doc().GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(doc().GetChangeSet().UndoDepth(), 0);
}

TEST_F(GridViewTest, RowCommandsAreUndoneAndRedoneThroughTheDocument) {
  // Append a row: the junction view has no insertion (the branch input view's is tested with
  // it); the new junction lands in its place by number.
  kit().SelectRows(2, 3);
  view().OnCommand(cmd::kAppendRow);
  ASSERT_EQ(view().GetRowCount(), kJunctions + 1);
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Stored(6, "Row"), "6");
  int row = 0, col = 0;
  kit().GetCurrentCell(row, col);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(col, 1);

  // Delete row 1 (junction 1, with a temperature to bring back).
  doc().Tables().GetJunctionDataSet()->SetTemperature(1, 18.5);
  kit().ClearSelection();
  kit().SelectRows(1, 1);
  view().OnCommand(cmd::kDeleteRows);
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{2, 3, 4, 5, 6}));

  view().OnEditUndo();  // the deletion
  EXPECT_EQ(view().GetRowCount(), kJunctions + 1);
  EXPECT_EQ(Stored(1, "Temperature"), "18.5");
  EXPECT_EQ(Stored(1, "X Coord"), "10");
  view().OnEditUndo();  // the append
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(doc().Tables().GetJunctionDataSet()->JunctionExists(6));
  view().OnEditRedo();
  EXPECT_EQ(view().GetRowCount(), kJunctions + 1);
  EXPECT_TRUE(doc().Tables().GetJunctionDataSet()->JunctionExists(6));
  EXPECT_EQ(kit().BatchDepth(), 0);
  EXPECT_EQ(doc().GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(doc().GetChangeSet().UndoDepth(), 0);
}

// Undo and Redo follow the undo stack alone, whatever is being typed: greyed with the plain text
// on an empty stack, else the newest step's text. Pressed while a value is typed, they find it
// stored first (the frame stores before every command), so that Undo takes back that value's
// step and Redo puts it back. (They used to read "Undo Typing", on with an empty stack, and take
// the typing back without a step; Redo was off meanwhile.)
TEST_F(GridViewTest, UndoAndRedoFollowTheStackAndFindTheValueTypedStoredFirst) {
  const auto item = [&](unsigned command) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(command, state));
    return state;
  };
  const std::string first = Stored(1, "X Coord");
  const std::string second = Stored(2, "X Coord");
  // A value typed on an empty stack: both items greyed, with their plain texts.
  GoTo(1, "X Coord");
  ASSERT_TRUE(kit().Type("11"));
  EXPECT_TRUE(view().IsTypingValue());
  EXPECT_FALSE(item(cmd::kEditUndo).enabled);
  EXPECT_EQ(item(cmd::kEditUndo).text, LoadResString(IDS_UNDO_EMPTY));
  EXPECT_FALSE(item(cmd::kEditRedo).enabled);
  ASSERT_TRUE(view().ProcessKeys(GridKey::kTab, 0));
  ASSERT_EQ(Stored(1, "X Coord"), "11");
  ASSERT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
  // Typing on: Undo shows the newest step.
  GoTo(2, "X Coord");
  ASSERT_TRUE(kit().Type("22"));
  EXPECT_TRUE(item(cmd::kEditUndo).enabled);
  EXPECT_EQ(item(cmd::kEditUndo).text, "Undo Change Junction");

  // Undo: the value stored first, then its step, the newest, undone.
  ASSERT_TRUE(view().StoreBeforeCommand());
  ASSERT_TRUE(view().OnCommand(cmd::kEditUndo));
  EXPECT_FALSE(kit().IsEditing());
  EXPECT_EQ(Stored(2, "X Coord"), second);
  EXPECT_EQ(Stored(1, "X Coord"), "11");
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 1);
  EXPECT_EQ(doc().GetUndoRedo()->GetRedoCount(), 1);
  // Redo puts it back.
  ASSERT_TRUE(view().OnCommand(cmd::kEditRedo));
  EXPECT_EQ(Stored(2, "X Coord"), "22");
  // An editor left open on its cell's own text is closed, not stored over the step undone.
  GoTo(2, "X Coord");
  ASSERT_TRUE(kit().Type(Text(2, "X Coord")));
  EXPECT_FALSE(view().IsTypingValue());
  ASSERT_TRUE(view().OnCommand(cmd::kEditUndo));
  EXPECT_FALSE(kit().IsEditing());
  EXPECT_EQ(Stored(2, "X Coord"), second);
  // Redo pressed while a value is typed: the value is stored first, a step that ends the redo
  // list, and there is nothing left to redo.
  GoTo(1, "X Coord");
  ASSERT_TRUE(kit().Type("33"));
  EXPECT_TRUE(item(cmd::kEditRedo).enabled);
  ASSERT_TRUE(view().StoreBeforeCommand());
  ASSERT_TRUE(view().OnCommand(cmd::kEditRedo));
  EXPECT_EQ(Stored(1, "X Coord"), "33");
  EXPECT_EQ(Stored(2, "X Coord"), second);
  EXPECT_FALSE(item(cmd::kEditRedo).enabled);
  ASSERT_TRUE(view().OnCommand(cmd::kEditUndo));
  ASSERT_TRUE(view().OnCommand(cmd::kEditUndo));
  EXPECT_EQ(Stored(1, "X Coord"), first);
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), 0);
  EXPECT_FALSE(item(cmd::kEditUndo).enabled);
}

TEST_F(GridViewTest, InsertAndDeleteNeedASelectedOrCurrentRow) {
  CommandState state;
  GoTo(2, "X Coord");
  view().OnUpdateCommand(cmd::kDeleteRows, state);
  EXPECT_TRUE(state.enabled);
  view().OnUpdateCommand(cmd::kAppendRow, state);
  EXPECT_TRUE(state.enabled);
  // The current cell's row counts when nothing is selected.
  view().OnCommand(cmd::kDeleteRows);
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{1, 3, 4, 5}));
}

class EmptyTableTest : public GridViewTest {
 protected:
  void SetUp() override { OpenView(); }
};

TEST_F(EmptyTableTest, KeysDoNothingAndAppendMakesTheFirstRow) {
  EXPECT_EQ(view().GetRowCount(), 0);
  EXPECT_EQ(view().GetColCount(), 9);
  for (GridKey key : {GridKey::kTab, GridKey::kEnter, GridKey::kDelete, GridKey::kDown})
    EXPECT_TRUE(view().ProcessKeys(key, 0));
  CommandState state;
  view().OnUpdateCommand(cmd::kDeleteRows, state);
  EXPECT_FALSE(state.enabled);
  view().OnCommand(cmd::kAppendRow);
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_EQ(Text(1, "Junction Number"), "1");
  int row = 0, col = 0;
  ASSERT_TRUE(kit().GetCurrentCell(row, col));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(Stored(1, "Row"), "1");
  view().OnEditUndo();
  EXPECT_EQ(view().GetRowCount(), 0);
}

// A read-only table over the junctions.
class JunctionResultsView : public CDisplayTableView {
 public:
  using CDisplayTableView::CDisplayTableView;
  bool BuildColumnList() override {
    m_columnNames = {"Row", "Junction Number", "In Atmosphere", "Temperature"};
    return true;
  }
  bool LoadRecordIDs() override {
    m_rowRecordIDs = {1, 2};
    return true;
  }
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override {
    if (name != "In Atmosphere") return false;
    style.control = GridControl::kChoiceList;
    return true;
  }
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override {
    CellValue cell;
    if (!GetDoc().Tables().GetJunctionDataSet()->GetCellValue(name, m_rowRecordIDs[row - 1], cell))
      return false;
    ApplyCellValue(cell, style);
    return true;
  }
};

TEST_F(GridViewTest, AResultTableCannotBeEditedAndHasNoUndo) {
  JunctionResultsView results(doc());
  HeadlessGridKit grid(results);
  results.OnInitialUpdate();
  EXPECT_EQ(results.GetCellText(2, 1), "2");
  for (int col = 1; col <= results.GetColCount(); ++col) {
    EXPECT_FALSE(results.IsEditableCell(1, col)) << col;
    grid.SetCurrentCell(1, col);
    EXPECT_FALSE(grid.Type("1"));
  }
  GoTo(1, "Temperature");
  kit().Type("3");
  view().StoreCurrentCell();  // an undoable edit elsewhere
  for (unsigned id : {cmd::kEditUndo, cmd::kEditRedo, cmd::kEditPaste}) {
    CommandState state;
    ASSERT_TRUE(results.OnUpdateCommand(id, state));
    EXPECT_FALSE(state.enabled) << id;
  }
}

}  // namespace
}  // namespace galv::test

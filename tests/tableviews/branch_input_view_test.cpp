// The branch input table without a window: its columns and cells, the check of new branch ends,
// the keys, the filters, the shock resistance that follows a stored value, and the rows that
// come and go through the document.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "document/command_dialog_data.h"
#include "document/document_strings.h"
#include "document/find_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "modeldb/branch_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/branch_view_strings.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"
#include "tests/views_support/recording_view_hints.h"

namespace galv::test {
namespace {

class BranchInputViewTest : public BranchViewTest<CBranchInputView> {
 protected:
  std::string Choice(unsigned id) { return LoadResString(id); }
  // Types text into the current cell and stores it as leaving the cell does.
  bool TypeAndStore(const std::string& text) {
    if (!kit().Type(text)) return false;
    return view().StoreCurrentCell();
  }
  std::vector<std::string> BranchesByRow() {
    return QueryColumn(*doc().GetDatabase(), "SELECT BranchID FROM BranchData ORDER BY [Row]");
  }
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (std::int32_t id : view().m_rowRecordIDs) ids.push_back(std::to_string(id));
    return ids;
  }
};

TEST_F(BranchInputViewTest, ColumnsFollowTheBranchTableWithGroupColumnsInPlaceOfTheGroup) {
  OpenView();
  const std::vector<std::string>& names = view().m_columnNames;
  ASSERT_GE(names.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
            (std::vector<std::string>{"Row", "Branch ID", "From", "To", "FQi", "Type"}));
  // Fields that are no column of their own: the flag (FQi), the keys, the surface state and,
  // with the fire feature on, the parallel factor.
  for (const char* absent : {"Flag", "GroupID", "BranchID", "Surface State", "Parallel Factor"})
    EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
  EXPECT_EQ(std::count(names.begin(), names.end(), "Row"), 1);
  const auto group = std::find(names.begin(), names.end(), "Group Number");
  ASSERT_NE(group, names.end());
  EXPECT_EQ(*(group + 1), "Group Name");
  for (const char* fire : {"Diffusivity", "Conductivity", "Area Entry", "Avg Rock Temperature"})
    EXPECT_EQ(std::count(names.begin(), names.end(), fire), 1) << fire;
  EXPECT_EQ(view().HeaderRowHeight(), 4 * kit().LineHeight());
  // A column the catalogue has no caption for shows its name as it stands (it was broken into
  // lines at its blanks), and is first as wide as the name.
  EXPECT_EQ(view().GetColumnHeader(Col("CH4 Emission Per Unit Area")),
            "CH4 Emission Per Unit Area");
  EXPECT_EQ(view().GetColumnHeader(Col("Shock Resistance Entry")), "Shock Resistance Entry");
  EXPECT_EQ(view().GetColumnWidth(Col("CH4 Emission Per Unit Area")), 28 * kit().CharWidth());
  EXPECT_EQ(view().GetColumnWidth(Col("To")), kit().DefaultColumnWidth());
  EXPECT_EQ(Text(2, "Branch ID"), std::to_string(branches_[1]));
  EXPECT_EQ(Text(2, "From"), "2");
  EXPECT_EQ(kit().caption, doc().GetTitle() + LoadResString(791));
}

TEST_F(BranchInputViewTest, DimensionCellsFollowTheAirwayProfile) {
  struct Case {
    unsigned profile;
    bool autoRibHeight;
    std::vector<std::string> editable;
    std::vector<std::string> fixed;  // static: the cursor passes over them
  };
  const Case cases[] = {
      {IDS_PROFILE_RECTANGULAR,
       true,
       {"Width", "Height"},
       {"Diameter", "Invert Height", "Rib Height", "Arch Factor"}},
      {IDS_PROFILE_CIRCULAR,
       true,
       {"Diameter", "Invert Height"},
       {"Width", "Height", "Rib Height", "Arch Factor"}},
      {IDS_PROFILE_ARCHED,
       false,
       {"Width", "Height", "Rib Height", "Arch Factor"},
       {"Diameter", "Invert Height"}},
      // The rib height found from the arch factor is shown, not typed.
      {IDS_PROFILE_ARCHED,
       true,
       {"Width", "Height", "Arch Factor"},
       {"Diameter", "Invert Height", "Rib Height"}},
  };
  OpenView();
  for (const Case& c : cases) {
    ASSERT_GE(model_.SetCell(branches_[0], "Airway Profile", Choice(c.profile)), 0);
    model_.SetCell(branches_[0], "Auto Rib Height",
                   Choice(c.autoRibHeight ? IDS_CHOICE_ON : IDS_CHOICE_OFF));
    for (const std::string& column : c.editable)
      EXPECT_TRUE(view().IsEditableCell(1, Col(column))) << c.profile << " " << column;
    for (const std::string& column : c.fixed) {
      EXPECT_FALSE(view().IsEditableCell(1, Col(column))) << c.profile << " " << column;
      EXPECT_TRUE(view().GetStyleRowCol(1, Col(column)).IsStatic()) << c.profile << " " << column;
    }
  }
}

TEST_F(BranchInputViewTest, CellsThatDoNotApplyToTheTypeAreEmptyAndStatic) {
  ASSERT_GT(model_.SetCell(branches_[1], "Type", Choice(IDS_TYPE_KFACTOR)), 0);
  OpenView();
  for (const char* column : {"Resistance", "Pressure Drop", "Quantity", "RPerL"}) {
    EXPECT_EQ(Text(2, column), "") << column;
    EXPECT_FALSE(view().IsEditableCell(2, Col(column))) << column;
  }
  for (const char* column : {"KFactor", "Equivelent Length"})
    EXPECT_TRUE(view().IsEditableCell(2, Col(column))) << column;
  EXPECT_TRUE(view().IsEditableCell(1, Col("Resistance")));
  // Computed columns are grey and never edited.
  for (const char* column : {"FQi", "Calculated Resistance"}) {
    const GridCellStyle style = view().GetStyleRowCol(1, Col(column));
    EXPECT_TRUE(style.IsStatic()) << column;
    EXPECT_EQ(style.textColour, kGreyText) << column;
  }
}

TEST_F(BranchInputViewTest, EnterStopsOnlyAtTheEntryColumnsThatApply) {
  ASSERT_GT(model_.SetCell(branches_[0], "Type", Choice(IDS_TYPE_KFACTOR)), 0);
  OpenView();
  GoTo(1, "From");
  // A K-factor branch whose length comes from its junctions and whose area from its profile.
  const std::vector<std::string> expected = {"To", "Type", "KFactor", "Equivelent Length"};
  for (const std::string& column : expected) {
    view().ProcessKeys(GridKey::kEnter, 0);
    EXPECT_EQ(Current(), std::make_pair(1, column));
  }
  view().ProcessKeys(GridKey::kEnter, 0);
  EXPECT_EQ(Current(), std::make_pair(2, std::string("From")));
}

TEST_F(BranchInputViewTest, EnterPastTheLastEntryCellAppendsABlankBranch) {
  OpenView();
  GoTo(5, "KFactor");
  ASSERT_TRUE(kit().Type("0.3"));
  view().ProcessKeys(GridKey::kEnter, 0);
  ASSERT_EQ(view().GetRowCount(), 6);
  EXPECT_EQ(Current(), std::make_pair(6, std::string("Branch ID")));
  const std::int32_t added = view().m_rowRecordIDs[5];
  EXPECT_EQ(model_.Field(added, "From"), "0");
  EXPECT_EQ(model_.Field(added, "To"), "0");
  EXPECT_EQ(model_.Field(added, "Row"), "6");
  // The typed value went in before the branch came.
  EXPECT_EQ(model_.Field(branches_[4], "KFactor"), "0.3");
  EXPECT_NE(doc().GetUndoRedo()->GetUndoMenuText().find(LoadResString(IDS_UNDO_ADD_BRANCH)),
            std::string::npos);
}

TEST_F(BranchInputViewTest, ShiftEnterInsertsABlankBranchAfterTheCurrentRow) {
  OpenView();
  GoTo(3, "To");
  EXPECT_TRUE(view().ProcessKeys(GridKey::kEnter, kKeyShift));
  ASSERT_EQ(view().GetRowCount(), 6);
  EXPECT_EQ(Current(), std::make_pair(4, std::string("Branch ID")));
  const std::int32_t inserted = view().m_rowRecordIDs[3];
  EXPECT_EQ(std::count(branches_.begin(), branches_.end(), inserted), 0);
  EXPECT_EQ(BranchesByRow(), RowIds());
  EXPECT_EQ(model_.Field(inserted, "Row"), "4");
  // One undo takes it back.
  doc().UndoLast();
  EXPECT_EQ(view().GetRowCount(), 5);
}

// The insert command of the editable tables, on a table that inserts rows.
TEST_F(BranchInputViewTest, TheInsertCommandPlacesBlankRowsBeforeTheSelectionAsOneUndo) {
  OpenView();
  kit().SelectRows(2, 3);
  view().OnCommand(grid_commands::kInsertRows);
  ASSERT_EQ(view().GetRowCount(), 7);
  const std::vector<std::int32_t> ids = view().m_rowRecordIDs;
  EXPECT_EQ(ids[0], branches_[0]);
  EXPECT_EQ(std::count(branches_.begin(), branches_.end(), ids[1]), 0);
  EXPECT_EQ(std::count(branches_.begin(), branches_.end(), ids[2]), 0);
  EXPECT_EQ(ids[3], branches_[1]);
  EXPECT_EQ(BranchesByRow(), RowIds());
  EXPECT_EQ(model_.Field(ids[1], "Row"), "2");
  EXPECT_EQ(model_.Field(branches_[1], "Row"), "4");
  EXPECT_EQ(Current(), std::make_pair(2, std::string("Branch ID")));
  EXPECT_TRUE(kit().GetSelection().empty());
  view().OnEditUndo();
  EXPECT_EQ(view().GetRowCount(), 5);
  view().OnEditRedo();
  EXPECT_EQ(view().GetRowCount(), 7);
  EXPECT_EQ(kit().BatchDepth(), 0);
  EXPECT_EQ(doc().GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(doc().GetChangeSet().UndoDepth(), 0);
}

// The frozen columns of the tables, on a table that stores them.
TEST_F(BranchInputViewTest, FreezeColumnsLeftOfTheAnchorAndStoreTheCount) {
  OpenView();
  struct Case {
    int col;
    bool enabled;
  };
  const int last = view().GetColCount();
  for (Case c : {Case{1, false}, Case{2, true}, Case{4, true}, Case{last, false}}) {
    kit().SetCurrentCell(1, c.col);
    CommandState state;
    view().OnUpdateCommand(grid_commands::kFreezeColumns, state);
    EXPECT_EQ(state.enabled, c.enabled) << "column " << c.col;
  }
  // A selection's left column is the anchor before the current cell.
  kit().SetCurrentCell(1, 2);
  kit().Select({1, 4, 2, 6});
  view().OnCommand(grid_commands::kFreezeColumns);
  EXPECT_EQ(view().GetFrozenCols(), 3);
  EXPECT_EQ(kit().frozen, 3);
  int stored = 0;
  doc().GetMiscInt(view().GetFrozenItemName(), stored, false);
  EXPECT_EQ(stored, 3);
  CommandState state;
  view().OnUpdateCommand(grid_commands::kFreezeColumns, state);
  EXPECT_FALSE(state.enabled);
  OpenView();
  EXPECT_EQ(view().GetFrozenCols(), 3);
  view().OnCommand(grid_commands::kUnfreezeColumns);
  EXPECT_EQ(view().GetFrozenCols(), 0);
  EXPECT_EQ(kit().frozen, 0);
  doc().GetMiscInt(view().GetFrozenItemName(), stored, false);
  EXPECT_EQ(stored, 0);
}

TEST_F(BranchInputViewTest, NewBranchEndsAreCheckedAgainstTheBranchesThatExist) {
  struct Case {
    const char* name;
    int branch;  // index into branches_, or -1 for a blank branch
    const char* column;
    const char* typed;
    int answer;  // the answer to the question (0: none is asked)
    bool refusedWithMessage;
    bool stored;
  };
  const std::string question = "\n\nDo you wish to continue?";
  const Case cases[] = {
      {"to itself, answered No", 1, "To", "2", IDNO, false, false},
      {"to itself, answered Yes", 2, "To", "3", IDYES, false, true},
      {"the other way round", 1, "To", "1", IDYES, false, true},
      {"already joined this way", 3, "From", "2", 0, true, false},
      {"to a free pair", 0, "To", "6", 0, false, true},
      {"a blank branch", -1, "From", "2", 0, false, true},
  };
  model_.AddBranch(2, 5);  // branch 4-5 may not become 2-5
  const std::int32_t blank = model_.AddBranch(0, 0);
  OpenView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t branch = c.branch < 0 ? blank : branches_[c.branch];
    const int row = view().FindRowByRecordID(branch);
    const std::string before = model_.Field(branch, c.column);
    const size_t messages = host_.messages.size();
    if (c.answer != 0) host_.Answer(c.answer);
    GoTo(row, c.column);
    ASSERT_TRUE(kit().Type(c.typed));
    // A question is asked with the editor closed, the cell showing what was typed (a box that took
    // the focus from an open editor made the grid check its text again: a second question).
    bool editingWhileAsked = true;
    std::string shownWhileAsked;
    host_.onMessage = [&](const RecordedMessage&) {
      editingWhileAsked = kit().IsEditing();
      const std::string* shown = view().TypedTextShown(row, view().FindColumnByName(c.column));
      shownWhileAsked = shown != nullptr ? *shown : std::string();
    };
    const bool stored = view().StoreCurrentCell();
    host_.onMessage = nullptr;
    if (c.answer != 0) {
      EXPECT_FALSE(editingWhileAsked);
      EXPECT_EQ(shownWhileAsked, c.typed);
    }
    EXPECT_EQ(model_.Field(branch, c.column), c.stored ? c.typed : before);
    EXPECT_EQ(stored, c.stored);
    const size_t shown = host_.messages.size() - messages;
    if (c.answer != 0) {
      ASSERT_EQ(shown, 1u);
      const RecordedMessage& asked = host_.messages.back();
      EXPECT_EQ(asked.type, MB_YESNO | MB_ICONQUESTION);
      EXPECT_GT(asked.text.size(), question.size());
      EXPECT_EQ(asked.text.substr(asked.text.size() - question.size()), question);
    } else {
      EXPECT_EQ(shown, c.refusedWithMessage ? 1u : 0u);
    }
    // A refused value keeps its editor; the test gives up on it.
    if (!stored) kit().CancelEdit();
  }
  EXPECT_EQ(host_.UnusedAnswers(), 0u);
}

// The branch's rock temperature and methane emissions are in no catalogue rule: what is typed is
// taken, and the table keeps its leading number. Conductivity is a number of any size. (They had
// ranges and refused such texts.)
TEST_F(BranchInputViewTest, FireValuesAreTakenAsTypedAndTheTableKeepsTheirLeadingNumber) {
  OpenView();
  const struct {
    const char* column;
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Avg Rock Temperature", "1,5", "1.0"}, {"Avg Rock Temperature", "1001", "1001.0"},
      {"CH4 Emission Rate", "12abc", "12.0"}, {"CH4 Emission Per Unit Area", "", "0.0"},
      {"Conductivity", "-2", "-2.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    host_.messages.clear();
    GoTo(2, c.column);
    ASSERT_TRUE(TypeAndStore(c.typed));
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(model_.Field(branches_[1], c.column), c.stored);
  }
}

// A note longer than its field is refused by the model as it is stored: said not stored, and kept
// in its cell as typed.
TEST_F(BranchInputViewTest, ANoteTooLongForItsFieldIsSaidNotStoredAndKeptInItsCell) {
  OpenView();
  for (const auto& [column, length] : {std::pair{"Note 1", 256}, std::pair{"Note 4", 300}})
    ExpectKeptUnstored(2, column, std::string(length, 'n'),
                       [&] { return model_.Field(branches_[1], column); });
  GoTo(2, "Note 1");
  ASSERT_TRUE(TypeAndStore(std::string(255, 'n')));
  EXPECT_EQ(model_.Field(branches_[1], "Note 1"), std::string(255, 'n'));
}

TEST_F(BranchInputViewTest, KeypadKeysSetTheTypeAsOneUndoableChange) {
  OpenView();
  GoTo(2, "Type");
  EXPECT_TRUE(view().ProcessKeys(GridKey::kNumpad3, 0));
  EXPECT_EQ(Text(2, "Type"), Choice(IDS_TYPE_KFACTOR));
  EXPECT_EQ(model_.Field(branches_[1], "Type"), "2");
  EXPECT_TRUE(doc().UndoLast());
  EXPECT_EQ(model_.Field(branches_[1], "Type"), "0");
  // Elsewhere the keypad's digits are typing.
  GoTo(2, "From");
  EXPECT_FALSE(view().ProcessKeys(GridKey::kNumpad3, 0));
  EXPECT_EQ(model_.Field(branches_[1], "From"), "2");
}

TEST_F(BranchInputViewTest, AnEditIsUndoneAndRedoneByTheViewsCommands) {
  OpenView();
  GoTo(1, "Resistance");
  ASSERT_TRUE(TypeAndStore("7.5"));
  EXPECT_EQ(model_.Field(branches_[0], "Resistance"), "7.5");
  CommandState state;
  ASSERT_TRUE(view().OnUpdateCommand(grid_commands::kEditUndo, state));
  EXPECT_TRUE(state.enabled);
  EXPECT_NE(state.text->find(LoadResString(IDS_UNDO_CHANGE_BRANCH)), std::string::npos);
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  EXPECT_EQ(model_.Field(branches_[0], "Resistance"), "0.0");
  EXPECT_EQ(Text(1, "Resistance"), view().GetStyleRowCol(2, Col("Resistance")).DisplayText());
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditRedo));
  EXPECT_EQ(model_.Field(branches_[0], "Resistance"), "7.5");
  EXPECT_NE(Text(1, "Resistance"), Text(2, "Resistance"));
}

// Used to: rows inserted into the table whose change could not be written (the working copy's
// folder full) were shown as failed, yet kept on the undo stack and the redo stack emptied: Undo
// then offered a change the model never held, and the change undone before could not be redone.
TEST_F(BranchInputViewTest, RowsThatCouldNotBeWrittenUsedToBeKeptForUndo) {
  OpenView();
  // 80 rows, then a change undone: the redo stack holds it.
  while (view().GetRowCount() < 80) {
    kit().SelectRows(1, view().GetRowCount());
    view().OnCommand(grid_commands::kInsertRows);
  }
  kit().SelectRows(1, 1);
  view().OnCommand(grid_commands::kInsertRows);
  ASSERT_TRUE(doc().UndoLast());
  ASSERT_EQ(view().GetRowCount(), 80);
  const TablesText before = SnapshotModel(*doc().GetDatabase());
  const std::vector<std::string> rows = RowIds();
  const std::string firstId = Text(1, "Branch ID");
  const int undoActions = doc().GetUndoRedo()->GetUndoCount();
  const bool modified = doc().IsModified();
  host_.messages.clear();
  {
    // The working copy cannot grow.
    FileSizeLimit full(std::filesystem::file_size(doc().GetDatabase()->GetName()));
    kit().SelectRows(1, 80);
    view().OnCommand(grid_commands::kInsertRows);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].text.find("disk I/O error"), std::string::npos)
        << host_.messages[0].text;
    // The table and the model are as they were, and answer.
    EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*doc().GetDatabase())), "");
    EXPECT_EQ(RowIds(), rows);
    EXPECT_EQ(BranchesByRow(), rows);
    EXPECT_EQ(Text(1, "Branch ID"), firstId);
    EXPECT_EQ(doc().IsModified(), modified);
    EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), undoActions);
    EXPECT_EQ(doc().GetUndoRedo()->GetRedoCount(), 1);
  }
  // The change undone before is redone, and with room again the rows are inserted.
  ASSERT_TRUE(doc().RedoLast());
  EXPECT_EQ(view().GetRowCount(), 81);
  kit().SelectRows(1, 80);
  view().OnCommand(grid_commands::kInsertRows);
  EXPECT_EQ(view().GetRowCount(), 161);
  EXPECT_EQ(BranchesByRow(), RowIds());
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 81);
}

TEST_F(BranchInputViewTest, DeletedBranchesComeBackToTheirRowsOnUndo) {
  model_.AddBranch(6, 1);
  OpenView();
  kit().SelectRows(2, 4);
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  ASSERT_EQ(view().GetRowCount(), 3);
  EXPECT_EQ(view().m_rowRecordIDs[1], branches_[4]);
  EXPECT_NE(doc().GetUndoRedo()->GetUndoMenuText().find(LoadResString(IDS_UNDO_DELETE_BRANCHES)),
            std::string::npos);
  ASSERT_TRUE(doc().UndoLast());
  // The branches come back (under keys of their own) where they were, and a redo takes the
  // same rows out again.
  ASSERT_EQ(view().GetRowCount(), 6);
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(Text(row, "From"), std::to_string(row)) << row;
  EXPECT_EQ(BranchesByRow(), RowIds());
  ASSERT_TRUE(doc().RedoLast());
  ASSERT_EQ(view().GetRowCount(), 3);
  EXPECT_EQ(Text(2, "From"), "5");
}

// Counts what opens a transaction on the model's connection while it lives: the outermost
// change batch begins one, every batch opened inside it a savepoint.
class TransactionCounter {
 public:
  explicit TransactionCounter(CDaoDatabase& db) : connection_(db.Connection()) {
    sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &TransactionCounter::Trace, this);
  }
  ~TransactionCounter() { sqlite3_trace_v2(connection_, 0, nullptr, nullptr); }
  TransactionCounter(const TransactionCounter&) = delete;
  TransactionCounter& operator=(const TransactionCounter&) = delete;

  int begins = 0;
  int savepoints = 0;

 private:
  static int Trace(unsigned, void* self, void*, void* sql) {
    const std::string_view text(static_cast<const char*>(sql));
    auto* counter = static_cast<TransactionCounter*>(self);
    if (text.rfind("BEGIN", 0) == 0) ++counter->begins;
    if (text.rfind("SAVEPOINT", 0) == 0) ++counter->savepoints;
    return 0;
  }

  sqlite3* connection_;
};

TEST_F(BranchInputViewTest, OneCellEditIsOneBatchAndOneUndoAction) {
  // Fault: the view and the document each opened a change batch and an undo recording for one
  // cell, and the grid asked its editor for the text three times.
  struct Case {
    int row;
    const char* column;
    std::string typed;
    // Only the batch of the edit: what follows from the value joins it without a level of its
    // own (the junctions an end moves between still open theirs inside it).
    bool singleLevel;
    // A column the edit changes besides its own, or null.
    const char* follower;
  };
  // The first branch has an area typed in, so that its shock loss factor gives a resistance.
  ASSERT_GT(model_.SetCell(branches_[0], "Auto Area", Choice(IDS_CHOICE_OFF)), 0);
  ASSERT_GT(model_.SetCell(branches_[0], "Area", "4"), 0);
  const Case cases[] = {
      {1, "Description", "Main drift", true, nullptr},
      {1, "Shock Loss Factor", "2", true, "Shock Resistance"},
      {2, "Width", "3", true, nullptr},
      {5, "In Atmosphere", Choice(IDS_CHOICE_YES), true, "Surface State"},
      {2, "From", "1", false, nullptr},
  };
  OpenView();
  RecordingViewHints otherView(doc());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const TablesText before = SnapshotModel(*doc().GetDatabase());
    const std::int32_t branch = branches_[c.row - 1];
    const std::string followerBefore = c.follower ? model_.Field(branch, c.follower) : "";
    const int undoActions = doc().GetUndoRedo()->GetUndoCount();
    GoTo(c.row, c.column);
    ASSERT_TRUE(kit().Type(c.typed));
    kit().editTextReads = 0;
    otherView.hints.clear();
    {
      TransactionCounter transactions(*doc().GetDatabase());
      ASSERT_TRUE(view().StoreCurrentCell());
      EXPECT_EQ(transactions.begins, 1);
      if (c.singleLevel) {
        EXPECT_EQ(transactions.savepoints, 0);
      }
    }
    EXPECT_EQ(kit().editTextReads, 1);
    EXPECT_EQ(std::count(otherView.hints.begin(), otherView.hints.end(), HINT_CHANGES), 1);
    EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), undoActions + 1);
    EXPECT_EQ(doc().GetChangeSet().BatchDepth(), 0);
    EXPECT_EQ(doc().GetChangeSet().UndoDepth(), 0);
    EXPECT_NE(DescribeDifferences(before, SnapshotModel(*doc().GetDatabase())), "");
    if (c.follower) {
      EXPECT_NE(model_.Field(branch, c.follower), followerBefore);
    }
    // One undo gives back every table as it was.
    ASSERT_TRUE(doc().UndoLast());
    EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*doc().GetDatabase())), "");
  }
}

TEST_F(BranchInputViewTest, TheShockResistanceFollowsItsFactorWithinTheSameChange) {
  // Area 4 m² typed in, shock loss factor 2: k ρ / (2 A²).
  for (std::int32_t branch : {branches_[0], branches_[1]}) {
    ASSERT_GT(model_.SetCell(branch, "Auto Area", Choice(IDS_CHOICE_OFF)), 0);
    ASSERT_GT(model_.SetCell(branch, "Area", "4"), 0);
  }
  ASSERT_GT(model_.SetCell(branches_[0], "Shock Loss Factor", "2"), 0);
  // The second branch has no factor: its shock resistance was typed in.
  ASSERT_GT(model_.SetCell(branches_[1], "Shock Resistance", "5"), 0);
  OpenView();
  const double expected = 2.0 * doc().GetAvgAirDensity() / (2.0 * 4.0 * 4.0);
  for (int row : {1, 2}) {
    GoTo(row, "Width");
    ASSERT_TRUE(TypeAndStore("3"));
  }
  EXPECT_NEAR(std::stod(model_.Field(branches_[0], "Shock Resistance")), expected, 1e-12);
  EXPECT_EQ(model_.Field(branches_[1], "Shock Resistance"), "5.0");
  // Moving about the table writes nothing.
  const std::string before = model_.Field(branches_[0], "Shock Resistance");
  GoTo(1, "Area");
  view().ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(model_.Field(branches_[0], "Shock Resistance"), before);
  // One undo step takes the width and the shock resistance back (the second branch's first).
  ASSERT_TRUE(doc().UndoLast());
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(model_.Field(branches_[0], "Width"), "0.0");
  EXPECT_EQ(model_.Field(branches_[0], "Shock Resistance"), "0.0");
  // A factor of 0 typed in clears it.
  GoTo(2, "Shock Loss Factor");
  ASSERT_TRUE(TypeAndStore("0"));
  GoTo(1, "Shock Loss Factor");
  ASSERT_TRUE(TypeAndStore("4"));
  EXPECT_NEAR(std::stod(model_.Field(branches_[0], "Shock Resistance")), 2 * expected, 1e-12);
}

TEST_F(BranchInputViewTest, OpeningABranchToTheAtmosphereOpensItsDeadEndInTheSameChange) {
  // Fault: the junction's flag and the surface state were written on leaving the cell, outside
  // the change, so that an undo left them behind (and merely passing the cell wrote them).
  OpenView();
  auto junctionOpen = [&](int junction) {
    return QueryText(*doc().GetDatabase(),
                     "SELECT [In Atmosphere] FROM JunctionData WHERE [Junction Number] = " +
                         std::to_string(junction));
  };
  GoTo(5, "In Atmosphere");
  ASSERT_TRUE(TypeAndStore(Choice(IDS_CHOICE_YES)));
  // Branch 5-6 ends at 6, which no other branch uses: its To end opens.
  EXPECT_EQ(junctionOpen(6), "1");
  EXPECT_EQ(junctionOpen(5), "0");
  EXPECT_EQ(model_.Field(branches_[4], "Surface State"), "2");
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(junctionOpen(6), "0");
  EXPECT_EQ(model_.Field(branches_[4], "Surface State"), "0");
  EXPECT_EQ(model_.Field(branches_[4], "In Atmosphere"), "0");
  ASSERT_TRUE(doc().RedoLast());
  EXPECT_EQ(junctionOpen(6), "1");
  EXPECT_EQ(model_.Field(branches_[4], "Surface State"), "2");
}

TEST_F(BranchInputViewTest, ExcludedAndGroupFiltersHideRowsTogether) {
  const std::int32_t west = model_.AddGroup(2, "West");
  ASSERT_GT(model_.SetCell(branches_[1], "Group Name", "West"), 0);
  ASSERT_GT(model_.SetCell(branches_[2], "Group Name", "West"), 0);
  ASSERT_GT(model_.SetCell(branches_[2], "Excluded", Choice(IDS_CHOICE_YES)), 0);
  ASSERT_GT(model_.SetCell(branches_[4], "Excluded", Choice(IDS_CHOICE_YES)), 0);
  model_.SetGroupStatus(west, false);
  OpenView();
  EXPECT_TRUE(HiddenRows().empty());
  // Group mode 1: the switched-off group's rows; their cells give nothing.
  ASSERT_TRUE(view().OnCommand(ID_GROUP_MODE_STATUS));
  EXPECT_EQ(HiddenRows(), (std::vector<int>{2, 3}));
  EXPECT_EQ(Text(2, "From"), "");
  EXPECT_FALSE(view().IsEditableCell(2, Col("From")));
  // Excluded branches hidden too; showing them again leaves the group's rows hidden.
  ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  EXPECT_EQ(HiddenRows(), (std::vector<int>{2, 3, 5}));
  ASSERT_TRUE(view().OnCommand(ID_GROUP_MODE_ALL));
  EXPECT_EQ(HiddenRows(), (std::vector<int>{3, 5}));
  ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  EXPECT_TRUE(HiddenRows().empty());
  // Both switches are the model's.
  int mode = -1, show = -1;
  doc().GetMiscInt("GroupMode", mode, false);
  doc().GetMiscInt("ShowExcludedBranches", show, false);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(show, 1);
  // Excluding a branch in the grid hides it at once while excluded branches are hidden.
  ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  GoTo(1, "Excluded");
  ASSERT_TRUE(TypeAndStore(Choice(IDS_CHOICE_YES)));
  EXPECT_EQ(HiddenRows(), (std::vector<int>{1, 3, 5}));
}

TEST_F(BranchInputViewTest, TheStoredGroupModeIsReadAtOpeningAndTheActiveGroupChosenInTheBar) {
  const std::int32_t west = model_.AddGroup(2, "West");
  ASSERT_GT(model_.SetCell(branches_[3], "Group Name", "West"), 0);
  doc().SetMiscInt("GroupMode", 2, true);
  OpenView();
  // Only the active (first) group's branches.
  EXPECT_EQ(HiddenRows(), (std::vector<int>{4}));
  const auto& list = bars_.lists[IDR_BRANCHINPUT];
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.selection, 0);
  // Choosing West in the bar: West's branch alone, and the other views filter again.
  RecordingViewHints other(doc());
  view().OnSelchangeGroup(1);
  EXPECT_EQ(doc().GetActiveGroupID(), west);
  EXPECT_EQ(HiddenRows(), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(std::count(other.hints.begin(), other.hints.end(), HINT_LEVEL_FILTER), 1);
  CommandState state;
  ASSERT_TRUE(view().OnUpdateCommand(ID_GROUP_MODE_ACTIVE, state));
  EXPECT_EQ(state.checked, true);
}

TEST_F(BranchInputViewTest, F3AndTheCommandChooseAKFactorForAKFactorBranchOnly) {
  ASSERT_GT(model_.SetCell(branches_[1], "Type", Choice(IDS_TYPE_KFACTOR)), 0);
  OpenView();
  auto enabled = [&](unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state));
    return state.enabled;
  };
  GoTo(1, "KFactor");  // a resistance branch
  EXPECT_FALSE(enabled(ID_SELECT_KFACTOR));
  EXPECT_TRUE(view().ProcessKeys(GridKey::kF3, 0));  // its column: taken, nothing opens
  GoTo(2, "Resistance");
  EXPECT_FALSE(enabled(ID_SELECT_KFACTOR));
  EXPECT_FALSE(view().ProcessKeys(GridKey::kF3, 0));
  GoTo(2, "KFactor");
  EXPECT_TRUE(enabled(ID_SELECT_KFACTOR));
  EXPECT_FALSE(enabled(ID_SELECT_RPERL));
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    EXPECT_EQ(d.rPerLMode, 0);
    d.result = "0.015";
    return IDOK;
  });
  EXPECT_TRUE(view().ProcessKeys(GridKey::kF3, 0));
  EXPECT_EQ(model_.Field(branches_[1], "KFactor"), "0.015");
  EXPECT_EQ(Text(2, "KFactor"), "0.0150");
  // The double click on the cell does the same; Cancel changes nothing.
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR,
                                              [](SelectKFactorDialogData&) { return IDCANCEL; });
  EXPECT_TRUE(view().OnCellDoubleClick(2, Col("KFactor")));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_FALSE(view().OnCellDoubleClick(2, Col("Resistance")));
}

TEST_F(BranchInputViewTest, ADoubleClickOnFQiOffersAFanOrFixedQuantity) {
  OpenView();
  host_.ExpectDialog<FanOrFixedQuantityDialogData>(IDD_FAN_OR_FIXED_QUANTITY,
                                                   [](FanOrFixedQuantityDialogData& d) {
                                                     EXPECT_EQ(d.choices.size(), 3u);
                                                     return IDCANCEL;
                                                   });
  EXPECT_TRUE(view().OnCellDoubleClick(3, Col("FQi")));
  EXPECT_EQ(Current(), std::make_pair(3, std::string("FQi")));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(Text(3, "FQi"), "");
}

TEST_F(BranchInputViewTest, CommandsAreEnabledByTheirRules) {
  ASSERT_GT(model_.SetCell(branches_[1], "Type", Choice(IDS_TYPE_KFACTOR)), 0);
  OpenView();
  auto enabled = [&](unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  };
  GoTo(2, "KFactor");
  // One row (the current cell's).
  for (unsigned id : {ID_EDIT_BRANCH_DATA, ID_FIND_BRANCH, ID_GOTO_BRANCH, ID_INSERT_BRANCHES,
                      ID_DELETE_BRANCHES, ID_ADD_BRANCH, ID_FAN_OR_FIXEDQ, ID_TEMPLATE_FROM_BRANCH})
    EXPECT_TRUE(enabled(id)) << id;
  // No template yet to add branches from; no units converted with the fire feature on.
  for (unsigned id : {ID_ADD_BRANCHES_FROM_TEMPLATE, ID_UNIT_CONVERSION, grid_commands::kEditCopy,
                      grid_commands::kEditPaste})
    EXPECT_FALSE(enabled(id)) << id;
  // Two rows: no single branch, but rows to insert before or delete.
  kit().SelectRows(1, 2);
  for (unsigned id : {ID_EDIT_BRANCH_DATA, ID_FIND_BRANCH, ID_GOTO_BRANCH, ID_FAN_OR_FIXEDQ,
                      ID_TEMPLATE_FROM_BRANCH})
    EXPECT_FALSE(enabled(id)) << id;
  EXPECT_TRUE(enabled(ID_DELETE_BRANCHES));
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

class FindBranchTest : public BranchInputViewTest {
 protected:
  // Find Branch answered with these fields; the row current afterwards.
  int Find(int from, int to, int mode) {
    host_.ExpectDialog<FindBranchDialogData>(IDD_FIND_BRANCH, [=](FindBranchDialogData& data) {
      EXPECT_EQ(data.from, 1);
      EXPECT_EQ(data.to, 10000);
      data.from = from;
      data.to = to;
      data.mode = mode;
      return IDOK;
    });
    EXPECT_TRUE(view().OnCommand(ID_FIND_BRANCH));
    return Current().first;
  }
};

TEST_F(FindBranchTest, TheJunctionSearchWalksTheBranchesAtTheJunctionRoundTheTable) {
  OpenView();
  GoTo(1, "From");
  const int junction = FindBranchDialogData::kJunction;
  EXPECT_EQ(Find(3, 0, junction), 2);
  EXPECT_EQ(Find(3, 0, junction), 3);
  EXPECT_EQ(Find(3, 0, junction), 2);  // round again
  EXPECT_TRUE(host_.messages.empty());
  // A junction no branch meets: the message, the cursor stays.
  EXPECT_EQ(Find(9, 0, junction), 2);
  EXPECT_TRUE(host_.Showed(IDS_FIND_NOTHING_AT_JUNCTION));
  // A branch found whose row the filters hide is not made current: the cursor stays, and no
  // message is shown (the search does not go on to the next branch at the junction).
  ASSERT_GT(model_.SetCell(branches_[2], "Excluded", Choice(IDS_CHOICE_YES)), 0);
  ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  host_.messages.clear();
  EXPECT_EQ(Find(4, 0, junction), 2);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FindBranchTest, TheFromToSearchFindsEitherDirection) {
  OpenView();
  GoTo(1, "From");
  EXPECT_EQ(Find(4, 5, FindBranchDialogData::kFromTo), 4);
  EXPECT_EQ(Find(4, 3, FindBranchDialogData::kFromTo), 3);
  EXPECT_EQ(Find(1, 5, FindBranchDialogData::kFromTo), 3);
  EXPECT_TRUE(host_.Showed(IDS_FIND_NO_BRANCH_BETWEEN));
  // Cancel does nothing.
  host_.ExpectDialog<FindBranchDialogData>(IDD_FIND_BRANCH,
                                           [](FindBranchDialogData&) { return IDCANCEL; });
  EXPECT_TRUE(view().OnCommand(ID_FIND_BRANCH));
  EXPECT_EQ(Current().first, 3);
}

TEST_F(FindBranchTest, GoToMovesToTheRowOfTheBranchNumber) {
  OpenView();
  GoTo(2, "To");
  auto goTo = [&](int number) {
    host_.ExpectDialog<GoToBranchDialogData>(IDD_GOTO_BRANCH, [&](GoToBranchDialogData& data) {
      EXPECT_EQ(data.branch, view().m_rowRecordIDs[Current().first - 1]);
      data.branch = number;
      return IDOK;
    });
    EXPECT_TRUE(view().OnCommand(ID_GOTO_BRANCH));
    return Current();
  };
  EXPECT_EQ(goTo(branches_[4]), std::make_pair(5, std::string("Branch ID")));
  // The branch already current, or a number no branch has: the cursor stays in its cell.
  GoTo(5, "To");
  EXPECT_EQ(goTo(branches_[4]), std::make_pair(5, std::string("To")));
  EXPECT_TRUE(host_.messages.empty());
  // A number that names no branch is passed over in silence. (It was answered "No row of this
  // table shows branch 999.")
  EXPECT_EQ(goTo(999), std::make_pair(5, std::string("To")));
  EXPECT_TRUE(host_.messages.empty());
  // The number of a branch whose row the filters hide: the cursor stays off the hidden row.
  ASSERT_GT(model_.SetCell(branches_[2], "Excluded", Choice(IDS_CHOICE_YES)), 0);
  ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  ASSERT_TRUE(view().IsRowHidden(3));
  EXPECT_EQ(goTo(branches_[2]), std::make_pair(5, std::string("To")));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

}  // namespace
}  // namespace galv::test

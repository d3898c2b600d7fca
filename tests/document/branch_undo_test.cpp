// Undo and redo of branch edits, additions and deletions through the document's operations.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fan_area.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/branch_strings.h"
#include "platform/dao/sql_names.h"
#include "tests/support/sql_query.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

using Row = std::map<std::string, std::string>;
using Records = std::vector<std::vector<int>>;

// Changes branches, undoes and redoes the changes, and compares whole rows as text before and
// after. An edit made through the document puts an action on the undo stack; UndoLast moves it to
// the redo stack and RedoLast moves it back, so a test reads the replayed action with PeekRedo
// after an undo and with PeekUndo after a redo. A branch that is brought back gets a new key,
// which has to be read from that action. The branch set is shared with the document, so SQL that
// writes to BranchData is followed by a Requery before the set is read. The recording view
// collects the change batches the document announces.
class BranchUndoTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
    set_ = doc_.Tables().GetBranchInputDataSet();
    ASSERT_NE(set_, nullptr);
    // The lists run in parallel by index: ID 5 is number 20 and name East. Branches start in group
    // 3, so choosing number 30 (ID 9) or name East (ID 5) both change the stored GroupID.
    GroupJunctionLists groups;
    groups.groupIDs = {3, 5, 9};
    groups.groupNumbers = {10, 20, 30};
    groups.groupNames = {"Main", "East", "West"};
    groups.groupDefaultZTexts = {"-100.000000", "-200.500000", "0.000000"};
    set_->SetChoiceLists(groups);
    BranchCodeListsData codes;
    // Names and IDs differ on purpose of the lookup: Code 5 carries ID 15, so a name's number
    // cannot pass for its ID.
    for (int i = 1; i <= 8; ++i) {
      codes.names.push_back("Code " + std::to_string(i));
      codes.codeIDs.push_back(static_cast<std::uint8_t>(10 + i));
    }
    set_->SetBranchCodeLists(codes);
  }

  // A branch drawn between the junctions with a description of its own, so that a redo that
  // re-created a blank branch would show.
  std::int32_t Add(std::int32_t from, std::int32_t to) {
    return AddNamedBranch(doc_, from, to, "Added " + std::to_string(from));
  }

  // A grid edit of one cell; the action's first element that logs columns is kept.
  int Edit(std::int32_t id, const std::string& column, const std::string& text) {
    const int result = doc_.Branches().SetBranchCellText(column, id, text);
    // Without a positive result the top of the undo stack may belong to an earlier edit, so
    // lastElement_ is left as it was.
    if (result > 0)
      for (const auto& element : Stacks().PeekUndo()->m_elements)
        if (!element->names.empty()) {
          // Copies the logged lists out of the element, so they can still be compared whatever
          // later happens to the action on the stacks.
          lastElement_ = static_cast<const FieldValueLists&>(*element);
          break;
        }
    return result;
  }

  // Every column of a branch (the key excepted) in the form that reads back exactly.
  Row RowOf(std::int32_t id) {
    Row row;
    // A missing branch gives an empty row, and at() on it then throws, which fails the test.
    // Finding the branch also makes it the set's current record, which the column texts below are
    // read from.
    if (!set_->FindBranch(id)) return row;
    // The key is left out because a re-created branch has another one while the rest of its row
    // must be equal.
    for (const ModelColumn& column : set_->Columns())
      if (!column.Has(kColumnKey)) row[column.Name()] = column.LogText();
    return row;
  }

  std::int32_t BaseBranch() {
    // Added through the set and not through the document, so the branch leaves no undo action: a
    // test can undo until the stack is empty and still have its branches.
    const std::int32_t id = set_->AddBranch(0, 1, 2, ++rows_);
    // The starting values differ from what the table of edits enters, for instance Auto Area 0
    // before On and Shock Resistance Entry 1 before Off, so that an edit has something to change.
    doc_.GetDatabase()->Execute(
        "UPDATE BranchData SET [Type] = 0, [Resistance] = 1.5, [Auto Area] = 0, [Area] = 10,"
        " [Perimeter] = 12, [Airway Profile] = 2, [Width] = 4, [Height] = 3, [Rib Height] = 2,"
        " [Auto Rib Height] = 0, [Shock Resistance Entry] = 1, [GroupID] = 3,"
        " [Calculated Resistance] = 1.5 WHERE BranchID = " +
        std::to_string(id));
    // The UPDATE went past the set, which would otherwise go on answering with the values from
    // before it.
    set_->Requery();
    return id;
  }

  long Count() { return set_->GetRecordCount(); }
  CKTRUndoRedo& Stacks() { return *doc_.GetUndoRedo(); }

  CGalvwinDoc doc_;
  RecordingView view_;
  CBranchInputDataSet* set_ = nullptr;
  FieldValueLists lastElement_;
  // Row number given to the last base branch; the first branch of a test gets row 1, the next row
  // 2.
  std::int32_t rows_ = 0;
};

// Choice columns are edited by the words the grid shows. Loading them from the resources keeps the
// cases in step with the wording.
std::string Text(unsigned id) { return LoadResString(id); }

struct EditCase {
  std::string column;  // the grid column
  std::string text;    // what the user types or chooses
};

// One edit of every editable column of the grid.
std::vector<EditCase> EveryEditableColumn() {
  // Small and long values such as 1e-7 and 0.0012345678901234567 are here for precision: if the
  // log kept a rounded text, redo would give a row that differs from the edited one.
  return {
      {"From", "7"},
      {"To", "8"},
      {"Type", Text(IDS_TYPE_KFACTOR)},
      {"Resistance", "2.75"},
      {"Quantity", "12.5"},
      {"Pressure Drop", "150.25"},
      {"KFactor", "0.0123"},
      {"RPerL", "0.7"},
      {"Length", "123.4"},
      {"Equivelent Length", "10.5"},
      {"Area", "11.25"},
      {"Perimeter", "13.5"},
      {"Parallel Factor", "2"},
      {"Shock Resistance", "0.0523456789"},
      {"Shock Loss Factor", "1.5"},
      {"Surface State", Text(IDS_SURFACE_TO_END)},
      {"Auto Length", Text(IDS_CHOICE_ON)},
      {"Area Entry", Text(IDS_CHOICE_ON)},
      {"Shock Resistance Entry", Text(IDS_CHOICE_OFF)},
      {"Branch Code", "Code 5"},
      {"Symbol", Text(IDS_SYMBOL_DOOR)},
      {"Description", "Main intake"},
      {"Note 1", "one"},
      {"Note 2", "two"},
      {"Note 3", "three"},
      {"Note 4", "four"},
      {"Group Number", "30"},
      {"Group Name", "East"},
      {"Display Parameter", Text(IDS_CHOICE_NO)},
      {"Diameter", "3.5"},
      {"Invert Height", "0.5"},
      {"Width", "4.5"},
      {"Height", "3.5"},
      {"Rib Height", "2.5"},
      {"Arch Factor", "90"},
      {"Airway Profile", Text(IDS_PROFILE_CIRCULAR)},
      {"Auto Area", Text(IDS_CHOICE_ON)},
      {"Auto Rib Height", Text(IDS_CHOICE_ON)},
      {"Excluded", Text(IDS_CHOICE_YES)},
      {"In Atmosphere", Text(IDS_CHOICE_YES)},
      {"Conductivity", "2.25"},
      {"Diffusivity", "0.000001234"},
      {"Avg Rock Temperature", "27.25"},
      {"CH4 Emission Per Unit Area", "1e-7"},
      {"CH4 Emission Rate", "0.0012345678901234567"},
  };
}

// The number and the name of a group are two grid columns over one stored column, so an edit of
// either is logged as GroupID.
std::string StoredName(const std::string& gridColumn) {
  return gridColumn == "Group Number" || gridColumn == "Group Name" ? "GroupID" : gridColumn;
}

TEST_F(BranchUndoTest, EveryEditableColumnIsUndoneAndRedoneExactly) {
  for (const EditCase& edit : EveryEditableColumn()) {
    SCOPED_TRACE(edit.column);
    // A fresh branch for each case keeps the values an earlier case recalculated out of this one.
    const std::int32_t id = BaseBranch();
    const Row before = RowOf(id);
    ASSERT_GT(Edit(id, edit.column, edit.text), 0);
    const Row after = RowOf(id);
    const std::string name = StoredName(edit.column);
    // Guards the comparisons below: an edit that changed nothing would make undo and redo look
    // right without doing any work.
    ASSERT_NE(before.at(name), after.at(name));

    // The element logs the column with its exact old and new values.
    ASSERT_FALSE(lastElement_.names.empty());
    // An edit may log further columns that it recalculated; the edited column comes first.
    EXPECT_EQ(lastElement_.names.front(), name);
    EXPECT_EQ(lastElement_.oldValues.front(), before.at(name));
    EXPECT_EQ(lastElement_.newValues.front(), after.at(name));

    ASSERT_TRUE(doc_.UndoLast());
    // The whole row is compared, so recalculated columns have to come back along with the edited
    // one.
    EXPECT_EQ(RowOf(id), before);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(RowOf(id), after);
  }
}

TEST_F(BranchUndoTest, ASequenceOfEditsIsUndoneAndRedoneInOrder) {
  const std::int32_t a = BaseBranch();
  const std::int32_t b = BaseBranch();
  const Row a0 = RowOf(a), b0 = RowOf(b);
  // Resistance of this branch is edited twice, 1.5 to 3.25 to 0.1, with edits of the other branch
  // in between. Undoing the older edit first would end at 3.25 instead of 1.5.
  Edit(a, "Resistance", "3.25");
  Edit(b, "Type", Text(IDS_TYPE_R_PER_L));
  Edit(a, "Resistance", "0.1");
  Edit(b, "RPerL", "0.5");
  Edit(b, "Length", "200");
  Edit(a, "Parallel Factor", "3");
  const Row a1 = RowOf(a), b1 = RowOf(b);
  // 0.5 per length times 200 is 100, and a thousandth of that is the 0.1 stored. The edits of
  // type, RPerL and length all play into it.
  EXPECT_EQ(b1.at("Calculated Resistance"), "0.1");

  // UndoLast answers false once the stack is empty, which ends the loop; RedoLast does the same
  // below.
  while (doc_.UndoLast()) {
  }
  EXPECT_EQ(RowOf(a), a0);
  EXPECT_EQ(RowOf(b), b0);
  while (doc_.RedoLast()) {
  }
  EXPECT_EQ(RowOf(a), a1);
  EXPECT_EQ(RowOf(b), b1);
}

TEST_F(BranchUndoTest, ReplayedEditsReachTheViewsOneBatchEach) {
  const std::int32_t id = BaseBranch();
  Edit(id, "Description", "x");
  // Drops the batches of the edit itself, so that what is counted comes from the undo.
  view_.events.clear();
  doc_.UndoLast();
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_BRANCH_DATA, id, -1}));
}

TEST_F(BranchUndoTest, UndoingADeletionRestoresTheWholeBranchAndRedoDeletesItAgain) {
  const std::int32_t id = BaseBranch();
  Edit(id, "Note 3", "kept");
  // Gives the branch values that a newly made one would not have. 1.0000000000000002 is the next
  // double above 1 and needs 17 digits; a log with 15 would bring back 1.
  doc_.GetDatabase()->Execute(
      "UPDATE BranchData SET [Flag] = 97, [Diffusivity] = 1.0000000000000002,"
      " [In Atmosphere] = 1 WHERE BranchID = " +
      std::to_string(id));
  set_->Requery();
  const Row before = RowOf(id);
  ASSERT_TRUE(doc_.Branches().DeleteBranch(id));
  EXPECT_EQ(Count(), 0);

  view_.events.clear();
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_EQ(Count(), 1);
  // After the undo the action waits on the redo stack, and its element has been given the key of
  // the re-created branch. The old key finds nothing any more.
  const std::int32_t restored = Stacks().PeekRedo()->GetAt(0)->m_nID1;
  EXPECT_NE(restored, id);
  EXPECT_EQ(Stacks().PeekRedo()->m_nID1, restored);  // the action names the new key too
  EXPECT_EQ(RowOf(restored), before);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_BRANCH_ADDED, restored, -1}));

  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Count(), 0);
  // The earlier edit of the deleted branch now names the re-created key: undoing the deletion
  // and then the edit works on the same branch.
  ASSERT_TRUE(doc_.UndoLast());
  // Read anew, since each re-creation may hand out another key.
  const std::int32_t again = Stacks().PeekRedo()->GetAt(0)->m_nID1;
  EXPECT_EQ(RowOf(again), before);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(RowOf(again).at("Note 3"), "");
}

TEST_F(BranchUndoTest, ABranchComingBackEmptiesTheFireResultsButNotTheFireInputs) {
  const std::int32_t id = BaseBranch();
  CDaoDatabase& db = *doc_.GetDatabase();
  const std::string results =
      "SELECT (SELECT count(*) FROM SorvaPhaseData) || ' ' || (SELECT count(*) FROM SorvaFanData)"
      " || ' ' || (SELECT count(*) FROM SorvaCommonData)";
  const std::string inputs =
      "SELECT (SELECT count(*) FROM [Sorvanta Contaminants]) || ' ' || (SELECT count(*) FROM"
      " [Sorvanta Time Table]) || ' ' || (SELECT count(*) FROM [Sorva CC Parameters])";
  // The branch goes before the rows are inserted, so the emptying seen below is the work of the
  // undo and not of the deletion.
  ASSERT_TRUE(doc_.Branches().DeleteBranch(id));
  db.Execute(
      "INSERT INTO SorvaPhaseData (AirwayID) VALUES (1), (2); INSERT INTO SorvaFanData (AirwayID)"
      " VALUES (1); INSERT INTO SorvaCommonData (AirwayID) VALUES (1);"
      "INSERT INTO [Sorvanta Contaminants] (BranchID) VALUES (1);"
      "INSERT INTO [Sorvanta Time Table] (BranchID) VALUES (1)");
  ASSERT_EQ(QueryText(db, results), "2 1 1");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(QueryText(db, results), "0 0 0");
  // The third table gets no row from the inserts above, yet one is expected there as well.
  EXPECT_EQ(QueryText(db, inputs), "1 1 1");
}

// Counts the statements that empty a table while it lives.
class TableEmptyings {
 public:
  TableEmptyings(CDaoDatabase& db, std::string table)
      : connection_(db.Connection()), statement_("DELETE FROM " + QuoteIdentifier(table)) {
    // SQLite calls Trace with the text of each statement as it starts. A connection holds one
    // trace callback, so this replaces an earlier one. The callback reads statement_, which is
    // built before the constructor's body runs.
    sqlite3_trace_v2(connection_, SQLITE_TRACE_STMT, &TableEmptyings::Trace, this);
  }
  // An empty mask and a null callback end the tracing; after this SQLite holds no pointer to the
  // object.
  ~TableEmptyings() { sqlite3_trace_v2(connection_, 0, nullptr, nullptr); }
  // SQLite keeps the address of this object. A copy would not be the one that counts, and its
  // destructor would end the tracing for the original.
  TableEmptyings(const TableEmptyings&) = delete;
  TableEmptyings& operator=(const TableEmptyings&) = delete;

  int count = 0;

 private:
  static int Trace(unsigned, void* self, void*, void* sql) {
    auto* emptyings = static_cast<TableEmptyings*>(self);
    // The text has to match to the letter, so a DELETE with a WHERE clause or with the table name
    // quoted in another way is not counted.
    if (std::string_view(static_cast<const char*>(sql)) == emptyings->statement_)
      ++emptyings->count;
    return 0;
  }

  sqlite3* connection_;
  std::string statement_;
};

// Used to: an undo that brought back many branches emptied every fire table again for each.
TEST_F(BranchUndoTest, AnUndoThatBringsBackManyBranchesEmptiesTheFireResultsOnce) {
  std::vector<std::int32_t> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(BaseBranch());
  {
    // The batch joins the five deletions into one action, which is why a single UndoLast below
    // brings all five back. Its scope ends before the undo.
    CUpdateBatch batch(doc_);
    ASSERT_TRUE(doc_.Branches().DeleteBranches(ids));
  }
  CDaoDatabase& db = *doc_.GetDatabase();
  db.Execute("INSERT INTO SorvaPhaseData (AirwayID) VALUES (1), (2)");
  // Starts counting after the deletions and the insert, right before the undo it measures.
  TableEmptyings emptyings(db, "SorvaPhaseData");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(QueryText(db, "SELECT count(*) FROM SorvaPhaseData"), "0");
  EXPECT_EQ(emptyings.count, 1);
}

// A branch an undo brings back under a new key takes its rows in the tables that name a branch by
// its key, and those tables' sets answer for the new key alone, also when their current record
// was the branch's row before the deletion (each branch brought back used to make every one of
// those sets take all its rows again).
TEST_F(BranchUndoTest, ABranchBroughtBackTakesItsResultRowsUnderItsNewKey) {
  const std::int32_t id = BaseBranch();
  // This branch stays throughout. Its rows show that re-keying touches the deleted branch's rows
  // and no others.
  const std::int32_t other = BaseBranch();
  CDaoDatabase& db = *doc_.GetDatabase();
  struct Table {
    const char* name;
    const char* column;
    CModelRecordset* set;
  };
  const Table tables[] = {
      {"BranchResults", "Quantity", doc_.Tables().GetBranchResultsSet()},
      {"Contaminants", "[Gas Flow Result]", doc_.Tables().GetContaminantsDataSet()},
  };
  for (const Table& table : tables) {
    ASSERT_NE(table.set, nullptr) << table.name;
    db.Execute(std::string("INSERT INTO ") + table.name + " (BranchID, " + table.column +
               ") VALUES (" + std::to_string(id) + ", 12.5), (" + std::to_string(other) + ", 3.5)");
    // The rows were inserted by SQL, so the set has to load them before it can find the key.
    table.set->Requery();
    // The branch's row is the set's current record when the branch goes.
    ASSERT_TRUE(table.set->FindByKey(id)) << table.name;
  }
  {
    CUpdateBatch batch(doc_);
    ASSERT_TRUE(doc_.Branches().DeleteBranches({id}));
  }
  ASSERT_TRUE(doc_.UndoLast());
  const std::int32_t back = Stacks().PeekRedo()->GetAt(0)->m_nID1;
  ASSERT_NE(back, id);
  ASSERT_TRUE(set_->FindBranch(back));
  for (const Table& table : tables) {
    SCOPED_TRACE(table.name);
    // Rows are sorted by key, and the new key is the higher one. If the keys were 1 and 2 and
    // branch 1 came back as 3, the text would be "2=3.5 3=12.5".
    const std::string values = std::string("SELECT group_concat(BranchID || '=' || ") +
                               table.column + ", ' ') FROM (SELECT * FROM " + table.name +
                               " ORDER BY BranchID)";
    EXPECT_EQ(QueryText(db, values),
              std::to_string(other) + "=3.5 " + std::to_string(back) + "=12.5");
    EXPECT_FALSE(table.set->FindByKey(id)) << "the old key still finds a row";
    ASSERT_TRUE(table.set->FindByKey(back));
    // Finding has to move the set to the row and not merely report that it is there.
    EXPECT_EQ(table.set->CurrentKey(), back);
    ASSERT_TRUE(table.set->FindByKey(other));
    // Two rows as before: the old row is not left beside the re-keyed one.
    EXPECT_EQ(table.set->GetRecordCount(), 2);
  }
}

TEST_F(BranchUndoTest, RedoOfAnAddedBranchBringsBackTheSameBranch) {
  // Goes through the document, unlike BaseBranch, so the addition is an action that can be undone.
  const std::int32_t id = Add(4, 5);
  Edit(id, "Length", "55.5");
  const Row added = RowOf(id);
  doc_.UndoLast();  // the edit
  doc_.UndoLast();  // the addition
  EXPECT_EQ(Count(), 0);
  doc_.RedoLast();
  ASSERT_EQ(Count(), 1);
  // After a redo the action is back on the undo stack, with the key of the branch it made this
  // time.
  const std::int32_t recreated = Stacks().PeekUndo()->GetAt(0)->m_nID1;
  EXPECT_NE(recreated, id);
  EXPECT_EQ(RowOf(recreated).at("Description"), "Added 4");
  // The edit recorded against the old key finds the re-created branch.
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(RowOf(recreated), added);
}

TEST_F(BranchUndoTest, ParallelBranchesAreToldApartByKey) {
  const std::int32_t first = doc_.Branches().AddBranch(1, 2);
  const std::int32_t second = doc_.Branches().AddBranch(1, 2);
  // Written after the addition was recorded and past the undo history. For the redo to bring this
  // text back, undoing the addition has to save the row as it is at that moment, not as it was
  // when added.
  doc_.GetDatabase()->Execute("UPDATE BranchData SET [Description] = 'second' WHERE BranchID = " +
                              std::to_string(second));
  set_->Requery();
  // Undoing the second addition deletes the second branch, not the first between the same
  // junctions.
  doc_.UndoLast();
  EXPECT_TRUE(set_->FindBranch(first));
  EXPECT_FALSE(set_->FindBranch(second));
  doc_.RedoLast();
  const std::int32_t back = Stacks().PeekUndo()->GetAt(0)->m_nID1;
  EXPECT_EQ(RowOf(back).at("Description"), "second");
}

TEST_F(BranchUndoTest, AnEditIsUndoneOnItsBranchWhateverRowItHasSince) {
  const std::int32_t a = BaseBranch();  // row 1
  const std::int32_t b = BaseBranch();  // row 2
  Edit(a, "Description", "edited");
  // If the edit were recorded by row number, the undo would now change row 1, which is the other
  // branch.
  set_->ReorderRows({b, a});  // a is now row 2
  doc_.UndoLast();
  EXPECT_EQ(RowOf(a).at("Description"), "");
  EXPECT_EQ(RowOf(b).at("Description"), "");
  doc_.RedoLast();
  EXPECT_EQ(RowOf(a).at("Description"), "edited");
  EXPECT_EQ(RowOf(b).at("Description"), "");
}

TEST_F(BranchUndoTest, MovedEndsAreReplayedByTheirElement) {
  const std::int32_t id = BaseBranch();
  // The false picks the To end, which goes from 2 to 9. Junction 9 does not exist yet and is made
  // by the move, so undoing has to remove it again.
  ASSERT_TRUE(MoveBranchEnd(doc_, id, false, 9));
  ASSERT_EQ(RowOf(id).at("To"), "9");
  view_.events.clear();
  doc_.UndoLast();
  EXPECT_EQ(RowOf(id).at("To"), "2");
  // Backwards: the cell's own element, the junction the end's arrival made, the end's element.
  ASSERT_EQ(view_.events.size(), 3u);
  EXPECT_EQ(view_.events[0].records.front(), (std::vector<int>{CHANGE_BRANCH_DATA, id, -1}));
  EXPECT_EQ(view_.events[1].records.front(), (std::vector<int>{CHANGE_JUNCTION_DELETED, 9, -1}));
  EXPECT_EQ(view_.events[2].records.front(), (std::vector<int>{CHANGE_BRANCH_ENDS, id, -1}));
  doc_.RedoLast();
  EXPECT_EQ(RowOf(id).at("To"), "9");
}

TEST_F(BranchUndoTest, AReplayThatFindsNoBranchSkipsItsElementAndTheActionMovesOn) {
  const std::int32_t id = BaseBranch();
  Edit(id, "Description", "x");
  // The set deletes without recording an action, so the edit's action still names a key that is
  // gone.
  set_->DeleteBranch(id);  // behind the undo history's back
  view_.events.clear();
  // The undo still answers true and hands the action to the redo stack. If it stayed on top, the
  // older actions below it could not be reached.
  EXPECT_TRUE(doc_.UndoLast());
  EXPECT_TRUE(view_.events.empty());  // nothing replayed, nothing announced
  EXPECT_EQ(Stacks().GetRedoCount(), 1);
}

TEST_F(BranchUndoTest, ReCreationRenamesTheBranchInTheFanAndFixedQuantityElementsOfTheAction) {
  const std::int32_t id = BaseBranch();
  ASSERT_GT(doc_.Fans().AddFan(id), 0);
  // The fan goes first, then the branch: both elements name the branch.
  ASSERT_TRUE(doc_.Branches().DeleteBranch(id));
  // Element 0 is the fan and element 1 the branch. Undo replays them backwards, so the branch
  // exists under its new key before the fan is put on it.
  ASSERT_EQ(Stacks().PeekUndo()->GetAt(0)->m_nKind, CHANGE_FAN_DELETED);
  doc_.UndoLast();
  const CKTRUndoAction& action = *Stacks().PeekRedo();
  const std::int32_t restored = action.GetAt(1)->m_nID1;
  EXPECT_NE(restored, id);
  EXPECT_EQ(action.m_nID1, restored);
  // The fan element names its branch in m_nID2. It has to be renamed before it is replayed, or the
  // fan would return to a key that no longer exists.
  EXPECT_EQ(action.GetAt(0)->m_nID2, restored);
  // The fan came back on the re-created branch, under the key its element now carries.
  EXPECT_EQ(QueryText(*doc_.GetDatabase(), "SELECT BranchID FROM FanData WHERE FanID = " +
                                               std::to_string(action.GetAt(0)->m_nID1)),
            std::to_string(restored));
}

TEST_F(BranchUndoTest, RenumberingAJunctionMovesTheBranchEndsAtIt) {
  const std::int32_t id = BaseBranch();  // from 1 to 2
  // The end at 2 follows to 20, while the From end at 1 is left alone.
  doc_.Junctions().RenumberJunction(2, 20);
  EXPECT_EQ(RowOf(id).at("To"), "20");
  EXPECT_EQ(RowOf(id).at("From"), "1");
}

// ---- the document's branch questions --------------------------------------------------------

TEST_F(BranchUndoTest, TheDocumentsBranchQuestions) {
  EXPECT_EQ(doc_.Tables().GetBranchInputDataSet(), set_);
  EXPECT_EQ(doc_.Branches().GetBranchCount(), 0);
  const std::int32_t a = BaseBranch();
  const std::int32_t b = BaseBranch();
  // 3 sets the two lowest bits of this branch's flag; the other branch keeps its own flag.
  doc_.GetDatabase()->Execute("UPDATE BranchData SET [Flag] = 3 WHERE BranchID = " +
                              std::to_string(a));
  set_->Requery();
  EXPECT_EQ(doc_.Branches().GetBranchCount(), 2);
  EXPECT_EQ(doc_.Branches().IsBranchFlagBit1(a), 1);
  // The answer for a set flag is 2 here, where IsBranchFlagBit1 gives 1, so callers should test it
  // against zero and not against 1.
  EXPECT_EQ(doc_.Branches().TestBranchFlag(a, 0), 2);
  EXPECT_EQ(doc_.Branches().TestBranchFlag(b, 0), 0);
  int id = -1;
  // Both branches run from 1 to 2 and are found with the ends given the other way round. The
  // result is how many there are, and the key is that of the first.
  EXPECT_EQ(doc_.Branches().FindBranchBetween(2, 1, &id), 2);
  EXPECT_EQ(id, a);
  int from = 0, to = 0;
  EXPECT_TRUE(doc_.Branches().GetBranchFromTo(b, &from, &to));
  // One number for both ends: 1 * 10 + 2 = 12, while swapped ends would give 21.
  EXPECT_EQ(from * 10 + to, 12);
  // No branch has this key, so the answer is false.
  EXPECT_FALSE(doc_.Branches().GetBranchFromTo(b + 9, &from, &to));
  std::vector<std::int32_t> ids;
  EXPECT_TRUE(doc_.Branches().GetAllBranchIDs(&ids));
  EXPECT_EQ(ids, (std::vector<std::int32_t>{a, b}));
}

}  // namespace
}  // namespace galv::test

// Undo and redo of the document's junction operations: cell edits of every editable column,
// deletions, creations and branch ends arriving and leaving.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Records = std::vector<std::vector<int>>;

class JunctionUndoTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    junctions_ = doc_.Tables().GetJunctionDataSet();
    ASSERT_NE(junctions_, nullptr);
    junctions_->SetChoiceLists({11, 12}, {1, 2}, {"Intake", "Return"}, {"0.0", "-35.5"}, 11, 0.0);
    doc_.AddView(&view_);
  }

  // Junction 5: X 1/3, Y unknown, Z 2.75, group 11, two branches, temperature 70.1, methane
  // 0.25, pressure 1e-7; recorded without undo.
  void AddSample() {
    CUpdateBatch batch(doc_);
    ASSERT_EQ(junctions_->AddJunction(5, 1.0 / 3.0, COORD_UNSET, 2.75, 11), 5);
    ASSERT_EQ(junctions_->SetBranchesAttached(5, 2), 1);
    ASSERT_EQ(junctions_->SetTemperature(5, 70.1), 1);
    ASSERT_EQ(junctions_->SetRelativePressure(5, 1e-7), 1);
    junctions_->Edit();
    junctions_->m_dMethane = 0.25;
    junctions_->Update();
  }

  // Whether the records hold the record.
  static bool Holds(const Records& records, const std::vector<int>& record) {
    return std::find(records.begin(), records.end(), record) != records.end();
  }

  Strings Snapshot(std::int32_t number) {
    Strings columns;
    if (!junctions_->FindJunction(number)) return columns;
    for (const ModelColumn& column : junctions_->Columns())
      columns.push_back(column.Name() + "=" + column.LogText());
    return columns;
  }

  // The change records of the batches the view received since the last call (without the
  // results-stale record the first change after a simulation brings).
  Records TakeRecords() {
    Records records;
    for (const ViewEvent& event : view_.events)
      for (const std::vector<int>& record : event.records)
        if (record.front() != CHANGE_RESULTS_STALE) records.push_back(record);
    view_.events.clear();
    return records;
  }

  CGalvwinDoc doc_;
  RecordingView view_;
  CJunctionDataSet* junctions_ = nullptr;
};

TEST_F(JunctionUndoTest, EveryEditableCellUndoesAndRedoesToItsExactValues) {
  struct Case {
    const char* column;
    std::string text;
    std::int32_t numberAfter;
  };
  const Case cases[] = {
      {"X Coord", "-98765.4321", 5},
      {"Y Coord", "0.1", 5},
      {"Z Coord", "1e-12", 5},
      {"Group Number", "2", 5},
      {"Group Name", "Return", 5},
      {"Branches Attached", "9", 5},
      {"Relative Pressure", "-3.0000000000000004", 5},
      {"Temperature", "21.123456789012345", 5},
      {"Methane", "0.7", 5},
      {"In Atmosphere", LoadResString(IDS_CHOICE_YES), 5},
      {"Junction Number", "50", 50},
  };
  AddSample();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const Strings before = Snapshot(5);
    ASSERT_TRUE(doc_.Junctions().SetJunctionCellText(c.column, 5, c.text));
    const Strings after = Snapshot(c.numberAfter);
    ASSERT_NE(after, before);
    TakeRecords();

    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Snapshot(5), before);
    Records undone = TakeRecords();
    ASSERT_FALSE(undone.empty());
    EXPECT_EQ(undone.back(), (std::vector<int>{CHANGE_JUNCTION_DATA, 5, -1}));

    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Snapshot(c.numberAfter), after);
    EXPECT_TRUE(Holds(TakeRecords(), {CHANGE_JUNCTION_DATA, c.numberAfter, -1}));
    ASSERT_TRUE(doc_.UndoLast());  // back to the sample for the next column
    EXPECT_EQ(Snapshot(5), before);
  }
}

TEST_F(JunctionUndoTest, UndoingARenumberingAnnouncesBothNumbers) {
  AddSample();
  ASSERT_TRUE(doc_.Junctions().SetJunctionCellText("Junction Number", 5, "50"));
  TakeRecords();
  doc_.UndoLast();
  EXPECT_EQ(TakeRecords(),
            (Records{{CHANGE_JUNCTION_RENUMBERED, 50, 5}, {CHANGE_JUNCTION_DATA, 5, -1}}));
  EXPECT_TRUE(junctions_->JunctionExists(5));
  EXPECT_FALSE(junctions_->JunctionExists(50));
}

TEST_F(JunctionUndoTest, ADeletedJunctionComesBackWithAllItsColumns) {
  AddSample();
  const Strings before = Snapshot(5);
  ASSERT_EQ(doc_.Junctions().DeleteJunction(5, true), 1);
  EXPECT_FALSE(junctions_->JunctionExists(5));
  TakeRecords();

  doc_.UndoLast();
  EXPECT_EQ(Snapshot(5), before);
  EXPECT_EQ(TakeRecords().front(), (std::vector<int>{CHANGE_JUNCTION_ADDED, 5, -1}));
  doc_.RedoLast();
  EXPECT_FALSE(junctions_->JunctionExists(5));
  EXPECT_EQ(TakeRecords().front(), (std::vector<int>{CHANGE_JUNCTION_DELETED, 5, -1}));
  doc_.UndoLast();
  EXPECT_EQ(Snapshot(5), before) << "the second undo finds its junction again";
}

TEST_F(JunctionUndoTest, UndoingADeletionNeverMakesASecondJunctionOfTheNumber) {
  AddSample();
  ASSERT_EQ(doc_.Junctions().DeleteJunction(5, true), 1);
  {
    CUpdateBatch batch(doc_);
    ASSERT_EQ(junctions_->AttachBranch(5, false), 2);  // a branch end names the number again
  }
  TakeRecords();
  doc_.UndoLast();
  EXPECT_EQ(junctions_->GetRecordCount(), 1);
  EXPECT_EQ(junctions_->GetBranchesAttached(5), 1);
  EXPECT_TRUE(TakeRecords().empty());
  EXPECT_EQ(doc_.GetUndoRedo()->GetRedoCount(), 1);
}

TEST_F(JunctionUndoTest, ACreatedJunctionIsDeletedByUndoAndComesBackByRedo) {
  const std::int32_t created = doc_.Junctions().CreateJunction();
  ASSERT_EQ(created, 1);
  const Strings after = Snapshot(1);
  TakeRecords();

  doc_.UndoLast();
  EXPECT_FALSE(junctions_->JunctionExists(1));
  EXPECT_EQ(TakeRecords().front(), (std::vector<int>{CHANGE_JUNCTION_DELETED, 1, -1}));
  EXPECT_EQ(junctions_->NextFreeNumber(1), 2) << "the undone number waits for the redo";
  doc_.RedoLast();
  EXPECT_EQ(Snapshot(1), after);
  EXPECT_EQ(TakeRecords().front(), (std::vector<int>{CHANGE_JUNCTION_ADDED, 1, -1}));
}

TEST_F(JunctionUndoTest, BranchEndsArrivingAndLeavingReplayTheirCounts) {
  AddSample();  // junction 5 with two branches
  // One action as a new branch records it: junction 9 created, junction 5 attached.
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_ADD_JUNCTION);
    ASSERT_EQ(doc_.Junctions().AttachBranchToJunction(9, false), 2);
    ASSERT_EQ(doc_.Junctions().AttachBranchToJunction(5, false), 1);
  }
  TakeRecords();
  doc_.UndoLast();
  EXPECT_FALSE(junctions_->JunctionExists(9));
  EXPECT_EQ(junctions_->GetBranchesAttached(5), 2);
  EXPECT_EQ(TakeRecords(),
            (Records{{CHANGE_JUNCTION_DETACHED, 5, -1}, {CHANGE_JUNCTION_DELETED, 9, -1}}));
  doc_.RedoLast();
  EXPECT_EQ(junctions_->GetBranchesAttached(9), 1);
  EXPECT_EQ(junctions_->GetBranchesAttached(5), 3);

  // Detaching: the last branch end deletes junction 9, another only counts junction 5 down.
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_DELETE_JUNCTION);
    ASSERT_EQ(doc_.Junctions().DetachBranchFromJunction(9), 2);
    ASSERT_EQ(doc_.Junctions().DetachBranchFromJunction(5), 1);
  }
  doc_.UndoLast();
  EXPECT_EQ(junctions_->GetBranchesAttached(9), 1);
  EXPECT_EQ(junctions_->GetBranchesAttached(5), 3);
  doc_.RedoLast();
  EXPECT_FALSE(junctions_->JunctionExists(9));
  EXPECT_EQ(junctions_->GetBranchesAttached(5), 2);
}

// Used to: the redo of a junction made by a branch end arriving put it in the group active at the
// time of the redo, at that group's height, not in the one it had.
TEST_F(JunctionUndoTest, RedoUsedToPutAJunctionMadeByABranchEndInTheGroupActiveThen) {
  ASSERT_EQ(doc_.Junctions().AttachBranchToJunction(9, false), 2);
  const Strings made = Snapshot(9);
  ASSERT_NE(std::find(made.begin(), made.end(), "GroupID=11"), made.end());
  // Another group becomes the active one.
  junctions_->SetChoiceLists({11, 12}, {1, 2}, {"Intake", "Return"}, {"0.0", "-35.5"}, 12, -35.5);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_FALSE(junctions_->JunctionExists(9));
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Snapshot(9), made);
  // The same for one made without counting the branch.
  ASSERT_EQ(doc_.Junctions().AttachBranchToJunction(10, true), 2);
  const Strings uncounted = Snapshot(10);
  junctions_->SetChoiceLists({11, 12}, {1, 2}, {"Intake", "Return"}, {"0.0", "-35.5"}, 11, 0.0);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_FALSE(junctions_->JunctionExists(10));
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Snapshot(10), uncounted);
}

TEST_F(JunctionUndoTest, SavingTheModelHandsDeletedNumbersOutAgain) {
  {
    CUpdateBatch batch(doc_);
    for (std::int32_t n = 1; n <= 3; ++n) ASSERT_EQ(junctions_->AttachBranch(n, false), 2);
    ASSERT_EQ(junctions_->DeleteJunction(2), 1);
  }
  EXPECT_EQ(junctions_->NextFreeNumber(1), 4);
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  CJunctionDataSet* renewed = doc_.Tables().GetJunctionDataSet();
  ASSERT_NE(renewed, nullptr);
  EXPECT_EQ(renewed->NextFreeNumber(1), 2);
  EXPECT_EQ(doc_.Tables().GetJunctionDataSet(), renewed);
}

TEST_F(JunctionUndoTest, AReplayThatFailsInTheDatabaseLeavesTheNumbersTrue) {
  AddSample();
  ASSERT_TRUE(doc_.Junctions().SetJunctionCellText("Temperature", 5, "30"));
  // The replay's batch is rolled back when the database refuses the write; the map of numbers
  // must follow the table, not the refused change.
  doc_.GetDatabase()->Execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON JunctionData BEGIN SELECT RAISE(ABORT, 'no'); END");
  doc_.UndoLast();
  EXPECT_EQ(host_.messages.size(), 1u);
  ASSERT_TRUE(junctions_->FindJunction(5));
  EXPECT_EQ(junctions_->m_dTemperature, 30.0);
  EXPECT_TRUE(junctions_->JunctionExists(5));
  EXPECT_EQ(junctions_->NextFreeNumber(1), 1);
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// Used to: the undo of a branch end arriving at a junction that no branch reached (a count of 0)
// deleted the junction, which had been there before.
TEST_F(JunctionUndoTest, UndoingAnEndArrivingAtAnIsolatedJunctionKeepsTheJunction) {
  {
    CUpdateBatch batch(doc_);
    ASSERT_EQ(junctions_->AddJunction(7, 1.5, 2.5, COORD_UNSET, 11), 7);
    ASSERT_EQ(junctions_->SetBranchesAttached(7, 1), 1);
    junctions_->Edit();
    junctions_->m_nBranchesAttached = 0;  // as a file may hold it
    junctions_->Update();
  }
  const Strings before = Snapshot(7);
  ASSERT_EQ(doc_.Junctions().AttachBranchToJunction(7, false), 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Snapshot(7), before);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(junctions_->GetBranchesAttached(7), 1);
}

}  // namespace
}  // namespace galv::test

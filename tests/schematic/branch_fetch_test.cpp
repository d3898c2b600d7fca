// The branch records of the schematic fetched from the model: [Row] order and airway numbers,
// the last run's results merged in, one record refreshed; reading only.
#include "document/branch_area.h"
#include "networkviews/branch_fetch.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/dao/dao.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

class BranchFetchTest : public SchematicViewTest {
 public:
  // The last run's row of a branch, written as the simulation writes it.
  void Result(int branch, double quantity, int flag) {
    Doc().GetDatabase()->Execute(
        "INSERT INTO BranchResults (BranchID, Row, [From], [To], Flag, Quantity, [Pressure Drop])"
        " VALUES (" +
        std::to_string(branch) + ", 1, 0, 0, " + std::to_string(flag) + ", " +
        std::to_string(quantity) + ", 12.5)");
  }
};

TEST_F(BranchFetchTest, RecordsComeInRowOrderWithTheirAirwayNumbersAndResults) {
  // The north drift first, then the shaft, the raise and the east drift.
  Doc().Tables().GetBranchInputDataSet()->ReorderRows(
      {model_->north, model_->shaft, model_->raise, model_->east});
  Result(model_->east, -7.25, BRANCH_FLAG_REGULATOR_RESULT);
  Doc().SetModifiedFlag(false);
  BranchRecordMap records;
  records.Add(MakeBranch(999, 1, 2));  // emptied first
  ASSERT_TRUE(FetchBranchData(Doc(), records));
  std::vector<int> ids, sequences;
  records.ForEach([&](const BranchRecord& r) {
    ids.push_back(r.data.m_nBranchID);
    sequences.push_back(r.data.m_nSequence);
  });
  EXPECT_EQ(ids, (std::vector<int>{model_->north, model_->shaft, model_->raise, model_->east}));
  EXPECT_EQ(sequences, (std::vector<int>{1, 2, 3, 4}));
  const CBranch& east = records.Find(model_->east)->data;
  EXPECT_DOUBLE_EQ(east.m_dQuantity, -7.25);
  EXPECT_DOUBLE_EQ(east.m_dPressureDrop, 12.5);
  EXPECT_NE(east.m_nFlag & BRANCH_FLAG_REGULATOR_RESULT, 0);
  EXPECT_EQ(east.m_nFrom, 2);
  EXPECT_EQ(east.m_nTo, 3);
  EXPECT_DOUBLE_EQ(records.Find(model_->north)->data.m_dQuantity, 0.0);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(BranchFetchTest, OneRecordIsRefreshedKeepingItsAirwayNumber) {
  Result(model_->north, 1.0, 0);
  BranchRecordMap records;
  ASSERT_TRUE(FetchBranchData(Doc(), records));
  CBranch& north = records.Find(model_->north)->data;
  EXPECT_DOUBLE_EQ(north.m_dQuantity, 1.0);
  const int sequence = north.m_nSequence;
  Doc().Branches().SetBranchCellText("Description", model_->north, "Belt road");
  Doc().GetDatabase()->Execute("UPDATE BranchResults SET Quantity = 3.5 WHERE BranchID = " +
                               std::to_string(model_->north));
  ASSERT_TRUE(FetchBranchRecord(Doc(), model_->north, north));
  EXPECT_EQ(north.m_strDescription, "Belt road");
  EXPECT_DOUBLE_EQ(north.m_dQuantity, 3.5);
  EXPECT_EQ(north.m_nSequence, sequence);
  // A branch the table does not hold leaves the record as it was.
  CBranch kept = north;
  EXPECT_FALSE(FetchBranchRecord(Doc(), 4242, north));
  EXPECT_EQ(north.m_strDescription, kept.m_strDescription);
}

TEST_F(BranchFetchTest, EachRecordTakesTheContaminantResultsOfItsOwnRow) {
  // The whole fetch reads the contaminant results in one walk of their table: each record must
  // hold what the fetch of that one record finds, a branch without a row none.
  CDaoDatabase& db = *Doc().GetDatabase();
  db.Execute(
      "INSERT INTO Contaminants (BranchID, [Gas Flow Result], [Gas Concentration]) VALUES (" +
      std::to_string(model_->raise) + ", 0.125, 2.5)");
  db.Execute(
      "INSERT INTO Contaminants (BranchID, [Gas Flow Result], [Gas Concentration]) VALUES (" +
      std::to_string(model_->shaft) + ", 0.75, 0.5)");
  Doc().Tables().GetContaminantsDataSet()->Requery();
  BranchRecordMap records;
  ASSERT_TRUE(FetchBranchData(Doc(), records));
  ASSERT_EQ(records.Size(), 4u);
  EXPECT_DOUBLE_EQ(records.Find(model_->raise)->gasFlow, 0.125);
  EXPECT_DOUBLE_EQ(records.Find(model_->raise)->gasConcentration, 2.5);
  EXPECT_DOUBLE_EQ(records.Find(model_->shaft)->gasFlow, 0.75);
  EXPECT_DOUBLE_EQ(records.Find(model_->north)->gasFlow, 0.0);
  EXPECT_DOUBLE_EQ(records.Find(model_->north)->gasConcentration, 0.0);
  records.ForEach([&](const BranchRecord& record) {
    BranchRecord alone;
    alone.gasFlow = alone.gasConcentration = -1.0;
    ASSERT_TRUE(FetchBranchRecord(Doc(), record.data.m_nBranchID, alone));
    EXPECT_EQ(record.gasFlow, alone.gasFlow) << record.data.m_nBranchID;
    EXPECT_EQ(record.gasConcentration, alone.gasConcentration) << record.data.m_nBranchID;
  });
}

// The records read together for the branches a run wrote: each must be the record the fetch of
// that one branch makes, whatever rows its branch has in the result tables; where a look-up of
// each could pick one of two rows, the read together refuses (the views then read whole).
TEST_F(BranchFetchTest, RecordsFetchedTogetherAreEachTheRecordFetchedAlone) {
  CDaoDatabase& db = *Doc().GetDatabase();
  Result(model_->east, -7.25, BRANCH_FLAG_REGULATOR_RESULT);
  Result(model_->raise, 3.5, 0);
  db.Execute(
      "INSERT INTO Contaminants (BranchID, [Gas Flow Result], [Gas Concentration]) VALUES (" +
      std::to_string(model_->raise) + ", 0.125, 2.5)");
  Doc().Branches().SetBranchCellText("Description", model_->north, "Belt road");
  Doc().Tables().GetBranchResultsSet()->Requery();
  Doc().Tables().GetContaminantsDataSet()->Requery();
  // The branches with the airway numbers their records hold (not their places).
  const std::vector<std::pair<int, int>> named = {
      {model_->east, 2}, {model_->north, 7}, {model_->raise, 5}, {model_->shaft, 1}};
  const auto together = [&](const std::vector<std::pair<int, int>>& branches,
                            std::vector<BranchRecord>& records) {
    records.assign(branches.size(), BranchRecord());
    std::vector<BranchRecord*> pointers;
    for (std::size_t i = 0; i < branches.size(); ++i) {
      records[i].data.m_nBranchID = branches[i].first;
      records[i].data.m_nSequence = records[i].data.fireAirway_ = branches[i].second;
      records[i].gasFlow = -1.0;
      pointers.push_back(&records[i]);
    }
    return FetchBranchRecords(Doc(), pointers);
  };
  std::vector<BranchRecord> records;
  ASSERT_TRUE(together(named, records));
  for (std::size_t i = 0; i < named.size(); ++i) {
    SCOPED_TRACE(named[i].first);
    BranchRecord alone;
    alone.data.m_nSequence = alone.data.fireAirway_ = named[i].second;
    ASSERT_TRUE(FetchBranchRecord(Doc(), named[i].first, alone));
    EXPECT_TRUE(records[i].data == alone.data);
    EXPECT_EQ(records[i].data.m_nSequence, named[i].second);
    EXPECT_EQ(records[i].data.fireAirway_, named[i].second);
    EXPECT_EQ(records[i].gasFlow, alone.gasFlow);
    EXPECT_EQ(records[i].gasConcentration, alone.gasConcentration);
    EXPECT_TRUE(records[i].fire == alone.fire);
  }
  EXPECT_DOUBLE_EQ(records[0].data.m_dQuantity, -7.25);
  EXPECT_EQ(records[1].data.m_strDescription, "Belt road");
  EXPECT_DOUBLE_EQ(records[2].gasConcentration, 2.5);

  // Refused: a branch the table does not hold, a branch named twice, two result rows of one
  // branch, two contaminant rows of one branch.
  EXPECT_FALSE(together({{model_->east, 1}, {4242, 2}}, records));
  EXPECT_FALSE(together({{model_->east, 1}, {model_->east, 1}}, records));
  Result(model_->east, 1.0, 0);
  Doc().Tables().GetBranchResultsSet()->Requery();
  EXPECT_FALSE(together({{model_->east, 1}}, records));
  EXPECT_TRUE(together({{model_->raise, 1}}, records));
  db.Execute("INSERT INTO Contaminants (BranchID, [Gas Flow Result]) VALUES (" +
             std::to_string(model_->raise) + ", 0.5)");
  Doc().Tables().GetContaminantsDataSet()->Requery();
  EXPECT_FALSE(together({{model_->raise, 1}}, records));
}

}  // namespace
}  // namespace galv::test

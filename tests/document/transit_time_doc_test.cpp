// Transit times over a stored model: the branch data and the last run's flows the document
// hands the calculation, and a path through junctions that exist and junctions that do not.
#include <gtest/gtest.h>

#include "network/transit_time.h"
#include "tests/document/current_model_fixture.h"

namespace galv::test {
namespace {

class TransitTimeDocTest : public CurrentModelTest {
 protected:
  void SetUp() override {
    CurrentModelTest::SetUp();
    FileSql("UPDATE ModelInfo SET Units = 1");
    FileSql("INSERT INTO JunctionData ([Junction Number]) VALUES (1), (2), (3), (4)");
    // 1 -> 2 and 3 -> 2 were simulated (the air of the second goes from 2 to 3); 3 -> 4 not.
    FileSql("INSERT INTO BranchData (Row, [From], [To], Length, Area) VALUES (1, 1, 2, 100.0, 10.0), "
        "(2, 3, 2, 300.0, 4.0), (3, 3, 4, 80.0, 6.0)");
    FileSql("INSERT INTO BranchResults (BranchID, [From], [To], Quantity) VALUES (1, 1, 2, 20.0), "
        "(2, 3, 2, -24.0)");
    Open();
  }
};

TEST_F(TransitTimeDocTest, TheBranchDataAndTheLastRunsFlowReachTheStep) {
  CTTCalc step;
  step.m_dQuantity = -7.0;
  EXPECT_EQ(doc_.GetBranchFlowData(2, &step), 1);
  EXPECT_EQ(step.m_dArea, 4.0);
  EXPECT_EQ(step.m_dLength, 300.0);
  EXPECT_EQ(step.m_dQuantity, -24.0);

  // Without a result the branch data still arrives; the quantity is left alone.
  EXPECT_EQ(doc_.GetBranchFlowData(3, &step), 2);
  EXPECT_EQ(step.m_dArea, 6.0);
  EXPECT_EQ(step.m_dLength, 80.0);
  EXPECT_EQ(step.m_dQuantity, -24.0);
}

TEST_F(TransitTimeDocTest, APathOverTheModel) {
  const TransitTimeResult result = doc_.CalculateTransitTimes("1,2,3,4");
  ASSERT_EQ(result.outcome, TransitTimeResult::kCalculated);
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_DOUBLE_EQ(result.rows[0].m_dTime, 50.0);
  EXPECT_DOUBLE_EQ(result.rows[1].m_dTime, 50.0);  // 4 x 300 / 24 along 3 -> 2 stored backwards
  EXPECT_EQ(result.rows[2].m_byStatus, TT_NO_RESULT);
  EXPECT_EQ(result.totalText, "Error");
  EXPECT_EQ(doc_.CalculateTransitTimes("1,2,3").totalText, "00:01:40");
  EXPECT_TRUE(host_.messages.empty());

  host_.ExpectDialog<JunctionsNotFoundDialogData>(IDD_JUNCTIONS_NOT_FOUND,
                                                  [](JunctionsNotFoundDialogData& d) {
                                                    EXPECT_EQ(d.junctions, "5,0");
                                                    return static_cast<int>(IDOK);
                                                  });
  EXPECT_EQ(doc_.CalculateTransitTimes("1,5,0").outcome, TransitTimeResult::kMissingJunctions);
  EXPECT_FALSE(doc_.IsModified());
}

}  // namespace
}  // namespace galv::test

// The benchmarks' largest model and its smaller sizes: one mine of the counts asked for, open to
// the atmosphere at its shaft collars, its fans on their curves, its branches of every
// resistance type, saved with the results of a run that converged and gave every junction a
// pressure; a run on the opened file solves it again. The same counts make the same file.
#include "bench/mine_model.h"

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/largest_model.h"
#include "document/galvwin_doc.h"
#include "modeldb/fan_results_set.h"
#include "network/solver_constants.h"
#include "platform/dao/dao.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

long long Count(CDaoDatabase& db, const std::string& sql) { return std::stoll(QueryText(db, sql)); }

// The junctions the branches join into one network, counted from junction 1 (union by the
// branches' ends, the atmosphere left out).
long long JunctionsJoinedToTheFirst(CDaoDatabase& db) {
  const std::vector<std::string> froms =
      QueryColumn(db, "SELECT [From] FROM BranchData ORDER BY BranchID");
  const std::vector<std::string> tos =
      QueryColumn(db, "SELECT [To] FROM BranchData ORDER BY BranchID");
  std::map<int, int> parent;
  std::function<int(int)> root = [&](int j) {
    auto found = parent.try_emplace(j, j).first;
    return found->second == j ? j : found->second = root(found->second);
  };
  for (std::size_t i = 0; i < froms.size(); ++i)
    parent[root(std::stoi(froms[i]))] = root(std::stoi(tos[i]));
  long long joined = 0;
  for (const std::string& number : QueryColumn(db, "SELECT [Junction Number] FROM JunctionData"))
    joined += root(std::stoi(number)) == root(1) ? 1 : 0;
  return joined;
}

// What makes the model file a mine of these counts, as it was saved.
void ExpectAMineOf(CGalvwinDoc& doc, int branches, int junctions) {
  CDaoDatabase& db = *doc.GetDatabase();
  const MineCounts counts = MineCountsFor(branches, junctions);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM BranchData"), branches);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM JunctionData"), junctions);
  EXPECT_EQ(JunctionsJoinedToTheFirst(db), junctions) << "one network";
  // Every resistance type, each branch with a resistance of its inputs' making.
  EXPECT_EQ(QueryText(db,
                      "SELECT group_concat(Type) FROM (SELECT DISTINCT Type FROM BranchData "
                      "ORDER BY Type)"),
            "0,1,2,3");
  EXPECT_EQ(Count(db,
                  "SELECT count(*) FROM BranchData WHERE NOT ([Calculated Resistance] > 0 "
                  "AND [Calculated Resistance] <= 1000)"),
            0);
  // The shafts open to the atmosphere at their collars, one branch at each.
  EXPECT_GE(Count(db, "SELECT count(*) FROM JunctionData WHERE [In Atmosphere] <> 0"), 4);
  EXPECT_EQ(Count(db,
                  "SELECT count(*) FROM JunctionData WHERE [In Atmosphere] <> 0 AND "
                  "[Branches Attached] <> 1"),
            0);
  // The fans, each on a curve of its own with its branch marked, and the fixed quantities.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM FanData"), counts.fans);
  EXPECT_EQ(Count(db,
                  "SELECT count(DISTINCT f.FanCurveID) FROM FanData f JOIN FanCurveData c "
                  "ON c.FanCurveID = f.FanCurveID"),
            counts.fans);
  EXPECT_EQ(Count(db,
                  "SELECT count(*) FROM FanData f JOIN BranchData b ON b.BranchID = "
                  "f.BranchID AND b.[From] = f.[From] AND b.[To] = f.[To] WHERE b.Flag & 1"),
            counts.fans);
  EXPECT_GT(counts.fixedQuantities, 0);
  EXPECT_EQ(Count(db,
                  "SELECT count(*) FROM FixedQData q JOIN BranchData b ON b.BranchID = "
                  "q.BranchID WHERE b.Flag & 2"),
            counts.fixedQuantities);
  // Its results filled in by its run: every fan on its curve.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM BranchResults"), branches);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM FanResults WHERE [Curve Status] = " +
                          std::to_string(FAN_CURVE_STATUS_ON)),
            counts.fans);
  EXPECT_EQ(LastRunFault(doc), "");
}

class MineModelTest : public ::testing::Test {
 protected:
  // Execute Simulation on the open model: it shows nothing (no fan off its curve, no question)
  // and solves the model again.
  void RunAgain() {
    doc_.OnExecuteSimulation();
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    EXPECT_EQ(LastRunFault(doc_), "");
    EXPECT_LE(doc_.GetLastRun().iterations, SOLVER_MAX_ITERATIONS);
  }

  TempDir dir_;
  ScriptedHost host_;
  CGalvwinDoc doc_;
};

TEST_F(MineModelTest, TheLargestModelIsOneMineThatARunSolves) {
  ASSERT_EQ(CreateLargestModel(dir_ / "largest.gmd"), "");
  ASSERT_TRUE(doc_.OnOpenDocument(dir_ / "largest.gmd"));
  EXPECT_EQ(kLargestFanCount, MineCountsFor(kLargestBranchCount, kLargestJunctionCount).fans);
  ExpectAMineOf(doc_, kLargestBranchCount, kLargestJunctionCount);
  RunAgain();
}

// The sizes the schematic's layout is timed at.
TEST_F(MineModelTest, SmallerSizesAreMinesThatARunSolves) {
  for (const int branches : {kLargestBranchCount / 4, kLargestBranchCount / 2}) {
    SCOPED_TRACE(branches);
    const int junctions = branches * kLargestJunctionCount / kLargestBranchCount;
    CGalvwinDoc doc;
    ASSERT_EQ(CreateModelOfSize(dir_ / "smaller.gmd", branches, junctions), "");
    ASSERT_TRUE(doc.OnOpenDocument(dir_ / "smaller.gmd"));
    ExpectAMineOf(doc, branches, junctions);
  }
}

// The first rerun's model: its stored resistances do not follow from their inputs, and its first
// run, which recalculates them, solves it all the same.
TEST_F(MineModelTest, TheRerunModelsFirstRunRecalculatesItsResistancesAndSolvesIt) {
  ASSERT_EQ(CreateLargestRerunModel(dir_ / "rerun.gmd"), "");
  ASSERT_TRUE(doc_.OnOpenDocument(dir_ / "rerun.gmd"));
  CDaoDatabase& db = *doc_.GetDatabase();
  const std::string before = QueryText(db, "SELECT total([Calculated Resistance]) FROM BranchData");
  RunAgain();
  EXPECT_NE(QueryText(db, "SELECT total([Calculated Resistance]) FROM BranchData"), before);
}

TEST_F(MineModelTest, TheSameCountsMakeTheSameModel) {
  const MineCounts counts = MineCountsFor(2500, 1750);
  ASSERT_EQ(WriteMineModel(dir_ / "first.gmd", counts), "");
  ASSERT_EQ(WriteMineModel(dir_ / "second.gmd", counts), "");
  for (const char* sql :
       {"SELECT group_concat(BranchID || ' ' || [From] || ' ' || [To] || ' ' || Type || ' ' || "
        "[Calculated Resistance] || ' ' || Length, ';') FROM BranchData",
        "SELECT group_concat([Junction Number] || ' ' || [X Coord] || ' ' || [Z Coord] || ' ' || "
        "[Relative Pressure], ';') FROM JunctionData",
        "SELECT group_concat(BranchID || ' ' || [Fan Pressure], ';') FROM FanData",
        "SELECT group_concat(BranchID || ' ' || [Fixed Quantity], ';') FROM FixedQData",
        "SELECT group_concat(BranchID || ' ' || Quantity, ';') FROM BranchResults"}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(QueryFileText(dir_ / "first.gmd", sql), QueryFileText(dir_ / "second.gmd", sql));
  }
}

// Counts that no mine of this making has are refused with a reason, and no file is written.
TEST_F(MineModelTest, CountsThatMakeNoMineAreRefused) {
  EXPECT_NE(WriteMineModel(dir_ / "none.gmd", MineCountsFor(10000, 20)), "");
  EXPECT_NE(WriteMineModel(dir_ / "none.gmd", MineCountsFor(1000, 7000)), "");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "none.gmd"));
}

}  // namespace
}  // namespace galv::test

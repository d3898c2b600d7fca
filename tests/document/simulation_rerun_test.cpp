// A run after a run: what the document keeps of the last run (its loaded records, the result
// rows it wrote, whether the resistances stood), less what the database's record of writes says
// was written since, must leave every table as a run of a document that keeps nothing leaves
// it, every column of every row, whatever happened in between: nothing; a resistance, a fixed
// quantity, an emission rate or a description typed; a branch added or deleted; a junction
// moved or renumbered; a branch's ends retyped (in the grid, or swapped in its dialog); each of
// those undone, and redone; the branches of negative flow reversed; a blank branch inserted
// at the top of the table, a row moved, a branch left out of a run and then deleted;
// contaminants calculated; the model saved; a fan curve's point, a branch row or a result table
// written by SQL (a table emptied at once among them); and a run that fails keeps nothing, nor
// does a run in a batch that is rolled back after it. The first rerun after a first run that
// recalculated stored resistances takes over that run's load. (The rerun from the model form, in
// its batch around the run, is checked with the form:
// tests/tableviews/rerun_from_the_form_test.cpp.)
#include <algorithm>
#include <span>
#include <functional>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/table_rows.h"
#include "tests/document/rerun_mine.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"
#include "platform/dao/column_types.h"
#include "platform/dao/dao_field_info.h"
#include "platform/dao/table_writes.h"

namespace galv::test {
namespace {

using rerun::Between;
using rerun::ClearEndRunAndDelete;
using rerun::EverythingBetween;
using rerun::Ids;
using rerun::InsertBlankBranchAtTop;
using rerun::RetypeToEnd;
using rerun::ReverseBranchesOfNegativeFlow;
using rerun::SwapEndsInDialog;

class SimulationRerunTest : public RerunMineTest {
 protected:
  // The model as built, in a file of its own, opened twice: one document keeps what its runs
  // leave, the other is made to run from the tables every time.
  void OpenBoth() {
    const std::filesystem::path file = dir_.path() / "mine.gmd";
    ASSERT_TRUE(doc_.OnSaveDocument(file));
    ASSERT_TRUE(OpenModel(keeping_, file));
    const std::filesystem::path copy = dir_.path() / "copy.gmd";
    std::filesystem::copy_file(file, copy);
    ASSERT_TRUE(OpenModel(fresh_, copy));
  }

  // Execute Simulation on both; the fresh document's database is written to first (a table made
  // and dropped), so that nothing its last run left can be used.
  void RunBoth() {
    keeping_.OnExecuteSimulation();
    fresh_.GetDatabase()->Execute("CREATE TABLE Scratch (Value INTEGER)");
    fresh_.GetDatabase()->Execute("INSERT INTO Scratch (Value) VALUES (1)");
    fresh_.GetDatabase()->Execute("DROP TABLE Scratch");
    fresh_.OnExecuteSimulation();
  }

  static TablesText Tables(CGalvwinDoc& doc) {
    SnapshotPlan plan = ModelSnapshotPlan();
    plan.ignored.push_back({"ModelInfo", "Execute Date"});
    plan.ignored.push_back({"ModelInfo", "Execute Time"});
    return SnapshotTables(*doc.GetDatabase(), plan);
  }

  void ExpectSameTables() {
    const TablesText expected = Tables(fresh_);
    const TablesText actual = Tables(keeping_);
    EXPECT_TRUE(expected == actual) << DescribeDifferences(expected, actual);
    EXPECT_EQ(keeping_.GetLastRun().iterations, fresh_.GetLastRun().iterations);
  }

  CGalvwinDoc keeping_;
  CGalvwinDoc fresh_;
};

TEST_F(SimulationRerunTest, EveryTableEndsAsARunFromTheTablesLeavesIt) {
  Open();
  BuildMine();
  OpenBoth();
  RunBoth();
  RunBoth();
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  ExpectSameTables();
  for (const Between& between : EverythingBetween()) {
    SCOPED_TRACE(between.name);
    between.act(keeping_, Model(), 0);
    between.act(fresh_, Model(), 0);
    RunBoth();
    ExpectSameTables();
    // And once more with nothing in between.
    RunBoth();
    ExpectSameTables();
  }
}

// What a column of the declared type holds, by the database layer's reading of the type.
ResultColumn::Kind KindOfDeclaredType(const std::string& declared) {
  switch (ColumnTypeFromDeclared(declared).daoType) {
    case dbText:
    case dbMemo: return ResultColumn::kText;
    case dbDouble: return ResultColumn::kReal;
    default: return ResultColumn::kWhole;
  }
}

// The result rows a rerun keeps are right only where everything in them is compared: every
// column of their tables as the model's schema has them (read from the database, after the
// upgrade), but the key, is one the writers compare and write, as what it holds.
TEST_F(SimulationRerunTest, EveryColumnOfTheResultRowsARerunKeepsIsCompared) {
  Open();
  struct Kept {
    const char* table;
    std::span<const ResultColumn> columns;
  };
  for (const Kept& kept : {Kept{"BranchResults", CBranchResultsSet::WrittenColumns()},
                           Kept{"Contaminants", CContaminantsDataSet::WrittenColumns()}}) {
    SCOPED_TRACE(kept.table);
    const std::string info = std::string("pragma_table_info('") + kept.table + "')";
    std::vector<std::string> compared;
    for (const ResultColumn& column : kept.columns) {
      compared.emplace_back(column.name);
      EXPECT_EQ(KindOfDeclaredType(Text("SELECT type FROM " + info + " WHERE name = '" +
                                        std::string(column.name) + "'")),
                column.kind)
          << column.name;
    }
    std::sort(compared.begin(), compared.end());
    std::string joined;
    for (const std::string& name : compared) joined += (joined.empty() ? "" : "|") + name;
    EXPECT_EQ(Text("SELECT group_concat(name, '|') FROM (SELECT name FROM " + info +
                   " WHERE name <> 'BranchID' ORDER BY name)"),
              joined);
  }
}

TEST_F(SimulationRerunTest, ARerunWithNothingChangedWritesOnlyTheRowsWhoseNumbersChanged) {
  Open();
  BuildMine();
  OpenBoth();
  keeping_.OnExecuteSimulation();
  keeping_.OnExecuteSimulation();
  const DatabaseWriteMark before = keeping_.GetDatabase()->WriteMark();
  keeping_.OnExecuteSimulation();
  // A rewrite deletes and adds every result row (two result tables of twelve rows each).
  EXPECT_LT(keeping_.GetDatabase()->WriteMark().changes - before.changes, 24);
}

// An edit of a branch's input leaves the result tables as the run before wrote them: the rerun
// writes the numbers of their rows in place. It used to delete and add every result row again
// after any write to the database.
TEST_F(SimulationRerunTest, AResistanceTypedKeepsTheResultRowsOfTheRunBefore) {
  Open();
  BuildMine();
  OpenBoth();
  CDaoDatabase& db = *keeping_.GetDatabase();
  db.Execute("CREATE TABLE Deleted (Rows INTEGER)");
  db.Execute("INSERT INTO Deleted (Rows) VALUES (0)");
  for (const char* table : {"BranchResults", "Contaminants"})
    db.Execute(std::string("CREATE TRIGGER [counted ") + table + "] AFTER DELETE ON [" + table +
               "] BEGIN UPDATE Deleted SET Rows = Rows + 1; END");
  keeping_.OnExecuteSimulation();
  keeping_.OnExecuteSimulation();
  const std::string deleted = QueryText(db, "SELECT Rows FROM Deleted");
  const std::string flow =
      "SELECT Quantity FROM BranchResults WHERE BranchID = " + std::to_string(edited_);
  const std::string before = QueryText(db, flow);
  ASSERT_GE(keeping_.Branches().SetBranchCellText("Resistance", edited_, "1.35"), 1);
  keeping_.OnExecuteSimulation();
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_NE(QueryText(db, flow), before);
  EXPECT_EQ(QueryText(db, "SELECT Rows FROM Deleted"), deleted);
}

// A rerun closes the network at the atmosphere by the junctions the run before read: a dead end
// that is not in the atmosphere stays closed in every run. Without those junctions the closure
// would join every dead end to the atmosphere, and air would flow into the heading.
TEST_F(SimulationRerunTest, ADeadEndOutOfTheAtmosphereStaysClosedInEveryRerun) {
  Open();
  BuildMine();
  Junctions({10});
  const std::int32_t heading = Branch(7, 10, 0.5, 6.0);
  OpenBoth();
  const std::string flow =
      "SELECT Quantity FROM BranchResults WHERE BranchID = " + std::to_string(heading);
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    RunBoth();
    ExpectSameTables();
    const std::string quantity = QueryText(*keeping_.GetDatabase(), flow);
    EXPECT_TRUE(quantity.empty() || std::stod(quantity) == 0.0) << quantity;
  }
}

TEST_F(SimulationRerunTest, AFailedRunKeepsNothingForTheNext) {
  Open();
  BuildMine();
  OpenBoth();
  RunBoth();
  RunBoth();
  // The next run of both fails at the fans' results, after the branch results; the rows stay
  // as they were.
  for (CGalvwinDoc* doc : {&keeping_, &fresh_})
    doc->GetDatabase()->Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON FanResults BEGIN SELECT RAISE(ABORT, "
        "'disk full'); END");
  const std::string stored =
      QueryText(*keeping_.GetDatabase(), "SELECT group_concat(Quantity) FROM BranchResults");
  RunBoth();
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(QueryText(*keeping_.GetDatabase(), "SELECT group_concat(Quantity) FROM BranchResults"),
            stored);
  for (CGalvwinDoc* doc : {&keeping_, &fresh_}) doc->GetDatabase()->Execute("DROP TRIGGER refuse");
  RunBoth();
  ExpectSameTables();
  RunBoth();
  ExpectSameTables();
}

// A run in a batch of another's (as the model form runs it) that the batch's owner then abandons:
// the run's results and everything it wrote go with the batch, and the next run must not take
// what the record of writes saw before the rollback as the tables' rows.
TEST_F(SimulationRerunTest, ARunInABatchAbandonedAfterItLeavesNothingForTheNext) {
  Open();
  BuildMine();
  OpenBoth();
  RunBoth();
  RunBoth();
  for (CGalvwinDoc* doc : {&keeping_, &fresh_}) {
    ASSERT_GE(doc->Branches().SetBranchCellText("Resistance", edited_, "1.35"), 1);
    CUpdateBatch batch(*doc);
    doc->OnExecuteSimulation();
    batch.Abandon();
  }
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  RunBoth();
  ExpectSameTables();
  // The same with the run's batch ended inside a level that is rolled back.
  for (CGalvwinDoc* doc : {&keeping_, &fresh_}) {
    ASSERT_GE(doc->Branches().SetBranchCellText("Resistance", edited_, "0.4"), 1);
    CUpdateBatch outer(*doc);
    {
      CUpdateBatch inner(*doc);
      doc->OnExecuteSimulation();
      inner.Abandon();
    }
  }
  RunBoth();
  ExpectSameTables();
}

// The first run over stored resistances that do not follow from their inputs (a branch typed
// by K factor whose resistance was stored from other numbers, one whose stored resistance is not
// its typed one) recalculates and writes them; the rerun after it takes over what that run
// loaded, those rows read again, and leaves every table as a run from the tables does. It used
// to load every branch, fan and junction again, and recalculate every resistance once more.
TEST_F(SimulationRerunTest, TheFirstRerunTakesOverTheFirstRunsLoadWithTheResistancesItWrote) {
  Open();
  BuildMine();
  doc_.GetDatabase()->Execute(
      "UPDATE BranchData SET Type = 2, KFactor = 0.012, Length = 250, Perimeter = 13, "
      "[Calculated Resistance] = 0.9 WHERE BranchID = " +
      std::to_string(edited_));
  doc_.GetDatabase()->Execute(
      "UPDATE BranchData SET [Calculated Resistance] = 0.77 WHERE BranchID = " +
      std::to_string(retyped_));
  OpenBoth();
  CDaoDatabase& db = *keeping_.GetDatabase();
  const TableWritesMark beforeFirst = db.TablesMark();
  RunBoth();
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  ASSERT_TRUE(db.WritesSince(beforeFirst).Touched("BranchData"));
  for (const std::int32_t branch : {edited_, retyped_})
    EXPECT_NE(QueryText(db,
                        "SELECT [Calculated Resistance] IN (0.9, 0.77) FROM BranchData "
                        "WHERE BranchID = " +
                            std::to_string(branch)),
              "1");
  ExpectSameTables();
  // The rerun reads no branch row (the set of branches is not taken anew).
  const CBranchInputDataSet& branches = *keeping_.Tables().GetBranchInputDataSet();
  const std::uint64_t taken = branches.GetKeysetGeneration();
  const TableWritesMark beforeRerun = db.TablesMark();
  RunBoth();
  EXPECT_EQ(branches.GetKeysetGeneration(), taken);
  EXPECT_FALSE(db.WritesSince(beforeRerun).Touched("BranchData"));
  ExpectSameTables();
  // And an edit of the branch after it is read as typed.
  for (CGalvwinDoc* doc : {&keeping_, &fresh_})
    ASSERT_GE(doc->Branches().SetBranchCellText("KFactor", edited_, "0.015"), 1);
  RunBoth();
  ExpectSameTables();
}

// The shapes of one fault: a rerun after an edit that changes what the result rows copy from
// the branch (its ends, its description, its row) but not the list of branches solved kept the
// earlier run's copies, as only the computed numbers were compared and rewritten. Each edit
// alone, after two runs, then a run.
struct CopiedFieldCase {
  const char* name;
  std::function<void(CGalvwinDoc&, const Ids&)> edit;
};

const CopiedFieldCase kCopiedFieldCases[] = {
    {"JunctionRenumberedKeptTheOldNumber",
     [](CGalvwinDoc& doc, const Ids&) {
       ASSERT_TRUE(doc.Junctions().SetJunctionCellText("Junction Number", 8, "28"));
     }},
    {"BranchesOfNegativeFlowReversedKeptTheirOldEnds",
     [](CGalvwinDoc& doc, const Ids&) { ReverseBranchesOfNegativeFlow(doc); }},
    {"EndsSwappedInTheDialogKeptTheOldEnds",
     [](CGalvwinDoc& doc, const Ids& ids) { SwapEndsInDialog(doc, *ids.host, ids.edited); }},
    {"EndRetypedInTheGridKeptTheOldEnd",
     [](CGalvwinDoc& doc, const Ids& ids) { RetypeToEnd(doc, ids.retyped); }},
    {"DescriptionTypedKeptTheOldDescription",
     [](CGalvwinDoc& doc, const Ids& ids) {
       ASSERT_GE(doc.Branches().SetBranchCellText("Description", ids.edited, "Main drift"), 1);
     }},
    {"BlankBranchInsertedAtTheTopKeptTheOldRows",
     [](CGalvwinDoc& doc, const Ids&) { InsertBlankBranchAtTop(doc); }},
    // The contaminant row kept for a branch left out of the run before stayed after the branch
    // was deleted.
    {"LeftOutBranchDeletedKeptItsContaminantRow",
     [](CGalvwinDoc& doc, const Ids& ids) { ClearEndRunAndDelete(doc, ids.retyped); }},
};

class SimulationRerunCopiedFieldTest : public SimulationRerunTest,
                                       public ::testing::WithParamInterface<CopiedFieldCase> {};

TEST_P(SimulationRerunCopiedFieldTest, ARerunWritesTheBranchAsItIsAtTheRun) {
  Open();
  BuildMine();
  OpenBoth();
  RunBoth();
  RunBoth();
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  ExpectSameTables();
  GetParam().edit(keeping_, Model());
  GetParam().edit(fresh_, Model());
  RunBoth();
  ExpectSameTables();
}

INSTANTIATE_TEST_SUITE_P(Edits, SimulationRerunCopiedFieldTest,
                         ::testing::ValuesIn(kCopiedFieldCases),
                         [](const ::testing::TestParamInfo<CopiedFieldCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

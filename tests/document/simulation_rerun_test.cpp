// A run after a run: what the document keeps of the last run (its loaded records, the result
// rows it wrote, whether the resistances stood) must leave every table as a run of a document
// that keeps nothing leaves it, whatever happened in between: nothing, a grid edit, its undo,
// an emission rate typed, contaminants calculated, the model saved; and a run that fails keeps
// nothing.
#include <functional>
#include <string>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/model_tables.h"
#include "modeldb/contaminants_data_set.h"
#include "tests/document/simulation_fixture.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

class SimulationRerunTest : public SimulationTest {
 protected:
  // Two openings (1 and 9) joined by a mesh of branches with a fan on a curve in the intake, a
  // fixed quantity, cross-sections (velocities) and emission rates.
  void BuildMine() {
    Junctions({1, 2, 3, 4, 5, 6, 7, 8, 9});
    OpenToAtmosphere(1);
    OpenToAtmosphere(9);
    intake_ = Branch(1, 2, 0.05, 12.0);
    const std::int32_t fan = Fan(intake_, 1.5);
    Curve(fan, {{2.5, 0.0, 0.0, ""},
                {2.0, 40.0, 70.0, ""},
                {1.2, 80.0, 80.0, ""},
                {0.2, 120.0, 60.0, ""}});
    edited_ = Branch(2, 3, 0.4, 10.0);
    Branch(2, 4, 0.7, 9.0);
    Branch(3, 5, 0.3, 8.0);
    Branch(4, 5, 0.9, 8.0);
    regulated_ = Branch(3, 6, 0.6, 7.5);
    FixedQuantity(regulated_, 6.0);
    Branch(4, 7, 1.1, 7.0);
    Branch(5, 8, 0.5, 9.5);
    Branch(6, 8, 0.8, 6.0);
    Branch(7, 8, 0.6, 6.5);
    Branch(8, 9, 0.08, 14.0);
    for (const std::int32_t branch : {edited_, regulated_}) {
      CBranch source;
      source.m_nBranchID = branch;
      source.m_dEmissionRate = 0.02;
      doc_.Tables().GetContaminantsDataSet()->AddContaminant(&source);
    }
  }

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

  std::int32_t intake_ = 0, edited_ = 0, regulated_ = 0;
  CGalvwinDoc keeping_;
  CGalvwinDoc fresh_;
};

struct Between {
  const char* name;
  std::function<void(CGalvwinDoc&, std::int32_t edited)> act;
};

const Between kBetween[] = {
    {"nothing", [](CGalvwinDoc&, std::int32_t) {}},
    {"a resistance typed",
     [](CGalvwinDoc& doc, std::int32_t edited) {
       ASSERT_GE(doc.Branches().SetBranchCellText("Resistance", edited, "1.35"), 1);
     }},
    {"a resistance typed and undone",
     [](CGalvwinDoc& doc, std::int32_t edited) {
       ASSERT_GE(doc.Branches().SetBranchCellText("Resistance", edited, "1.6"), 1);
       ASSERT_TRUE(doc.UndoLast());
     }},
    {"a resistance typed, undone and redone",
     [](CGalvwinDoc& doc, std::int32_t edited) {
       ASSERT_GE(doc.Branches().SetBranchCellText("Resistance", edited, "1.8"), 1);
       ASSERT_TRUE(doc.UndoLast());
       ASSERT_TRUE(doc.RedoLast());
     }},
    {"an emission rate typed",
     [](CGalvwinDoc& doc, std::int32_t edited) {
       ASSERT_TRUE(doc.Contaminants().SetContaminantCellText("Emission Rate", edited, "0.5"));
     }},
    {"contaminants calculated",
     [](CGalvwinDoc& doc, std::int32_t) { ASSERT_EQ(doc.CalculateContaminants(), 1); }},
    {"the model saved",
     [](CGalvwinDoc& doc, std::int32_t) { ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName())); }},
};

TEST_F(SimulationRerunTest, EveryTableEndsAsARunFromTheTablesLeavesIt) {
  Open();
  BuildMine();
  OpenBoth();
  RunBoth();
  RunBoth();
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  ExpectSameTables();
  for (const Between& between : kBetween) {
    SCOPED_TRACE(between.name);
    between.act(keeping_, edited_);
    between.act(fresh_, edited_);
    RunBoth();
    ExpectSameTables();
    // And once more with nothing in between.
    RunBoth();
    ExpectSameTables();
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

}  // namespace
}  // namespace galv::test

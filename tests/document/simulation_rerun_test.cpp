// A run after a run: what the document keeps of the last run (its loaded records, the result
// rows it wrote, whether the resistances stood), less what the database's record of writes says
// was written since, must leave every table as a run of a document that keeps nothing leaves
// it, every column of every row, whatever happened in between: nothing; a resistance, a fixed
// quantity, an emission rate or a description typed; a branch added or deleted; a junction
// moved or renumbered; a branch's ends retyped (in the grid, or swapped in its dialog); the
// branches of negative flow reversed; each of those undone, and redone; a blank branch inserted
// at the top of the table, a row moved, a branch left out of a run and then deleted;
// contaminants calculated; the model saved; a fan curve's point, a branch row or a result table
// written by SQL (a table emptied at once among them); and a run that fails keeps nothing.
#include <algorithm>
#include <span>
#include <functional>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/junction_area.h"
#include "document/model_dialog_data.h"
#include "document/model_tables.h"
#include "gridkit/view_commands.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/table_rows.h"
#include "tests/document/simulation_fixture.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"
#include "platform/dao/column_types.h"
#include "platform/dao/dao_field_info.h"
#include "platform/text/number_text.h"

namespace galv::test {
namespace {

// The rows the edits between runs work on (the same in both copies of the model).
struct Ids {
  std::int32_t edited;   // a branch in the mesh with an emission rate
  std::int32_t fixedQ;   // the fixed quantity's row
  std::int32_t retyped;  // a branch whose To end is retyped in the grid (3-5, or 3-4)
  ScriptedHost* host;    // answers the branch data dialog
};

class SimulationRerunTest : public SimulationTest {
 protected:
  // Two openings (1 and 9) joined by a mesh of branches with a fan on a curve in the intake, a
  // fixed quantity, cross-sections (velocities) and emission rates; the branch 8-7 is drawn
  // against the air, which runs from 7 to 8.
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
    retyped_ = Branch(3, 5, 0.3, 8.0);
    Branch(4, 5, 0.9, 8.0);
    regulated_ = Branch(3, 6, 0.6, 7.5);
    fixedQ_ = FixedQuantity(regulated_, 6.0);
    Branch(4, 7, 1.1, 7.0);
    Branch(5, 8, 0.5, 9.5);
    Branch(6, 8, 0.8, 6.0);
    Branch(8, 7, 0.6, 6.5);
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

  Ids Model() { return {edited_, fixedQ_, retyped_, &host_}; }

  std::int32_t intake_ = 0, edited_ = 0, regulated_ = 0, fixedQ_ = 0, retyped_ = 0;
  CGalvwinDoc keeping_;
  CGalvwinDoc fresh_;
};

struct Between {
  std::string name;
  // The edit's round: each of an edit's three uses stores other values.
  std::function<void(CGalvwinDoc&, const Ids&, int round)> act;
};

void Sql(CGalvwinDoc& doc, const std::string& sql) { doc.GetDatabase()->Execute(sql); }

// A value typed in the edit's round: a tenth more each round.
std::string Text(double value, int round) { return FormatRoundTrip(value * (1.0 + 0.1 * round)); }

std::string Query(CGalvwinDoc& doc, const std::string& sql) {
  return QueryText(*doc.GetDatabase(), sql);
}

// The highest junction number takes a number twenty higher, typed into the junction table.
void RenumberHighestJunction(CGalvwinDoc& doc) {
  const int highest = std::stoi(Query(doc, "SELECT max([Junction Number]) FROM JunctionData"));
  ASSERT_TRUE(doc.Junctions().SetJunctionCellText("Junction Number", highest,
                                                  std::to_string(highest + 20)));
}

// Model > Reverse Branches with Negative Flow, while the results are those of the model: each
// branch whose last result ran against it is drawn the other way.
void ReverseBranchesOfNegativeFlow(CGalvwinDoc& doc) {
  ASSERT_EQ(doc.IsModifiedSinceSimulation(), 0);
  const std::string negative =
      "SELECT group_concat(b.[From] || '-' || b.[To]) FROM BranchData b JOIN BranchResults r "
      "USING (BranchID) WHERE r.Quantity < 0 ORDER BY BranchID";
  const std::string reversed =
      "SELECT group_concat(b.[To] || '-' || b.[From]) FROM BranchData b JOIN BranchResults r "
      "USING (BranchID) WHERE r.Quantity < 0 ORDER BY BranchID";
  const std::string before = Query(doc, negative);
  ReverseNegativeBranches(doc);
  EXPECT_EQ(Query(doc, reversed), before);
}

// The branch's From and To swapped in its branch data dialog.
void SwapEndsInDialog(CGalvwinDoc& doc, ScriptedHost& host, std::int32_t branch) {
  host.ExpectDialog<CBranchDataDlgData>(IDD_BRANCH_DATA, [](CBranchDataDlgData& dialog) {
    std::swap(dialog.from, dialog.to);
    return IDOK;
  });
  ASSERT_TRUE(doc.Branches().EditBranchData(branch));
}

// The branch's To end retyped in the grid: 5 becomes 4, 4 becomes 5.
void RetypeToEnd(CGalvwinDoc& doc, std::int32_t branch) {
  const std::string to =
      Query(doc, "SELECT [To] FROM BranchData WHERE BranchID = " + std::to_string(branch));
  ASSERT_GE(doc.Branches().SetBranchCellText("To", branch, to == "4" ? "5" : "4"), 1);
}

// The rows of the branch table in a new order, as the table view stores a move of its rows.
void StoreRowOrder(CGalvwinDoc& doc, const std::vector<std::int32_t>& ids) {
  ASSERT_EQ(doc.Tables().GetBranchInputDataSet()->ReorderRows(ids), 1);
}

std::vector<std::int32_t> BranchesByRow(CGalvwinDoc& doc) {
  std::vector<std::int32_t> ids;
  EXPECT_TRUE(doc.Branches().GetAllBranchIDs(&ids));
  return ids;
}

// A blank branch inserted at the top of the branch table, as its view places it: every other
// branch moves a row down.
void InsertBlankBranchAtTop(CGalvwinDoc& doc) {
  std::vector<std::int32_t> ids = BranchesByRow(doc);
  std::vector<std::int32_t> inserted;
  ASSERT_EQ(doc.Branches().InsertBranches(1, 1, &inserted), 1);
  ASSERT_EQ(inserted.size(), 1u);
  ids.insert(ids.begin(), inserted.front());
  StoreRowOrder(doc, ids);
}

// The branch's From end cleared (the run leaves it out and keeps its contaminant row, with the
// rate typed into it), a run, then the branch deleted.
void ClearEndRunAndDelete(CGalvwinDoc& doc, std::int32_t branch) {
  ASSERT_GE(doc.Branches().SetBranchCellText("From", branch, "0"), 1);
  doc.OnExecuteSimulation();
  ASSERT_EQ(
      Query(doc, "SELECT count(*) FROM Contaminants WHERE BranchID = " + std::to_string(branch)),
      "1");
  ASSERT_TRUE(doc.Branches().DeleteBranch(branch));
}

// The last row of the branch table moved to the top.
void MoveLastRowToTop(CGalvwinDoc& doc) {
  std::vector<std::int32_t> ids = BranchesByRow(doc);
  ASSERT_FALSE(ids.empty());
  std::rotate(ids.rbegin(), ids.rbegin() + 1, ids.rend());
  StoreRowOrder(doc, ids);
}

// The edits a user makes between runs, each also undone, and undone and redone, after it.
const Between kEdits[] = {
    {"a resistance typed",
     [](CGalvwinDoc& doc, const Ids& ids, int round) {
       ASSERT_GE(doc.Branches().SetBranchCellText("Resistance", ids.edited, Text(1.35, round)), 1);
     }},
    {"a fixed quantity typed",
     [](CGalvwinDoc& doc, const Ids& ids, int round) {
       ASSERT_EQ(doc.Fans().SetFixedQCellText("Fixed Quantity", ids.fixedQ, Text(7.5, round)), 1);
     }},
    {"an emission rate typed",
     [](CGalvwinDoc& doc, const Ids& ids, int round) {
       ASSERT_TRUE(doc.Contaminants().SetContaminantCellText("Emission Rate", ids.edited,
                                                             Text(0.5, round)));
     }},
    {"a branch added",
     [](CGalvwinDoc& doc, const Ids&, int) {
       const int branch = doc.Branches().AddBranch(5, 7);
       ASSERT_GT(branch, 0);
       ASSERT_GE(doc.Branches().SetBranchCellText("Resistance", branch, "0.75"), 1);
     }},
    // The branch added last (by the edit before).
    {"a branch deleted",
     [](CGalvwinDoc& doc, const Ids&, int) {
       const int newest =
           std::stoi(QueryText(*doc.GetDatabase(), "SELECT max(BranchID) FROM BranchData"));
       ASSERT_TRUE(doc.Branches().DeleteBranch(newest));
     }},
    {"a junction moved",
     [](CGalvwinDoc& doc, const Ids&, int round) {
       ASSERT_TRUE(doc.Junctions().SetJunctionCellText("X Coord", 5, Text(250, round)));
     }},
    {"a junction renumbered",
     [](CGalvwinDoc& doc, const Ids&, int) { RenumberHighestJunction(doc); }},
    {"a description typed",
     [](CGalvwinDoc& doc, const Ids& ids, int round) {
       ASSERT_GE(doc.Branches().SetBranchCellText("Description", ids.edited,
                                                  "Drift " + std::to_string(round)),
                 1);
     }},
    {"the branches of negative flow reversed",
     [](CGalvwinDoc& doc, const Ids&, int) { ReverseBranchesOfNegativeFlow(doc); }},
    {"a branch's ends swapped in its dialog",
     [](CGalvwinDoc& doc, const Ids& ids, int) { SwapEndsInDialog(doc, *ids.host, ids.edited); }},
    {"a branch's end retyped",
     [](CGalvwinDoc& doc, const Ids& ids, int) { RetypeToEnd(doc, ids.retyped); }},
};

// What else happens to the tables between runs.
const Between kOthers[] = {
    {"nothing", [](CGalvwinDoc&, const Ids&, int) {}},
    {"contaminants calculated",
     [](CGalvwinDoc& doc, const Ids&, int) { ASSERT_EQ(doc.CalculateContaminants(), 1); }},
    {"the model saved",
     [](CGalvwinDoc& doc, const Ids&, int) { ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName())); }},
    {"a row moved", [](CGalvwinDoc& doc, const Ids&, int) { MoveLastRowToTop(doc); }},
    {"a blank branch inserted at the top",
     [](CGalvwinDoc& doc, const Ids&, int) { InsertBlankBranchAtTop(doc); }},
    {"a branch left out of a run, then deleted",
     [](CGalvwinDoc& doc, const Ids& ids, int) { ClearEndRunAndDelete(doc, ids.retyped); }},
    {"a fan curve's point changed by SQL",
     [](CGalvwinDoc& doc, const Ids&, int) {
       const std::string table =
           QueryText(*doc.GetDatabase(), "SELECT FanCurvePointTableName FROM FanCurveData LIMIT 1");
       ASSERT_FALSE(table.empty());
       Sql(doc, "UPDATE [" + table + "] SET Pressure = Pressure * 1.2 WHERE Quantity = 40");
     }},
    {"a branch's resistance changed by SQL",
     [](CGalvwinDoc& doc, const Ids& ids, int) {
       Sql(doc,
           "UPDATE BranchData SET Resistance = 0.55, [Calculated Resistance] = 0.55 "
           "WHERE BranchID = " +
               std::to_string(ids.edited));
     }},
    {"a branch moved to the end of the table's order by SQL",
     [](CGalvwinDoc& doc, const Ids& ids, int) {
       Sql(doc,
           "UPDATE BranchData SET [Row] = 1000 WHERE BranchID = " + std::to_string(ids.edited));
     }},
    {"the junctions' pressures cleared by SQL",
     [](CGalvwinDoc& doc, const Ids&, int) {
       Sql(doc, "UPDATE JunctionData SET [Relative Pressure] = 0");
     }},
    {"every branch result deleted by SQL",
     [](CGalvwinDoc& doc, const Ids&, int) { Sql(doc, "DELETE FROM BranchResults"); }},
    {"every contaminant row deleted by SQL",
     [](CGalvwinDoc& doc, const Ids&, int) { Sql(doc, "DELETE FROM Contaminants"); }},
    {"every fan result deleted by SQL",
     [](CGalvwinDoc& doc, const Ids&, int) { Sql(doc, "DELETE FROM FanResults"); }},
    {"one branch result deleted by SQL",
     [](CGalvwinDoc& doc, const Ids& ids, int) {
       Sql(doc, "DELETE FROM BranchResults WHERE BranchID = " + std::to_string(ids.edited));
     }},
};

// Every edit, then undone, then undone and redone; then the others.
std::vector<Between> EverythingBetween() {
  std::vector<Between> all;
  for (const Between& edit : kEdits) {
    all.push_back(
        {edit.name, [act = edit.act](CGalvwinDoc& doc, const Ids& ids, int) { act(doc, ids, 0); }});
    all.push_back({edit.name + ", undone", [act = edit.act](CGalvwinDoc& doc, const Ids& ids, int) {
                     act(doc, ids, 1);
                     ASSERT_TRUE(doc.UndoLast());
                   }});
    all.push_back({edit.name + ", undone and redone",
                   [act = edit.act](CGalvwinDoc& doc, const Ids& ids, int) {
                     act(doc, ids, 2);
                     ASSERT_TRUE(doc.UndoLast());
                     ASSERT_TRUE(doc.RedoLast());
                   }});
  }
  all.insert(all.end(), std::begin(kOthers), std::end(kOthers));
  return all;
}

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

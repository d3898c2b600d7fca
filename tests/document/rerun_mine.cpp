#include "tests/document/rerun_mine.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/junction_area.h"
#include "document/model_dialog_data.h"
#include "document/model_tables.h"
#include "gridkit/view_commands.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/text/number_text.h"
#include "tests/support/sql_query.h"

namespace galv::test {

void RerunMineTest::PlaceEachJunction() {
  doc_.GetDatabase()->Execute(
      "UPDATE JunctionData SET [X Coord] = 100 * [Junction Number], [Y Coord] = 40 * "
      "([Junction Number] % 3), [Z Coord] = 0, [Junction Flag] = [Junction Flag] | 7");
}

void RerunMineTest::BuildMine() {
  Junctions({1, 2, 3, 4, 5, 6, 7, 8, 9});
  OpenToAtmosphere(1);
  OpenToAtmosphere(9);
  intake_ = Branch(1, 2, 0.05, 12.0);
  const std::int32_t fan = Fan(intake_, 1.5);
  Curve(
      fan,
      {{2.5, 0.0, 0.0, ""}, {2.0, 40.0, 70.0, ""}, {1.2, 80.0, 80.0, ""}, {0.2, 120.0, 60.0, ""}});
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

namespace rerun {

static void Sql(CGalvwinDoc& doc, const std::string& sql) { doc.GetDatabase()->Execute(sql); }

// A value typed in the edit's round: a tenth more each round.
static std::string Text(double value, int round) {
  return FormatRoundTrip(value * (1.0 + 0.1 * round));
}

static std::string Query(CGalvwinDoc& doc, const std::string& sql) {
  return QueryText(*doc.GetDatabase(), sql);
}

// The highest junction number takes a number twenty higher, typed into the junction table.
static void RenumberHighestJunction(CGalvwinDoc& doc) {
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
static void StoreRowOrder(CGalvwinDoc& doc, const std::vector<std::int32_t>& ids) {
  ASSERT_EQ(doc.Tables().GetBranchInputDataSet()->ReorderRows(ids), 1);
}

static std::vector<std::int32_t> BranchesByRow(CGalvwinDoc& doc) {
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
static void MoveLastRowToTop(CGalvwinDoc& doc) {
  std::vector<std::int32_t> ids = BranchesByRow(doc);
  ASSERT_FALSE(ids.empty());
  std::rotate(ids.rbegin(), ids.rbegin() + 1, ids.rend());
  StoreRowOrder(doc, ids);
}

// The edits a user makes between runs, each also undone, and undone and redone, after it.
static const Between kEdits[] = {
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
    {"a branch's ends swapped in its dialog",
     [](CGalvwinDoc& doc, const Ids& ids, int) { SwapEndsInDialog(doc, *ids.host, ids.edited); }},
    {"a branch's end retyped",
     [](CGalvwinDoc& doc, const Ids& ids, int) { RetypeToEnd(doc, ids.retyped); }},
};

// What else happens to the tables between runs.
static const Between kOthers[] = {
    // Not undoable: no undo or redo of its own to follow.
    {"the branches of negative flow reversed",
     [](CGalvwinDoc& doc, const Ids&, int) { ReverseBranchesOfNegativeFlow(doc); }},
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

}  // namespace rerun
}  // namespace galv::test

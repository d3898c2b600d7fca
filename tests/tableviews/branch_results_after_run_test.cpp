// Branch Results after a run puts its rows in the branch table's order, each row's [Row] its
// place, and passes that over when nothing written to the results or the branch table since it
// last did moved a row (added, deleted, or given another branch or place). Whatever a user did
// between two runs (each edit, also undone, and undone and redone, and every other write to the
// tables), the rows, every cell of them and the table's [Row] column after each run must be those
// a view that orders its rows anew gets.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "gridkit/headless_grid_kit.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/table_writes.h"
#include "document/model_tables.h"
#include "tableviews/branch_results_view.h"
#include "tests/document/rerun_mine.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

// A Branch Results view on the document in a headless grid, after its first update.
class OpenResults {
 public:
  explicit OpenResults(CGalvwinDoc& doc) : view_(doc), kit_(view_) { view_.OnInitialUpdate(); }
  CBranchResultsView& View() { return view_; }

  // Every cell of every row, row by row.
  std::vector<std::vector<std::string>> Shown() {
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row <= view_.GetRowCount(); ++row) {
      std::vector<std::string> cells;
      for (int column = 1; column < static_cast<int>(view_.m_columnNames.size()); ++column)
        cells.push_back(view_.GetCellText(row, column));
      rows.push_back(std::move(cells));
    }
    return rows;
  }

  // A run's results announced, as a run announces them.
  void Announce(CGalvwinDoc& doc) {
    CKTRMultiAction batch;
    batch.AddAction(CHANGE_RESULTS, -1, -1);
    doc.UpdateAllViews(nullptr, HINT_CHANGES, &batch);
  }

 private:
  CBranchResultsView view_;
  HeadlessGridKit kit_;
};

// The results table's rows as stored: each row's key and [Row], in the table's own order.
std::string StoredRows(CGalvwinDoc& doc) {
  return QueryText(*doc.GetDatabase(),
                   "SELECT group_concat(BranchID || ':' || [Row], ' ') FROM "
                   "(SELECT BranchID, [Row] FROM BranchResults ORDER BY rowid)");
}

class BranchResultsAfterRunTest : public RerunMineTest {
 protected:
  void SetUp() override {
    RerunMineTest::SetUp();
    Open();
    BuildMine();
  }
  void Run() {
    doc_.OnExecuteSimulation();
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    host_.messages.clear();
  }
  // Every result's quantity written again, more row writes in all than the database's record of
  // writes keeps for a table.
  std::string RewrittenOften() {
    const int rows =
        std::stoi(QueryText(*doc_.GetDatabase(), "SELECT COUNT(*) FROM BranchResults"));
    std::string sql;
    for (std::size_t written = 0; written <= TableWriteRecord::kLogLength;
         written += static_cast<std::size_t>(std::max(rows, 1)))
      sql += "UPDATE BranchResults SET Quantity = Quantity + 1; ";
    return sql;
  }
  // The view shows what a view that orders its rows anew shows, and that ordering leaves the
  // table as it was.
  void ExpectAsOrderedAnew(OpenResults& results) {
    const std::vector<std::int32_t> rows = results.View().m_rowRecordIDs;
    const std::vector<std::vector<std::string>> shown = results.Shown();
    const std::string stored = StoredRows(doc_);
    OpenResults anew(doc_);
    anew.Announce(doc_);
    EXPECT_EQ(anew.View().RowOrderings(), 1);
    EXPECT_EQ(rows, anew.View().m_rowRecordIDs);
    EXPECT_EQ(shown, anew.Shown());
    EXPECT_EQ(stored, StoredRows(doc_)) << "the rows' [Row] were not their places";
  }
};

TEST_F(BranchResultsAfterRunTest, TheRowsAfterEveryRunAreThoseOrderedAnew) {
  OpenResults results(doc_);
  Run();
  Run();
  ExpectAsOrderedAnew(results);
  for (const rerun::Between& between : rerun::EverythingBetween()) {
    SCOPED_TRACE(between.name);
    between.act(doc_, Model(), 0);
    host_.messages.clear();
    Run();
    ExpectAsOrderedAnew(results);
    Run();
    ExpectAsOrderedAnew(results);
  }
}

TEST_F(BranchResultsAfterRunTest, ARunThatMovedNoRowLeavesTheRowsUnread) {
  OpenResults results(doc_);
  CBranchResultsView& view = results.View();
  Run();
  Run();
  const int orderings = view.RowOrderings();
  const std::vector<std::int32_t> rows = view.m_rowRecordIDs;
  // The same results again: nothing of either table written.
  Run();
  EXPECT_EQ(view.RowOrderings(), orderings) << "a rerun with nothing changed";
  EXPECT_EQ(view.m_rowRecordIDs, rows);
  ExpectAsOrderedAnew(results);
  struct Case {
    const char* name;
    std::string sql;
  };
  const std::string edited = std::to_string(edited_), intake = std::to_string(intake_);
  // Each of these leaves every row of both tables with its branch and place.
  const Case unmoved[] = {
      {"a junction's pressure",
       "UPDATE JunctionData SET [Relative Pressure] = 12.5 WHERE [Junction Number] = 3"},
      {"a result", "UPDATE BranchResults SET Quantity = 3.5 WHERE BranchID = " + edited},
      {"a branch's K factor", "UPDATE BranchData SET KFactor = 0.02 WHERE BranchID = " + edited},
      {"every result's place written as it was", "UPDATE BranchResults SET [Row] = [Row]"},
      {"a branch's place written away and back",
       "UPDATE BranchData SET [Row] = [Row] + 1000 WHERE BranchID = " + intake +
           "; UPDATE BranchData SET [Row] = [Row] - 1000 WHERE BranchID = " + intake},
  };
  for (const Case& c : unmoved) {
    SCOPED_TRACE(c.name);
    const int before = view.RowOrderings();
    doc_.GetDatabase()->Execute(c.sql);
    results.Announce(doc_);
    EXPECT_EQ(view.RowOrderings(), before);
    ExpectAsOrderedAnew(results);
  }
  // Each of these makes the view order its rows again.
  const Case moved[] = {
      {"a result's place", "UPDATE BranchResults SET [Row] = 40 WHERE BranchID = " + edited},
      {"a result's branch", "UPDATE BranchResults SET BranchID = 9999 WHERE BranchID = " + edited},
      {"a branch's place in the order",
       "UPDATE BranchData SET [Row] = 1000 WHERE BranchID = " + intake},
      {"a branch's number", "UPDATE BranchData SET BranchID = 9998 WHERE BranchID = " + intake},
      {"a result row added",
       "INSERT INTO BranchResults (BranchID, [Row], [From], [To]) VALUES (9997, 1, 1, 2)"},
      {"a result row deleted", "DELETE FROM BranchResults WHERE BranchID = 9997"},
      {"every result written over and over, more often than the record keeps", RewrittenOften()},
  };
  for (const Case& c : moved) {
    SCOPED_TRACE(c.name);
    const int before = view.RowOrderings();
    doc_.GetDatabase()->Execute(c.sql);
    results.Announce(doc_);
    EXPECT_EQ(view.RowOrderings(), before + 1);
    ExpectAsOrderedAnew(results);
  }
  // Settled: announced again, nothing is read.
  results.Announce(doc_);
  const int settled = view.RowOrderings();
  results.Announce(doc_);
  EXPECT_EQ(view.RowOrderings(), settled) << "settled";
  // Rows the view holds in another order than it left are put in order again.
  std::swap(view.m_rowRecordIDs.front(), view.m_rowRecordIDs.back());
  results.Announce(doc_);
  EXPECT_EQ(view.RowOrderings(), settled + 1) << "rows in another order";
  ExpectAsOrderedAnew(results);
}

}  // namespace
}  // namespace galv::test

// Execute Simulation as the views send it: from the model-information form, which stores the
// form and runs in one batch around the run, and from a table, whose frame stores its cell and
// hands the command on to the document. Whichever sends it, a rerun keeps what the run before left for each table not
// written since, and every table ends as a run from the tables leaves it (every column of every
// row), whatever a user did in between (tests/document/rerun_mine.h); a rerun with nothing
// changed reads no branch again and writes only the result rows whose numbers moved.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "gridkit/headless_grid_kit.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/table_writes.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/model_view.h"
#include "tableviews/model_view_ids.h"
#include "tests/document/rerun_mine.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

namespace ids = model_view_ids;

// The views of one document that send F5: the form and the branch input table.
class Senders {
 public:
  explicit Senders(CGalvwinDoc& doc) : doc_(doc), form_(doc), table_(doc), kit_(table_) {
    form_.OnInitialUpdate();
    table_.OnInitialUpdate();
  }
  CGalvwinDoc& Doc() { return doc_; }
  CModelView& Form() { return form_; }
  CBranchInputView& Table() { return table_; }

 private:
  CGalvwinDoc& doc_;
  CModelView form_;
  CBranchInputView table_;
  HeadlessGridKit kit_;
};

struct SendingRoad {
  const char* name;
  // F5 as the view takes it; `round` counts the runs, so that what is typed changes.
  std::function<void(Senders&, int round)> send;
};

const SendingRoad kRoads[] = {
    {"TheFormWithNothingTyped",
     [](Senders& views, int) { ASSERT_TRUE(views.Form().OnCommand(ID_EXECUTE_SIMULATION)); }},
    // The form stores the title typed in the run's batch: the model information is written.
    {"TheFormWithATitleTyped",
     [](Senders& views, int round) {
       views.Form().UserEnter(ids::kTitle);
       views.Form().UserText(ids::kTitle, "Mine " + std::to_string(round));
       ASSERT_TRUE(views.Form().OnCommand(ID_EXECUTE_SIMULATION));
     }},
    // The table leaves the command to its document.
    {"TheBranchInputTable",
     [](Senders& views, int) {
       ASSERT_FALSE(views.Table().OnCommand(ID_EXECUTE_SIMULATION));
       views.Doc().OnExecuteSimulation();
     }},
};

class RerunFromTheFormTest : public RerunMineTest,
                             public ::testing::WithParamInterface<SendingRoad> {
 protected:
  // The model as built, in a file of its own, opened twice: one document keeps what its runs
  // leave, the other is made to run from the tables every time.
  void OpenBoth() {
    Open();
    BuildMine();
    const std::filesystem::path file = dir_.path() / "mine.gmd";
    ASSERT_TRUE(doc_.OnSaveDocument(file));
    ASSERT_TRUE(OpenModel(keeping_, file));
    const std::filesystem::path copy = dir_.path() / "copy.gmd";
    std::filesystem::copy_file(file, copy);
    ASSERT_TRUE(OpenModel(fresh_, copy));
    keepingViews_ = std::make_unique<Senders>(keeping_);
    freshViews_ = std::make_unique<Senders>(fresh_);
  }

  // F5 on both by the road; the fresh document's database is written to first (a table made and
  // dropped), so that nothing its last run left can be used.
  void RunBoth() {
    ++round_;
    GetParam().send(*keepingViews_, round_);
    fresh_.GetDatabase()->Execute("CREATE TABLE Scratch (Value INTEGER)");
    fresh_.GetDatabase()->Execute("DROP TABLE Scratch");
    GetParam().send(*freshViews_, round_);
    ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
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
  std::unique_ptr<Senders> keepingViews_;
  std::unique_ptr<Senders> freshViews_;
  int round_ = 0;
};

TEST_P(RerunFromTheFormTest, EveryTableEndsAsARunFromTheTablesLeavesIt) {
  OpenBoth();
  RunBoth();
  RunBoth();
  ExpectSameTables();
  for (const rerun::Between& between : rerun::EverythingBetween()) {
    SCOPED_TRACE(between.name);
    between.act(keeping_, Model(), 0);
    between.act(fresh_, Model(), 0);
    host_.messages.clear();
    RunBoth();
    ExpectSameTables();
    RunBoth();
    ExpectSameTables();
  }
}

// Used to: F5 from the form ran in the form's batch, and a run inside another's batch took every
// table as written: it read every branch, fan and junction again and deleted and wrote every
// result row, and left nothing for the run after it, which did the same.
TEST_P(RerunFromTheFormTest, ARerunWithNothingChangedReadsNoBranchAndWritesOnlyWhatMoved) {
  OpenBoth();
  RunBoth();
  RunBoth();
  CDaoDatabase& db = *keeping_.GetDatabase();
  const CBranchInputDataSet& branches = *keeping_.Tables().GetBranchInputDataSet();
  for (int rerun = 1; rerun <= 2; ++rerun) {
    SCOPED_TRACE(rerun);
    const std::uint64_t taken = branches.GetKeysetGeneration();
    const TableWritesMark before = db.TablesMark();
    RunBoth();
    EXPECT_EQ(branches.GetKeysetGeneration(), taken);
    // A rewrite deletes and adds every result row (two result tables of twelve rows each).
    const TableWrites written = db.WritesSince(before);
    ASSERT_FALSE(written.IsAll());
    const TableRowWrites results = written.RowsOf("BranchResults");
    ASSERT_TRUE(results.known);
    EXPECT_TRUE(results.onlyChanges);
    EXPECT_LT(results.rows.size(), 12u);
    EXPECT_FALSE(written.Touched("BranchData"));
    ExpectSameTables();
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RerunFromTheFormTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<SendingRoad>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

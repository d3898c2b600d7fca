// A run whose results cannot be written (no byte of the working copy can be written): the run is
// rolled back, and with it what it stamped in memory: the model information as the form reads it
// (the last run's date, time and iterations, the results' status, the number of errors, and what
// the form stored in the same batch), the document's last run and the status bar's word that the
// run completed. The model saved once the file can be written again holds no stamp of the run.
// Each way a run starts: the command by itself; in the model form's batch around it, which
// stores the form first (changing nothing, so the run ends whole and the batch's commit fails;
// or with a cost typed, so the run fails inside).
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/model_info_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/model_info_fields.h"
#include "platform/dao/dao_exception.h"
#include "platform/text/number_text.h"
#include "tests/document/simulation_fixture.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

struct RollbackRoad {
  const char* name;
  bool formBatch;      // in a batch around the run that stores the form first
  double costOfPower;  // what the form stores (0: the cost as it stands)
};

class SimulationRollbackTest : public SimulationTest,
                               public ::testing::WithParamInterface<RollbackRoad> {
 protected:
  // What the form shows of the model information and the run.
  std::vector<std::string> Shown() {
    ModelInfoFields fields;
    doc_.ModelInfo().GetModelSummary(fields);
    return {fields.executeDate, fields.executeTime,
            fields.iterations,  fields.status,
            fields.errorCount,  fields.branchCount,
            fields.title,       FormatRoundTrip(fields.costOfPower)};
  }
  static std::string Stamp(CDaoDatabase& db) {
    return QueryText(db,
                     "SELECT [Execute Date] || '|' || [Execute Time] || '|' || [Number of "
                     "Iterations] || '|' || Modified || '|' || [Cost of Power] FROM ModelInfo");
  }
  static std::string ResultRows(CDaoDatabase& db) {
    return QueryText(db,
                     "SELECT (SELECT count(*) FROM BranchResults) || '|' || (SELECT count(*) "
                     "FROM ExecutionErrors)");
  }

  // The command as the road takes it; answers the engine's message, wherever it was shown.
  std::string RunOnTheRoad(const RollbackRoad& road) {
    host_.messages.clear();
    if (!road.formBatch) {
      doc_.OnExecuteSimulation();
    } else {
      // CModelView::OnExecuteSimulation: the form stored, then the run, in one batch.
      try {
        CUpdateBatch batch(doc_);
        ModelInfoFields typed;
        doc_.ModelInfo().GetModelSummary(typed);
        if (road.costOfPower > 0.0) typed.costOfPower = road.costOfPower;
        doc_.ModelInfo().ChangeModelInfo(typed);
        doc_.OnExecuteSimulation();
      } catch (const CDaoException& e) {
        return e.GetErrorMessage();
      }
    }
    return host_.messages.empty() ? std::string() : host_.messages.back().text;
  }
};

// Used to: the rolled-back run's stamp stayed in the model information's record (its requery
// after the rollback failed too), so the form said the model had run with fresh results and
// errors, and a run in the form's batch stayed the document's last run.
TEST_P(SimulationRollbackTest, ARunThatCannotBeWrittenLeavesTheModelAsItWas) {
  const RollbackRoad& road = GetParam();
  Open();
  Junctions({1, 2, 3, 5, 6});
  OpenToAtmosphere(1);
  OpenToAtmosphere(3);
  Fan(Branch(1, 2, 0.5), 1.0);
  const std::int32_t exhaust = Branch(2, 3, 2.0);
  doc_.OnExecuteSimulation();
  ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  // After the run: a branch that joins nothing (the next run reports it) and a resistance
  // typed, so that the results are out of date.
  Branch(5, 6, 1.0);
  ASSERT_GE(doc_.Branches().SetBranchCellText("Resistance", exhaust, "2.5"), 1);
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  CDaoDatabase& db = *doc_.GetDatabase();
  const std::vector<std::string> shown = Shown();
  const std::string stamp = Stamp(db);
  const std::string results = ResultRows(db);
  const SimulationOutcome lastRun = doc_.GetLastRun();
  ASSERT_EQ(shown[3], "Yes");
  ASSERT_EQ(shown[4], "0");
  host_.statusTexts.clear();
  std::string message;
  {
    FileSizeLimit nothing(0);
    message = RunOnTheRoad(road);
  }
  EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(doc_.GetLastRun().iterations, lastRun.iterations);
  EXPECT_EQ(doc_.GetLastRun().reports.size(), lastRun.reports.size());
  ASSERT_FALSE(host_.statusTexts.empty());
  EXPECT_EQ(host_.statusTexts.back(), "");
  // Once the database answers again: as it was, and saved so.
  EXPECT_EQ(Stamp(db), stamp);
  EXPECT_EQ(ResultRows(db), results);
  EXPECT_EQ(Shown(), shown);
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  EXPECT_EQ(QueryFileText(model_,
                          "SELECT [Execute Date] || '|' || [Execute Time] || '|' || "
                          "[Number of Iterations] || '|' || Modified || '|' || [Cost of "
                          "Power] FROM ModelInfo"),
            stamp);
  // And the run goes through now.
  host_.messages.clear();
  RunOnTheRoad(road);
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
  EXPECT_EQ(Shown()[3], "No");
  EXPECT_NE(Shown()[4], "0");
}

const RollbackRoad kRoads[] = {
    {"TheCommandByItself", false, 0.0},
    {"InTheFormsBatchStoringNothing", true, 0.0},
    {"InTheFormsBatchStoringACost", true, 0.25},
};

INSTANTIATE_TEST_SUITE_P(Roads, SimulationRollbackTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<RollbackRoad>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

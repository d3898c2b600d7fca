// The result tables at the largest model's size: a simulation writes 10,000 branch results and
// 600 fan results, and the next run looks up every branch's previous quantity and fixed
// quantity by branch id.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/scratch_folder.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_indexes.h"
#include "document/schema/model_tables.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "platform/dao/dao.h"

namespace galv {
namespace {

constexpr int kResultBranches = 10000;
constexpr int kFans = 600;
constexpr int kFixedQuantities = 200;

// A model database with every later column of the result and fixed-quantity tables, and the
// model's indexes.
class ResultModel {
 public:
  ResultModel() {
    db.Create(folder_.File("results.gmd"));
    CreateModelTables(db);
    for (const char* table : {"BranchResults", "FanResults", "FixedQData", "FanData"}) {
      CDaoTableDef def(&db);
      def.Open(table);
      for (const ColumnDefinition& column : LaterColumnsOf(table)) {
        try {
          CDaoFieldInfo info;
          def.GetFieldInfo(column.name, info);  // created with the table already
        } catch (const CDaoException&) {
          def.CreateField(FieldInfoOf(column));
        }
      }
    }
    CreateModelIndexes(db);
    db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(kFixedQuantities) +
               ") INSERT INTO FixedQData (BranchID, [Fixed Quantity]) SELECT i * 50, 10.0 FROM n");
  }

  CDaoDatabase db;

 private:
  ScratchFolder folder_;
};

ResultModel& ResultTablesModel() {
  static ResultModel model;
  return model;
}

void WriteBranchResults(CBranchResultsSet& results) {
  CDaoDatabase& db = ResultTablesModel().db;
  db.BeginTrans();
  results.DeleteAll();
  CBranch branch;
  for (int id = 1; id <= kResultBranches; ++id) {
    branch.m_nBranchID = id;
    branch.m_nFrom = id;
    branch.m_nTo = id + 1;
    branch.m_dQuantity = 0.01 * id;
    branch.m_strDescription = "Branch";
    results.AddResult(&branch);
  }
  db.CommitTrans();
}

void BM_WriteBranchResults(benchmark::State& state) {
  CBranchResultsSet results(&ResultTablesModel().db);
  results.Open();
  for (auto _ : state) WriteBranchResults(results);
  state.SetItemsProcessed(state.iterations() * kResultBranches);
}
BENCHMARK(BM_WriteBranchResults)->Unit(benchmark::kMillisecond);

void BM_WriteFanResults(benchmark::State& state) {
  CDaoDatabase& db = ResultTablesModel().db;
  CFanResultsSet results(&db);
  results.Open();
  CFan fan;
  fan.m_nFanCurveID = 3;
  for (auto _ : state) {
    db.BeginTrans();
    results.DeleteAll();
    for (int id = 1; id <= kFans; ++id) {
      fan.m_nFanID = id;
      results.AddResult(&fan);
    }
    db.CommitTrans();
  }
  state.SetItemsProcessed(state.iterations() * kFans);
}
BENCHMARK(BM_WriteFanResults)->Unit(benchmark::kMillisecond);

// The start of a run: every branch's fixed quantity, else its previous quantity.
void BM_StartQuantitiesOfEveryBranch(benchmark::State& state) {
  CBranchResultsSet results(&ResultTablesModel().db);
  results.Open();
  WriteBranchResults(results);
  CFixedQDataSet fixedQs(&ResultTablesModel().db);
  fixedQs.Open();
  for (auto _ : state) {
    double total = 0.0;
    for (int i = 0; i < kResultBranches; ++i) {
      // Not in table order: each look-up is a search.
      const int id = 1 + (i * 7919) % kResultBranches;
      double quantity = 0.0;
      if (fixedQs.FindFixedQByBranch(id, &quantity) < 0) results.GetQuantity(id, quantity);
      total += quantity;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kResultBranches);
}
BENCHMARK(BM_StartQuantitiesOfEveryBranch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

// The branch table on the largest model (10,000 branches between 7,000 junctions): finding the
// branch between two junctions for every branch (as the error list and the importers do), with
// and without the model's indexes; walking the branches at a junction; loading every branch for
// the solver; and a logged cell edit.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/scratch_folder.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_indexes.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_definition.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao.h"

namespace galv {
namespace {

constexpr int kLookedUpBranches = 10000;
constexpr int kJunctions = 7000;

// A working database with the largest branch table; `indexed` adds the model's indexes.
class BranchModel {
 public:
  explicit BranchModel(bool indexed) {
    db_.Create(folder_.File(indexed ? "indexed.gmd" : "plain.gmd"));
    CreateModelTables(db_);
    CDaoTableDef def(&db_);
    def.Open("BranchData");
    for (const ColumnDefinition& column : LaterColumnsOf("BranchData"))
      def.CreateField(FieldInfoOf(column));
    def.Close();
    // A new model's tables come with the indexes: the plain model drops them again.
    if (indexed) {
      CreateModelIndexes(db_);
    } else {
      db_.Execute("DROP INDEX IF EXISTS [BranchData From To]");
      db_.Execute("DROP INDEX IF EXISTS [BranchData To]");
    }
    db_.BeginTrans();
    db_.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kLookedUpBranches) +
        ") INSERT INTO BranchData (Row, [From], [To], Type, KFactor, Length, Area, Perimeter,"
        " [Auto Area]) SELECT i, 1 + (i % " +
        std::to_string(kJunctions) + "), 1 + ((i * 7) % " + std::to_string(kJunctions) +
        "), 2, 0.0095, 25.0, 12.5, 14.2, 0 FROM n");
    db_.CommitTrans();
    set_.Open();
    set_.MoveLast();
  }
  CBranchInputDataSet& set() { return set_; }

 private:
  ScratchFolder folder_;
  CDaoDatabase db_;
  CBranchInputDataSet set_{&db_};
};

void FindEveryBranchByItsJunctions(benchmark::State& state, bool indexed) {
  BranchModel model(indexed);
  CBranchInputDataSet& set = model.set();
  for (auto _ : state) {
    int found = 0;
    for (int i = 1; i <= kLookedUpBranches; ++i) {
      std::int32_t id = -1;
      found += set.FindBranchBetween(1 + (i % kJunctions), 1 + ((i * 7) % kJunctions), &id) > 0;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["look-ups"] = kLookedUpBranches;
}

void BM_FindBranchBetweenEveryBranchIndexed(benchmark::State& state) {
  FindEveryBranchByItsJunctions(state, true);
}
BENCHMARK(BM_FindBranchBetweenEveryBranchIndexed)->Unit(benchmark::kMillisecond);

void BM_FindBranchBetweenEveryBranchWithoutIndexes(benchmark::State& state) {
  FindEveryBranchByItsJunctions(state, false);
}
BENCHMARK(BM_FindBranchBetweenEveryBranchWithoutIndexes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One step of the "next branch at this junction" search (the set is requeried for the current
// row order first).
void BM_NextBranchAtJunction(benchmark::State& state) {
  BranchModel model(true);
  CBranchInputDataSet& set = model.set();
  std::int32_t id = 1;
  for (auto _ : state) {
    set.FindBranchBetween(2, -1, &id);
    benchmark::DoNotOptimize(id);
  }
}
BENCHMARK(BM_NextBranchAtJunction)->Unit(benchmark::kMillisecond);

void BM_LoadBranchesForTheSolver(benchmark::State& state) {
  BranchModel model(true);
  CBranchInputDataSet& set = model.set();
  for (auto _ : state) {
    std::vector<CBranch> branches;
    branches.reserve(kLookedUpBranches);
    set.LoadBranches(branches);
    benchmark::DoNotOptimize(branches.data());
  }
}
BENCHMARK(BM_LoadBranchesForTheSolver)->Unit(benchmark::kMillisecond);

void BM_BranchLoggedCellEdit(benchmark::State& state) {
  BranchModel model(true);
  CBranchInputDataSet& set = model.set();
  int n = 0;
  for (auto _ : state) {
    FieldValueLists log;
    set.SetCellTextLogged("KFactor", 1 + (n % kLookedUpBranches), (n % 2) ? "0.01" : "0.02",
                          nullptr, 1, &log);
    ++n;
  }
}
BENCHMARK(BM_BranchLoggedCellEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace galv

// The junction table at the largest model's size (7,000 junctions): a branch end attached for
// every end of 10,000 branches, look-ups by number in random order, the next free number with
// the numbers packed from 1, and a cell edit with its undo log.
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/scratch_folder.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_helpers.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/dao.h"
#include "platform/text/number_text.h"

namespace galv {
namespace {

constexpr int kJunctions = 7000;
constexpr int kDrawnBranches = 10000;

struct JunctionModel {
  JunctionModel() {
    db.Create(folder.File("junctions.gmd"));
    CreateJunctionDataTable(db);
    CDaoTableDef def(&db);
    def.Open("JunctionData");
    for (const ColumnDefinition& column : LaterColumnsOf("JunctionData"))
      CreateDaoField(def, FieldInfoOf(column));
    def.Close();
    set = std::make_unique<CJunctionDataSet>(&db);
    set->Open();
  }
  // Junctions 1..kJunctions with plan coordinates.
  void Fill() {
    db.BeginTrans();
    for (int n = 1; n <= kJunctions; ++n) set->AddJunction(n, n * 10.0, n * 5.0, 0.0, -1);
    db.CommitTrans();
  }

  ScratchFolder folder;
  CDaoDatabase db;
  std::unique_ptr<CJunctionDataSet> set;
};

// Both ends of every branch of a room-and-pillar mine: 20,000 attaches, 7,000 of them creating
// their junction.
void BM_AttachEveryBranchEnd(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    JunctionModel model;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> junction(1, kJunctions);
    std::vector<std::pair<int, int>> ends;
    for (int b = 0; b < kDrawnBranches; ++b) ends.emplace_back(junction(random), junction(random));
    state.ResumeTiming();
    model.db.BeginTrans();
    for (const auto& [from, to] : ends) {
      model.set->AttachBranch(from, false);
      model.set->AttachBranch(to, false);
    }
    model.db.CommitTrans();
  }
  state.SetItemsProcessed(state.iterations() * kDrawnBranches * 2);
}
BENCHMARK(BM_AttachEveryBranchEnd)->Unit(benchmark::kMillisecond);

void BM_FindJunctionRandomOrder(benchmark::State& state) {
  JunctionModel model;
  model.Fill();
  std::vector<int> numbers(kJunctions);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(11));
  for (auto _ : state)
    for (int n : numbers) benchmark::DoNotOptimize(model.set->FindJunction(n));
  state.SetItemsProcessed(state.iterations() * kJunctions);
}
BENCHMARK(BM_FindJunctionRandomOrder)->Unit(benchmark::kMillisecond);

// The least free number when 1..7,000 are taken: the longest search the numbering makes.
void BM_NextFreeNumberPacked(benchmark::State& state) {
  JunctionModel model;
  model.Fill();
  for (auto _ : state) benchmark::DoNotOptimize(model.set->NextFreeNumber(1));
}
BENCHMARK(BM_NextFreeNumberPacked)->Unit(benchmark::kMicrosecond);

// The map rebuilt after a requery (the first look-up after a rolled-back batch).
void BM_FirstLookupAfterRequery(benchmark::State& state) {
  JunctionModel model;
  model.Fill();
  for (auto _ : state) {
    model.set->Requery();
    benchmark::DoNotOptimize(model.set->FindJunction(kJunctions));
  }
}
BENCHMARK(BM_FirstLookupAfterRequery)->Unit(benchmark::kMillisecond);

void BM_LoggedCellEdit(benchmark::State& state) {
  JunctionModel model;
  model.Fill();
  int n = 0;
  double x = 0.0;
  for (auto _ : state) {
    FieldValueLists log;
    n = n % kJunctions + 1;
    x += 0.5;
    benchmark::DoNotOptimize(model.set->SetCellText("X Coord", n, FormatRoundTrip(x), &log));
  }
}
BENCHMARK(BM_LoggedCellEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace galv

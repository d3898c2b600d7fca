// The schematic view over the largest model (10,000 branches between 7,000 junctions): building
// its records from the model, opening it, laying the network out, finding the branch and the
// junction under the pointer (beside the same finds looking at every record), and applying a
// batch of 200 branch changes, with the repaints it asks for.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "document/galvwin_doc.h"
#include "schematic/schematic_view.h"

namespace galv {
namespace {

OpenLargestModel& SchematicModel() {
  static OpenLargestModel model;
  return model;
}

// A view opened on the model in a window of 1200 x 800 pixels, laid out.
CSchematicView& OpenView() {
  static CSchematicView* view = [] {
    auto* opened = new CSchematicView(SchematicModel().doc());
    opened->OnClientResized(1200, 800);
    opened->OnInitialUpdate();
    opened->Layout();
    return opened;
  }();
  return *view;
}

void BM_SchematicBuildMaps(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView view(SchematicModel().doc());
  for (auto _ : state) {
    view.Records().ReloadBranchMap();
    view.Records().ReloadJunctionMap();
    view.Records().ReloadGroupMap();
  }
  state.counters["branches"] = static_cast<double>(view.Branches().Size());
  state.counters["junctions"] = static_cast<double>(view.Junctions().size());
}
BENCHMARK(BM_SchematicBuildMaps)->Unit(benchmark::kMillisecond);

void BM_SchematicOpen(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  for (auto _ : state) {
    CSchematicView view(SchematicModel().doc());
    view.OnClientResized(1200, 800);
    view.OnInitialUpdate();
    view.Layout();
  }
}
BENCHMARK(BM_SchematicOpen)->Unit(benchmark::kMillisecond);

void BM_SchematicLayout(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView& view = OpenView();
  for (auto _ : state) {
    view.InvalidateLayout();
    benchmark::DoNotOptimize(&view.Layout());
  }
}
BENCHMARK(BM_SchematicLayout)->Unit(benchmark::kMillisecond);

// The layout of models of a quarter, half and the whole of the largest size (branches and
// junctions alike): the time per branch stays level where the layout grows linearly.
void BM_SchematicLayoutBySize(benchmark::State& state) {
  const int branches = static_cast<int>(state.range(0));
  OpenLargestModel model(branches, branches * kLargestJunctionCount / kLargestBranchCount);
  if (!model.ok()) return state.SkipWithError(model.Why().c_str());
  CSchematicView view(model.doc());
  view.OnClientResized(1200, 800);
  view.OnInitialUpdate();
  view.Layout();
  for (auto _ : state) {
    view.InvalidateLayout();
    benchmark::DoNotOptimize(&view.Layout());
  }
  state.counters["branches"] = static_cast<double>(view.Branches().Size());
  // Seconds per branch laid out.
  state.counters["per branch"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(branches),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void LayoutSizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t branches :
       TimedSizes({kLargestBranchCount / 4, kLargestBranchCount / 2, kLargestBranchCount}))
    benchmark->Arg(branches);
}
BENCHMARK(BM_SchematicLayoutBySize)->Apply(LayoutSizes)->Unit(benchmark::kMillisecond);

// Points all over the window; about a third of them lie on a branch.
std::vector<DevicePoint> Pointer() {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> x(0, 1199), y(0, 799);
  std::vector<DevicePoint> points(4096);
  for (DevicePoint& p : points) p = {x(random), y(random)};
  return points;
}

void BM_SchematicHitTestBranch(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView& view = OpenView();
  const std::vector<DevicePoint> points = Pointer();
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) hits += view.HitTests().HitTestBranch(points[i++ % points.size()]) != -1;
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SchematicHitTestBranch)->Unit(benchmark::kMicrosecond);

void BM_SchematicHitTestJunction(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView& view = OpenView();
  const std::vector<DevicePoint> points = Pointer();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(view.HitTests().HitTestJunction(points[i++ % points.size()]));
}
BENCHMARK(BM_SchematicHitTestJunction)->Unit(benchmark::kMicrosecond);

// The reference: the same find looking at every record, as without the layout's index.
void BM_SchematicHitTestBranchEveryRecord(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView& view = OpenView();
  const std::vector<DevicePoint> points = Pointer();
  std::size_t i = 0;
  for (auto _ : state) {
    const PickBox box = view.HitTests().GetPickBox(points[i++ % points.size()]);
    benchmark::DoNotOptimize(
        FindBranchAt(view.Branches(), view.Junctions(), nullptr, view.GetLayoutContext(), box, 0));
  }
}
BENCHMARK(BM_SchematicHitTestBranchEveryRecord)->Unit(benchmark::kMicrosecond);

// 200 branch changes spread over the model, as one batch reaches the view.
void AddTwoHundredBranchChanges(CKTRMultiAction& batch) {
  for (int i = 0; i < 200; ++i) batch.AddAction(CHANGE_BRANCH_DATA, 1 + i * 50, -1);
}

void BM_SchematicApplyBatchOf200(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView& view = OpenView();
  CKTRMultiAction batch;
  AddTwoHundredBranchChanges(batch);
  const int repaints = view.RepaintRequests();
  for (auto _ : state) SchematicModel().doc().UpdateAllViews(nullptr, HINT_CHANGES, &batch);
  state.counters["repaints per batch"] = static_cast<double>(view.RepaintRequests() - repaints) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_SchematicApplyBatchOf200)->Unit(benchmark::kMillisecond);

// The same, and the layout the next paint or hit test makes again.
void BM_SchematicApplyBatchOf200AndLayout(benchmark::State& state) {
  if (!SchematicModel().ok()) return state.SkipWithError(SchematicModel().Why().c_str());
  CSchematicView& view = OpenView();
  CKTRMultiAction batch;
  AddTwoHundredBranchChanges(batch);
  for (auto _ : state) {
    SchematicModel().doc().UpdateAllViews(nullptr, HINT_CHANGES, &batch);
    benchmark::DoNotOptimize(&view.Layout());
  }
}
BENCHMARK(BM_SchematicApplyBatchOf200AndLayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

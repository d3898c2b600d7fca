// The model document's open and save of the largest model: every table of a new model, and
// 10,000 branches and 7,000 junctions with every column of their tables. Open copies the model
// file into the working copy, opens it exclusively and opens the model-information table; save
// compacts the working copy into the model file.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "modeldb/model_info_set.h"

namespace galv {
namespace {

class LargestModel {
 public:
  LargestModel() { CreateLargestModel(model()); }
  std::filesystem::path model() const { return folder_.File("largest.gmd"); }
  std::filesystem::path target() const { return folder_.File("saved.gmd"); }

 private:
  ScratchFolder folder_;
};

LargestModel& Model() {
  static LargestModel model;
  return model;
}

// Open: working copy, exclusive open, the model-information table; then the document ends
// (closing the database and removing the working copy).
void BM_OpenLargestModel(benchmark::State& state) {
  const std::filesystem::path model = Model().model();
  for (auto _ : state) {
    CGalvwinDoc doc;
    if (!OpenThroughTheDocument(doc, model)) state.SkipWithError("the model did not open");
    benchmark::DoNotOptimize(doc.GetUnits());
  }
  state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(model)) / 1e6;
}
BENCHMARK(BM_OpenLargestModel)->Unit(benchmark::kMillisecond);

// Save: views told, database closed, compaction beside the target and rename, reopen.
void BM_SaveLargestModel(benchmark::State& state) {
  CGalvwinDoc doc;
  if (!OpenThroughTheDocument(doc, Model().model())) {
    state.SkipWithError("the model did not open");
    return;
  }
  const std::filesystem::path target = Model().target();
  for (auto _ : state) {
    if (!doc.OnSaveDocument(target)) state.SkipWithError("the save failed");
  }
  state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(target)) / 1e6;
}
BENCHMARK(BM_SaveLargestModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

// Converting the largest model (10,000 branches, 7,000 junctions) into the other unit system:
// the whole command, every table in its one transaction; each pass converts into the other
// system, so that passes alternate between metric and imperial; and the undo and redo of a switch
// of the units made in the model information (each converts the model into the other system). The
// reference for this machine is the same conversion of the branch lengths and areas and the
// junction coordinates as plain SQL, one UPDATE a table in one transaction.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_messages.h"
#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "document/model_info_area.h"
#include "document/unit_conversion_area.h"
#include "document/unit_conversion_strings.h"
#include "modeldb/model_info_fields.h"
#include "platform/dao/dao.h"

namespace galv {
namespace {

class ConversionModel {
 public:
  ConversionModel() { why_ = CreateLargestModel(model()); }
  std::filesystem::path model() const { return folder_.File("largest.gmd"); }
  // Why the model was not made (empty when it was).
  const std::string& Why() const { return why_; }

 private:
  ScratchFolder folder_;
  std::string why_;
};

// The largest model, made once, opened into doc; false after failing the benchmark with why.
bool OpenConversionModel(CGalvwinDoc& doc, benchmark::State& state) {
  static ConversionModel model;
  if (!model.Why().empty()) {
    state.SkipWithError(model.Why().c_str());
    return false;
  }
  if (!doc.OnOpenDocument(model.model())) {
    state.SkipWithError("the model did not open");
    return false;
  }
  return true;
}

void BM_ConvertLargestModel(benchmark::State& state) {
  // The command's notice that the model was converted.
  const ExpectedBenchMessage converted(IDS_UNITS_CONVERTED);
  CGalvwinDoc doc;
  if (!OpenConversionModel(doc, state)) return;
  for (auto _ : state)
    if (doc.UnitConversion().ConvertUnits(false) != 1) state.SkipWithError("the conversion failed");
  state.counters["branches"] = kLargestBranchCount;
}
BENCHMARK(BM_ConvertLargestModel)->Unit(benchmark::kMillisecond);

// Undo of a switch of the units made in the model information (the model converted back) and its
// redo (converted again), one pair a pass.
void BM_UndoAndRedoConversionOfLargestModel(benchmark::State& state) {
  const ExpectedBenchMessage converted(IDS_UNITS_CONVERTED);
  CGalvwinDoc doc;
  if (!OpenConversionModel(doc, state)) return;
  ModelInfoFields fields;
  doc.ModelInfo().GetModelSummary(fields);
  fields.units = 1 - fields.units;
  if (!doc.ModelInfo().ChangeModelInfo(fields)) {
    state.SkipWithError("the model did not convert");
    return;
  }
  for (auto _ : state)
    if (!doc.UndoLast() || !doc.RedoLast()) state.SkipWithError("nothing to undo or redo");
}
BENCHMARK(BM_UndoAndRedoConversionOfLargestModel)->Unit(benchmark::kMillisecond);

void BM_ConvertLargestModelBySql(benchmark::State& state) {
  CGalvwinDoc doc;
  if (!OpenConversionModel(doc, state)) return;
  CDaoDatabase& db = *doc.GetDatabase();
  bool toMetric = true;
  for (auto _ : state) {
    const char* length = toMetric ? "* 0.3048" : "/ 0.3048";
    const char* area = toMetric ? "* 0.0929" : "/ 0.0929";
    db.BeginTrans();
    db.Execute(std::string("UPDATE BranchData SET Length = round(Length ") + length +
               ", 1), Area = round(Area " + area + ", 2), Perimeter = round(Perimeter " + length +
               ", 2), Width = round(Width " + length + ", 1), Height = round(Height " + length +
               ", 1)");
    db.Execute(std::string("UPDATE JunctionData SET [X Coord] = round([X Coord] ") + length +
               ", 1), [Y Coord] = round([Y Coord] " + length +
               ", 1), [Z Coord] = " + "round([Z Coord] " + length + ", 1)");
    db.CommitTrans();
    toMetric = !toMetric;
  }
}
BENCHMARK(BM_ConvertLargestModelBySql)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

// The legacy text model import at the largest size a model allows: 7,000 junctions, 10,000
// branches, 600 fans each with a 20-point curve, groups, labels and the display block, in the
// layout of version 1016. Reports reading the file into the in-memory model (from memory and
// from the file), the whole import into a new model's working copy, and, as the plain reference
// of the machine, one pass that splits the same bytes into lines and fields and converts every
// field to a number.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/bench_messages.h"
#include "bench/bench_trial.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "importers/importer_strings.h"
#include "importers/text_import.h"
#include "importers/text_model_reader.h"
#include "platform/host/host.h"
#include "tests/importers/import_new_model.h"

namespace galv {
namespace {

constexpr int kJunctions = 7000;
constexpr int kBranches = 10000;
constexpr int kTextModelFans = 600;
constexpr int kCurvePoints = 20;

std::string Line(const std::string& text) { return text + "\n"; }
std::string Number(int value) { return std::to_string(value); }

std::string BranchFrom(int i) { return Number(1 + i % kJunctions); }
std::string BranchTo(int i) { return Number(1 + (i * 7 + 1) % kJunctions); }

std::string DisplayBlock() {
  std::string text = Line("12345 1");
  for (int i = 0; i < 8; ++i) text += Line("passed over");
  text += "0\n0\n0\n0\n";
  for (int i = 0; i < 4; ++i) text += Line("passed over");
  text += "8\n10\n2\n1\n1 1\n500\n10\n1,5,3\npassed over\n1\n1\n";
  text += "2\n0.015 -- Smooth concrete\n0.030 -- Rough rock\n1\n0.0105 -- Timbered\n1\n";
  for (int i = 0; i < 35; ++i) text += Line(Number(i + 1));
  for (int i = 0; i < 8; ++i) text += Line("1 2 3 4 5 6");
  text += "2 3\npassed over\n0\n0\n0\n0\n0\n0\n0\npassed over\n";
  return text;
}

// A model of the largest size in the layout of version 1016.
std::string GenerateTextModel() {
  std::string text =
      "GALVWIN\n1016\nLargest text model\nGenerated for timing\n[end comment1]\n"
      "passed over\npassed over\n1\n1\n70.0\n5.0\n1.20\n";
  text += Line(Number(kJunctions));
  for (int j = 1; j <= kJunctions; ++j)
    text += Line(Number(j) + "," + Number((j % 100) * 25) + "," + Number((j / 100) * 25) + ",0.0," +
                 Number(1 + j % 20) + "," + Number(-100 - j % 7));
  text += Line(Number(kBranches));
  for (int i = 1; i <= kBranches; ++i)
    text += Line(BranchFrom(i) + "," + BranchTo(i) + ",3,0.00000,0.00,1,0,0.000,0.0095,0.000," +
                 Number(25 + i % 40) + ",0,12.50,14.20,1.00,0.00,0.0," +
                 (i % 50 == 0 ? "12.5" : "0.00") + ",0.0,4,0,0.0000,0.0000,1,Branch " + Number(i));
  text += Line(Number(kTextModelFans));
  for (int f = 1; f <= kTextModelFans; ++f) {
    text += Line(BranchFrom(f) + "," + BranchTo(f) + ",1.250,0.000,0.00,0," + Number(kCurvePoints) +
                 ",1,1,Fan " + Number(f));
    text += "Curve comments\nSetting\nCurve " + Number(f) + "\n";
    for (int p = 0; p < kCurvePoints; ++p)
      text += Line(Number(p * 5) + ".000," + Number(3 - p / 8) + ".500,Point " + Number(p));
  }
  text += "20\npassed over\n1\n";
  for (int g = 1; g <= 20; ++g) text += Line(Number(g) + ",-200,0," + Number(g % 2) + ",Level");
  text += "200\n";
  for (int l = 1; l <= 200; ++l)
    text += Line(Number(l * 10) + "," + Number(l * 5) + "," + Number(1 + l % 20) +
                 ",3,12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,Label " + Number(l));
  text += "14,6,0,0,400,0,0,0,0,0,0,0,0,Arial\n1,1000,0,0,0\n1,1,50,0,50,0,0,10,0,0\n";
  return text + DisplayBlock();
}

const std::string& LargestTextModel() {
  static const std::string text = GenerateTextModel();
  return text;
}

// The model as a file, written once.
const std::filesystem::path& LargestTextModelFile() {
  static ScratchFolder folder;
  static const std::filesystem::path path = [] {
    const std::filesystem::path file = folder.File("largest.glw");
    std::ofstream(file, std::ios::binary) << LargestTextModel();
    return file;
  }();
  return path;
}

void Count(benchmark::State& state, const TextModelReadResult& result) {
  state.counters["MB"] = static_cast<double>(LargestTextModel().size()) / 1e6;
  state.counters["branches"] = static_cast<double>(result.model.branches.size());
  state.counters["notes"] = result.summary.IsEmpty() ? 0 : 1;
}

void BM_ReadTextModel(benchmark::State& state) {
  TextModelReadResult result;
  for (auto _ : state) {
    result = ReadTextModel(LargestTextModel(), false);
    benchmark::DoNotOptimize(result.model.branches.data());
  }
  Count(state, result);
}
BENCHMARK(BM_ReadTextModel)->Unit(benchmark::kMillisecond);

void BM_ReadTextModelFile(benchmark::State& state) {
  TextModelReadResult result;
  for (auto _ : state) {
    result = ReadTextModelFile(LargestTextModelFile(), false);
    benchmark::DoNotOptimize(result.model.branches.data());
  }
  Count(state, result);
}
BENCHMARK(BM_ReadTextModelFile)->Unit(benchmark::kMillisecond);

// The whole import: read, a new model's working copy with every table, every record written in
// one transaction. The document ends with each iteration.
void BM_ImportTextModel(benchmark::State& state) {
  // The import's notes on what the file holds that a model keeps no more.
  const ExpectedBenchMessage notes(IDS_TEXT_NOTES_HEADING);
  for (auto _ : state) {
    CGalvwinDoc doc;
    const bool imported = ImportTextModel(doc, LargestTextModelFile(), false, [&doc](int units) {
      return test::MakeNewImportModel(doc, units);
    });
    if (!imported) state.SkipWithError("the import failed");
  }
}
BENCHMARK(BM_ImportTextModel)->Unit(benchmark::kMillisecond)->Iterations(TimedIterations(3));

// The new model alone, the part of the import that does not depend on the file.
void BM_NewModelForImport(benchmark::State& state) {
  for (auto _ : state) {
    CGalvwinDoc doc;
    if (!test::MakeNewImportModel(doc)) state.SkipWithError("no new model");
  }
}
BENCHMARK(BM_NewModelForImport)->Unit(benchmark::kMillisecond)->Iterations(TimedIterations(3));

// The plain reference: every line split into fields, each field converted with strtod.
void BM_ReferenceFieldScan(benchmark::State& state) {
  const std::string& text = LargestTextModel();
  for (auto _ : state) {
    double sum = 0;
    std::string field;
    for (char c : text) {
      if (c == ',' || c == '\n') {
        sum += std::strtod(field.c_str(), nullptr);
        field.clear();
      } else {
        field += c;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReferenceFieldScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

// DXF drawings in and out at the sizes a mine plan brings:
// - the import of a generated drawing of 50,000 entities on four layers, block definitions
//   included, whose chosen layer holds about 8,000 line segments (a grid of 64 by 64 points
//   drawn as lines, polylines and light polylines) and 1,500 texts: reading it, and the whole
//   File Open road into a new model with every record written;
// - the export of the largest model (10,000 branches, 7,000 junctions), file written;
// - the export of a model of 10,000 groups whose names share their first 31 characters, each
//   shortened to a layer name of its own;
// - the same import as the first in a process of its own (bench/tools/import_dxf_once.cpp), as
//   a user meets it after starting the program: memory fresh from the system costs much more on
//   its first touch than the repeats' reused memory does; beside it, as its anchor, the first
//   read of the same file in a Python process of its own by Debian's python3-ezdxf;
// - reading the bytes of a 16 MB drawing file, against one read into a buffer of its size.
// The plain reference of the machine: one pass over the drawing's bytes that converts every
// line to a number.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_trial.h"
#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "importers/dxf_import_dialog_data.h"
#include "importers/dxf_drawing.h"
#include "importers/dxf_export.h"
#include "importers/dxf_file.h"
#include "importers/dxf_import.h"
#include "modeldb/group_data_set.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_transaction_scope.h"
#include "platform/host/dialogs.h"
#include "platform/process/child_process.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/importers/import_new_model.h"
#include "tests/importers/large_dxf_drawing.h"

namespace galv {
namespace {

const std::string& Drawing() { return test::LargeDxfDrawing(); }
constexpr const char* kLayer = test::large_dxf::kLayer;

const std::filesystem::path& DrawingFile() {
  static ScratchFolder folder;
  static const std::filesystem::path path = [] {
    const std::filesystem::path file = folder.File("plan.dxf");
    std::ofstream(file, std::ios::binary) << Drawing();
    return file;
  }();
  return path;
}

// Chooses the layer of the grid in the layer dialog; the frame needs no information dialog.
class ChooseTheGridLayer : public IDialogHost {
 public:
  int DoModal(unsigned dialogId, DialogDataRef data) override {
    auto* choice = data.As<LoadDxfDialogData>();
    if (choice == nullptr) return IDCANCEL;
    for (std::size_t i = 0; i < choice->layers.size(); ++i)
      if (choice->layers[i] == kLayer) choice->layer = static_cast<int>(i);
    return IDOK;
  }
};

void BM_ReadDxfLayer(benchmark::State& state) {
  DxfLayerDrawing drawing;
  for (auto _ : state) {
    drawing = ReadDxfLayer(Drawing(), kLayer);
    benchmark::DoNotOptimize(drawing.segments.data());
  }
  state.counters["MB"] = static_cast<double>(Drawing().size()) / 1e6;
  state.counters["segments"] = static_cast<double>(drawing.segments.size());
  state.counters["texts"] = static_cast<double>(drawing.texts.size());
}
BENCHMARK(BM_ReadDxfLayer)->Unit(benchmark::kMillisecond);

void BM_ScanDxfLayers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ScanDxfLayers(Drawing()).layers.size());
}
BENCHMARK(BM_ScanDxfLayers)->Unit(benchmark::kMillisecond);

// File Open's road: the file read and its layers listed, the new model made, the layer read,
// planned and written with every record in one transaction. The document ends with each pass.
void BM_ImportDxfIntoANewModel(benchmark::State& state) {
  ChooseTheGridLayer dialogs;
  IDialogHost* previous = SetDialogHost(&dialogs);
  long branches = 0, junctions = 0;
  DrawingFile();  // written before the clock runs
  for (auto _ : state) {
    CGalvwinDoc doc;
    const bool imported = ImportDxfDrawing(
        doc, DrawingFile(), true, [&doc](int) { return test::MakeNewImportModel(doc, 1); });
    if (!imported) state.SkipWithError("the import failed");
    branches = doc.Branches().GetBranchCount();
    junctions = doc.Junctions().GetJunctionCount();
  }
  SetDialogHost(previous);
  state.counters["branches"] = static_cast<double>(branches);
  state.counters["junctions"] = static_cast<double>(junctions);
}
BENCHMARK(BM_ImportDxfIntoANewModel)->Unit(benchmark::kMillisecond)->Iterations(TimedIterations(3));

// What a program started for one measurement wrote on its first line, or why there is none.
struct ChildLine {
  std::string line;
  std::string error;
};

ChildLine RunForOneLine(const std::filesystem::path& program, std::vector<std::string> arguments) {
  static ScratchFolder folder;
  ChildProcessLaunch launch;
  launch.program = program;
  launch.arguments = std::move(arguments);
  launch.workingFolder = folder.File("");
  launch.outputFile = folder.File("child.txt");
  launch.timeout = std::chrono::minutes(2);
  ChildProcess child;
  ChildLine result;
  if (!child.Start(launch, result.error)) return result;
  child.Wait();
  std::ifstream output(launch.outputFile);
  std::getline(output, result.line);
  if (child.State() != ChildState::kExited || child.ExitCode() != 0)
    result.error = program.filename().string() + " failed: " + result.line;
  return result;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The first import in a process: each iteration starts galv_import_dxf_once (beside this
// program), which imports the drawing through File Open's road once and answers the seconds it
// took, its processor seconds and page faults, and the branches, junctions and labels stored;
// then the anchor, a Python process that imports ezdxf and times its first ezdxf.readfile of the
// same file. The time shown is the import's; the counters give the medians of both and their
// ratio (ezdxf's read over the import: how many times faster the import is). Without ezdxf the
// counters say so (ezdxf_ms 0) and the import is timed alone.
void BM_ImportDxfFirstInAProcess(benchmark::State& state) {
  const std::filesystem::path tool =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "galv_import_dxf_once";
  const std::string drawing = DrawingFile().string();
  static const char* const kEzdxfRead =
      "import sys, time\n"
      "import ezdxf\n"
      "start = time.perf_counter()\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "print(time.perf_counter() - start, len(doc.modelspace()))\n";
  std::vector<double> imports, cpu, faults, reads;
  long branches = 0, junctions = 0, labels = 0, entities = 0;
  bool ezdxf = true;
  for (auto _ : state) {
    const ChildLine imported = RunForOneLine(tool, {drawing, kLayer});
    double seconds = 0, cpuSeconds = 0;
    long pageFaults = 0;
    if (!imported.error.empty() ||
        std::sscanf(imported.line.c_str(), "%lf %lf %ld %ld %ld %ld", &seconds, &cpuSeconds,
                    &pageFaults, &branches, &junctions, &labels) != 6) {
      state.SkipWithError(("the import failed: " + imported.error + imported.line).c_str());
      return;
    }
    state.SetIterationTime(seconds);
    imports.push_back(seconds);
    cpu.push_back(cpuSeconds);
    faults.push_back(static_cast<double>(pageFaults));
    if (!ezdxf) continue;
    const ChildLine read = RunForOneLine("/usr/bin/python3", {"-c", kEzdxfRead, drawing});
    double readSeconds = 0;
    if (!read.error.empty() ||
        std::sscanf(read.line.c_str(), "%lf %ld", &readSeconds, &entities) != 2) {
      ezdxf = false;  // not installed, or it could not read the file: the import alone
      continue;
    }
    reads.push_back(readSeconds);
  }
  state.counters["branches"] = static_cast<double>(branches);
  state.counters["junctions"] = static_cast<double>(junctions);
  state.counters["labels"] = static_cast<double>(labels);
  state.counters["median_ms"] = Median(imports) * 1e3;
  state.counters["cpu_ms"] = Median(cpu) * 1e3;
  state.counters["page_faults"] = Median(faults);
  state.counters["ezdxf_ms"] = ezdxf ? Median(reads) * 1e3 : 0.0;
  state.counters["ezdxf_entities"] = ezdxf ? static_cast<double>(entities) : 0.0;
  state.counters["ezdxf_over_import"] = ezdxf ? Median(reads) / Median(imports) : 0.0;
  if (!ezdxf) state.SetLabel("python3-ezdxf not found: no anchor");
}
BENCHMARK(BM_ImportDxfFirstInAProcess)
    ->UseManualTime()
    ->Iterations(TimedIterations(5))
    ->Unit(benchmark::kMillisecond);

// The export of the largest model, written to its file: every branch's line and arrow and every
// junction's circle (argument 0); with the resistance beside every branch, looked up branch by
// branch, and the junction numbers (argument 5).
void BM_ExportLargestModel(benchmark::State& state) {
  static ScratchFolder folder;
  const std::filesystem::path model = folder.File("largest.gmd");
  if (const std::string why = CreateLargestModel(model); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  CGalvwinDoc doc;
  if (!OpenThroughTheDocument(doc, model)) {
    state.SkipWithError("the model did not open");
    return;
  }
  DxfExportOptions options;
  options.parameterIndex = static_cast<int>(state.range(0));
  options.junctionNumbers = options.parameterIndex != 0;
  const std::filesystem::path target = folder.File("largest.dxf");
  for (auto _ : state)
    if (!WriteDxfExport(doc, options, target)) state.SkipWithError("the export failed");
  std::error_code ec;
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(target, ec)) / 1e6;
}
BENCHMARK(BM_ExportLargestModel)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// The drawing of a model of 10,000 groups whose names share their first 31 characters (the most
// a layer name of the drawing's version holds): every name but the first is shortened to a layer
// of its own, "_2" to "_10000" in place of its end.
void BM_ExportClashingGroupNames(benchmark::State& state) {
  CGalvwinDoc doc;
  if (!test::MakeNewImportModel(doc, 1)) {
    state.SkipWithError("the model was not made");
    return;
  }
  CGroupDataSet* groups = doc.Tables().GetGroupDataSet();
  const std::string head(31, 'G');
  {
    CDaoTransactionScope transaction(*doc.GetDatabase());
    for (int i = 0; i < 10000; ++i) groups->AddGroup(head + "x" + std::to_string(i), i + 2);
    transaction.Commit();
  }
  std::size_t bytes = 0;
  for (auto _ : state) bytes = ComposeDxfExport(doc, {}).size();
  state.counters["KB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(BM_ExportClashingGroupNames)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bytes of a drawing file of 16 MB (the generated drawing, repeated) read as the import
// reads them, after the check that it is a regular file within the import's size; beside it the
// reference of the same file read in one read into a buffer sized from the file.
const std::filesystem::path& LargeDrawingFile() {
  static ScratchFolder folder;
  static const std::filesystem::path path = [] {
    const std::filesystem::path file = folder.File("large.dxf");
    std::ofstream out(file, std::ios::binary);
    for (std::size_t written = 0; written < (std::size_t{16} << 20); written += Drawing().size())
      out << Drawing();
    return file;
  }();
  return path;
}

void BM_ReadDxfFileBytes(benchmark::State& state) {
  const std::filesystem::path& path = LargeDrawingFile();
  for (auto _ : state) {
    DxfFileRead read = ReadDxfFileBytes(path, kDxfMaxFileBytes);
    if (read.failure != DxfFileRead::Failure::kNone) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(read.bytes.View().data());
  }
  std::error_code ec;
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path, ec)) / 1e6;
}
BENCHMARK(BM_ReadDxfFileBytes)->Unit(benchmark::kMillisecond);

void BM_ReferenceOneRead(benchmark::State& state) {
  const std::filesystem::path& path = LargeDrawingFile();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read != bytes.size()) state.SkipWithError("short read");
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReferenceOneRead)->Unit(benchmark::kMillisecond);

// The plain reference: every line of the drawing converted with strtod.
void BM_ReferenceDxfLineScan(benchmark::State& state) {
  const std::string& text = Drawing();
  for (auto _ : state) {
    double sum = 0;
    const char* p = text.c_str();
    while (*p) {
      sum += std::strtod(p, nullptr);
      while (*p && *p != '\n') ++p;
      if (*p) ++p;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReferenceDxfLineScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv

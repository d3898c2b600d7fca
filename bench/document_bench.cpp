// The model document's open and save of the largest model: every table of a new model, and
// 10,000 branches and 7,000 junctions with every column of their tables. Open copies the model
// file into the working copy, opens it exclusively and opens the model-information table; save
// compacts the working copy into the model file.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/dao.h"

namespace galv {
namespace {

constexpr int kBranches = 10000;
constexpr int kJunctions = 7000;

// The later columns of a table, added as the schema upgrade adds them to every model.
void AddLaterColumns(CDaoDatabase& db, const char* table) {
  CDaoTableDef def(&db);
  def.Open(table);
  for (const ColumnDefinition& column : LaterColumnsOf(table))
    def.CreateField(FieldInfoOf(column));
}

// A model file of the largest size: junctions on a grid, every branch between two of them with
// its inputs, profile, notes and results filled in.
void CreateLargestModel(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  CreateModelTables(db);
  AddLaterColumns(db, "BranchData");
  AddLaterColumns(db, "JunctionData");
  db.BeginTrans();
  db.Execute("INSERT INTO ModelInfo (Title) VALUES ('Largest model')");
  db.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(kJunctions) +
      ") INSERT INTO JunctionData ([Junction Number], [X Coord], [Y Coord], [Z Coord], GroupID,"
      " [Branches Attached], [Junction Flag], Temperature, Row)"
      " SELECT i, (i % 100) * 25.0, (i / 100) * 25.0, -100.0 - (i % 7) * 0.5, 1, 3, 7, 21.5, i"
      " FROM n");
  db.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(kBranches) +
      ") INSERT INTO BranchData (Row, [From], [To], Type, KFactor, Length, Area, Perimeter,"
      " [Calculated Resistance], Description, GroupID, Width, Height, [Note 1], Quantity)"
      " SELECT i, 1 + (i % " + std::to_string(kJunctions) + "), 1 + ((i * 7) % " +
      std::to_string(kJunctions) +
      "), 2, 0.0095, 25.0 + (i % 40), 12.5, 14.2, 0.0123 * (1 + i % 17), 'Branch ' || i, 1,"
      " 4.5, 3.2, 'Surveyed', 10.0 + (i % 50) * 0.37 FROM n");
  db.CommitTrans();
  db.Close();
}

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

bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path) {
  return doc.CreateWorkingCopy(path, true) && doc.OpenDatabase(doc.GetWorkingCopyPath(), false) &&
         doc.GetModelInfoSet() != nullptr;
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

// The model document's open and save of the largest model: 10,000 branches and 7,000 junctions
// with every column of their tables. Open copies the model file into the working copy, opens it
// exclusively and opens the model-information table; save compacts the working copy into the
// model file.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/dao.h"

namespace galv {
namespace {

constexpr int kBranches = 10000;
constexpr int kJunctions = 7000;

struct Column {
  const char* name;
  short type;
  bool required;
  const char* defaultValue;
};

void CreateTable(CDaoDatabase& db, const char* name, const Column* columns, size_t count,
                 const char* autoNumber = nullptr) {
  CDaoTableDef def(&db);
  def.Create(name, dbAttachExclusive);
  if (autoNumber) def.CreateField(MakeFieldInfo(autoNumber, dbLong, true, "", dbAutoIncrField));
  for (size_t i = 0; i < count; ++i)
    def.CreateField(MakeFieldInfo(columns[i].name, columns[i].type, columns[i].required,
                                  columns[i].defaultValue));
  def.Append();
}

// The branch table with its 22 created and 26 upgraded columns (after [BranchID]).
const Column kBranchColumns[] = {
    {"Row", dbLong, true, "-1"},
    {"From", dbLong, true, "0"},
    {"To", dbLong, true, "0"},
    {"Flag", dbLong, true, "0"},
    {"Type", dbByte, true, "0"},
    {"Resistance", dbDouble, false, "0.0"},
    {"Quantity", dbDouble, false, "0.0"},
    {"Pressure Drop", dbDouble, false, "0.0"},
    {"KFactor", dbDouble, false, "0.0"},
    {"RPerL", dbDouble, false, "0.0"},
    {"Length", dbDouble, false, "0.0"},
    {"Equivelent Length", dbDouble, false, "0.0"},
    {"Area", dbDouble, false, "0.0"},
    {"Perimeter", dbDouble, false, "0.0"},
    {"Parallel Factor", dbDouble, false, "1.0"},
    {"Calculated Resistance", dbDouble, false, "0.0"},
    {"Surface State", dbByte, true, "0"},
    {"Auto Length", dbByte, true, "0"},
    {"Symbol", dbByte, true, "0"},
    {"Branch Code", dbByte, true, "0"},
    {"Description", dbText, false, ""},
    {"Diffusivity", dbDouble, false, "0.0"},
    {"Conductivity", dbDouble, false, "0.0"},
    {"CH4 Emission Rate", dbDouble, false, "0.0"},
    {"CH4 Emission Per Unit Area", dbDouble, false, "0.0"},
    {"Avg Rock Temperature", dbDouble, false, "0.0"},
    {"Area Entry", dbByte, true, "0"},
    {"Shock Resistance Entry", dbByte, true, "0"},
    {"Shock Resistance", dbDouble, true, "0.0"},
    {"Shock Loss Factor", dbDouble, false, "0.0"},
    {"GroupID", dbLong, false, "-1"},
    {"Display Parameter", dbByte, true, "1"},
    {"Airway Profile", dbLong, true, "0"},
    {"Diameter", dbDouble, true, "0.0"},
    {"Invert Height", dbDouble, true, "0.0"},
    {"Width", dbDouble, true, "0.0"},
    {"Height", dbDouble, true, "0.0"},
    {"Rib Height", dbDouble, true, "0.0"},
    {"Arch Factor", dbDouble, true, "93.0"},
    {"Note 1", dbText, false, ""},
    {"Note 2", dbText, false, ""},
    {"Note 3", dbText, false, ""},
    {"Note 4", dbText, false, ""},
    {"Excluded", dbByte, true, "0"},
    {"In Atmosphere", dbByte, true, "0"},
    {"Auto Area", dbByte, true, "1"},
    {"Auto Rib Height", dbByte, true, "1"},
};

const Column kJunctionColumns[] = {
    {"Junction Number", dbLong, true, "0"},
    {"X Coord", dbDouble, true, "0.0"},
    {"Y Coord", dbDouble, true, "0.0"},
    {"Z Coord", dbDouble, true, "0.0"},
    {"GroupID", dbLong, true, "-1"},
    {"Branches Attached", dbLong, true, "0"},
    {"Relative Pressure", dbDouble, false, "0.0"},
    {"Junction Flag", dbByte, true, "0"},
    {"Temperature", dbDouble, false, "0.0"},
    {"Methane", dbDouble, false, "0.0"},
    {"In Atmosphere", dbLong, true, "0"},
    {"Visible", dbLong, true, "1"},
    {"Row", dbLong, true, "-1"},
};

const Column kModelInfoColumns[] = {
    {"Title", dbText, false, ""},
    {"Avg Fan Efficiency", dbDouble, true, "65.0"},
    {"Cost of Power", dbDouble, true, ".04"},
    {"Avg Air Density", dbDouble, true, "0.075"},
    {"Reference Junction", dbLong, true, "1"},
    {"Units", dbByte, true, "0"},
    {"Execute Date", dbText, false, ""},
    {"Execute Time", dbText, false, ""},
    {"Modified", dbByte, true, "0"},
    {"Number of Iterations", dbLong, true, "0"},
    {"Comments", dbMemo, false, ""},
};

const Column kMiscDataColumns[] = {
    {"Item Name", dbText, false, ""},
    {"Item Value", dbText, false, ""},
};

// A model file of the largest size: junctions on a grid, every branch between two of them with
// its inputs, profile, notes and results filled in.
void CreateLargestModel(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  CreateTable(db, "ModelInfo", kModelInfoColumns, std::size(kModelInfoColumns));
  CreateTable(db, "MiscData", kMiscDataColumns, std::size(kMiscDataColumns));
  CreateTable(db, "BranchData", kBranchColumns, std::size(kBranchColumns), "BranchID");
  CreateTable(db, "JunctionData", kJunctionColumns, std::size(kJunctionColumns));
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
